// What the level runner needs of the end of battle, the quests, the enemy kinds and the game modes above it,
// held as calls that those parts install. An empty call means the part is absent, and the runner does without it
// (no quest count, no laser link, no challenge spawner); each use says what it then does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/content/templates.hpp"

namespace sw {

class LevelManager;
class Object;
namespace DataXMl {
struct WaveData;
}

struct LevelLinks {
  // The end of battle: the battle started, slow motion stops, the victory and the mini level's victory open.
  static inline std::function<void()> onStart, stopSlowMotion, showVictory, showMiniLevelVictory;
  // Daily quests and achievements by key, with the amount to add.
  static inline std::function<void(const std::string&key, int amount)> dailyQuest, achievement;
  // An endless boss died: the endless missions and the end of battle count it.
  static inline std::function<void()> endlessBossDestroyed;
  // Starts a spawned laser link from `enemy` to entry `indexInOrbit` of orbit record `orbitConnect` of `wave`.
  static inline std::function<void(Object& link, Object& enemy, int orbitConnect, int indexInOrbit,
                                   DataXMl::WaveData& wave)>
      startLaserLink;
  // The challenge's spawner and special objects; the mini level's spawner over its instantiated template.
  static inline std::function<void(LevelManager&)> beginChallenge;
  static inline std::function<void(LevelManager&, Object& miniLevel)> beginMiniLevel;
  // The arena boss template of the arena table's boss id, and the summon war's scene name of a level.
  static inline std::function<std::optional<Template>(int arenaIndex, int bossId)> arenaBossPrefab;
  static inline std::function<std::string(int level)> summonerSceneName;
  // Shows a text of the endless reward panel ("star" or "gem") in the current language's font.
  static inline std::function<void(Object& panel, const std::string& which, const std::string& text)> setPanelText;
};

}  // namespace sw
