/*
 * Shots and coins each spawn a pooled sound object at the origin and keep no handle to it, while
 * the item pickup and ShotEffect_mEnemy10 each play one fixed source, which must be set in
 * content.
 */
#include "foundation/sound/sound_controller.hpp"

namespace sw {

Ref<SoundController> SoundController::instance;

void SoundController::Describe(Fields& f) {
  f("Ship1Shot", Ship1Shot)("Ship3Shot", Ship3Shot)("CoinSound", CoinSound);
  f("ItemSound", ItemSound)("ShotEffect_mEnemy10", ShotEffect_mEnemy10);
}

void SoundController::playShot() { Pool::Spawn(Ship1Shot, {0, 0}, 0); }
void SoundController::playShot3() { Pool::Spawn(Ship3Shot, {0, 0}, 0); }
void SoundController::GetCoin() { Pool::Spawn(CoinSound, {0, 0}, 0); }
void SoundController::GetItem() { ItemSound->Play(); }
void SoundController::Shot_mEnemy10() { ShotEffect_mEnemy10->Play(); }

SW_COMPONENT(SoundController);

}  // namespace sw
