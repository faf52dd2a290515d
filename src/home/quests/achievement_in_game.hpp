// The battle scenes' counter of the achievements: loads the player's document when created and saves after each report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "home/quests/conquest_document.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

// Counts the achievements during a battle.
class AchievementInGame : public Component {
 public:
  static inline Ref<AchievementInGame> instance;
  // Adds to a counter; raises a counter to `value` when higher. Ignored while no document is loaded.
  void SetConquest(std::string_view key, int value);
  void SetConquestStage(std::string_view key, int value);
  const std::optional<AchievementCollection>& document() const { return container; }

  void Describe(Fields& f) override;
  std::string m_textAsset;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  std::optional<AchievementCollection> container;
};

}  // namespace sw
