// The stored quest and achievement documents: their records, and the one reader and writer that keeps each
// as XML text under its preference key, seeded from the catalogue template on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

// One daily quest.
struct DailyConquest {
  std::string id, detail, t_key;
  bool complete = false;
  int require = 0, progress = 0, reward = 0, reward_plus = 0;
  void Describe(Fields& f);
};

// The player's daily quests in catalogue order.
struct DailyQuestCollection {
  static constexpr const char* kRoot = "DailyQuestCollection";
  static constexpr const char* kPrefKey = "dailyquestxml";
  std::vector<DailyConquest> Conquests;
  void Describe(Fields& f);
};

// One level of an achievement's ladder.
struct LevelConquest {
  std::string id;
  bool complete = false;
  int require = 0, reward = 0, deltaRequire = 0;
  void Describe(Fields& f);
};

// One achievement: its lifelong counter and its ladder, lowest level first.
struct Conquest {
  std::string id, detail, t_key;
  int progress = 0;
  std::vector<LevelConquest> LevelConquests;
  void Describe(Fields& f);
};

// The player's achievements in catalogue order.
struct AchievementCollection {
  static constexpr const char* kRoot = "AchievementCollection";
  static constexpr const char* kPrefKey = "achievementxml";
  std::vector<Conquest> Conquests;
  void Describe(Fields& f);
};

// Reads and writes one of the two collections in the preference store. A stored text that does not parse is
// kept under its key + ".damaged" and counts as absent.
template <class Collection>
struct ConquestDocument {
  // The catalogue template (a text resource), or nothing when it is missing or not this kind of collection.
  static std::optional<Collection> LoadResource(const std::string& templateName);
  // The player's document; without one, the template's text is stored and its records returned.
  static std::optional<Collection> Load(const std::string& templateName);
  static void Save(Collection& document);
  // Adds `value` to the counter of catalogue entry `id` and saves; false (and nothing saved) when out of range.
  static bool AddProgress(Collection& document, int id, int value);
};

}  // namespace sw
