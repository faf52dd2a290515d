// The play scripts' conditions on boss 3's states, so a script can wait for each one:
//   until boss3state1 SECONDS   (and boss3state2, boss3state3, boss3state4)
// each holds while an active boss 3 is in that state (1: its front guns are lost; 4: its body can be hit).
#include "bosses/campaign/boss3/boss3_controller.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

bool InState(int state) {
  bool found = false;
  World::Get().ForEachObject([&](Object& o) {
    if (Boss3Controller* boss = o.Get<Boss3Controller>(); boss && o.activeInHierarchy() && boss->iState == state)
      found = true;
  });
  return found;
}

const bool kState1 = PlayCommands::AddCondition("boss3state1", [] { return InState(1); });
const bool kState2 = PlayCommands::AddCondition("boss3state2", [] { return InState(2); });
const bool kState3 = PlayCommands::AddCondition("boss3state3", [] { return InState(3); });
const bool kState4 = PlayCommands::AddCondition("boss3state4", [] { return InState(4); });

}  // namespace
}  // namespace sw
