// The navigation hub: command words switch play-mode panels and tabs, open and close side panels, answer the
// dialogs and the back key, set the render size from the stored quality and restore the screen after a battle.
#include "home/navigation/click_events.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/loading/loading_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "home_fixture.hpp"
#include "multiplayer/kzv_player.hpp"
#include "platform/input/input.hpp"

namespace sw {
namespace {

class Navigation : public test::HomeFixture {
 protected:
  // These hooks are static and outlive the test, while the lambdas put in them hold references to
  // its local variables. They are cleared here so that no later test calls into variables that are
  // gone.
  void TearDown() override {
    LoadingLinks::setResolution = nullptr;
    ClickEvents::quitApplication = nullptr;
    HomeFixture::TearDown();
  }
  // Looks the handler up by its registered name, as a button's action would, and calls it on the
  // component found. An ASSERT leaves only this helper, so it prevents the call through a null
  // info while the test that called it goes on.
  void Send(const char* action, const std::string& word) {
    Component* target = nullptr;
    const ActionInfo* info = ActionRegistry::Find(*navObject, action, &target);
    ASSERT_NE(info, nullptr) << action;
    info->call(*target, word);
  }
  // Sends a full press, down and up, through the real input queue. The frames afterwards give the
  // hub time to see the key and the panels time to change.
  void PressBack() {
    Input::Install();
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = Key::Back;
    Input::Feed(down);
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    Input::Feed(up);
    Frames(2);
  }
};

// The words go through the registry here, not through direct calls, so a handler registered under
// the wrong name shows up. Handlers that need no word get an empty one.
TEST_F(Navigation, CommandsByNameReachTheirOwnHandlers) {
  Send("PlayModeClickEvent", "endless");
  EXPECT_EQ(shownMain(), 1);
  Send("TabClickEvent", "gold");
  EXPECT_TRUE(clicks->contentShop[2]->activeSelf());
  Send("BonusBarClickEvent", "spin");
  EXPECT_TRUE(side("LuckyWheel").activeSelf());
  Send("ShowDialogGotoTabGem", "");
  EXPECT_TRUE(gemDialog->activeSelf());
  Send("ConfirmDialogGem", "cancel");
  EXPECT_FALSE(gemDialog->activeSelf());
  Send("onSidePanelBackClicked", "");
  EXPECT_TRUE(mapCanvas->activeSelf());
}

TEST_F(Navigation, PlayModeTabsShowOnePanelAndHighlightTheirTab) {
  struct Case {
    const char* word;
    int panel, tab;
  };
  // Panels and tabs are numbered separately: "endless" shows panel 1 but lights tab 2, while
  // "campaign" is 0 in both.
  for (Case c : {Case{"endless", 1, 2}, Case{"campaign", 0, 0}}) {
    clicks->PlayModeClickEvent(c.word);
    EXPECT_EQ(shownMain(), c.panel) << c.word;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(highlighted(i), i == c.tab) << c.word << " tab " << i;
      // The caption is the tab's third child. Its colour has to follow the highlight, and the tabs
      // that are not chosen must go back to white.
      Color caption = tab(i).transform().child(2).object().Get<Text>()->color;
      EXPECT_EQ(caption, i == c.tab ? clicks->color_active_tab : Color::White()) << c.word << " tab " << i;
    }
  }
  // This word has no panel of its own in the check: the campaign panel is the one that shows
  // afterwards.
  clicks->PlayModeClickEvent("boss");
  EXPECT_EQ(shownMain(), 0);
  EXPECT_TRUE(clicks->IsPanelActiveSelf(MainPanel::CAMPAIGN));
  EXPECT_FALSE(clicks->IsPanelActiveSelf(MainPanel::ENDLESS));
}

TEST_F(Navigation, OnlineModesAskForAnIdentityThenForAConnection) {
  std::vector<std::string> logins;
  std::vector<bool> duelLoading;
  int reconnects = 0;
  bool connected = false;
  HomeLinks::openLogin = [&](const std::string& w) { logins.push_back(w); };
  HomeLinks::duelLoading = [&](bool loading) { duelLoading.push_back(loading); };
  HomeLinks::reconnectRealtime = [&] { ++reconnects; };
  HomeLinks::realtimeConnected = [&] { return connected; };
  device.SetInternetReachable(true);

  // No identity is stored yet, so both words are handed to the login and nothing on the screen may
  // change. The word goes along with the request.
  clicks->PlayModeClickEvent("pvp");
  clicks->BonusBarClickEvent("leaderboard");
  EXPECT_EQ(logins, (std::vector<std::string>{"pvp", "leaderboard"}));
  EXPECT_EQ(shownMain(), 0);
  EXPECT_TRUE(mapCanvas->activeSelf());

  prefs.SetString("key_prefs_device_id", "device-1");
  clicks->PlayModeClickEvent("pvp");
  EXPECT_EQ(shownMain(), 2);
  EXPECT_TRUE(highlighted(3));
  // The panel opens at once even without a connection. It shows its loading state, and one
  // reconnect is asked for.
  EXPECT_EQ(duelLoading, std::vector<bool>{true});
  EXPECT_EQ(reconnects, 1);

  connected = true;
  clicks->PlayModeClickEvent("pvp");
  // Once connected, the same word ends the loading state and asks for no further reconnect.
  EXPECT_EQ(duelLoading, (std::vector<bool>{true, false}));
  EXPECT_EQ(reconnects, 1);
  // The realtime hook still answers true here, so the unreachable network alone is enough to bring
  // back the loading state and a second reconnect.
  device.SetInternetReachable(false);
  clicks->PlayModeClickEvent("pvp");
  EXPECT_EQ(duelLoading.back(), true);
  EXPECT_EQ(reconnects, 2);
}

TEST_F(Navigation, SidePanelsTakeTheScreenUntilBack) {
  clicks->BonusBarClickEvent("spin");
  EXPECT_FALSE(mapCanvas->activeSelf());
  EXPECT_TRUE(side("LuckyWheel").activeSelf());
  // A second word without "back" leaves the first panel shown.
  clicks->BonusBarClickEvent("dailybonus");
  EXPECT_TRUE(side("LuckyWheel").activeSelf());
  EXPECT_TRUE(side("DailyBonus").activeSelf());
  // The VIP panel is not among the sides, so it is checked apart from them when "back" is sent.
  clicks->BonusBarClickEvent("vip");
  EXPECT_TRUE(vip->activeSelf());
  EXPECT_EQ(guides, (std::vector<int>{3, 2}));
  // One "back" closes the panels that piled up, not just the last one opened, and gives the map
  // canvas back.
  clicks->BonusBarClickEvent("back");
  for (Object* s : sides) EXPECT_FALSE(s->activeSelf()) << s->name();
  EXPECT_FALSE(vip->activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf());
  // An unknown word must not hide the map, since there would be no panel to show in its place.
  clicks->BonusBarClickEvent("nonsense");
  EXPECT_TRUE(mapCanvas->activeSelf());
}

TEST_F(Navigation, TheBackKeyQuitsFromTheMapAndReturnsFromAPanel) {
  int quits = 0;
  ClickEvents::quitApplication = [&] { ++quits; };
  PressBack();
  EXPECT_TRUE(quitDialog->activeSelf());
  // Only "ok" and "cancel" are answers. Any other word leaves the dialog open.
  clicks->ConfirmQuitGame("maybe");
  EXPECT_TRUE(quitDialog->activeSelf());
  clicks->ConfirmQuitGame("cancel");
  EXPECT_FALSE(quitDialog->activeSelf());

  buttons->MainButtonClick2(MainButtonAnimation::kShop);
  // Settings now lies over the shop page. A single press has to close the panel and also bring the
  // bar back to the map, without asking to quit.
  clicks->BonusBarClickEvent("setting");
  PressBack();
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_FALSE(side("Settings").activeSelf());
  EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kMap);
  EXPECT_FALSE(quitDialog->activeSelf());

  // Behind a go-to-shop dialog the key does nothing.
  clicks->ShowDialogGotoTabGold();
  PressBack();
  EXPECT_FALSE(quitDialog->activeSelf());
  EXPECT_TRUE(goldDialog->activeSelf());
  // Cancelling gives the key its normal effect again, so the next press reaches the quit dialog.
  clicks->ConfirmDialogGold("cancel");
  PressBack();
  clicks->ConfirmQuitGame("ok");
  EXPECT_EQ(quits, 1);
}

// The bar's pages and the pre-battle panel lie on the map canvas, which stays shown under them: the key returns
// from each to the map first, and only a second press, on the map, asks to quit.
TEST_F(Navigation, TheBackKeyLeavesABarPageOrThePreBattlePanelForTheMap) {
  struct Case {
    const char* page;
    std::function<void()> open;
    const char* barState;  // the bar's slide back to the map; none from the pre-battle panel, opened while the bar is
                           // on the map
  };
  const std::vector<Case> cases = {
      {"ships", [&] { buttons->MainButtonClick2(MainButtonAnimation::kShips); }, "bt1_1"},
      {"quests", [&] { buttons->MainButtonClick2(MainButtonAnimation::kQuests); }, "bt1_2"},
      {"shop", [&] { buttons->MainButtonClick2(MainButtonAnimation::kShop); }, "bt1_3"},
      {"pre-battle", [&] { buttons->BattleEndless(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    c.open();
    // Makes sure the page really replaced the map. Otherwise the first press would ask to quit and
    // the case would test something else.
    ASSERT_FALSE(map->activeSelf());
    PressBack();
    EXPECT_FALSE(quitDialog->activeSelf());
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(selectShip->activeSelf());
    EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kMap);
    // The pre-battle panel leaves the bar on the map, so there is no slide to look for in that
    // case.
    if (c.barState) {
      EXPECT_TRUE(barAnimator->IsName(c.barState)) << barAnimator->stateName();
    }
    PressBack();
    EXPECT_TRUE(quitDialog->activeSelf());
    // Closes the dialog so that the next case starts from the bare map.
    clicks->ConfirmQuitGame("cancel");
  }

  // While the guide holds the screen the key leaves the page where it is, and asks nothing.
  Keep(HomeLinks::guideBlocksBackKey);
  HomeLinks::guideBlocksBackKey = [] { return true; };
  buttons->MainButtonClick2(MainButtonAnimation::kShips);
  PressBack();
  EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kShips);
  EXPECT_FALSE(quitDialog->activeSelf());
}

TEST_F(Navigation, GoToShopDialogsOpenTheirShopTabOnlyOnOk) {
  // A side panel lies under the dialog, which shows the difference between the answers: "cancel"
  // must leave it open, "ok" must close it.
  clicks->BonusBarClickEvent("luckybox");
  clicks->ShowDialogGotoTabGold();
  clicks->ConfirmDialogGold("cancel");
  EXPECT_FALSE(goldDialog->activeSelf());
  EXPECT_TRUE(side("LuckyBox").activeSelf());
  EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kMap);

  struct Case {
    std::function<void()> show, confirm;
    Object* dialog;
    int page;
  };
  const std::vector<Case> cases = {
      {[this] { clicks->ShowDialogGotoTabGold(); }, [this] { clicks->ConfirmDialogGold("ok"); }, goldDialog, 2},
      {[this] { clicks->ShowDialogGotoTabGem(); }, [this] { clicks->ConfirmDialogGem("ok"); }, gemDialog, 1}};
  // The pages are numbered by their place in contentShop: gold is 2 and gems are 1. Both cases run
  // on the same hub, so the second also shows that the page of the first is switched off.
  for (const Case& c : cases) {
    clicks->BonusBarClickEvent("luckybox");
    c.show();
    c.confirm();
    EXPECT_FALSE(c.dialog->activeSelf());
    EXPECT_FALSE(side("LuckyBox").activeSelf());
    EXPECT_TRUE(mapCanvas->activeSelf());
    EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kShop);
    // Checks the four shop tabs, so that exactly one page and one tab mark are on.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(clicks->contentShop[static_cast<size_t>(i)]->activeSelf(), i == c.page) << i;
      EXPECT_EQ(clicks->tabsShop[static_cast<size_t>(i)]->activeSelf(), i == c.page) << i;
    }
  }
  EXPECT_TRUE(barAnimator->IsName("bt4_1"));
}

TEST_F(Navigation, CrazyStaysRefusedUntilItsTabIsUnlocked) {
  bool crazyOpen = false;
  // The two hooks are joined by one flag: unlocking sets it and the click check reads it.
  // Difficulty 1 is always allowed, and 2 only while the flag is set.
  HomeLinks::setUnlockCrazy = [&](bool open) { crazyOpen = open; };
  HomeLinks::checkDifficultlyCanClick = [&](int n) { return n == 1 || crazyOpen; };
  int saves = 0;
  HomeLinks::saveDifficultlyLevel = [&] { ++saves; };
  // In a difficulty tab, child 2 is the lock and child 0 the highlight. The tabs exist in two
  // groups, which must show the same state.
  auto lockShown = [&](int group, int n) {
    return clicks->containTabLevelDifficult[static_cast<size_t>(group)]->child(n).child(2).object().activeSelf();
  };
  auto highlight = [&](int group, int n) {
    return clicks->containTabLevelDifficult[static_cast<size_t>(group)]->child(n).child(0).object().activeSelf();
  };

  clicks->LockTabDifficult(2);
  EXPECT_TRUE(lockShown(0, 2) && lockShown(1, 2));
  // Refused while locked: the choice stays 0, nothing is highlighted and nothing is saved.
  clicks->ChooseDifficultly("crazy");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 0);
  EXPECT_FALSE(highlight(0, 2));
  EXPECT_EQ(saves, 0);

  clicks->ChooseDifficultly("hard");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 1);
  EXPECT_TRUE(highlight(0, 1) && highlight(1, 1));

  clicks->UnlockTabDifficult(2);
  EXPECT_FALSE(lockShown(0, 2) || lockShown(1, 2));
  clicks->ChooseDifficultly("crazy");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 2);
  EXPECT_TRUE(highlight(1, 2));
  EXPECT_FALSE(highlight(1, 1));

  // Locking the tab again closes it for later clicks but does not take back a choice already made,
  // which stays at 2.
  clicks->LockTabDifficult(2);
  EXPECT_FALSE(crazyOpen);
  // A word that is no difficulty only refreshes the level's choice.
  clicks->ChooseDifficultly("x");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 2);
  // Three calls got through: "hard", the second "crazy" and the unknown word. The refused "crazy"
  // saved nothing.
  EXPECT_EQ(saves, 3);
}

TEST_F(Navigation, QualityLowersTheRenderWidthAndOnlyPerfectRaisesIt) {
  std::vector<std::pair<int, int>> sizes;
  LoadingLinks::setResolution = [&](int w, int h) { sizes.emplace_back(w, h); };
  struct Case {
    int quality;
    Vec2 screen;
    std::pair<int, int> expected;
  };
  // Quality 2 limits the width to 635 and keeps the proportions: 1440 x 2560 gives 635 x 1129, as
  // 635 * 2560 / 1440 is about 1128.9. A screen 600 wide is below the limit and stays as it is.
  // Quality 1 limits to 540 in the same way. Quality 3 goes to 1080 even from 720, and 1280 grows
  // to 1920 with it.
  for (Case c :
       {Case{2, {600, 1200}, {600, 1200}}, Case{2, {1440, 2560}, {635, 1129}}, Case{1, {1080, 1920}, {540, 960}},
        Case{1, {540, 960}, {540, 960}}, Case{3, {720, 1280}, {1080, 1920}}}) {
    sizes.clear();
    device.SetRenderSize(c.screen);
    ClickEvents::ApplyQualityResolution(c.quality);
    // The size is set once in each case, even where it equals the current one.
    ASSERT_EQ(sizes.size(), 1u) << c.quality;
    EXPECT_EQ(sizes[0], c.expected) << c.quality << " at " << c.screen.x;
  }
  sizes.clear();
  // A quality outside 1 to 3 sets no size at all.
  ClickEvents::ApplyQualityResolution(4);
  EXPECT_TRUE(sizes.empty());

  // With no stored quality the default has to be both saved, as 2, and applied: 1080 x 1920
  // becomes 635 x 1129.
  prefs.DeleteKey("QualityGraphic");
  device.SetRenderSize({1080, 1920});
  ClickEvents::SetDefResoluiton();
  EXPECT_EQ(prefs.GetInt("QualityGraphic"), 2);
  EXPECT_EQ(sizes.back(), (std::pair<int, int>{635, 1129}));
}

TEST_F(Navigation, ClosingEverythingReturnsToTheMapWithNoDialogOrPanelLeft) {
  int buyCancels = 0;
  HomeLinks::cancelBuyItemDialog = [&] { ++buyCancels; };
  // Piles up a bar page, a side panel and both dialogs, so that one call has to clear all of these
  // layers together.
  buttons->MainButtonClick2(MainButtonAnimation::kShop);
  clicks->BonusBarClickEvent("luckybox");
  clicks->ShowDialogGotoTabGem();
  clicks->ShowDialogGotoTabGold();
  clicks->HideAllDialog();
  EXPECT_FALSE(gemDialog->activeSelf() || goldDialog->activeSelf());
  EXPECT_FALSE(side("LuckyBox").activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf() && map->activeSelf());
  EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kMap);
  // The dialog for buying an item belongs to another part of the screen and is closed through its
  // hook, once.
  EXPECT_EQ(buyCancels, 1);
}

TEST_F(Navigation, QuestTabsSwitchPagesAndTallScreensShrinkTheWheel) {
  clicks->TabClickEvent("archievement");
  EXPECT_FALSE(clicks->contentQuest[0]->activeSelf());
  EXPECT_TRUE(clicks->contentQuest[1]->activeSelf() && clicks->tabsQuest[1]->activeSelf());
  clicks->TabClickEvent("daily");
  EXPECT_TRUE(clicks->contentQuest[0]->activeSelf());
  EXPECT_FALSE(clicks->tabsQuest[1]->activeSelf());

  Object& wheel = side("LuckyWheel");
  // The part that gets scaled is a child of the wheel's child with index 2, so three parts are
  // needed before the disc can be hung there.
  for (int i = 0; i < 3; ++i) Make("Part" + std::to_string(i), wheel);
  Object& disc = Make("Disc", wheel.transform().child(2).object());
  clicks->SpinWheel = Ref<Object>(&wheel);
  device.SetRenderSize({1080, 1920});
  clicks->BonusBarClickEvent("spin");
  EXPECT_EQ(disc.transform().localScale(), (Vec2{1, 1}));
  // The height is now about 2.17 times the width, against 1.78 before, which counts as tall and
  // shrinks the disc to 0.9. The word is sent again because the scale is set when the panel is
  // asked for.
  device.SetRenderSize({1080, 2340});
  clicks->BonusBarClickEvent("spin");
  EXPECT_EQ(disc.transform().localScale(), (Vec2{0.9f, 0.9f}));
}

// The opening routine restores the hangar after a ship trial, with the tried ship selected.
TEST_F(Navigation, AfterAShipTrialTheHangarOpensOnTheTriedShip) {
  // The opening routine reads the static values when the root becomes active. The root is switched
  // off first so that they, the hook and the tab button are in place before it runs.
  root.SetActive(false);
  StaticVariable::playmodeBefore = PlayMode::TRIAL;
  StaticVariable::TestMainShip = 7;
  std::vector<int> selected;
  HomeLinks::selectMainShip = [&](int s) { selected.push_back(s); };
  int tabPresses = 0;
  Object& hangarTab = Make("MainShipTab", root);
  clicks->bt_tabmainship = Ref<Button>(&hangarTab.Add<Button>());
  // The routine is expected to press the hangar's tab button itself, so the count shows that it
  // did so exactly once.
  clicks->bt_tabmainship->onClick.AddListener(hangarTab, [&] { ++tabPresses; });
  root.SetActive(true);
  // The routine works over several frames, so its result cannot be checked straight after the
  // activation.
  Frames(3);
  EXPECT_EQ(buttons->currentclick, MainButtonAnimation::kShips);
  EXPECT_FALSE(map->activeSelf());
  EXPECT_EQ(tabPresses, 1);
  EXPECT_EQ(selected, std::vector<int>{7});
  // Both trial numbers go back to -1, which means no ship, so the next return to the home screen
  // does not select the tried ship again.
  EXPECT_EQ(StaticVariable::TestMainShip, -1);
  EXPECT_EQ(StaticVariable::TestTinyShip, -1);
}

// Back from an arena battle the arena page reopens where it was; back from a summon war its own lobby does,
// unless the hangar was asked for.
struct ArenaReturn {
  const char* name;
  int gameType;
  bool upgrade;
  // The arena position stored before the battle. Where the arena reopens, this is the number it
  // must be opened with.
  int arenaIndex;
  bool arenaShown;
  // The expected calls in order. An empty list means that the arena must not be opened at a
  // position.
  std::vector<int> directTo;
  int summoner;
};

class NavigationAfterArena : public Navigation, public ::testing::WithParamInterface<ArenaReturn> {
 protected:
  void SetUp() override {
    // The base sets up first and the hooks are replaced afterwards, so these values are the ones
    // in force during the test.
    Navigation::SetUp();
    // A connection is reported from the start, so the result does not depend on a reconnect.
    HomeLinks::realtimeConnected = [] { return true; };
    HomeLinks::reconnectRealtime = nullptr;
    HomeLinks::arenaLoading = nullptr;
  }
  void TearDown() override {
    // The player data and the mode flags are static and would reach the next test, whose opening
    // routine would then act as if it came back from an arena. They are put back before the base
    // takes the scene down.
    KZVPlayer::Reset(KZVPlayer::PlayerData());
    KZVPlayer::Reset(StaticVariable::SaveInfoPlayer());
    StaticVariable::playmodeBefore = PlayMode::CAMPAIGN_NORMAL;
    StaticVariable::showUpgradeHome = false;
    Navigation::TearDown();
  }
};

TEST_P(NavigationAfterArena, ReopensTheArenaOrTheSummonWarLobby) {
  const ArenaReturn& c = GetParam();
  // As after a ship trial, the root stays off until the stored battle is complete, because
  // activating it starts the routine that reads it.
  root.SetActive(false);
  // Without a stored identity the arena would be answered with a login instead of its page.
  prefs.SetString("key_prefs_device_id", "device-1");
  std::vector<int> directTo;
  int summoner = 0;
  HomeLinks::showDirectToArena = [&](int a) { directTo.push_back(a); };
  HomeLinks::showSummoner = [&] { ++summoner; };
  StaticVariable::playmodeBefore = PlayMode::ARENA;
  StaticVariable::showUpgradeHome = c.upgrade;
  KZVPlayer::PlayerData().Battle.gameType = c.gameType;
  StaticVariable::SaveInfoPlayer().Battle.arena_index = c.arenaIndex;
  root.SetActive(true);
  Frames(3);
  // The page and the calls are checked separately, because a shown arena page does not mean that
  // it was opened at a position.
  EXPECT_EQ(mains[3]->activeSelf(), c.arenaShown);
  EXPECT_EQ(directTo, c.directTo);
  EXPECT_EQ(summoner, c.summoner);
  EXPECT_EQ(buttons->currentclick, c.upgrade ? MainButtonAnimation::kShips : MainButtonAnimation::kMap);
  // The request for the hangar counts for one return only, so it has to be cleared once it has
  // been read.
  EXPECT_FALSE(StaticVariable::showUpgradeHome);
}

// A normal battle reopens the arena at its stored position 2. A summon war opens its lobby once
// and leaves the arena page hidden. If the hangar was asked for, the bar goes to the ships, and
// the arena page is on but neither the lobby nor a position is opened.
INSTANTIATE_TEST_SUITE_P(Cases, NavigationAfterArena,
                         ::testing::Values(ArenaReturn{"Arena", PvPGameType_Normal, false, 2, true, {2}, 0},
                                           ArenaReturn{"SummonWar", Summoner, false, 1, false, {}, 1},
                                           ArenaReturn{"SummonWarToHangar", Summoner, true, -1, true, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw
