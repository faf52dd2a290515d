/*
 * Connects level select and the home navigation in both directions, finding each side through its
 * current instance. BindLinks fills the HomeLinks callbacks with lambdas that lead to level
 * select, while the other calls go to the tab handler, the main button bar or the sprite hub. When
 * the target is absent, a call does nothing or returns an empty answer; only the choice of a
 * difficulty has a fallback, which writes the run state itself.
 */
#include "modes/level_select/level_select_home.hpp"

#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/navigation/click_events.hpp"
#include "home/navigation/home_links.hpp"
#include "home/navigation/main_button_animation.hpp"
#include "modes/level_select/selected_level_manager.hpp"

namespace sw {
namespace {

constexpr int kCrazyTab = 2;
// The position is the difficulty number, so "crazy" has to stay at kCrazyTab.
constexpr const char* kDifficultyWords[] = {"normal", "hard", "crazy"};

// Without the home screen's tab handler, the choice still reaches the run state and level select.
void ChooseWithoutTabs(const std::string& difficulty) {
  SelectedLevelManager* levels = SelectedLevelManager::instance.get();
  for (int d = 0; d < 3; ++d) {
    // An unknown word matches no entry and leaves Choose_difficultly as it was.
    if (difficulty != kDifficultyWords[d]) continue;
    // A locked difficulty ends the call before anything is written; without level select there is
    // no gate to ask.
    if (levels && !levels->CheckDifficultlyCanClick(d)) return;
    StaticVariable::Choose_difficultly = d;
  }
  if (!levels) return;
  // Saving copies Choose_difficultly into the level's record and the mission rows read it too, so
  // both follow the assignment.
  levels->SaveDifficultlyLevel();
  levels->CheckStatusMission();
}

}  // namespace

void LevelSelectHome::BindLinks() {
  // Every entry goes through the current instance, so a call after the home screen has gone does nothing.
  auto levels = [] { return SelectedLevelManager::instance.get(); };
  HomeLinks::checkDifficultlyCanClick = [levels](int d) { return levels() && levels()->CheckDifficultlyCanClick(d); };
  HomeLinks::setUnlockCrazy = [levels](bool open) {
    if (levels()) levels()->IsUnlockCrazy = open;
  };
  HomeLinks::saveDifficultlyLevel = [levels] {
    if (levels()) levels()->SaveDifficultlyLevel();
  };
  HomeLinks::checkStatusMission = [levels] {
    if (levels()) levels()->CheckStatusMission();
  };
  HomeLinks::checkTotalItem = [levels] {
    if (levels()) levels()->CheckTotalItem();
  };
  HomeLinks::showHandShop = [levels] {
    if (levels()) levels()->ShowHandShop();
  };
  HomeLinks::showHandUpgrade = [levels] {
    if (levels()) levels()->ShowHandUpgrade();
  };
  HomeLinks::dialogComingSoon = [levels] {
    if (levels() && levels()->DialogComingSoon) levels()->DialogComingSoon->SetActive(true);
  };
  HomeLinks::cancelBuyItemDialog = [levels] {
    if (levels()) levels()->DialogBuyItemClickEvent("cancel");
  };
  HomeLinks::lastClickPlanet = [levels] { return levels() ? levels()->LevelSelected() : 0; };
  // Asking has a visible effect: when stars are short, the check also fills and opens the
  // required-star dialog.
  HomeLinks::levelRequireStarUnmet = [levels] { return levels() && levels()->CheckLevelRequireStar(); };
  HomeLinks::isPassPreviousMiniLevel = [levels] { return levels() && levels()->IsPassPreviousMiniLevel(); };
  HomeLinks::miniLevelLabel = [levels] {
    return levels() ? SelectedLevelManager::GetMiniLevelLable(levels()->MiniLevelSelected()) : std::string();
  };
}

void LevelSelectHome::JoinNavigation(Transform* tabGroup, Object* requirePassPopup) {
  if (ClickEvents* nav = ClickEvents::_instance(); nav && tabGroup) {
    // The group is looked for first, so joining again adds no second entry.
    bool listed = false;
    for (const Ref<Transform>& group : nav->containTabLevelDifficult) listed = listed || group.get() == tabGroup;
    if (!listed) nav->containTabLevelDifficult.emplace_back(tabGroup);
  }
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance();
      bar && requirePassPopup && !bar->popupRequirePassLevel)
    bar->popupRequirePassLevel = Ref<Object>(requirePassPopup);
}

void LevelSelectHome::UnlockTab(int tab) {
  // Any unlock rewrites the flag: opening normal or hard clears it, so a caller that opens several
  // tabs must open crazy last.
  if (SelectedLevelManager::instance) SelectedLevelManager::instance->IsUnlockCrazy = tab == kCrazyTab;
  if (ClickEvents* nav = ClickEvents::_instance()) nav->UnlockTabDifficult(tab);
}

void LevelSelectHome::LockTab(int tab) {
  // A lock clears the flag whichever tab is meant, so it has to come before the crazy unlock, not
  // after it.
  if (SelectedLevelManager::instance) SelectedLevelManager::instance->IsUnlockCrazy = false;
  if (ClickEvents* nav = ClickEvents::_instance()) nav->LockTabDifficult(tab);
}

void LevelSelectHome::ChooseDifficulty(const std::string& difficulty) {
  if (ClickEvents* nav = ClickEvents::_instance()) return nav->ChooseDifficultly(difficulty);
  ChooseWithoutTabs(difficulty);
}

bool LevelSelectHome::EndlessPanelShown() {
  if (ClickEvents* nav = ClickEvents::_instance()) return nav->IsPanelActiveSelf(MainPanel::ENDLESS);
  return false;
}

void LevelSelectHome::ShowGoldShopOffer() {
  if (ClickEvents* nav = ClickEvents::_instance()) nav->ShowDialogGotoTabGold();
}

void LevelSelectHome::OpenCampaignPanel() {
  // A mini level opens no pre-battle panel while the mini levels cannot be played.
  if (SelectedLevelManager* levels = SelectedLevelManager::instance.get();
      levels && levels->MiniLevelSelected() > 0 && !MiniLevelModel::Playable())
    return;
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->BattleCampaignClick();
}

void LevelSelectHome::OpenEndlessPanel() {
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->BattleEndless();
}

void LevelSelectHome::HideRequirePassPopup() {
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance(); bar && bar->popupRequirePassLevel)
    bar->popupRequirePassLevel->SetActive(false);
}

void LevelSelectHome::CloseBattlePanel() {
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->backseleteclevel();
}

std::optional<SpriteName> LevelSelectHome::BoosterSprite(int slot) {
  StaticFuntion* hub = StaticFuntion::_instance();
  // Without a sprite the caller keeps the image it already shows.
  if (!hub || slot < 0 || slot >= SelectedLevelManager::kBoosterSlots) return std::nullopt;
  // The order must match the booster tables of level select; slot 3, for example, is the x3
  // upgrade in both.
  const SpriteName* inSlotOrder[] = {&hub->sprite_double_health, &hub->sprite_magnet, &hub->sprite_double_coin,
                                     &hub->sprite_x3upgrade,     &hub->sprite_bomb,   &hub->sprite_shield};
  return *inSlotOrder[slot];
}

}  // namespace sw
