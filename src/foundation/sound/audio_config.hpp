// The names by which the game asks for its music and sounds.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// The sound keys that callers pass to AudioManager. Keys are compared exactly, case included.
struct AudioConfig {
  static constexpr const char* GoldEffect = "goldeffect";
  static constexpr const char* GemEffect = "gemeffect";
  static constexpr const char* UpgradeEffect = "upgradeeffect";
  static constexpr const char* VictorySfx = "VictorySfx";
  static constexpr const char* LoseSfx = "LoseSfx";
  static constexpr const char* smallbullet = "smallbullet";
  static constexpr const char* electric = "electric";
  static constexpr const char* missile = "missile";
  static constexpr const char* laseractive = "laseractive";
  static constexpr const char* smallexplosion = "smallexplosion";
  static constexpr const char* mediumexplosion = "mediumexplosion";
  static constexpr const char* bgHome = "bgHome";
  static constexpr const char* bglevel1_5 = "bglevel1_5";
  static constexpr const char* bglevel6_10 = "bglevel6_10";
  static constexpr const char* bglevel11_15 = "bglevel11_15";
  static constexpr const char* bglevel16_20 = "bglevel16_20";
  static constexpr const char* bglevel21_28 = "bglevel21_28";
  static constexpr const char* speak_getready = "speak_getready";
  static constexpr const char* speak_gameover = "speak_gameover";
  static constexpr const char* speak_levelcomplete = "speak_levelcomplete";
  static constexpr const char* fire_effect = "fire_effect";
};

}  // namespace sw
