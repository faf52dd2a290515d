// The play scripts' way to show an enemy kind in a running battle beside its waves:
//   enemy NAME X Y   takes "Enemies/NAME" from the pool above the screen at x X and flies it down to (X, Y)
// The enemy does not count toward its wave, so the level's own waves run on as they would.
#include <string>
#include <vector>

#include "battle/enemy/enemy.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/content/templates.hpp"

namespace sw {
namespace {

constexpr float kEnterY = 6.5f;  // world y above the top edge
constexpr float kEnterSeconds = 1.5f;

bool ParseReal(const std::string& text, float& out) {
  try {
    size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

const bool kEnemy = PlayCommands::Add("enemy", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage = "usage: enemy NAME X Y";
  float x = 0, y = 0;
  if (args.size() != 3 || !ParseReal(args[1], x) || !ParseReal(args[2], y)) return usage;
  std::string name = "Enemies/" + args[0];
  if (!Templates::Has(name)) return "no enemy template \"" + name + "\"";
  Object& o = Pool::Spawn(Template(name), {x, kEnterY}, 0);
  Enemy* enemy = o.Get<Enemy>();
  if (!enemy) return "\"" + name + "\" is no enemy";
  enemy->noCheckEnemyOfWave = true;
  Tween::Move(o.transform(), {x, y}, kEnterSeconds).Ease(Easing::OutQuad);
  return "";
});

}  // namespace
}  // namespace sw
