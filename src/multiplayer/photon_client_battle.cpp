// Battle events of the realtime client: what each one carries, and what its arrival changes.
#include "multiplayer/payload_reading.hpp"
#include "multiplayer/peer_limits.hpp"
#include "multiplayer/photon_client.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {
constexpr float kBattleFinishedDelaySeconds = 0.1f;
}  // namespace

namespace {

using EventKey = KZVPlayer::KZVPlayerEventKey;
namespace limits = peer_limits;

// The lives a live update without its own count stands for.
constexpr int kDefaultLives = 3;

// Options for an event to the other player, not kept for later joiners; reliable unless the caller
// says otherwise.
EventOptions ToOther(bool reliable = true) { return {room::Receivers::Others, reliable, false}; }

}  // namespace

// The six figures shared by live updates, death notices and battle results. `_parseDataPlayer`
// reads the same keys back, so a figure added here needs a matching read there.
PayloadTable PhotonClient::LiveFigures(const PvPInfo& info) const {
  PayloadTable t;
  t.Set(EventKey::PlayerHealth, info.health);
  t.Set(EventKey::PlayerBooster, info.booster);
  t.Set(EventKey::PlayerScore, info.score);
  t.Set(EventKey::PlayerLife, info.life);
  t.Set(EventKey::PlayerGold, info.gold);
  t.Set(EventKey::PlayerDestroyEnemy, info.destroyEnemyPercent);
  return t;
}

// Sends level and difficulty together, since the receiver drops the message if either is missing.
void PhotonClient::SendBattlePvPLevel() {
  PayloadTable t;
  t.Set(EventKey::PvPLevel, playerData_.Battle.level);
  t.Set(EventKey::PvPLevelDifficult, playerData_.Battle.levelDifficult);
  Enqueue({KZVPlayer::PvPEventCode_LevelPvP, std::move(t), ToOther()});
}

void PhotonClient::SendBattleCustomDataPlayer() {
  // Once the battle is finishing or finished, no further live figures go out.
  if (playerData_.Battle.state != Battle::BATTLE_OPEN) return;
  PayloadTable t = LiveFigures(playerData_.PvPInfo);
  // `fetch_add` returns the value before the increment, so the first update carries 1 and the next
  // 2.
  t.Set(EventKey::PlayerSequenceNumber, seqNo_.fetch_add(1));
  // Sent unreliably: a lost update is replaced by the next, and the sequence number lets the
  // receiver drop one that arrives late.
  Enqueue({KZVPlayer::PvPEventCode_CustomData, std::move(t), ToOther(false)});
}

// Unlike the other battle events, this one goes to all receivers, the sender included. The team is
// read from this player's own room properties and is empty when there is no room or no team.
void PhotonClient::SendBattlePlayerDied() {
  PayloadTable t = LiveFigures(playerData_.PvPInfo);
  std::string team;
  if (const auto& room = room_.room())
    if (const RoomPlayer* me = room->Find(room->localActor))
      team = ReadText(me->properties, KZVPlayer::KEY_TEAM).value_or("");
  t.Set(EventKey::PlayerTeamDied, team);
  Enqueue({KZVPlayer::PvPEventCode_PlayerDied, std::move(t), {room::Receivers::All, true, false}});
}

void PhotonClient::SendBattleReplay() {
  DebugLog("SendBattleReplay");
  PayloadTable t;
  t.Set(EventKey::PvPLevel, playerData_.Battle.level);
  t.Set(EventKey::PvPLevelDifficult, playerData_.Battle.levelDifficult);
  t.Set(EventKey::ArenaBossId, playerData_.Battle.arenaBossID);
  // Main thread only, like every reader of the flag, so the monitor is not needed to check and set it.
  if (_replaySent) return;
  // Blocks a second request until an acceptance clears the flag. A request received from the other
  // player sets it too, and then this method sends nothing.
  _replaySent = true;
  replayAsked_ = true;
  Enqueue({KZVPlayer::PvPEventCode_PlayerReplay, std::move(t), ToOther()});
}

void PhotonClient::SendBattleAcceptReplay() {
  // Reopened before listeners are told, so live updates they send in response pass the open-state
  // check.
  playerData_.Battle.state = Battle::BATTLE_OPEN;
  Enqueue({KZVPlayer::PvPEventCode_PlayerReplay_Confirmation, PayloadTable{}, ToOther()});
  _replaySent = false;
  PvPCallbackTargets.OnWillStartBattle();
}

void PhotonClient::HandleEventPlayerReplayConfirmation() {
  playerData_.Battle.state = Battle::BATTLE_OPEN;
  _replaySent = false;
  PvPCallbackTargets.OnWillStartBattle();
}

// The action is taken by value, so the coroutine keeps its own copy across the delay. An empty
// action is skipped.
Routine PhotonClient::DoDelay_HandleEventPvPBattleFinished(std::function<void()> a) {
  co_await Seconds(kBattleFinishedDelaySeconds);
  if (a) a();
}

// The receiver needs all three values within its limits, such as a main ship from 0 to 9, or it
// ignores the message.
void PhotonClient::SendInfoArena() {
  PayloadTable t;
  t.Set(EventKey::PlayerMainShip, playerData_.MainShip);
  t.Set(EventKey::PlayerTinyShip, playerData_.TinyShip);
  t.Set(EventKey::SupportItem, playerData_.Battle.arena_supportitem);
  Enqueue({KZVPlayer::ArenaEventCode_DataArena, std::move(t), ToOther()});
}

void PhotonClient::SendBattleLoadingInfo(int loadingPercent) {
  PayloadTable t;
  t.Set(EventKey::PlayerLoading, loadingPercent);
  Enqueue({KZVPlayer::PvPEventCode_Loading, std::move(t), ToOther()});
}

void PhotonClient::SendBattleFinished() {
  // Only an open battle can be finished, so a second call sends nothing. The state then stays at
  // finishing until the other side's confirmation sets it to finished.
  if (playerData_.Battle.state != Battle::BATTLE_OPEN) return;
  DebugLog("Send battle finishing...");
  playerData_.Battle.state = Battle::BATTLE_FINISHING;
  _SendBattleFinished(KZVPlayer::PvPEventCode_Finished);
}

void PhotonClient::SendBattleFinishedConfirmation() {
  // For the side that did not announce the finish: its battle is still open, and this closes it
  // directly. After `SendBattleFinished` the state is finishing, so this call does nothing.
  if (playerData_.Battle.state != Battle::BATTLE_OPEN) return;
  DebugLog("Send battle finished confirmation");
  playerData_.Battle.state = Battle::BATTLE_FINISHED;
  _SendBattleFinished(KZVPlayer::PvPEventCode_Finished_Confirmation);
}

// Packs this player's figures and the local view of the opponent's into two nested tables. The
// receiver requires both but takes values only from the sender's own.
void PhotonClient::_SendBattleFinished(uint8_t code) {
  PayloadTable mine = LiveFigures(playerData_.PvPInfo);
  mine.Set(EventKey::PlayerDied, playerData_.isDied);
  mine.Set(EventKey::PlayerWin, playerData_.isWin);
  PayloadTable theirs = LiveFigures(opponent_.PvPInfo);
  // Zeros fill these two keys; the sender doesn't declare a result for the other player.
  theirs.Set(EventKey::PlayerDied, 0);
  theirs.Set(EventKey::PlayerWin, 0);
  PayloadTable t;
  t.Set(EventKey::MyData, std::move(mine));
  t.Set(EventKey::OppData, std::move(theirs));
  Enqueue({code, std::move(t), ToOther()});
}

// Writes a received table into a player record and returns false if it is stale or incomplete. It
// takes a copy because a default life count may be added.
bool PhotonClient::_parseDataPlayer(KZVPlayer& player, PayloadTable data) {
  if (data.Has(EventKey::PlayerSequenceNumber)) {
    auto seq = ReadInt(data, EventKey::PlayerSequenceNumber);
    // With 7 stored, an update numbered 6 is dropped, while 7 or 9 is accepted. Battle results
    // carry no number and skip this check.
    if (!seq || *seq < player.PvPInfo.seqNo) return false;
    player.PvPInfo.seqNo = *seq;
  }
  if (!data.Has(EventKey::PlayerLife)) data.Set(EventKey::PlayerLife, kDefaultLives);
  auto health = ReadInt(data, EventKey::PlayerHealth);
  auto booster = ReadInt(data, EventKey::PlayerBooster);
  auto score = ReadInt(data, EventKey::PlayerScore);
  auto destroy = ReadInt(data, EventKey::PlayerDestroyEnemy);
  auto gold = ReadInt(data, EventKey::PlayerGold);
  auto life = ReadInt(data, EventKey::PlayerLife);
  // Checked together before the first figure is written, so a missing one never leaves a mix of
  // old and new figures.
  if (!health || !booster || !score || !destroy || !gold || !life) return false;
  player.PvPInfo.health = *health;
  player.PvPInfo.booster = *booster;
  player.PvPInfo.score = *score;
  player.PvPInfo.destroyEnemyPercent = *destroy;
  player.PvPInfo.gold = *gold;
  player.PvPInfo.life = *life;
  return true;
}

void PhotonClient::HandleEventLevelPvPReceived(const PayloadTable* payload) {
  if (!payload || !payload->Has(EventKey::PvPLevel)) return;
  auto level = ReadInt(*payload, EventKey::PvPLevel);
  auto dif = ReadInt(*payload, EventKey::PvPLevelDifficult);
  // A level of 200 with difficulty 2 passes; 201 or difficulty 3 drops the whole message.
  if (!level || !dif || !limits::In(*level, limits::kMinLevel, limits::kMaxLevel) ||
      !limits::In(*dif, 0, limits::kMaxDifficulty))
    return;
  // Both records are set, because the two players fight on the same level.
  for (KZVPlayer* p : {&playerData_, &opponent_}) {
    p->Battle.level = *level;
    p->Battle.levelDifficult = *dif;
  }
}

void PhotonClient::HandleEventDataReceived(const PayloadTable* payload) {
  // Late updates that arrive after the battle has ended must not alter the opponent's final
  // figures.
  if (!payload || playerData_.Battle.state != Battle::BATTLE_OPEN) return;
  if (_parseDataPlayer(opponent_, *payload)) PvPCallbackTargets.OnBattleUpdatedData();
}

void PhotonClient::HandleEventPlayerReplay(const PayloadTable* payload) {
  DebugLog("HandleEventPlayerReplay");
  // A request without a level is still valid: the current level, difficulty and boss stay, and
  // listeners are told all the same.
  if (payload && payload->Has(EventKey::PvPLevel)) {
    auto level = ReadInt(*payload, EventKey::PvPLevel);
    auto dif = ReadInt(*payload, EventKey::PvPLevelDifficult);
    auto boss = ReadInt(*payload, EventKey::ArenaBossId);
    if (!level || !dif || !boss || !limits::In(*level, limits::kMinLevel, limits::kMaxLevel) ||
        !limits::In(*dif, 0, limits::kMaxDifficulty) || !limits::In(*boss, limits::kMinBoss, limits::kMaxBoss))
      return;  // malformed: dropped, and nobody is told
    for (KZVPlayer* p : {&playerData_, &opponent_}) {
      p->Battle.level = *level;
      p->Battle.levelDifficult = *dif;
      p->Battle.arenaBossID = *boss;
    }
  }
  PvPCallbackTargets.OnBattleReplay();
}

void PhotonClient::HandleEventArenaInfoRecieved(const PayloadTable* payload) {
  if (!payload || !payload->Has(EventKey::SupportItem)) return;
  auto main = ReadInt(*payload, EventKey::PlayerMainShip);
  auto tiny = ReadInt(*payload, EventKey::PlayerTinyShip);
  auto item = ReadInt(*payload, EventKey::SupportItem);
  if (!main || !tiny || !item || !limits::In(*main, 0, limits::kMaxMainShip) ||
      !limits::In(*tiny, 0, limits::kMaxTinyShip) || !limits::In(*item, 0, limits::kMaxSupportItem))
    return;
  // Written only after all three values pass, so the opponent's loadout changes as a whole or not
  // at all.
  opponent_.MainShip = *main;
  opponent_.TinyShip = *tiny;
  opponent_.Battle.arena_supportitem = *item;
  PvPCallbackTargets.OnReceiveArenaInfo();
}

void PhotonClient::HandleEventLoadingReceived(const PayloadTable* payload) {
  if (!payload) return;
  auto percent = ReadInt(*payload, EventKey::PlayerLoading);
  if (!percent) return;
  PvPCallbackTargets.OnBattleLoading(*percent);
}

// The sender's own table describes the opponent from this side, so it goes into `opponent_`. The
// result says whether the message was applied.
bool PhotonClient::HandleEventPvPBattleFinished(const PayloadTable* payload, bool fanOut) {
  if (!payload) return false;
  const Payload* mine = payload->Find(EventKey::MyData);
  const Payload* theirs = payload->Find(EventKey::OppData);
  if (!mine || !mine->AsTable() || !theirs || !theirs->AsTable()) return false;
  // Read before the figures are parsed, because parsing writes to the opponent's record and a
  // missing flag would leave it half updated.
  auto died = ReadInt(*mine->AsTable(), EventKey::PlayerDied);
  auto won = ReadInt(*mine->AsTable(), EventKey::PlayerWin);
  if (!died || !won) return false;
  if (!_parseDataPlayer(opponent_, *mine->AsTable())) return false;
  opponent_.isDied = *died;
  opponent_.isWin = *won;
  if (fanOut) PvPCallbackTargets.OnBattleFinished();
  return true;
}

}  // namespace sw
