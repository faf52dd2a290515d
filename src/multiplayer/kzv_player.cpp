/*
 * Copies and clears the match records of the local player and the opponent, which live for the
 * whole program and so carry state from one match to the next until Reset.
 */
#include "multiplayer/kzv_player.hpp"

namespace sw {

void Battle::Clone(const Battle& battle) {
  level = battle.level;
  levelDifficult = battle.levelDifficult;
  state = battle.state;
  gems = battle.gems;
  golds = battle.golds;
  Room = battle.Room;
  arena_index = battle.arena_index;
  arena_level = battle.arena_level;
}

void Battle::Reset() {
  gems = 0;
  golds = 0;
  // Differs from a new record, where both arena fields start at 0.
  arena_index = -1;
  arena_level = -1;
  arena_supportitem = 0;
  level = 1;
  state = BATTLE_OPEN;
  Room = "<Room_name>";
  levelDifficult = 0;
  arenaBossID = -1;
}

KZVPlayer& KZVPlayer::PlayerData() {
  static KZVPlayer player;
  return player;
}

KZVPlayer& KZVPlayer::Opponent() {
  static KZVPlayer player;
  return player;
}

void KZVPlayer::Clone(const KZVPlayer& player) {
  MainShip = player.MainShip;
  TinyShip = player.TinyShip;
  AvatarId = player.AvatarId;
  AvatarUrl = player.AvatarUrl;
  Nick = player.Nick;
  PlayerId = player.PlayerId;
  VIPIndex = player.VIPIndex;
}

void KZVPlayer::Reset(KZVPlayer& player) {
  player.isDied = 0;
  player.isWin = 0;
  player.GotInvite = false;
  player.IsRevenge = false;
  player.Battle.Reset();
  // Also returns seqNo to 0, so the count of accepted live updates starts over.
  player.PvPInfo.Reset();
}

}  // namespace sw
