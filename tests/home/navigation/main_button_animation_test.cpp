// The bottom bar slides pages by the states of the previous and the new button, and the pre-battle panel opens
// in one of its three layouts or refuses with its own dialog.
#include "home/navigation/main_button_animation.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "foundation/state/static_variable.hpp"
#include "home_fixture.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

// Adds the analytics log and a lookup by name inside the pre-battle panel to the home screen.
class BottomBar : public test::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // Events go to the test's folder, where Logged reads them back. The base SetUp has to run
    // first.
    Analytics::Shared().UseDataFolder(dir.string());
  }
  // Reads the whole log again on each call, so it sees events written since the last one. A file
  // that does not exist yet gives an empty string.
  std::string Logged() {
    std::ifstream in(dir / Analytics::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Searches the whole panel by name and reads the object's own flag, so the answer does not
  // depend on the panel being open. The name must exist, because the result is dereferenced.
  bool shown(const char* name) const { return selectShip->transform().FindDeep(name)->object().activeSelf(); }
};

TEST_F(BottomBar, ButtonsPlayTheStatesOfTheirTransition) {
  EXPECT_TRUE(barAnimator->IsName("bt1_1"));
  struct Step {
    int button;
    const char *bar, *ships, *quests, *shop;
    bool mapShown;
  };
  // The presses walk 1, 2, 3, 1, 4, 2. Going to a higher button, the new page plays in_right and
  // the old one out_right, as in 2 to 3; going to a lower one they play in_left and out_left, as
  // in 4 to 2. A page not involved keeps its last state, so the ships stay in out_right through
  // the third and fourth rows.
  const Step steps[] = {
      {2, "bt2_1", "in_right", "out_left", "out_left", false}, {3, "bt3_2", "out_right", "in_right", "out_left", false},
      {1, "bt1_2", "out_right", "out_left", "out_left", true}, {4, "bt4_1", "out_right", "out_left", "in_right", false},
      {2, "bt2_3", "in_left", "out_left", "out_left", false},
  };
  for (const Step& s : steps) {
    // No frame runs between the press and the checks, so the new states must be readable at once.
    buttons->MainButtonClick2(s.button);
    EXPECT_EQ(buttons->currentclick, s.button);
    EXPECT_TRUE(barAnimator->IsName(s.bar)) << s.bar << " wanted, " << barAnimator->stateName();
    EXPECT_TRUE(pageAnimators[0]->IsName(s.ships)) << s.bar;
    EXPECT_TRUE(pageAnimators[1]->IsName(s.quests)) << s.bar;
    EXPECT_TRUE(pageAnimators[2]->IsName(s.shop)) << s.bar;
    EXPECT_EQ(map->activeSelf(), s.mapShown) << s.bar;
  }
  // Leaving the quests page is logged once; pressing the shown button plays nothing.
  EXPECT_EQ(Logged().find("action_achievement"), Logged().rfind("action_achievement"));
  // The equality above would also hold with no event at all, since both searches then return npos.
  // This line rules that out.
  EXPECT_NE(Logged().find("action_achievement"), std::string::npos);
  buttons->MainButtonClick2(2);
  EXPECT_TRUE(barAnimator->IsName("bt2_3"));
  // The repeated press still copies the shown button into lastclick, although the button left
  // before it was 4.
  EXPECT_EQ(buttons->lastclick, 2);
  // Buttons 2, 3 and 4 ask for guides 6, 8 and 9. Button 1 and the repeated press ask for none.
  EXPECT_EQ(guides, (std::vector<int>{6, 8, 9, 6}));
}

TEST_F(BottomBar, AnyButtonClosesSidePanelsAndTheMapButtonClosesThePreBattlePanel) {
  // The bar still rests on its first state here, so closing the panel cannot depend on the bar
  // having moved away from button 1.
  clicks->BonusBarClickEvent("setting");
  buttons->MainButtonClick2(1);
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_FALSE(side("Settings").activeSelf());

  buttons->BattleEndless();
  EXPECT_TRUE(selectShip->activeSelf());
  EXPECT_FALSE(map->activeSelf());
  buttons->MainButtonClick2(1);
  EXPECT_FALSE(selectShip->activeSelf());
  EXPECT_TRUE(map->activeSelf());
  buttons->BossFight();
  // A button other than the map's closes the pre-battle panel as well.
  buttons->MainButtonClick2(3);
  EXPECT_FALSE(selectShip->activeSelf());
  // There is no button 9, so the press is ignored and button 3 stays current.
  buttons->MainButtonClick2(9);
  EXPECT_EQ(buttons->currentclick, 3);
}

TEST_F(BottomBar, PreBattleLayoutsShowOnlyTheirHeaderAndFooter) {
  struct Case {
    std::function<void()> open;
    const char *header, *footer;
  };
  const char* all[] = {"header_campaign", "footerCampaign",   "header_endless",
                       "footerEndless",   "header_bossevent", "footerBossEvent"};
  StaticVariable::Selected_Level = 7;
  const std::vector<Case> cases = {{[this] { buttons->BattleEndless(); }, "header_endless", "footerEndless"},
                                   {[this] { buttons->BossFight(); }, "header_bossevent", "footerBossEvent"},
                                   {[this] { buttons->BattleCampaignClick(); }, "header_campaign", "footerCampaign"}};
  // The panel is not closed between cases, so each opening must also hide the header and footer
  // that the previous one left showing.
  for (const Case& c : cases) {
    c.open();
    EXPECT_TRUE(selectShip->activeSelf()) << c.header;
    for (const char* n : all) EXPECT_EQ(shown(n), n == std::string(c.header) || n == std::string(c.footer)) << n;
  }
  // The campaign layout was opened last, so its footer can be checked here. This level offers the
  // world and solo buttons, and a mini level swaps them for its own start button.
  EXPECT_TRUE(shown("bt_world") && shown("bt_solo"));
  EXPECT_FALSE(shown("btnStartMiniLevel"));
  buttons->backseleteclevel();
  EXPECT_FALSE(selectShip->activeSelf());
  EXPECT_TRUE(map->activeSelf());
}

TEST_F(BottomBar, TheCampaignPanelRefusesTheLevelAfterTheLastAndALockedMiniLevel) {
  int comingSoon = 0;
  bool passable = false;
  // The lambdas refer to this test's locals, so setting passable later changes the answer without
  // binding the link again.
  HomeLinks::dialogComingSoon = [&] { ++comingSoon; };
  // A last planet of -1 makes the campaign button treat the selection as a mini level.
  HomeLinks::lastClickPlanet = [] { return -1; };
  HomeLinks::isPassPreviousMiniLevel = [&] { return passable; };
  HomeLinks::miniLevelLabel = [] { return std::string("3-2"); };

  StaticVariable::Selected_Level = MainButtonAnimation::kComingSoonLevel;
  buttons->BattleCampaignClick();
  EXPECT_EQ(comingSoon, 1);
  EXPECT_TRUE(map->activeSelf());
  EXPECT_FALSE(selectShip->activeSelf());

  // An ordinary level number gets past the coming-soon refusal, and the mini level is then stopped
  // because the one before it is not passed.
  StaticVariable::Selected_Level = 4;
  buttons->BattleCampaignClick();
  EXPECT_TRUE(popupRequirePass->activeSelf());
  EXPECT_FALSE(selectShip->activeSelf());
  EXPECT_TRUE(map->activeSelf());

  passable = true;
  buttons->BattleCampaignClick();
  EXPECT_TRUE(selectShip->activeSelf());
  EXPECT_TRUE(shown("btnStartMiniLevel"));
  EXPECT_FALSE(shown("bt_world") || shown("bt_solo"));
  // Searches for the label rather than comparing the whole text, since the label may stand inside
  // a longer caption.
  EXPECT_NE(levelText->text.find("3-2"), std::string::npos);
  EXPECT_EQ(guides.back(), MainButtonAnimation::kGuidePreBattle);
}

TEST_F(BottomBar, AnUnmetStarRequirementKeepsTheMap) {
  HomeLinks::lastClickPlanet = [] { return 5; };
  HomeLinks::levelRequireStarUnmet = [] { return true; };
  StaticVariable::Selected_Level = 9;
  buttons->BattleCampaignClick();
  EXPECT_FALSE(selectShip->activeSelf());
  EXPECT_TRUE(map->activeSelf());
  // Planet 0 skips the star test.
  HomeLinks::lastClickPlanet = [] { return 0; };
  // The star requirement still reports unmet here, so the panel can open only because the test was
  // skipped.
  buttons->BattleCampaignClick();
  EXPECT_TRUE(selectShip->activeSelf());
}

}  // namespace
}  // namespace sw
