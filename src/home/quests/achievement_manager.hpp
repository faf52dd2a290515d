// Drives the achievements page: merges the catalogue into the player's ladders, shows each achievement's
// first open level, pays claims in gems and re-opens a growing last level.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/quests/conquest_document.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Button;
class Slider;
class Text;

class AchievementManager : public Component {
 public:
  static inline Ref<AchievementManager> instance;
  static constexpr int kCatalogueSize = 8;

  // Home-side counter.
  void SetConquest(std::string_view key, int value);
  // The claim buttons, by row.
  void Claim(int row);
  // The same from a button, the row as text.
  void ClaimText(const std::string& row);

  const std::optional<AchievementCollection>& document() const { return container2write; }

  // The claim button of a row by its starting index, or null.
  Button* ClaimButton(int row) const;

  void Describe(Fields& f) override;

  std::string textAsset;
  Ref<Transform> containPanels;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void Merge();
  void RefreshAll();
  void RefreshRow(int row);
  void ShowLevel(int row, int level);
  void ShowCompleted(int row);
  int TemplateDelta(int row, int level) const;
  void CheckBadges();

  std::optional<AchievementCollection> container2write, container2read;
  std::vector<Ref<Transform>> Panels;
  std::vector<Ref<Slider>> progresses;
  std::vector<Ref<Text>> txtProgresses, details, rewards, titleRewards;
  std::vector<Ref<Object>> btnClaims;
};

}  // namespace sw
