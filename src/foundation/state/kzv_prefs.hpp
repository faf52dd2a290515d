// The game's thin wrapper over the preference store, with the duel's keys.
#pragma once

#include <string>
#include <string_view>

namespace sw {

// Preference keys of the duel score, wins, losses and revenge list.
struct KZVPrefsKeys {
  static constexpr const char* KZV_KEY_PVP_SCORE = "kzv_key_pvp_score";
  static constexpr const char* KZV_KEY_PVP_WIN = "PVP_win";
  static constexpr const char* KZV_KEY_PVP_LOSE = "PVP_lose";
  static constexpr const char* KZV_KEY_PVP_REVENGE = "PVP_Revenge_data";
};

// Whole numbers and texts by key in the engine's preference store; whole numbers read back held to 32 bits.
struct KZVPrefs {
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void DeleteAll();
  static void SetPvPScore(int score) { SetInt(KZVPrefsKeys::KZV_KEY_PVP_SCORE, score); }
};

}  // namespace sw
