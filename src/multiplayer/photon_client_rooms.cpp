// Rooms, matchmaking and invitations of the realtime client.
#include "multiplayer/payload_reading.hpp"
#include "multiplayer/peer_limits.hpp"
#include "multiplayer/photon_client.hpp"
#include "platform/core/errors.hpp"

namespace sw {

namespace {

using EventKey = KZVPlayer::KZVPlayerEventKey;
namespace limits = peer_limits;

// Operation code of the invitation broadcast; SendBroadCastEvent takes it as an argument, so the
// envelope itself is not tied to invitations.
constexpr uint8_t kOpBroadcast = 191;
constexpr uint8_t kLobbyName = 213;
constexpr uint8_t kLobbyType = 212;
// Key of the message body in the operation's parameters. SendBroadCastEvent writes under it and
// HandleGameBroadCastEvent reads under it, so both must keep using the same one.
constexpr uint8_t kContentKey = 245;
// The room's expected users inside an invitation.
constexpr uint8_t kExpectedUsersKey = 247;
// The placeholder password every room carries.
constexpr const char* kPasswordPlaceholder = "x";
// Game types above this are recorded but not announced.
constexpr int kHighestGameType = Summoner;

}  // namespace

// Builds what other clients read back through ParsePlayerProperties. That parser demands all nine
// keys, so a key dropped here makes the receiving side reject the player; only the VIP index is
// forgiven, because OtherPlayers fills in 0 for it.
PayloadTable PhotonClient::PlayerProperties(bool withNick) const {
  const KZVPlayer& p = playerData_;
  PayloadTable t;
  if (withNick) t.Set(KZVPlayer::NICK, p.Nick);
  t.Set(KZVPlayer::AVATAR_ID, p.AvatarId);
  t.Set(KZVPlayer::AVATAR_URL, p.AvatarUrl);
  t.Set(KZVPlayer::MAIN_SHIP, p.MainShip);
  t.Set(KZVPlayer::TINY_SHIP, p.TinyShip);
  t.Set(KZVPlayer::VIP_INDEX, p.VIPIndex);
  // Level, difficulty and boss come from the battle settings, not from the profile: a joining
  // player takes these three over from the first other player in the room.
  t.Set(KZVPlayer::LEVEL, p.Battle.level);
  t.Set(KZVPlayer::LEVEL_DIFFICULT, p.Battle.levelDifficult);
  t.Set(KZVPlayer::BOSSID, p.Battle.arenaBossID);
  return t;
}

void PhotonClient::SetPlayerProperty() { room_.SetLocalPlayerProperties(PlayerProperties(true)); }

void PhotonClient::UpdateLocalPlayer() { room_.SetLocalPlayerProperties(PlayerProperties(false)); }

// Marks the room as being played. Random joins ask for PLAYING 0, so after this change the room no
// longer fits their filter.
void PhotonClient::UpdateGameProperties() {
  if (!room_.InRoom()) return;
  PayloadTable t;
  t.Set(Battle::PLAYING, 1);
  room_.SetRoomProperties(t);
}

// The team boss mode opens its own room at once. The other modes first look for a waiting room,
// and OnJoinRandomFailed opens one when the search fails.
void PhotonClient::QuickBattle() {
  if (playerData_.Battle.gameType == BossEventTeamGameType)
    CreateGameOnGameServer();
  else
    JoinGameOnGameServer();
}

// Opens a room on this player's own terms. Without an opponent id the room is visible and can be
// found by a random join; with one it is hidden and expects just that user.
void PhotonClient::CreateGameOnGameServer(const std::string& oppId) {
  DebugLog("CreateGameOnGameServer");
  UpdateLocalPlayer();
  const Battle& b = playerData_.Battle;
  RoomOptions o;
  o.maxPlayers = b.maxPlayers;
  o.properties.Set(Battle::GAME, b.gameType);
  o.properties.Set(Battle::GOLDS, b.golds);
  o.properties.Set(Battle::GEMS, b.gems);
  o.properties.Set(Battle::ARENA_INDEX, b.arena_index);
  o.properties.Set(Battle::ARENA_LEVEL, b.arena_level);
  o.properties.Set(Battle::PLAYER_TYPE, 1);
  // The room starts as waiting; UpdateGameProperties turns this to 1 when a player enters.
  o.properties.Set(Battle::PLAYING, 0);
  o.properties.Set(Battle::PASSWORD, kPasswordPlaceholder);
  o.properties.Set(Battle::GAMEVERSION, PhotonConfig::GameVersion);
  o.properties.Set(Battle::CAMPAIGN_LEVEL, b.level);
  o.properties.Set(Battle::CAMPAIGN_DIFFICULT, b.levelDifficult);
  opponent_.Battle.Clone(b);
  // These names choose which of the properties set above the lobby gets to see, so a name added
  // here needs its value set above as well.
  o.lobbyProperties = {Battle::GAME,        Battle::GOLDS,       Battle::GEMS,           Battle::PLAYING,
                       Battle::ARENA_INDEX, Battle::ARENA_LEVEL, Battle::CAMPAIGN_LEVEL, Battle::CAMPAIGN_DIFFICULT};
  // OtherPlayers tells the local player from the others by user id and copies the id into the
  // opponent's record, so the ids have to be visible to everyone in the room.
  o.publishUserId = true;
  // Forgets the player invited to an earlier room; otherwise the invitation to an open room would
  // still name that player, and all other receivers would ignore it.
  expectedUsers_.clear();
  if (!oppId.empty()) {
    o.visible = false;
    o.expectedUsers = {oppId};
    // Kept beyond this call because the invitation is sent later, from OnCreatedRoom.
    expectedUsers_ = o.expectedUsers;
  }
  // Drops the stake of an earlier join, such as the random join whose failure led here. With none
  // kept, OnJoinedRoom only asks that the bets are present and not negative.
  agreedStake_.reset();
  room_.CreateRoom(o);
}

// Joins any waiting room with the same terms when no name is given, or else the named room of an
// invitation. Both ways record the stake first, since OnJoinedRoom compares the room's bets with
// it.
void PhotonClient::JoinGameOnGameServer(const std::string& roomName) {
  if (roomName.empty()) {
    DebugLog("JoinRandomRoom");
    const Battle& b = playerData_.Battle;
    PayloadTable expected;
    expected.Set(Battle::GAME, b.gameType);
    expected.Set(Battle::GOLDS, b.golds);
    expected.Set(Battle::GEMS, b.gems);
    expected.Set(Battle::ARENA_INDEX, b.arena_index);
    expected.Set(Battle::ARENA_LEVEL, b.arena_level);
    expected.Set(Battle::CAMPAIGN_LEVEL, b.level);
    expected.Set(Battle::CAMPAIGN_DIFFICULT, b.levelDifficult);
    expected.Set(Battle::PLAYING, 0);
    expected.Set(Battle::GAMEVERSION, PhotonConfig::GameVersion);
    // The filter is only a request, so the stake is checked again on arrival. Having asked for 500
    // golds and 0 gems, a player who lands in a room of 1000 golds leaves it.
    agreedStake_ = {b.golds, b.gems};
    room_.JoinRandomRoom(expected, b.maxPlayers);
    return;
  }
  DebugLog("JoinRoom " + roomName);
  // Accepting an invitation agrees to the bets it named.
  agreedStake_ = {opponent_.Battle.golds, opponent_.Battle.gems};
  // The stake above was stored in the opponent's record by HandleGameBroadCastEvent, so that
  // handler must have accepted the invitation before a join by name.
  room_.JoinRoom(roomName);
}

// The replay flags are cleared even when there is no room to leave, so no replay request carries
// over into the next battle.
void PhotonClient::LeaveGameOnGameServer() {
  _replaySent = false;
  replayAsked_ = false;
  if (!room_.InRoom()) return;
  DebugLog("LeaveRoom");
  room_.LeaveRoom(true);
}

// Announces the current room to other clients; does nothing outside a room. The keys written here
// are the ones HandleGameBroadCastEvent reads.
void PhotonClient::SendBroadCastInvitationEvent() {
  const std::optional<RoomInfo>& room = room_.room();
  if (!room) return;
  const KZVPlayer& p = playerData_;
  PayloadTable content;
  // The whole property table goes along because the receiver takes the game version, game type,
  // bets and arena from it.
  content.Set(EventKey::RoomProperties, room->properties);
  // A hidden room names its one invited player; otherwise the key holds nothing.
  content.Set(kExpectedUsersKey, Payload());
  content.Set(EventKey::PlayerName, room_.connection().nick);
  content.Set(EventKey::PlayerId, room_.connection().userId);
  content.Set(EventKey::RoomName, room->name);
  content.Set(EventKey::PlayerAvatarUrl, p.AvatarUrl);
  content.Set(EventKey::PlayerAvatarId, p.AvatarId);
  content.Set(EventKey::Vip_Index, p.VIPIndex);
  content.Set(EventKey::PvPLevel, p.Battle.level);
  content.Set(EventKey::PvPLevelDifficult, p.Battle.levelDifficult);
  if (!expectedUsers_.empty()) {
    // Replaces the empty value set above. The receiver compares only the first id with its own.
    PayloadArray ids;
    for (const std::string& id : expectedUsers_) ids.emplace_back(id);
    content.Set(kExpectedUsersKey, std::move(ids));
  }
  SendBroadCastEvent(content, kOpBroadcast);
}

void PhotonClient::SendBroadCastEvent(const PayloadTable& customEventContent, uint8_t operationCode) {
  PayloadTable params;
  params.Set(kLobbyName, "");
  params.Set(kLobbyType, uint8_t{0});
  params.Set(kContentKey, customEventContent);
  room_.SendOperation(operationCode, std::move(params), true);
}

void PhotonClient::FindFriends(const std::vector<std::string>& friendsToFind) {
  if (friendsToFind.empty()) return;
  room_.FindFriends(friendsToFind);
}

// Turns a peer's property table into a player, all or nothing: one missing, wrongly typed or
// out-of-range value gives no player at all, so callers never see a half-filled record.
std::optional<KZVPlayer> PhotonClient::ParsePlayerProperties(const PayloadTable& t) {
  KZVPlayer p;
  auto nick = ReadText(t, KZVPlayer::NICK);
  auto url = ReadText(t, KZVPlayer::AVATAR_URL);
  auto avatar = ReadInt(t, KZVPlayer::AVATAR_ID);
  auto main = ReadInt(t, KZVPlayer::MAIN_SHIP);
  auto tiny = ReadInt(t, KZVPlayer::TINY_SHIP);
  auto vip = ReadInt(t, KZVPlayer::VIP_INDEX);
  auto level = ReadInt(t, KZVPlayer::LEVEL);
  auto dif = ReadInt(t, KZVPlayer::LEVEL_DIFFICULT);
  auto boss = ReadInt(t, KZVPlayer::BOSSID);
  if (!nick || !url || !avatar || !main || !tiny || !vip || !level || !dif || !boss) return std::nullopt;
  // These values come from another client, so each number must lie within its limits before it is
  // copied into the record.
  if (!limits::In(*avatar, limits::kMinAvatar, limits::kMaxAvatar) || !limits::In(*main, 0, limits::kMaxMainShip) ||
      !limits::In(*tiny, 0, limits::kMaxTinyShip) || !limits::In(*vip, 0, limits::kMaxVip) ||
      !limits::In(*level, limits::kMinLevel, limits::kMaxLevel) || !limits::In(*dif, 0, limits::kMaxDifficulty) ||
      !limits::In(*boss, limits::kMinBoss, limits::kMaxBoss))
    return std::nullopt;
  p.Nick = *nick;
  p.AvatarUrl = *url;
  p.AvatarId = *avatar;
  p.MainShip = *main;
  p.TinyShip = *tiny;
  p.VIPIndex = *vip;
  p.Battle.level = *level;
  p.Battle.levelDifficult = *dif;
  p.Battle.arenaBossID = *boss;
  return p;
}

// The invitation can only go out from here, not from CreateGameOnGameServer, because it needs the
// name and properties of the finished room.
void PhotonClient::OnCreatedRoom() {
  _replaySent = false;
  replayAsked_ = false;
  SendBroadCastInvitationEvent();
}

void PhotonClient::OnCreateRoomFailed(int16_t code, const std::string& message) {
  PvPCallbackTargets.OnBattleCreatedRoomFailed(code, message);
}

// A failed search is not reported to the listeners. This player opens a room with the same battle
// settings and waits there instead.
void PhotonClient::OnJoinRandomFailed(int16_t, const std::string&) { CreateGameOnGameServer(); }

// A join by name has no fallback: the invitation was for that one room, so the listeners are told
// of the failure.
void PhotonClient::OnJoinRoomFailed(int16_t, const std::string& message) {
  DebugLog("JoinRoom failed: " + message);
  PvPCallbackTargets.OnBattleJoinedRoomFailed();
}

void PhotonClient::OnPlayerLeft(const RoomPlayer&, bool) { PvPCallbackTargets.OnPlayerLeftRoom(); }

void PhotonClient::OnFriendList(const std::vector<FriendInfo>& friends) {
  std::vector<FriendRecord> records;
  for (const FriendInfo& f : friends) records.push_back({f.userId, f.online, f.inRoom, f.room});
  PvPFriendsTargets.OnFriendListUpdate(records);
}

namespace {

// The other players of a room as records, in the room's order; nothing when one is malformed.
std::optional<std::vector<KZVPlayer>> OtherPlayers(const RoomInfo& room, const std::string& localUserId) {
  std::vector<KZVPlayer> out;
  for (const RoomPlayer& rp : room.players) {
    // Works on a copy, since a default may be added below and the room's own table must stay as it
    // is.
    PayloadTable props = rp.properties;
    // A player without a nickname has not published a profile and is passed over, whereas one with
    // a nickname but a bad value voids the whole result.
    if (!props.Has(KZVPlayer::NICK)) continue;
    if (!props.Has(KZVPlayer::VIP_INDEX)) props.Set(KZVPlayer::VIP_INDEX, 0);
    auto player = PhotonClient::ParsePlayerProperties(props);
    if (!player) return std::nullopt;
    player->PlayerId = rp.userId;
    // The local player is dropped only after parsing, so its own properties must be well formed
    // too.
    if (rp.userId == localUserId) continue;
    out.push_back(std::move(*player));
  }
  return out;
}

}  // namespace

// Runs for the creator as well as for a joiner. The creator is alone at this point and gets the
// listeners' notice later through OnPlayerEntered; a joiner finds the host here, checks the terms
// and is announced at once.
void PhotonClient::OnJoinedRoom() {
  // Lets HandleGameBroadCastEvent accept invitations again.
  playerData_.GotInvite = false;
  PayloadTable team;
  // The two sides get their teams without talking to each other: the master client is blue, the
  // other red.
  team.Set(KZVPlayer::KEY_TEAM, room_.IsMasterClient() ? KZVPlayer::TEAM_BLUE : KZVPlayer::TEAM_RED);
  room_.SetLocalPlayerProperties(team);
  const RoomInfo& room = *room_.room();
  auto others = OtherPlayers(room, room_.connection().userId);
  if (!others || others->empty()) return;
  // The bets of the room must be the ones agreed to, and never negative.
  auto golds = ReadInt(room.properties, Battle::GOLDS);
  auto gems = ReadInt(room.properties, Battle::GEMS);
  auto game = ReadInt(room.properties, Battle::GAME);
  auto arenaIndex = ReadInt(room.properties, Battle::ARENA_INDEX);
  auto arenaLevel = ReadInt(room.properties, Battle::ARENA_LEVEL);
  // Both bets must match the agreed pair. With 500 golds and 0 gems agreed, a room of 500 and 10
  // is refused just like one without a gems value.
  bool stakeOk = golds && gems && *golds >= 0 && *gems >= 0 &&
                 (!agreedStake_ || (agreedStake_->first == *golds && agreedStake_->second == *gems));
  bool arenaOk = arenaIndex && arenaLevel &&
                 peer_limits::In(*arenaIndex, peer_limits::kMinArena, peer_limits::kMaxArena) &&
                 peer_limits::In(*arenaLevel, peer_limits::kMinArena, peer_limits::kMaxLevel);
  if (!stakeOk || !game || !arenaOk) {
    DebugLog("The room's bets are not the ones agreed to");
    LeaveGameOnGameServer();
    PvPCallbackTargets.OnBattleJoinedRoomFailed();
    return;
  }
  // The host's level, difficulty and boss replace this player's own, so both sides play the same
  // battle.
  const KZVPlayer& first = others->front();
  playerData_.Battle.level = first.Battle.level;
  playerData_.Battle.levelDifficult = first.Battle.levelDifficult;
  playerData_.Battle.arenaBossID = first.Battle.arenaBossID;
  opponent_.Clone(first);
  // Must follow the Clone above: a parsed player carries no bets, arena or game type, so these are
  // written into both records from the room itself.
  for (Battle* b : {&opponent_.Battle, &playerData_.Battle}) {
    b->gameType = *game;
    b->golds = *golds;
    b->gems = *gems;
    b->arena_index = *arenaIndex;
    b->arena_level = *arenaLevel;
  }
  PvPCallbackTargets.OnBattleJoinedRoom();
}

// The waiting side's counterpart of OnJoinedRoom. The room's terms are this player's own, so no
// stake is checked; the newcomer only has to parse before the listeners hear of the battle.
void PhotonClient::OnPlayerEntered(const RoomPlayer& player) {
  UpdateGameProperties();
  DebugLog("Player entered: " + player.nick + " " + player.userId);
  auto others = OtherPlayers(*room_.room(), room_.connection().userId);
  if (!others || others->empty()) return;
  opponent_.Clone(others->front());
  PvPCallbackTargets.OnBattleJoinedRoom();
}

// Checks an invitation from another client and stores it as the current opponent. It is dropped
// silently if it is malformed, out of range, from another game version, sent by this player or
// meant for someone else.
void PhotonClient::HandleGameBroadCastEvent(const PayloadTable& parameters) {
  DebugLog("HandleGameBroadCastEvent");
  // One invitation is held at a time; later ones are ignored until the flag is cleared, as
  // OnJoinedRoom does.
  if (playerData_.GotInvite) return;
  const Payload* contentValue = parameters.Find(kContentKey);
  const PayloadTable* content = contentValue ? contentValue->AsTable() : nullptr;
  if (!content || !content->Has(EventKey::PlayerId)) return;
  const Payload* propsValue = content->Find(EventKey::RoomProperties);
  const PayloadTable* props = propsValue ? propsValue->AsTable() : nullptr;
  if (!props) return;
  auto version = ReadInt(*props, Battle::GAMEVERSION);
  if (!version || *version != PhotonConfig::GameVersion) return;

  auto senderId = ReadText(*content, EventKey::PlayerId);
  auto senderName = ReadText(*content, EventKey::PlayerName);
  auto roomName = ReadText(*content, EventKey::RoomName);
  auto avatarUrl = ReadText(*content, EventKey::PlayerAvatarUrl);
  auto avatarId = ReadInt(*content, EventKey::PlayerAvatarId);
  auto game = ReadInt(*props, Battle::GAME);
  auto gems = ReadInt(*props, Battle::GEMS);
  auto golds = ReadInt(*props, Battle::GOLDS);
  auto arenaIndex = ReadInt(*props, Battle::ARENA_INDEX);
  auto arenaLevel = ReadInt(*props, Battle::ARENA_LEVEL);
  if (!senderId || !senderName || !roomName || !avatarUrl || !avatarId || !game || !gems || !golds || !arenaIndex ||
      !arenaLevel)
    return;
  // An absent VIP index counts as 0, but one that is present and unreadable becomes -1, which
  // fails the range check below instead of passing as 0.
  int vip = content->Has(EventKey::Vip_Index) ? ReadInt(*content, EventKey::Vip_Index).value_or(-1) : 0;
  bool hasLevel = content->Has(EventKey::PvPLevel);
  int level = hasLevel ? ReadInt(*content, EventKey::PvPLevel).value_or(-1) : 0;
  int dif = content->Has(EventKey::PvPLevelDifficult) ? ReadInt(*content, EventKey::PvPLevelDifficult).value_or(-1) : 0;
  // Numbers from a peer must lie in their ranges, and bets must not be negative.
  if (!peer_limits::In(*avatarId, peer_limits::kMinAvatar, peer_limits::kMaxAvatar) ||
      !peer_limits::In(vip, 0, peer_limits::kMaxVip) ||
      !peer_limits::In(level, peer_limits::kMinLevel, peer_limits::kMaxLevel) ||
      !peer_limits::In(dif, 0, peer_limits::kMaxDifficulty) ||
      !peer_limits::In(*arenaIndex, peer_limits::kMinArena, peer_limits::kMaxArena) ||
      !peer_limits::In(*arenaLevel, peer_limits::kMinArena, peer_limits::kMaxLevel) || *gems < 0 || *golds < 0)
    return;
  DebugLog("PlayerNameId = " + *senderId + ", fromPlayerName =  " + *senderName +
           ", bet_gems = " + std::to_string(*gems) + ", bet golds = " + std::to_string(*golds) + " ");
  // A broadcast may come back to its own sender, who must not be invited to their own room.
  if (*senderId == room_.connection().userId) return;
  // An invitation that names expected users is for the first of them alone and counts as a
  // revenge; one with an empty value is open to everybody.
  bool revenge = false;
  if (const Payload* expected = content->Find(kExpectedUsersKey);
      expected && expected->AsArray() && !expected->AsArray()->empty()) {
    auto first = expected->AsArray()->front().DecimalText();
    if (!first || *first != room_.connection().userId) return;
    revenge = true;
  }
  // Nothing is written before all checks have passed, so a rejected message leaves the previous
  // opponent untouched. The bets stored here become the agreed stake if the player joins the room.
  opponent_.PlayerId = *senderId;
  opponent_.Nick = *senderName;
  opponent_.AvatarId = *avatarId;
  opponent_.AvatarUrl = *avatarUrl;
  opponent_.VIPIndex = vip;
  opponent_.Battle.Room = *roomName;
  opponent_.Battle.gameType = *game;
  opponent_.Battle.gems = *gems;
  opponent_.Battle.golds = *golds;
  opponent_.Battle.arena_index = *arenaIndex;
  opponent_.Battle.arena_level = *arenaLevel;
  if (hasLevel) {
    opponent_.Battle.level = level;
    opponent_.Battle.levelDifficult = dif;
  }
  // Set before the listeners are called, so they already see the invitation as pending.
  playerData_.GotInvite = true;
  opponent_.IsRevenge = revenge;
  if (*game <= kHighestGameType) PvPCallbackTargets.OnBattleGotInvitation();
}

}  // namespace sw
