/*
 * Registers both components, and autoDisable as an action that an animation event can call.
 */
#include "foundation/scenery/auto_disable.hpp"

namespace sw {

SW_COMPONENT(AutoDisable);
SW_ACTION(AutoDisable, autoDisable);
SW_COMPONENT(FlameWeapon);

}  // namespace sw
