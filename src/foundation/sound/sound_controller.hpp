// The battle's shot, coin and item sounds.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Plays the short sounds of a battle: the player's shots and coins as pooled sound objects (so many at once
// overlap), the item pickup and a splitting enemy bullet from sources of its own.
class SoundController : public Component {
 public:
  void Describe(Fields& f) override;

  // The latest one made.
  static Ref<SoundController> instance;

  void playShot();
  void playShot3();
  void GetCoin();
  void GetItem();
  void Shot_mEnemy10();

  Template Ship1Shot, Ship3Shot, CoinSound;
  Ref<AudioSource> ItemSound, ShotEffect_mEnemy10;

 private:
  void OnWake() override { instance = *this; }
};

}  // namespace sw
