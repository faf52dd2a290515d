/*
 * Switches the home screen between map, ships, quests and shop, and opens the pre-battle panel for
 * campaign, endless or boss play. A bar press records the page being left, shows or hides the map,
 * then looks up the animator states for that pair and plays them. The pre-battle entries hide the
 * map and show one of three header and footer sets gathered in `OnWake`. They leave the current
 * button unchanged, so a press on Map closes the panel again.
 */
#include "home/navigation/main_button_animation.hpp"

#include "battle/cards/change_ship.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/plugin/app_rate.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/navigation/click_events.hpp"
#include "home/navigation/home_links.hpp"
#include "home/widgets/action_argument.hpp"
#include "platform/core/if_set.hpp"

namespace sw {
namespace {

void Click() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}
void Guide(int sequence) { CallLink(FoundationLinks::startGuideLine, sequence); }
// A null state means this animator has no part in the transition and is left as it is.
void PlayState(const Ref<Animator>& animator, const char* state) {
  if (animator && state) animator->Play(state, 0, 0);
}
void HideChangeShipMenu() {
  if (ChangeShip::instance && ChangeShip::instance->MenuChangeShip)
    ShowIfSet(ChangeShip::instance->MenuChangeShip, false);
}
// Gives null when either the parent or the named child is missing, so callers can treat both cases
// alike.
Object* Named(const Ref<Object>& under, std::string_view name) {
  if (!under) return nullptr;
  Transform* t = under->transform().FindDeep(name);
  return t ? &t->object() : nullptr;
}

}  // namespace

// The key joins two single digits, so 2 to 4 becomes 24: the bar plays "bt4_2", the ships page
// "out_right" and the shop page "in_right". The map has no page animator, so moves to or from it
// name one page. A pair not listed, such as 22, gives all nulls and plays nothing.
MainButtonAnimation::Transition MainButtonAnimation::TransitionFor(int from, int to) {
  // Pages: the ships, quests and shop pages slide in from the side of the button pressed and out the other way.
  switch (from * 10 + to) {
    case 12:
      return {"bt2_1", "in_right", nullptr, nullptr};
    case 13:
      return {"bt3_1", nullptr, "in_right", nullptr};
    case 14:
      return {"bt4_1", nullptr, nullptr, "in_right"};
    case 21:
      return {"bt1_1", "out_left", nullptr, nullptr};
    case 23:
      return {"bt3_2", "out_right", "in_right", nullptr};
    case 24:
      return {"bt4_2", "out_right", nullptr, "in_right"};
    case 31:
      return {"bt1_2", nullptr, "out_left", nullptr};
    case 32:
      return {"bt2_2", "in_left", "out_left", nullptr};
    case 34:
      return {"bt4_3", nullptr, "out_right", "in_right"};
    case 41:
      return {"bt1_3", nullptr, nullptr, "out_left"};
    case 42:
      return {"bt2_3", "in_left", nullptr, "out_left"};
    case 43:
      return {"bt3_3", nullptr, "in_left", "out_left"};
    default:
      return {};
  }
}

void MainButtonAnimation::Describe(Fields& f) {
  f("Map", Map)("ShipUpgrade", ShipUpgrade)("Archievement", Archievement)("Shop", Shop)(
      "_mainbuttonAnimator", _mainbuttonAnimator)("containSelectShip", containSelectShip, kOptional)(
      "popupRequirePassLevel", popupRequirePassLevel, kOptional);
}

void MainButtonAnimation::OnWake() {
  // The first one awake keeps the slot; a later one does not replace it.
  if (!instance_) instance_ = Ref<MainButtonAnimation>(this);
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
  // The win flag is cleared only when the rating request is made. After a win with the last level
  // done still at 1, it stays set for a later wake.
  if (StaticVariable::Is_winLevel && StaticFuntion::getLastLevelDone() > 1) {
    UtilLib::AppRate::showAppRate();
    StaticVariable::Is_winLevel = false;
  }
  if (AudioManager* audio = AudioManager::instance.get()) {
    for (const char* band : {AudioConfig::bglevel1_5, AudioConfig::bglevel6_10, AudioConfig::bglevel11_15,
                             AudioConfig::bglevel16_20, AudioConfig::bglevel21_28})
      audio->StopSound(band);
    // Home music that is already playing is left to run on instead of being started again.
    if (!audio->bg_HomeMusic || !audio->bg_HomeMusic->isPlaying()) audio->PlaySound(AudioConfig::bgHome);
    audio->ResumeSFX();
  }
  // Emptied first, so waking again cannot leave duplicates in the lists.
  containComponentCampaign.clear();
  containComponentEndless.clear();
  containComponentBossEvent.clear();
  // The header is looked up first, so with both found it sits at index 0 and the footer at index
  // 1. The level label lookup below and `BattleCampaignClick` rely on that order.
  auto collect = [&](std::vector<Ref<Object>>& list, std::string_view header, std::string_view footer) {
    for (auto name : {header, footer})
      if (Object* o = Named(containSelectShip, name)) list.emplace_back(o);
  };
  collect(containComponentCampaign, "header_campaign", "footerCampaign");
  collect(containComponentEndless, "header_endless", "footerEndless");
  collect(containComponentBossEvent, "header_bossevent", "footerBossEvent");
  if (!containComponentCampaign.empty())
    if (Object* t = Named(containComponentCampaign[0], "txt_levelcampaign"))
      txt_levelcampaign = Ref<Text>(t->Get<Text>());
}

// Each enable starts over on the map page, whatever was open before. The three page objects must
// be set by now, because they are dereferenced without a check.
void MainButtonAnimation::OnEnable() {
  currentclick = kMap;
  if (_mainbuttonAnimator) _mainbuttonAnimator->Play("bt1_1", 0, 1);
  ShipUpgrade_animator = Ref<Animator>(ShipUpgrade->Get<Animator>());
  Archievement_animator = Ref<Animator>(Archievement->Get<Animator>());
  Shop_animator = Ref<Animator>(Shop->Get<Animator>());
}

void MainButtonAnimation::OnDestroy() {
  // Only the registered component clears the slot, so destroying a second one leaves the first
  // reachable.
  if (instance_.get() == this) instance_ = {};
}

void MainButtonAnimation::HidePreBattle() {
  if (containSelectShip && containSelectShip->activeSelf()) {
    ShowIfSet(containSelectShip, false);
    HideChangeShipMenu();
  }
}

void MainButtonAnimation::MainButtonClick(const std::string& buttonindex) { MainButtonClick2(ActionInt(buttonindex)); }

void MainButtonAnimation::MainButtonClick2(int buttonindex) {
  if (buttonindex < kMap || buttonindex > kShop) return;
  // `currentclick` still holds the page being left and is updated only at the end, once the
  // transition has been chosen from both values.
  lastclick = currentclick;
  Click();
  if (ClickEvents* nav = ClickEvents::_instance()) nav->BonusBarClickEvent("back");
  // This branch comes before the same-button test on purpose of order: with the pre-battle panel
  // open the current button is still Map, and pressing Map again must close the panel and bring
  // the map back.
  if (buttonindex == kMap) {
    HidePreBattle();
    ShowIfSet(Map, true);
    // Back on the map, its hangar hand shows only while still due (an upgrade may have been bought meanwhile).
    CallLink(HomeLinks::showHandUpgrade);
  } else {
    ShowIfSet(Map, false);
    if (buttonindex == kShop) CallLink(HomeLinks::showHandShop);
    // A second press on the open page stops here, so its guide is not started again.
    if (lastclick == buttonindex) return;
    Guide(buttonindex == kShips ? kGuideShips : buttonindex == kQuests ? kGuideQuests : kGuideShop);
  }
  // Only a repeated Map press can still match here; the other pages have returned above.
  if (lastclick == buttonindex) return;
  // The pre-battle panel is opened without changing the current button, so it may be showing when
  // the map is left.
  if (lastclick == kMap) HidePreBattle();
  // Logged on leaving the quests page, not on opening it.
  if (lastclick == kQuests) FireBaseLogEvent::LogEventNoParameter("action_achievement");
  Transition t = TransitionFor(lastclick, buttonindex);
  PlayState(_mainbuttonAnimator, t.bar);
  PlayState(ShipUpgrade_animator, t.ships);
  PlayState(Archievement_animator, t.quests);
  PlayState(Shop_animator, t.shop);
  currentclick = buttonindex;
}

// The layout is recognised by address, so `shown` must be one of the three member lists itself. A
// copy would match none of them and everything would be hidden.
void MainButtonAnimation::ShowLayout(const std::vector<Ref<Object>>& shown) {
  for (auto* list : {&containComponentCampaign, &containComponentEndless, &containComponentBossEvent})
    for (auto& o : *list) ShowIfSet(o, list == &shown);
}

void MainButtonAnimation::ShowPreBattle(const std::vector<Ref<Object>>& layout) {
  ShowIfSet(containSelectShip, true);
  ShowLayout(layout);
}

void MainButtonAnimation::BattleCampaignClick() {
  if (ChangeShip::instance) ChangeShip::instance->SetPreviewShip();
  // The coming-soon level ends here with its dialog; the panel stays closed and the map stays up.
  if (StaticVariable::Selected_Level == kComingSoonLevel) {
    CallLink(HomeLinks::dialogComingSoon);
    return;
  }
  int planet = AskLink(HomeLinks::lastClickPlanet, 0);
  // Planet 0 and mini levels (below 0) skip the star question.
  if (planet >= 1 && AskLink(HomeLinks::levelRequireStarUnmet, false)) return;
  Object* footer = containComponentCampaign.size() > 1 ? containComponentCampaign[1].get() : nullptr;
  auto footerChild = [&](std::string_view name, bool shown) {
    if (!footer) return;
    if (Transform* t = footer->transform().FindDeep(name)) ShowIfSet(&t->object(), shown);
  };
  bool mini = planet < 0;
  if (mini) {
    // An unset link answers false here, which blocks the mini level and shows the popup.
    if (!AskLink(HomeLinks::isPassPreviousMiniLevel, false)) {
      if (popupRequirePassLevel) {
        if (Transform* d = popupRequirePassLevel->transform().FindDeep("description"))
          LocalizeString::SetLocalizeStringByKey("home_mini_level_require_pass", d->object().Get<Text>());
        ShowIfSet(popupRequirePassLevel, true);
      }
      return;
    }
  }
  // The footer is shared, so all three buttons are set on every opening; otherwise a campaign
  // level opened after a mini level would keep the mini start button.
  footerChild("btnStartMiniLevel", mini);
  footerChild("bt_world", !mini);
  footerChild("bt_solo", !mini);
  ShowPreBattle(containComponentCampaign);
  if (txt_levelcampaign) {
    std::string level = LocalizeString::GetLocalizeStringByKey("home_level", "Level");
    // With the fallback word, campaign level 12 reads "Level 12". A mini level takes its label
    // from level select instead of the selected level number.
    std::string label =
        mini ? AskLink(HomeLinks::miniLevelLabel, std::string()) : std::to_string(StaticVariable::Selected_Level);
    txt_levelcampaign->text = level + " " + label;
  }
  ShowIfSet(Map, false);
  CallLink(HomeLinks::checkTotalItem);
  CallLink(HomeLinks::checkStatusMission);
  Guide(kGuidePreBattle);
  // The click sound comes last, so a press turned away above makes none; the endless and boss
  // entries play it first.
  Click();
}

// Endless has no level to check, so nothing here can turn the press away.
void MainButtonAnimation::BattleEndless() {
  Click();
  if (ChangeShip::instance) ChangeShip::instance->SetPreviewShip();
  ShowPreBattle(containComponentEndless);
  ShowIfSet(Map, false);
  CallLink(HomeLinks::checkTotalItem);
  Guide(kGuidePreBattle);
}

void MainButtonAnimation::BossFight() {
  Click();
  if (ChangeShip::instance) ChangeShip::instance->SetPreviewShip();
  // The cast is needed because `AskLink` takes its return type from the fallback; a bare `nullptr`
  // would not give `Object*`.
  ShowIfSet(AskLink(HomeLinks::popUpBossEvent, static_cast<Object*>(nullptr)), false);
  ShowPreBattle(containComponentBossEvent);
  ShowIfSet(Map, false);
  CallLink(HomeLinks::checkTotalItem);
  Guide(kGuidePreBattle);
}

// No page transition is played and the current button is untouched, since opening the panel did
// not change it either.
void MainButtonAnimation::backseleteclevel() {
  ShowIfSet(containSelectShip, false);
  ShowIfSet(Map, true);
}

SW_COMPONENT(MainButtonAnimation);
// Content uses the text form; `MainButtonClick2` is for callers that already hold a number.
SW_ACTION(MainButtonAnimation, MainButtonClick);
SW_ACTION(MainButtonAnimation, BattleCampaignClick);
SW_ACTION(MainButtonAnimation, BattleEndless);
SW_ACTION(MainButtonAnimation, BossFight);
SW_ACTION(MainButtonAnimation, backseleteclevel);

}  // namespace sw
