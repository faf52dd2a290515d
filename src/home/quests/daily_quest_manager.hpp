// Drives the quest page: draws the day's quests from the catalogue, shows their progress, pays claims in gold,
// advances the five-step general bar, and resets everything (with the online reward) on a new day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/quests/conquest_document.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Animator;
class Button;
class OnlineReward;
class Slider;
class Text;

class DailyQuestManager : public Component {
 public:
  static inline Ref<DailyQuestManager> instance;
  static constexpr const char* LASTDATETIME = "LastDateTime";
  static constexpr const char* kRowIdsKey = "arrayIdsDailyQuest";  // + row
  static constexpr const char* kGeneralKey = "general_daily_quest";
  static constexpr const char* ID_FACEBOOK_QUEST_1 = "15";
  static constexpr const char* ID_FACEBOOK_QUEST_5 = "16";
  static constexpr int kCatalogueSize = 23;
  static constexpr int kGeneralSteps = 5;

  // Home-side counter: adds to the quest when it is one of today's rows.
  void SetConquest(std::string_view key, int value);
  // The claim buttons, by the row's starting index.
  void Claim(int row);
  // The same from a button, the row as text.
  void ClaimText(const std::string& row);
  void ResetDailyQuest();
  void CheckEachDay();
  void Load();

  const std::optional<DailyQuestCollection>& document() const { return container2write; }
  const std::vector<int>& rowIds() const { return arrayIds; }

  // The claim button of a row by its starting index, or null.
  Button* ClaimButton(int row) const;

  void Describe(Fields& f) override;

  std::string m_textAsset;
  Ref<Transform> containPanels;
  Ref<Animator> anim_GeneralProgress;
  Ref<OnlineReward> m_onlineReward;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void DayChange();
  void PickQuests();
  void RefreshAll();
  void RefreshRow(int row, bool full);
  void AdvanceGeneral();
  void CheckBadges();
  int TemplateRequire(int id) const;
  int TemplateReward(int id) const;

  std::optional<DailyQuestCollection> container2write, container2read;
  std::vector<Ref<Transform>> Panels;
  std::vector<Ref<Text>> titles, txtProgresses, rewards, txtCompletes, txtShareFacebooks;
  std::vector<Ref<Slider>> progresses;
  std::vector<Ref<Button>> btnClaims, btnShareFacebooks;
  std::vector<Ref<Object>> imgCompletes;
  std::vector<int> arrayIds;
  Clock::Local LastDateTime{};
};

}  // namespace sw
