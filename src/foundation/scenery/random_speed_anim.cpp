/*
 * Draws a new speed at each RandomSpeed action for the animator that OnWake looked up.
 */
#include "foundation/scenery/random_speed_anim.hpp"

namespace sw {

void RandomSpeedAnim::RandomSpeed() { m_anim->speed = Random::Range(kMinSpeed, kMaxSpeed); }

SW_COMPONENT(RandomSpeedAnim);
SW_ACTION(RandomSpeedAnim, RandomSpeed);

}  // namespace sw
