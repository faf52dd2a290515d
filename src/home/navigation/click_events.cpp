/*
 * Turns short command words from buttons into visible panels, tabs and dialogs, and reaches other
 * features through HomeLinks calls. OnWake fills two panel maps by child name, and the selection
 * methods show and hide through those maps: main panels replace one another on MapCanvas, while a
 * side panel hides MapCanvas until "back" shows it again. Opening then restores the page that fits
 * the last play mode, using the same command methods as the buttons. The back key is polled each
 * frame and either returns to the map or raises the quit dialog.
 */
#include "home/navigation/click_events.hpp"

#include <fmt/format.h>

#include "battle/cards/change_ship.hpp"
#include "foundation/data/gladiator_data.hpp"
#include "foundation/loading/loading.hpp"
#include "foundation/loading/loading_links.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/plugin/app_rate.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/navigation/home_links.hpp"
#include "home/navigation/main_button_animation.hpp"
#include "multiplayer/kzv_player.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/if_set.hpp"

namespace sw {
namespace {

// The running game ends from the quit dialog.
const bool kQuitHook =
    Runtime::AddStartHook([](Runtime& r) { ClickEvents::quitApplication = [&r] { r.RequestQuit(); }; },
                          [](Runtime&) { ClickEvents::quitApplication = nullptr; });

constexpr const char* kDeviceIdPref = "key_prefs_device_id";
constexpr const char* kQualityPref = "QualityGraphic";
constexpr int kDefaultQuality = 2;
// Child indexes used by the tab bars and dialogs.
constexpr int kHighlightChild = 0, kCaptionChild = 2, kLockChild = 2, kRequireStarTextChild = 4;

void Click() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}
// Gives null past the last child, so a prefab with fewer children is tolerated; a negative index
// is not checked.
Object* Child(Transform& t, int i) { return i < t.childCount() ? &t.child(i).object() : nullptr; }
void ShowChild(Transform& t, int i, bool shown) {
  // Calls SetActive just on a real change, so refreshing a tab bar leaves children that are
  // already right untouched.
  if (Object* o = Child(t, i); o && o->activeSelf() != shown) o->SetActive(shown);
}
// An absent or empty device id counts as having no identity; duel, arena and leaderboard then lead
// to the login instead.
bool HasIdentity() { return !Engine::prefs().GetString(kDeviceIdPref).empty(); }
bool ChangeShipMenuShown() {
  return ChangeShip::instance && ChangeShip::instance->MenuChangeShip &&
         ChangeShip::instance->MenuChangeShip->activeSelf();
}
// Both must hold: the realtime link reports a connection and the device has internet. With nothing
// linked the answer is false.
bool Connected() { return AskLink(HomeLinks::realtimeConnected, false) && Engine::device().internetReachable(); }
void Reconnect() { CallLink(HomeLinks::reconnectRealtime); }

}  // namespace

void ClickEvents::Describe(Fields& f) {
  f("MapCanvas", MapCanvas)("tabPlayMode", tabPlayMode)("tabsShop", tabsShop)("contentShop", contentShop)(
      "tabsQuest", tabsQuest)("contentQuest", contentQuest)("containTabLevelDifficult", containTabLevelDifficult)(
      "DialogInvites", DialogInvites)("DialogRequireStar", DialogRequireStar)("DialogGoToTabGem", DialogGoToTabGem)(
      "DialogGoToTabGold", DialogGoToTabGold)("DialogQuitGame", DialogQuitGame);
  // Fields marked kOptional may be missing from the scene, hence the null checks where the hangar
  // buttons, SpinWheel and VIPContent are used. MapCanvas is not optional: OnWake dereferences it
  // unchecked.
  f("bt_tabmainship", bt_tabmainship, kOptional)("bt_tabtinyship", bt_tabtinyship, kOptional)(
      "VIPContent", VIPContent, kOptional)("DailyBonus", DailyBonus, kOptional)("SpinWheel", SpinWheel, kOptional)(
      "OnlineReward", OnlineReward, kOptional)("Settings", Settings, kOptional)("m_LuckyBox", m_LuckyBox, kOptional)(
      "TopPlayer", TopPlayer, kOptional)("ProfileContent", ProfileContent, kOptional)("color_active_tab",
                                                                                      color_active_tab);
}

void ClickEvents::OnWake() {
  // The first controller to wake keeps the slot. OnDestroy clears it only for its own object, so
  // destroying a second one does not drop the first.
  if (!instance_) instance_ = Ref<ClickEvents>(this);
  if (firstOpenHome) SetDefResoluiton();
  dictMainPanel.clear();
  dictSidePanel.clear();
  Transform& canvas = MapCanvas->transform();
  const std::pair<MainPanel, const char*> mains[] = {{MainPanel::CAMPAIGN, "CAMPAIGN"},
                                                     {MainPanel::ENDLESS, "ENDLESS"},
                                                     {MainPanel::PVP, "PVP"},
                                                     {MainPanel::ARENA, "ARENA"}};
  // The names must match the scene's children exactly. A name that is not found gets no entry, and
  // the lookups by key treat that as nothing to show.
  for (auto [key, name] : mains)
    if (Transform* t = canvas.Find(name)) dictMainPanel[key] = Ref<Object>(&t->object());
  Transform* holder = canvas.parent();
  // Side panels hang beside MapCanvas, so without a parent none are registered, not even VIP and
  // Challenge below.
  if (!holder) return;
  const std::pair<SidePanel, const char*> sides[] = {{SidePanel::LuckyWheel, "LuckyWheel"},
                                                     {SidePanel::Settings, "Settings"},
                                                     {SidePanel::DailyBonus, "DailyBonus"},
                                                     {SidePanel::OnlineReward, "OnlineReward"},
                                                     {SidePanel::LuckyBox, "LuckyBox"},
                                                     {SidePanel::TopPlayer, "TopPlayer"},
                                                     {SidePanel::ProfileContent, "ProfileContent"},
                                                     {SidePanel::OtherPlayerInfo, "OtherPlayerInfo"}};
  for (auto [key, name] : sides)
    if (Transform* t = holder->Find(name)) dictSidePanel[key] = Ref<Object>(&t->object());
  if (VIPContent) dictSidePanel[SidePanel::Vip] = VIPContent;
  // Challenge is nested deeper than the direct children searched above, so it takes two deep
  // searches: first the controller, then the panel inside it.
  if (Transform* c = holder->FindDeep("ChallengeController"))
    if (Transform* ch = c->FindDeep("Challenge")) dictSidePanel[SidePanel::Challenge] = Ref<Object>(&ch->object());
}

void ClickEvents::OnStart() { StartRoutine(Opening()); }

void ClickEvents::OnDestroy() {
  if (instance_.get() == this) instance_ = {};
}

Routine ClickEvents::Opening() {
  if (firstOpenHome) {
    SetDefResoluiton();
    const auto& arenas = GladiatorData::GetData().arenas;
    int index = 0;
    // Finds the last arena of the unlocked run at the front, stopping at the first locked one.
    // With unlocked, unlocked, locked, unlocked the index ends at 1; with a locked first arena or
    // an empty list it stays 0.
    for (size_t i = 0; i < arenas.size() && arenas[i].unlock; ++i) index = static_cast<int>(i);
    CallLink(HomeLinks::showDirectToArena, index);
    // Cleared before the frame wait, so a home screen that wakes later skips both the resolution
    // setup and this arena step.
    firstOpenHome = false;
  }
  co_await NextFrame();
  MainButtonAnimation* bar = MainButtonAnimation::_instance();
  switch (StaticVariable::playmodeBefore) {
    case PlayMode::TRIAL:
      if (bar) bar->MainButtonClick2(MainButtonAnimation::kShips);
      // Zero and above is a ship index, -1 means none was tried. The hangar tab is clicked before
      // its ship is selected, and when both kinds are set the tiny ship's tab is opened last.
      if (StaticVariable::TestMainShip >= 0) {
        TabClickEvent("mainship");
        CallLink(HomeLinks::selectMainShip, StaticVariable::TestMainShip);
      }
      if (StaticVariable::TestTinyShip >= 0) {
        TabClickEvent("tiniship");
        CallLink(HomeLinks::selectTinyShip, StaticVariable::TestTinyShip);
      }
      // Reset once used, so the next return home does not select the tried ships again.
      StaticVariable::TestMainShip = -1;
      StaticVariable::TestTinyShip = -1;
      break;
    case PlayMode::ENDLESS:
      PlayModeClickEvent("endless");
      if (bar) bar->BattleEndless();
      break;
    case PlayMode::PVP_MODE:
      PlayModeClickEvent("pvp");
      break;
    case PlayMode::ARENA:
      // A Summoner game goes back to its own lobby, unless showUpgradeHome is set: then it takes
      // the arena branch like other arena games, and the ships page is opened after the switch.
      if (KZVPlayer::PlayerData().Battle.gameType != Summoner || StaticVariable::showUpgradeHome) {
        PlayModeClickEvent("arena");
        int arena = StaticVariable::SaveInfoPlayer().Battle.arena_index;
        // A negative saved index means no arena to go to, so just the arena tab opens.
        if (arena >= 0) CallLink(HomeLinks::showDirectToArena, arena);
      } else {
        // Back from a summon war: its own lobby reopens.
        CallLink(HomeLinks::showSummoner);
      }
      break;
    default:
      break;
  }
  // Runs after the switch so the ships page wins over whatever page the play mode restored. The
  // flag is cleared to make this happen once.
  if (StaticVariable::showUpgradeHome) {
    if (bar) bar->MainButtonClick2(MainButtonAnimation::kShips);
    StaticVariable::showUpgradeHome = false;
  }
}

void ClickEvents::OnFrame() {
  if (Input::BackPressed()) OnBackKey();
}

void ClickEvents::OnBackKey() {
  // While one of these is open the key is swallowed: it neither closes the dialog nor moves the
  // page beneath it.
  if (ShownIfSet(DialogGoToTabGem) || ShownIfSet(DialogGoToTabGold) || ShownIfSet(DialogRequireStar) ||
      ChangeShipMenuShown())
    return;
  MainButtonAnimation* bar = MainButtonAnimation::_instance();
  // The hangar, quest and shop pages and the pre-battle panel lie on the map canvas, over a hidden map: the key
  // takes the player back to the map from them as it does from a side panel, and quits only from the map.
  bool pageOverMap = bar && bar->Map && !bar->Map->activeSelf();
  if (!MapCanvas->activeSelf() || pageOverMap) {
    // A turning wheel, an opening box, a guide step or a profile popup holds the player on the
    // current page; the key does nothing until it is over.
    if (AskLink(HomeLinks::isWheelSpinning, false) || AskLink(HomeLinks::isOpeningBox, false) ||
        AskLink(HomeLinks::guideBlocksBackKey, false) || AskLink(HomeLinks::profilePopupShown, false) ||
        AskLink(HomeLinks::profileUpdatePopupShown, false))
      return;
    if (StaticFuntion* s = StaticFuntion::_instance()) ShowIfSet(s->BlackPanel, false);
    if (bar) bar->MainButtonClick2(MainButtonAnimation::kMap);
    CallLink(HomeLinks::cancelCampaignSearch);
    return;
  }
  // On the bare map, a guide mask, the profile update popup or an active boss popup keeps the quit
  // dialog from appearing on top.
  Object* bossPopup = AskLink(HomeLinks::popUpBossEvent, static_cast<Object*>(nullptr));
  if (AskLink(HomeLinks::guideMaskShown, false) || AskLink(HomeLinks::profileUpdatePopupShown, false) ||
      (bossPopup && bossPopup->activeSelf()))
    return;
  ShowDialogQuitGame();
}

void ClickEvents::PlayModeClickEvent(const std::string& mode) {
  Click();
  if (mode == "campaign" || mode == "endless") {
    bool campaign = mode == "campaign";
    onPanelSelected(campaign ? MainPanel::CAMPAIGN : MainPanel::ENDLESS);
    // Panel keys and tab positions are numbered differently and cannot be cast into each other:
    // endless is panel 1 but tab 2, arena is panel 3 but tab 1.
    ActiveTab(campaign ? kTabCampaign : kTabEndless);
    CallLink(HomeLinks::leaveDuelRoom);
    return;
  }
  if (mode != "pvp" && mode != "arena") return;
  // Without an identity the login opens with the wanted mode and the method stops, so the current
  // panel and tab stay as they were.
  if (!HasIdentity()) {
    CallLink(HomeLinks::openLogin, mode);
    return;
  }
  // Being offline does not block the two online modes: the panel still opens, with its loading
  // state on, while a reconnect is requested.
  bool connected = Connected();
  if (mode == "pvp") {
    CallLink(HomeLinks::duelLoading, !connected);
    if (!connected) Reconnect();
    onPanelSelected(MainPanel::PVP);
    ActiveTab(kTabDuel);
    CallLink(HomeLinks::refreshDuelProfile);
    return;
  }
  onPanelSelected(MainPanel::ARENA);
  ActiveTab(kTabArena);
  CallLink(HomeLinks::arenaLoading, !connected);
  if (!connected) Reconnect();
}

void ClickEvents::BonusBarClickEvent(const std::string& word) {
  Click();
  // These steps come before the word is looked at, so each command, even an unknown one or one
  // that ends at the login, hides BlackPanel and leaves the duel room.
  if (StaticFuntion* s = StaticFuntion::_instance()) ShowIfSet(s->BlackPanel, false);
  CallLink(HomeLinks::leaveDuelRoom);
  auto open = [&](SidePanel panel, int guide) {
    onSidePanelSelected(panel);
    // Guide 0 means the panel has no guide sequence. The panel is shown first, so a guide starts
    // with it already open.
    if (guide > 0) CallLink(FoundationLinks::startGuideLine, guide);
  };
  if (word == "dailybonus") {
    open(SidePanel::DailyBonus, kGuideDailyBonus);
  } else if (word == "spin") {
    Vec2 screen = Engine::device().renderSize();
    // The width test guards the division. 1080 x 2400 gives 2.22, above 1.8, so the wheel shrinks
    // to 0.9; 1080 x 1920 gives 1.78 and keeps its scale. The child counts are checked because the
    // wheel is reached by position.
    if (screen.x > 0 && screen.y / screen.x > kTallScreen && SpinWheel) {
      Transform& wheel = SpinWheel->transform();
      if (wheel.childCount() > 2 && wheel.child(2).childCount() > 0)
        wheel.child(2).child(0).SetLocalScale({kTallWheelScale, kTallWheelScale});
    }
    CallLink(HomeLinks::checkTicketSpin);
    open(SidePanel::LuckyWheel, kGuideSpin);
  } else if (word == "onlinereward") {
    open(SidePanel::OnlineReward, kGuideOnlineReward);
  } else if (word == "setting") {
    open(SidePanel::Settings, kGuideSetting);
  } else if (word == "luckybox") {
    open(SidePanel::LuckyBox, 0);
  } else if (word == "leaderboard") {
    if (!HasIdentity()) {
      CallLink(HomeLinks::openLogin, word);
      return;
    }
    open(SidePanel::TopPlayer, 0);
    CallLink(HomeLinks::openLeaderboard, std::string("topcampaign"));
  } else if (word == "help") {
    // BlackPanel was hidden at the top of this method; if the profile popup is still open it is
    // put back.
    if (AskLink(HomeLinks::profilePopupShown, false))
      if (StaticFuntion* s = StaticFuntion::_instance()) ShowIfSet(s->BlackPanel, true);
    UtilLib::AppRate::showHelpActivity();
  } else if (word == "vip") {
    open(SidePanel::Vip, 0);
  } else if (word == "challenge") {
    if (ChangeShip::instance) ChangeShip::instance->SetPreviewShip();
    open(SidePanel::Challenge, 0);
  } else if (word == "back") {
    onSidePanelBackClicked();
  }
}

void ClickEvents::TabClickEvent(const std::string& tab) {
  Click();
  CallLink(HomeLinks::leaveDuelRoom);
  static constexpr const char* kShopTabs[] = {"pack", "gem", "gold", "bro"};
  // The position in kShopTabs is the index into tabsShop and contentShop, so the three must keep
  // one order: "gold" is 2 and opens tabsShop[2] with contentShop[2].
  for (int i = 0; i < 4; ++i)
    if (tab == kShopTabs[i]) return ActiveTabShop(i);
  if (tab == "mainship") {
    // Hangar tabs are switched by firing the button's own click handlers, so whatever is attached
    // to that button runs as if it had been pressed.
    if (bt_tabmainship) bt_tabmainship->onClick.Invoke();
  } else if (tab == "tiniship") {
    if (bt_tabtinyship) bt_tabtinyship->onClick.Invoke();
  } else if (tab == "daily") {
    ActiveTabQuest(0);
    FireBaseLogEvent::LogEventNoParameter("tab_dailyquest");
  } else if (tab == "archievement") {
    ActiveTabQuest(1);
    FireBaseLogEvent::LogEventNoParameter("tab_achievement");
  }
}

void ClickEvents::ChooseDifficultly(const std::string& difficulty) {
  Click();
  // Maps the word to 0, 1 or 2, with -1 for an unknown one. An unknown word changes no tab, yet
  // the save and the mission check at the end still run.
  int n = difficulty == "normal" ? 0 : difficulty == "hard" ? 1 : difficulty == "crazy" ? 2 : -1;
  if (n >= 0) {
    // Normal is never asked about. For the others a refusal returns before the tab, the stored
    // choice and the save are touched. With no check linked, hard (1) falls back to allowed and
    // crazy (2) to refused.
    if (n > 0 && !AskLink(HomeLinks::checkDifficultlyCanClick, n == 1, n)) return;
    ActiveTabDifficult(n);
    StaticVariable::Choose_difficultly = n;
  }
  CallLink(HomeLinks::saveDifficultlyLevel);
  CallLink(HomeLinks::checkStatusMission);
}

void ClickEvents::ConfirmGoToShop(const std::string& answer, const char* tab, const Ref<Object>& dialog) {
  Click();
  if (answer == "ok") {
    // The order matters: "back" closes the side panels and shows MapCanvas again, which the shop
    // page lies on; then the bar opens the shop, and last the tab is chosen within it.
    BonusBarClickEvent("back");
    CallLink(HomeLinks::closeProfile);
    if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->MainButtonClick2(MainButtonAnimation::kShop);
    TabClickEvent(tab);
  }
  // Reached for each answer, so anything other than "ok" simply closes the dialog.
  ShowIfSet(dialog, false);
}

void ClickEvents::ConfirmDialogGold(const std::string& answer) { ConfirmGoToShop(answer, "gold", DialogGoToTabGold); }
void ClickEvents::ConfirmDialogGem(const std::string& answer) { ConfirmGoToShop(answer, "gem", DialogGoToTabGem); }

void ClickEvents::ConfirmQuitGame(const std::string& answer) {
  if (answer == "ok") {
    // Empty when no running game has set it. The handler refers to the Runtime, which is why the
    // hook at the top also clears it.
    if (quitApplication) quitApplication();
  } else if (answer == "cancel") {
    ShowIfSet(DialogQuitGame, false);
  }
}

void ClickEvents::ShowDialogGotoTabGold() { ShowIfSet(DialogGoToTabGold, true); }
void ClickEvents::ShowDialogGotoTabGem() { ShowIfSet(DialogGoToTabGem, true); }

void ClickEvents::ShowRequireStar(int totalStarRequire) {
  ShowIfSet(DialogRequireStar, true);
  Transform& dialog = DialogRequireStar->transform();
  // If the child or its Text is missing, the dialog still shows, with the text it already had.
  if (Object* o = Child(dialog, kRequireStarTextChild))
    if (Text* text = o->Get<Text>()) {
      std::string format = LocalizeString::GetLocalizeStringByKey("home_require_stars", "Require {0} stars");
      std::string filled = format;
      // Replaces the three characters of the first "{0}": with 30 the fallback text becomes
      // "Require 30 stars". A translation without the mark is shown as it is.
      if (auto at = filled.find("{0}"); at != std::string::npos)
        filled.replace(at, 3, std::to_string(totalStarRequire));
      text->text = filled;
      LocalizeString::ApplyFont(*text, true);
    }
}

void ClickEvents::HideRequireStar() { ShowIfSet(DialogRequireStar, false); }
void ClickEvents::ConfirmDialogRequireStar() { ShowIfSet(DialogRequireStar, false); }
void ClickEvents::ShowDialogQuitGame() { ShowIfSet(DialogQuitGame, true); }

void ClickEvents::HideAllDialog() {
  BonusBarClickEvent("back");
  // Answering "cancel" reuses the normal closing path of both shop dialogs without going to the
  // shop.
  ConfirmDialogGem("cancel");
  ConfirmDialogGold("cancel");
  CallLink(HomeLinks::cancelBuyItemDialog);
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->MainButtonClick2(MainButtonAnimation::kMap);
  CallLink(HomeLinks::closeProfile);
  // ChangeShipMenuShown has already checked the instance, so it can be used directly here.
  if (ChangeShipMenuShown()) ChangeShip::instance->SetPreviewShip();
  if (Object* boss = AskLink(HomeLinks::popUpBossEvent, static_cast<Object*>(nullptr)); boss && boss->activeSelf())
    boss->SetActive(false);
  if (KZVPlayer::Opponent().Battle.gameType != Summoner) CallLink(HomeLinks::closeSummoner);
}

void ClickEvents::HideAllDialogInvite() {
  for (auto& d : DialogInvites) ShowIfSet(d, false);
}

bool ClickEvents::IsPanelActiveSelf(MainPanel key) const {
  auto it = dictMainPanel.find(key);
  // A panel that OnWake did not find counts as not active.
  return it != dictMainPanel.end() && ShownIfSet(it->second);
}

void ClickEvents::onBackToMap() { onPanelSelected(MainPanel::CAMPAIGN); }

void ClickEvents::onSidePanelBackClicked() {
  // Hides all registered side panels, not just the latest, since onSidePanelSelected leaves
  // earlier ones open.
  for (auto& [key, panel] : dictSidePanel) ShowIfSet(panel, false);
  ShowIfSet(MapCanvas, true);
}

void ClickEvents::ShowPvPView() { CallLink(HomeLinks::refreshDuelProfile); }

void ClickEvents::LockTabDifficult(int n) {
  for (auto& group : containTabLevelDifficult)
    if (group && n >= 0 && n < group->childCount()) ShowChild(group->child(n), kLockChild, true);
  CallLink(HomeLinks::setUnlockCrazy, false);
}

void ClickEvents::UnlockTabDifficult(int n) {
  for (auto& group : containTabLevelDifficult)
    if (group && n >= 0 && n < group->childCount()) ShowChild(group->child(n), kLockChild, false);
  // Sends true just for 2, so the order of calls counts: when both are unlocked, crazy must come
  // last, because unlocking hard (1) afterwards would send false.
  CallLink(HomeLinks::setUnlockCrazy, n == 2);
}

void ClickEvents::onPanelSelected(MainPanel key) {
  // One pass shows the chosen panel and hides the rest, so two main panels are not left on
  // together.
  for (auto& [k, panel] : dictMainPanel) ShowIfSet(panel, k == key);
}

void ClickEvents::onSidePanelSelected(SidePanel key) {
  ShowIfSet(MapCanvas, false);
  if (auto it = dictSidePanel.find(key); it != dictSidePanel.end()) ShowIfSet(it->second, true);
}

void ClickEvents::ActiveTab(int index) {
  if (!tabPlayMode) return;
  // Each tab is rewritten on each call, so the old selection needs no remembering; an index
  // outside the bar leaves all tabs unselected and their captions white.
  for (int i = 0; i < tabPlayMode->childCount(); ++i) {
    Transform& tab = tabPlayMode->child(i);
    ShowChild(tab, kHighlightChild, i == index);
    if (Object* caption = Child(tab, kCaptionChild))
      if (Text* text = caption->Get<Text>()) text->color = i == index ? color_active_tab : Color::White();
  }
}

// Shows tab i and page i alone; nothing when the probe (the page for the shop, the tab for the quests) is shown.
void ClickEvents::ShowTabPage(std::vector<Ref<Object>>& tabs, std::vector<Ref<Object>>& pages, int i, bool probeTab) {
  // The index must fit both lists, as tab and page are used as a pair: with 4 tabs and 3 pages, 3
  // is refused and nothing changes.
  if (i < 0 || i >= static_cast<int>(pages.size()) || i >= static_cast<int>(tabs.size())) return;
  auto at = static_cast<size_t>(i);
  if (ShownIfSet(probeTab ? tabs[at] : pages[at])) return;
  // Everything is hidden first, so the chosen pair ends up alone whichever pair was open before.
  for (auto& t : tabs) ShowIfSet(t, false);
  for (auto& c : pages) ShowIfSet(c, false);
  ShowIfSet(tabs[at], true);
  ShowIfSet(pages[at], true);
}

void ClickEvents::ActiveTabShop(int i) { ShowTabPage(tabsShop, contentShop, i, false); }
void ClickEvents::ActiveTabQuest(int i) { ShowTabPage(tabsQuest, contentQuest, i, true); }

void ClickEvents::ActiveTabDifficult(int i) {
  for (auto& group : containTabLevelDifficult) {
    if (!group) continue;
    // Highlights are cleared before one is set, so an index outside the group leaves it with none.
    for (int k = 0; k < group->childCount(); ++k) ShowChild(group->child(k), kHighlightChild, false);
    if (i >= 0 && i < group->childCount()) ShowChild(group->child(i), kHighlightChild, true);
  }
}

void ClickEvents::SetDefResoluiton() {
  PrefStore& prefs = Engine::prefs();
  // A stored 0 is treated like an absent value and replaced by 2, so 0 cannot be kept as a
  // quality.
  if (prefs.GetInt(kQualityPref) == 0) prefs.SetInt(kQualityPref, kDefaultQuality);
  ApplyQualityResolution(static_cast<int>(prefs.GetInt(kQualityPref)));
}

void ClickEvents::ApplyQualityResolution(int quality) {
  Vec2 screen = Engine::device().renderSize();
  auto size = QualityResolution(quality, static_cast<int>(screen.x), static_cast<int>(screen.y));
  // Nothing is applied when the rule yields no size or when no resolution setter is linked.
  if (size && LoadingLinks::setResolution) LoadingLinks::setResolution(size->width, size->height);
}

// Methods are registered as actions by name, so renaming one means changing its line here too.
// Those registered take no argument or one string; ShowRequireStar, which needs a number, is not
// among them.
SW_COMPONENT(ClickEvents);
SW_ACTION(ClickEvents, PlayModeClickEvent);
SW_ACTION(ClickEvents, BonusBarClickEvent);
SW_ACTION(ClickEvents, TabClickEvent);
SW_ACTION(ClickEvents, ChooseDifficultly);
SW_ACTION(ClickEvents, ConfirmDialogGold);
SW_ACTION(ClickEvents, ConfirmDialogGem);
SW_ACTION(ClickEvents, ConfirmQuitGame);
SW_ACTION(ClickEvents, ShowDialogGotoTabGold);
SW_ACTION(ClickEvents, ShowDialogGotoTabGem);
SW_ACTION(ClickEvents, HideRequireStar);
SW_ACTION(ClickEvents, ConfirmDialogRequireStar);
SW_ACTION(ClickEvents, ShowDialogQuitGame);
SW_ACTION(ClickEvents, HideAllDialog);
SW_ACTION(ClickEvents, onBackToMap);
SW_ACTION(ClickEvents, onSidePanelBackClicked);

}  // namespace sw
