// The calls from level select into the home screen's navigation: difficulty tabs, the main panels, the gold
// shop offer, the pre-battle panel and the booster sprites. Kept in one place so the map works, and can be
// tested, in a scene without the home screen's navigation.
#pragma once

#include <optional>
#include <string>

#include "platform/core/ref.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Object;
class Transform;

// Static forwarding to the home screen's navigation objects when they are present in the scene.
struct LevelSelectHome {
  // Hands the navigation the level-select operations it calls (difficulty checks, gates, booster counts).
  static void BindLinks();
  // Hands the navigation this page's difficulty tab group and the mini-level require-pass popup, unless the
  // scene already gave them.
  static void JoinNavigation(Transform* tabGroup, Object* requirePassPopup);
  // Opens or locks difficulty tab 0 to 2 in every tab group; keeps the crazy-open flag of level select in step.
  static void UnlockTab(int tab);
  static void LockTab(int tab);
  // The difficulty tab handler with "normal", "hard" or "crazy".
  static void ChooseDifficulty(const std::string& difficulty);
  // Whether the endless main panel is shown.
  static bool EndlessPanelShown();
  static void ShowGoldShopOffer();
  // The campaign and endless pre-battle panels.
  static void OpenCampaignPanel();
  static void OpenEndlessPanel();
  static void CloseBattlePanel();
  static void HideRequirePassPopup();
  // The sprite of booster slot 0 to 5, from the wallet's item icons.
  static std::optional<SpriteName> BoosterSprite(int slot);
};

}  // namespace sw
