// The four small air enemies' guns, one recipe with each kind's fire points and timing.
#pragma once

#include "enemies/small/small_enemy_fire.hpp"

namespace sw {

// One shot from its nose, 0 to 2 s and then a pause before each.
class SmallEnemy1 : public SmallEnemyFire {
 public:
  static const Timing kTiming;
  SmallEnemy1() : SmallEnemyFire(kTiming) {}
  void Describe(Fields& f) override;
  Ref<Transform> FirePoint;

 protected:
  void Shoot() override { ShootFrom(*FirePoint); }
};

// The same gun as the first kind, on its own airframe.
class SmallEnemy2 : public SmallEnemyFire {
 public:
  SmallEnemy2() : SmallEnemyFire(SmallEnemy1::kTiming) {}
  void Describe(Fields& f) override;
  Ref<Transform> FirePoint;

 protected:
  void Shoot() override { ShootFrom(*FirePoint); }
};

// Two shots, one from each wing, with the first kind's timing.
class SmallEnemy3 : public SmallEnemyFire {
 public:
  SmallEnemy3() : SmallEnemyFire(SmallEnemy1::kTiming) {}
  void Describe(Fields& f) override;
  Ref<Transform> FirePoint1, FirePoint2;

 protected:
  void Shoot() override { ShootFrom(*FirePoint1), ShootFrom(*FirePoint2); }
};

// Two shots at once after a first wait of up to 5 s, then a pause after each pair.
class SmallEnemy7 : public SmallEnemyFire {
 public:
  static const Timing kTiming;
  SmallEnemy7() : SmallEnemyFire(kTiming) {}
  void Describe(Fields& f) override;
  Ref<Transform> FirePoint1, FirePoint2;

 protected:
  void Shoot() override { ShootFrom(*FirePoint1), ShootFrom(*FirePoint2); }
};

}  // namespace sw
