// The base of the projectiles that hurt the player's ships.
#pragma once

namespace sw {

// What every enemy projectile carries: the damage that one hit passes to a ship's DecreaHealth.
class DamageBulletEnemy : public Component {
 public:
  void Describe(Fields& f) override { f("BulletDamage", BulletDamage); }

  // The enemy bullet-damage table of the build, by index 0 to 4; each projectile names the entry it copies.
  static constexpr int kDamageTable[5] = {100, 60, 35, 27, 22};
  static int DamageEntry(int index) { return kDamageTable[index]; }

  int BulletDamage = 0;
};

}  // namespace sw
