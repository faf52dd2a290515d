/*
 * Supplies the timings and the described fire points of the four small guns, leaving the firing
 * loop to SmallEnemyFire.
 */
#include "enemies/small/small_enemies.hpp"

namespace sw {

// The first shot follows the first wait plus one pause: 5 to 9 s at difficulty 0, 2.5 to 5 s at
// difficulty 2.
const SmallEnemyFire::Timing SmallEnemy1::kTiming{
    .minRandom{5.0f, 3.0f, 2.5f}, .maxRandom{7.0f, 3.5f, 3.0f}, .firstWaitMax = 2, .shootFirst = false};
const SmallEnemyFire::Timing SmallEnemy7::kTiming{
    .minRandom{5.0f, 5.0f, 4.0f}, .maxRandom{6.0f, 5.5f, 4.5f}, .firstWaitMax = 5, .shootFirst = true};

void SmallEnemy1::Describe(Fields& f) { SmallEnemyFire::Describe(f), f("FirePoint", FirePoint); }
void SmallEnemy2::Describe(Fields& f) { SmallEnemyFire::Describe(f), f("FirePoint", FirePoint); }
void SmallEnemy3::Describe(Fields& f) {
  SmallEnemyFire::Describe(f), f("FirePoint1", FirePoint1)("FirePoint2", FirePoint2);
}
void SmallEnemy7::Describe(Fields& f) {
  SmallEnemyFire::Describe(f), f("FirePoint1", FirePoint1)("FirePoint2", FirePoint2);
}

SW_COMPONENT(SmallEnemy1);
SW_COMPONENT(SmallEnemy2);
SW_COMPONENT(SmallEnemy3);
SW_COMPONENT(SmallEnemy7);

}  // namespace sw
