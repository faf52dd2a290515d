// A small home screen built in code: the map canvas with its four play-mode panels, the side panels beside it,
// the play-mode tab bar, shop and quest tabs, the four navigation dialogs, the three pages and the bar with
// their animators, and the navigation components on a controller object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/state/foundation_links.hpp"
#include "home/navigation/click_events.hpp"
#include "home/navigation/home_links.hpp"
#include "home/navigation/main_button_animation.hpp"
#include "platform/animation/animations.hpp"

namespace sw::test {

// Holds the home screen for one test. SetUp registers the animator controllers, saves the links
// and then builds the tree; the pointers below are not owned and stay valid only until TearDown
// destroys root.
class HomeFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ClickEvents::firstOpenHome = false;  // the arena table is not loaded here
    // Each state is bt, the pressed button, then the rank of the button being left among the other
    // three. Pressing 2 while 4 is shown ranks 4 third among 1, 3 and 4, so the bar plays bt2_3.
    // Four buttons with three possible predecessors give the twelve states.
    std::string bar = "<controller default=\"bt1_1\">";
    for (const char* s :
         {"bt1_1", "bt1_2", "bt1_3", "bt2_1", "bt2_2", "bt2_3", "bt3_1", "bt3_2", "bt3_3", "bt4_1", "bt4_2", "bt4_3"})
      bar += std::string("<state name=\"") + s + "\"/>";
    Animations::AddController("homebar", bar + "</controller>", "homebar.controller.xml");
    // The pages rest in out_left, so a page that was not opened yet still reports out_left in the
    // tests. Both controllers must be registered before Build, whose animators ask for them by
    // name.
    Animations::AddController("homepage",
                              "<controller default=\"out_left\"><state name=\"in_left\"/><state name=\"in_right\"/>"
                              "<state name=\"out_left\"/><state name=\"out_right\"/></controller>",
                              "homepage.controller.xml");
    // Records the guide numbers in the order they are requested. The lambda captures this fixture,
    // which is why TearDown has to unbind it.
    FoundationLinks::startGuideLine = [this](int g) { guides.push_back(g); };
    // Tests answer these calls themselves; each is put back as bound when the test ends.
    Keep(HomeLinks::arenaLoading, HomeLinks::cancelBuyItemDialog, HomeLinks::checkDifficultlyCanClick,
         HomeLinks::dialogComingSoon, HomeLinks::duelLoading, HomeLinks::isPassPreviousMiniLevel,
         HomeLinks::lastClickPlanet, HomeLinks::levelRequireStarUnmet, HomeLinks::miniLevelLabel, HomeLinks::openLogin,
         HomeLinks::realtimeConnected, HomeLinks::reconnectRealtime, HomeLinks::saveDifficultlyLevel,
         HomeLinks::selectMainShip, HomeLinks::setUnlockCrazy, HomeLinks::showDirectToArena, HomeLinks::showSummoner);
    Build();
  }
  void TearDown() override {
    FoundationLinks::startGuideLine = nullptr;
    // The next test's navigation registers as the instance only once this one has gone.
    root.Destroy();
    // Destroy takes effect at the end of a frame, so one frame must run before the objects are
    // really gone.
    Frames(1);
    // The links go back only after that frame, so anything the components call while they are
    // being destroyed still meets the test's own bindings.
    for (auto& restore : restores) restore();
    EngineFixture::TearDown();
  }
  // Pushes one restorer per link through the fold expression. Each restorer holds a reference to
  // the link and a copy of its present value, so a link passed here must outlive the fixture, and
  // Keep must run before the test assigns to it.
  template <class... Links>
  void Keep(Links&... links) {
    (restores.push_back([&links, saved = links] { links = saved; }), ...);
  }

  // Children are appended in call order, and the tests reach many of them by index, so inserting a
  // Make call between two others shifts what child(i) returns.
  Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.SetActive(active);
    return o;
  }
  // A tab: 0 its highlight, 1 its icon, 2 its caption (or lock).
  Object& Tab(const std::string& name, Object& parent) {
    Object& tab = Make(name, parent);
    Make("On", tab, false);
    Make("Icon", tab);
    Make("Caption", tab).Add<Text>();
    return tab;
  }
  Animator& Animated(Object& o, const char* controller) {
    auto& a = o.Add<Animator>();
    a.SetController(controller);
    return a;
  }

  void Build() {
    // The root stays inactive while the tree is built, so the components added below do not wake
    // before their references are set. The last line of Build wakes them together.
    root.SetActive(false);
    mapCanvas = &Make("MapCanvas", root);
    map = &Make("Map", *mapCanvas);
    // This order is what shownMain reports as 0 to 3. All four start hidden, then the campaign
    // panel alone is shown.
    for (const char* p : {"CAMPAIGN", "ENDLESS", "PVP", "ARENA"}) mains.push_back(&Make(p, *mapCanvas, false));
    mains[0]->SetActive(true);
    // pages and pageAnimators share these indices: 0 ships, 1 quests, 2 shop. The quest and shop
    // tabs below are hung from pages[1] and pages[2].
    for (const char* p : {"ShipUpgrade", "Archievement", "Shop"}) {
      Object& page = Make(p, *mapCanvas);
      pageAnimators.push_back(&Animated(page, "Homepage"));
      pages.push_back(&page);
    }
    // The pre-battle panel starts hidden but its headers and footers start active, so a test that
    // finds one of them inactive knows the code under test has switched it off.
    selectShip = &Make("SelectShip", *mapCanvas, false);
    Object& header = Make("header_campaign", *selectShip);
    levelText = &Make("txt_levelcampaign", header).Add<Text>();
    Object& footer = Make("footerCampaign", *selectShip);
    for (const char* b : {"btnStartMiniLevel", "bt_world", "bt_solo"}) Make(b, footer);
    for (const char* n : {"header_endless", "footerEndless", "header_bossevent", "footerBossEvent"})
      Make(n, *selectShip);
    popupRequirePass = &Make("PopupRequirePass", root, false);
    Make("description", *popupRequirePass);  // its text is localised, which needs the game data
    // The side panels hang from the root and not from the map canvas, so they can be visible while
    // the canvas is inactive.
    for (const char* s : {"LuckyWheel", "Settings", "DailyBonus", "OnlineReward", "LuckyBox"})
      sides.push_back(&Make(s, root, false));
    vip = &Make("VIPContent", root, false);
    Object& tabs = Make("TabPlayMode", *map);
    // The tab order differs from the panel order in mains: tab 1 is Arena, while mains[1] is
    // ENDLESS.
    for (const char* t : {"Campaign", "Arena", "Endless", "Duel"}) Tab(t, tabs);
    Object& dialogs = Make("Dialogs", root);
    Object& star = Make("DialogRequireStar", dialogs, false);
    for (int i = 0; i < 5; ++i) Make("Part" + std::to_string(i), star);
    // Only the fifth part carries a Text, so the five parts must keep their order.
    star.transform().child(4).object().Add<Text>();
    gemDialog = &Make("DialogGoToTabGem", dialogs, false);
    goldDialog = &Make("DialogGoToTabGold", dialogs, false);
    quitDialog = &Make("DialogQuitGame", dialogs, false);
    Object& bar = Make("BottomBar", root);
    barAnimator = &Animated(bar, "Homebar");
    Object& nav = Make("Navigation", root);
    navObject = &nav;
    clicks = &nav.Add<ClickEvents>();
    clicks->MapCanvas = Ref<Object>(mapCanvas);
    clicks->tabPlayMode = Ref<Transform>(&tabs.transform());
    // The first tab and the first page start active and the rest inactive, here and for the quest
    // tabs below.
    for (int i = 0; i < 4; ++i) {
      clicks->tabsShop.emplace_back(&Make("ShopTab" + std::to_string(i), *pages[2], i == 0));
      clicks->contentShop.emplace_back(&Make("ShopPage" + std::to_string(i), *pages[2], i == 0));
    }
    for (int i = 0; i < 2; ++i) {
      clicks->tabsQuest.emplace_back(&Make("QuestTab" + std::to_string(i), *pages[1], i == 0));
      clicks->contentQuest.emplace_back(&Make("QuestPage" + std::to_string(i), *pages[1], i == 0));
    }
    for (int g = 0; g < 2; ++g) {
      Object& group = Make("Difficulty" + std::to_string(g), *selectShip);
      for (const char* t : {"Normal", "Hard", "Crazy"}) Tab(t, group);
      clicks->containTabLevelDifficult.emplace_back(&group.transform());
    }
    clicks->DialogRequireStar = Ref<Object>(&star);
    clicks->DialogGoToTabGem = Ref<Object>(gemDialog);
    clicks->DialogGoToTabGold = Ref<Object>(goldDialog);
    clicks->DialogQuitGame = Ref<Object>(quitDialog);
    clicks->VIPContent = Ref<Object>(vip);
    buttons = &nav.Add<MainButtonAnimation>();
    buttons->Map = Ref<Object>(map);
    buttons->ShipUpgrade = Ref<Object>(pages[0]);
    buttons->Archievement = Ref<Object>(pages[1]);
    buttons->Shop = Ref<Object>(pages[2]);
    buttons->_mainbuttonAnimator = Ref<Animator>(barAnimator);
    buttons->containSelectShip = Ref<Object>(selectShip);
    buttons->popupRequirePassLevel = Ref<Object>(popupRequirePass);
    root.SetActive(true);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  // Throws on an unknown name, so a misspelt panel stops the test with that name instead of
  // returning a null reference.
  Object& side(const char* name) const {
    for (Object* s : sides)
      if (s->name() == name) return *s;
    throw EngineError(name);
  }
  Object& tab(int i) const { return clicks->tabPlayMode->child(i).object(); }
  // Reads the highlight's own flag, which stays readable while the map above it is hidden.
  bool highlighted(int i) const { return tab(i).transform().child(0).object().activeSelf(); }
  // Which play-mode panel is shown, by index into CAMPAIGN, ENDLESS, PVP, ARENA; -1 none, -2 more than one.
  int shownMain() const {
    // The first active panel stores its index and a second one turns it into -2. A third keeps -2,
    // because shown is no longer -1.
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (mains[static_cast<size_t>(i)]->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;
  }

  // Created with the fixture object itself, before SetUp runs, so Build can hang everything from
  // it.
  Object& root = World::Get().Create("Home");
  std::vector<std::function<void()>> restores;
  Object *mapCanvas = nullptr, *map = nullptr, *selectShip = nullptr, *popupRequirePass = nullptr, *vip = nullptr;
  Object *gemDialog = nullptr, *goldDialog = nullptr, *quitDialog = nullptr, *navObject = nullptr;
  Text* levelText = nullptr;
  std::vector<Object*> mains, sides, pages;
  std::vector<Animator*> pageAnimators;
  Animator* barAnimator = nullptr;
  ClickEvents* clicks = nullptr;
  MainButtonAnimation* buttons = nullptr;
  std::vector<int> guides;
};

}  // namespace sw::test
