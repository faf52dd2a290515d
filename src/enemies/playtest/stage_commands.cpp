// The play scripts' way to stage a fight on waves of its own and to check how far the waves went:
//   stage NAME HEALTH   the next battle runs the wave document "ArenaLevels/NAME" with base enemy health HEALTH
//   wave N              the level runner is at wave N (0-based)
#include <charconv>
#include <string>
#include <vector>

#include "battle/level/level_manager.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/app/play_commands.hpp"

namespace sw {
namespace {

// A whole number and nothing else.
bool Whole(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [at, fault] = std::from_chars(text.data(), end, out);
  return fault == std::errc() && at == end && !text.empty();
}

const bool kStage = PlayCommands::Add("stage", [](const std::vector<std::string>& args) -> std::string {
  int health = 0;
  if (args.size() != 2 || !Whole(args[1], health) || health <= 0) return "usage: stage NAME HEALTH";
  if (!TextResources::Find("ArenaLevels/" + args[0])) return "no wave document \"ArenaLevels/" + args[0] + "\"";
  GameConfig::testLevelName = args[0];
  GameConfig::baseHealthTest = health;
  return "";
});

const bool kWave = PlayCommands::Add("wave", [](const std::vector<std::string>& args) -> std::string {
  int want = 0;
  if (args.size() != 1 || !Whole(args[0], want)) return "usage: wave N";
  LevelManager* level = LevelManager::instance.get();
  if (!level) return "no level runner";
  if (level->currentWave == want) return "";
  return "the runner is at wave " + std::to_string(level->currentWave);
});

}  // namespace
}  // namespace sw
