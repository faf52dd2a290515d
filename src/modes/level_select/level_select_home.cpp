#include "modes/level_select/level_select_home.hpp"

#include "modes/level_select/selected_level_manager.hpp"

#if __has_include("home/navigation/click_events.hpp")
#include "home/navigation/click_events.hpp"
#include "home/navigation/main_button_animation.hpp"
#define SW_HOME_NAVIGATION 1
#endif
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"

namespace sw {
namespace {

constexpr int kCrazyTab = 2;
constexpr const char* kDifficultyWords[] = {"normal", "hard", "crazy"};

// Without the home screen's tab handler, the choice still reaches the run state and level select.
void ChooseWithoutTabs(const std::string& difficulty) {
  SelectedLevelManager* levels = SelectedLevelManager::instance.get();
  for (int d = 0; d < 3; ++d) {
    if (difficulty != kDifficultyWords[d]) continue;
    if (levels && !levels->CheckDifficultlyCanClick(d)) return;
    StaticVariable::Choose_difficultly = d;
  }
  if (!levels) return;
  levels->SaveDifficultlyLevel();
  levels->CheckStatusMission();
}

}  // namespace

void LevelSelectHome::UnlockTab(int tab) {
  if (SelectedLevelManager::instance) SelectedLevelManager::instance->IsUnlockCrazy = tab == kCrazyTab;
#ifdef SW_HOME_NAVIGATION
  if (ClickEvents* nav = ClickEvents::_instance()) nav->UnlockTabDifficult(tab);
#endif
}

void LevelSelectHome::LockTab(int tab) {
  if (SelectedLevelManager::instance) SelectedLevelManager::instance->IsUnlockCrazy = false;
#ifdef SW_HOME_NAVIGATION
  if (ClickEvents* nav = ClickEvents::_instance()) nav->LockTabDifficult(tab);
#else
  (void)tab;
#endif
}

void LevelSelectHome::ChooseDifficulty(const std::string& difficulty) {
#ifdef SW_HOME_NAVIGATION
  if (ClickEvents* nav = ClickEvents::_instance()) return nav->ChooseDifficultly(difficulty);
#endif
  ChooseWithoutTabs(difficulty);
}

bool LevelSelectHome::EndlessPanelShown() {
#ifdef SW_HOME_NAVIGATION
  if (ClickEvents* nav = ClickEvents::_instance()) return nav->IsPanelActiveSelf(MainPanel::ENDLESS);
#endif
  return false;
}

void LevelSelectHome::ShowGoldShopOffer() {
#ifdef SW_HOME_NAVIGATION
  if (ClickEvents* nav = ClickEvents::_instance()) nav->ShowDialogGotoTabGold();
#endif
}

void LevelSelectHome::OpenCampaignPanel() {
#ifdef SW_HOME_NAVIGATION
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->BattleCampaignClick();
#endif
}

void LevelSelectHome::OpenEndlessPanel() {
#ifdef SW_HOME_NAVIGATION
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->BattleEndless();
#endif
}

std::optional<SpriteName> LevelSelectHome::BoosterSprite(int slot) {
  StaticFuntion* hub = StaticFuntion::_instance();
  if (!hub || slot < 0 || slot >= SelectedLevelManager::kBoosterSlots) return std::nullopt;
  const SpriteName* inSlotOrder[] = {&hub->sprite_double_health, &hub->sprite_magnet, &hub->sprite_double_coin,
                                     &hub->sprite_x3upgrade,     &hub->sprite_bomb,   &hub->sprite_shield};
  return *inSlotOrder[slot];
}

}  // namespace sw
