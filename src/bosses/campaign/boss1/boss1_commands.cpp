// The play scripts' conditions on boss 1, so a script can wait for its fight's moments:
//   until boss1bombs SECONDS        a bombing sweep is dropping its bombs
//   until boss1secondform SECONDS   an active boss 1 fights in its second form, its change done
#include "bosses/campaign/boss1/boss1_manager.hpp"
#include "bosses/campaign/boss1/boss1_projectiles.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

bool BombFalling() {
  bool found = false;
  World::Get().ForEachObject([&](Object& o) { found = found || (o.activeInHierarchy() && o.Get<BombBoss>()); });
  return found;
}

bool InSecondForm() {
  bool found = false;
  World::Get().ForEachObject([&](Object& o) {
    if (Boss1Manager* boss = o.Get<Boss1Manager>(); boss && o.activeInHierarchy())
      found = found || (boss->Is_BossV2 && !boss->Is_Transform && boss->HandV2_1 && boss->HandV2_1->activeSelf());
  });
  return found;
}

const bool kBombs = PlayCommands::AddCondition("boss1bombs", BombFalling);
const bool kSecondForm = PlayCommands::AddCondition("boss1secondform", InSecondForm);

}  // namespace
}  // namespace sw
