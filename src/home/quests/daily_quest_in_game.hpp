// The battle scenes' counter of the daily quests: loads the player's document when created and saves after each report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "home/quests/conquest_document.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

// Counts the daily quests during a battle.
class DailyQuestInGame : public Component {
 public:
  static inline Ref<DailyQuestInGame> instance;
  // Adds to any of the 23 quests, picked today or not; ignored while no document is loaded.
  void SetConquest(std::string_view key, int value);
  const std::optional<DailyQuestCollection>& document() const { return container; }

  void Describe(Fields& f) override;
  std::string m_textAsset;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  std::optional<DailyQuestCollection> container;
};

}  // namespace sw
