// Where the daily panels' widgets sit in the home scene. The controllers live apart from their panels, in
// another template of the scene, so they find their widgets from the scene's root object when they wake.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.hpp"

namespace sw {

class Button;

struct ScenePaths {
  static constexpr std::string_view kGiftPanel = "DailyBonus";
  static constexpr std::string_view kGiftCells = "DailyBonus/Panel/Cells";
  static constexpr std::string_view kGiftCollect = "DailyBonus/Panel/Collect";
  static constexpr std::string_view kGiftClose = "DailyBonus/Panel/Close";
  static constexpr std::string_view kGiftOverlay = "DailyBonus/Overlay";
  static constexpr std::string_view kOnlinePanel = "OnlineReward";
  static constexpr std::string_view kOnlineTimer = "OnlineReward/Panel/Timer";
  static constexpr std::string_view kOnlineCells = "OnlineReward/Panel/Cells";
  static constexpr std::string_view kOnlineClose = "OnlineReward/Panel/Close";
  static constexpr std::string_view kQuestRows = "MapCanvas/Archievement/contentQuest/PageDaily/Scroll/Viewport/Rows";
  static constexpr std::string_view kGeneralBar = "MapCanvas/Archievement/contentQuest/PageDaily/GeneralProgress";
  static constexpr std::string_view kAchievementRows =
      "MapCanvas/Archievement/contentQuest/PageArchievement/Scroll/Viewport/Rows";
  static constexpr std::string_view kQuestTabDaily = "MapCanvas/Archievement/tabsQuest/Daily";
  static constexpr std::string_view kQuestTabAchievements = "MapCanvas/Archievement/tabsQuest/Archievement";

  // The object at `path` below the scene root of `from`, or null.
  static Transform* Find(const Component& from, std::string_view path);
  // Adds `action` to the clicks of the button at `path`, when there is one.
  static void OnClick(Component& owner, std::string_view path, std::function<void()> action);
  static void OnClick(Component& owner, Button* button, std::function<void()> action);
};

}  // namespace sw
