// The campaign map: which planet is selected when the screen starts, the difficulty tabs and their memory, the
// star missions, the mini-level nodes and their lines, the pre-battle gates, the boosters and the battle start.
#include "modes/level_select/selected_level_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "level_map_fixture.hpp"
#include "modes/level_select/level_select_buttons.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

class LevelSelect : public test::LevelMapFixture {
 protected:
  void TearDown() override {
    FoundationLinks::setLoadingTarget = nullptr;
    LevelMapFixture::TearDown();
  }
  void Unlock(int levelsOpen) {
    for (int k = 0; k < static_cast<int>(table->levels.size()); ++k) table->levels[k].unlock = k < levelsOpen;
  }
  // The scene switch stops at the loading scene, which this test does not hold; the target is set by then.
  static void Switch(const std::function<void()>& start) {
    try {
      start();
    } catch (const std::exception&) {
    }
  }
  void Start() {
    Switch([&] { levels->StartBattle(); });
  }
  bool tabLocked(int tab) const {
    return clicks->containTabLevelDifficult[0]->child(tab).child(2).object().activeSelf();
  }
  bool tabMarked(int tab) const {
    return clicks->containTabLevelDifficult[0]->child(tab).child(0).object().activeSelf();
  }
};

TEST_F(LevelSelect, FirstVisitSelectsLevelOneOnNormalWithItsRewards) {
  SelectedLevelManager::firstPlay = true;
  Open();
  EXPECT_EQ(levels->LevelSelected(), 0);
  EXPECT_EQ(StaticVariable::Selected_Level, 1);
  EXPECT_EQ(StaticVariable::Choose_difficultly, 0);
  EXPECT_TRUE(tabMarked(0));
  EXPECT_FALSE(tabLocked(1));
  EXPECT_TRUE(tabLocked(2));
  EXPECT_FALSE(levels->IsUnlockCrazy);
  const auto& normal = table->levels[0].Normal;
  EXPECT_EQ(reward(0), std::to_string(RoundToInt(normal.star1.rewardGold * 1.5f)));
  EXPECT_EQ(reward(2), std::to_string(RoundToInt(normal.star3.rewardGold * 1.5f)));
  EXPECT_TRUE(levels->missionBar_circle[0]->activeSelf());
  // The open planet shows its button and its normal and hard stars; the next one stays locked.
  EXPECT_TRUE(Shown(planet(0), "unlock"));
  EXPECT_FALSE(Shown(planet(0), "lock"));
  EXPECT_TRUE(Shown(planet(0), "Stars/Hard"));
  EXPECT_FALSE(Shown(planet(0), "Stars/Crazy"));
  EXPECT_TRUE(Shown(planet(1), "lock"));
  EXPECT_FALSE(Shown(planet(1), "unlock"));
  EXPECT_FALSE(SelectedLevelManager::firstPlay);
  EXPECT_EQ(planet(4).transform().Find("Label/txtlevel")->object().Get<Text>()->text, "5");
}

// Back from a battle of level 5 with levels 1 to 6 open; a new level opened or not.
class Returning : public LevelSelect, public ::testing::WithParamInterface<bool> {};

TEST_P(Returning, KeepsTheSelectionAndItsDifficultyUnlessANewLevelOpened) {
  bool newLevel = GetParam();
  SelectedLevelManager::firstPlay = false;
  Unlock(6);
  table->levels[4].lastChooseDifficult = 1;
  StaticVariable::Selected_Level = 5;
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  StaticVariable::UnlockNewLevel = newLevel;
  StaticVariable::restartCurrentLevel = true;
  Open();
  // A new level moves the selection to the highest open planet.
  EXPECT_EQ(levels->LevelSelected(), newLevel ? 5 : 4);
  EXPECT_EQ(StaticVariable::Selected_Level, newLevel ? 6 : 5);
  EXPECT_EQ(StaticVariable::Choose_difficultly, newLevel ? 0 : 1);
  EXPECT_TRUE(tabMarked(newLevel ? 0 : 1));
  EXPECT_FALSE(StaticVariable::UnlockNewLevel);
  EXPECT_FALSE(StaticVariable::restartCurrentLevel);
  // "restart" after a campaign battle reopens the campaign pre-battle panel.
  EXPECT_TRUE(selectShip->activeSelf());
  EXPECT_EQ(levelText->text.substr(levelText->text.find(' ') + 1), std::to_string(StaticVariable::Selected_Level));
}
INSTANTIATE_TEST_SUITE_P(NewLevel, Returning, ::testing::Bool());

TEST_F(LevelSelect, RestartAfterAnEndlessBattleReopensTheEndlessPanel) {
  StaticVariable::Selected_Level = 1;
  StaticVariable::playmodeBefore = PlayMode::ENDLESS;
  StaticVariable::restartCurrentLevel = true;
  Open();
  ASSERT_TRUE(selectShip->activeSelf());
  EXPECT_TRUE(selectShip->transform().Find("header_endless")->object().activeSelf());
  EXPECT_FALSE(selectShip->transform().Find("header_campaign")->object().activeSelf());
}

TEST_F(LevelSelect, ARepeatedClickIsIgnoredExceptOnTheFirstPlanet) {
  Unlock(3);
  table->levels[2].lastChooseDifficult = 1;
  Open();
  levels->SelectLevelClickevent(2);
  EXPECT_EQ(StaticVariable::Choose_difficultly, 1);
  StaticVariable::Choose_difficultly = 0;
  levels->SelectLevelClickevent(2);
  EXPECT_EQ(StaticVariable::Choose_difficultly, 0) << "the repeat restored the difficulty";
  levels->SelectLevelClickevent(0);
  StaticVariable::Choose_difficultly = 2;
  levels->SelectLevelClickevent(0);
  EXPECT_EQ(StaticVariable::Choose_difficultly, 0) << "planet 0 is always processed";
  // An index from outside the map (a stale invitation) changes nothing.
  for (int outside : {-1, kPlanets, 60}) {
    levels->SelectLevelClickevent(outside);
    EXPECT_EQ(levels->LevelSelected(), 0) << outside;
  }
}

TEST_F(LevelSelect, HardStarOneOpensTheCrazyTabAndContainer) {
  Unlock(2);
  table->levels[1].Hard.star1.complete = 1;
  table->levels[1].Crazy.star2.complete = 1;
  table->levels[1].lastChooseDifficult = 2;
  StaticVariable::Selected_Level = 2;
  SelectedLevelManager::firstPlay = false;
  Open();
  EXPECT_TRUE(levels->IsUnlockCrazy);
  EXPECT_FALSE(tabLocked(2));
  EXPECT_TRUE(tabMarked(2));
  EXPECT_EQ(StaticVariable::Choose_difficultly, 2);
  EXPECT_TRUE(Shown(planet(1), "Stars/Crazy"));
  EXPECT_TRUE(Shown(planet(1), "Stars/Crazy/star (2)"));
  EXPECT_FALSE(Shown(planet(1), "Stars/Crazy/star (1)"));
  EXPECT_FALSE(Shown(planet(0), "Stars/Crazy"));
  // Level 1 has no hard star: its crazy tab locks again and refuses.
  levels->SelectLevelClickevent(0);
  EXPECT_FALSE(levels->IsUnlockCrazy);
  EXPECT_TRUE(levels->CheckDifficultlyCanClick(1));
  EXPECT_FALSE(levels->CheckDifficultlyCanClick(2));
  clicks->ChooseDifficultly("crazy");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 0);
}

// The map opens on the selected planet: across a map that scrolls sideways, along one that runs upward (the
// home screen's), where a sideways shift would push planets off the screen and the map's ends hold it.
struct CentredCase {
  bool upward;
  int level;
  Vec2 content;
};
class MapCentre : public LevelSelect, public ::testing::WithParamInterface<CentredCase> {};

TEST_P(MapCentre, TheMapOpensOnTheSelectedPlanet) {
  const CentredCase& c = GetParam();
  SelectedLevelManager::firstPlay = false;
  Unlock(8);
  StaticVariable::Selected_Level = c.level;
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  if (c.upward) {
    mains[0]->Add<RectTransform>().sizeDelta = {1080, 1000};
    mains[0]->Add<ScrollRect>();
  }
  Open();
  EXPECT_EQ(contentMap->anchoredPosition.x, c.content.x);
  EXPECT_EQ(contentMap->anchoredPosition.y, c.content.y);
}
// Fixture planets sit at x 540, y 200 + 300 k; the upward view is 1000 high over a map 3000 high. The selected
// planet stands 510 above the view's bottom, not at its middle (500), so the planet below it shows its label and
// stars whole above the level panel.
INSTANTIATE_TEST_SUITE_P(Cases, MapCentre,
                         ::testing::Values(CentredCase{false, 5, {0, 0}}, CentredCase{true, 5, {0, 510 - 1400}},
                                           CentredCase{true, 1, {0, 0}}, CentredCase{true, 8, {0, 510 - 2300}}));

TEST_F(LevelSelect, ChoosingADifficultyIsRememberedInTheLevelTable) {
  Unlock(2);
  Open();
  levels->SelectLevelClickevent(1);
  clicks->ChooseDifficultly("hard");
  EXPECT_EQ(table->levels[1].lastChooseDifficult, 1);
  std::string saved = prefs.GetString(DataXMl::XMLManager::kLevelPrefKey);
  EXPECT_NE(saved.find("<LastDifficultly>1</LastDifficultly>"), std::string::npos);
  // The hard rewards are shown, one and a half times, halves to even.
  table->levels[1].Hard.star1.rewardGold = 333;
  table->levels[1].Hard.star2.rewardGold = 1000;
  table->levels[1].Hard.star3.complete = 1;
  levels->CheckStatusMission();
  EXPECT_EQ(reward(0), "500");
  EXPECT_EQ(reward(1), "1500");
  EXPECT_TRUE(levels->missionBar_circle[1]->activeSelf());
  EXPECT_FALSE(levels->missionBar_circle[2]->activeSelf());
}

TEST_F(LevelSelect, MiniLevelsFollowTheirCampaignLevelAndKeepTheirOwnDifficulty) {
  Unlock(2);
  minis[2].difficults[0].star2.complete = true;
  minis[1].difficults[1].star1.complete = true;
  minis[1].difficults[2].star3.complete = true;
  Open();
  // Planet lines first (one per pair of planets but the last), then one line per mini level.
  int planetLines = kPlanets - 2;
  auto sprite = [&](int line) { return madeLine(line).Get<ui::Image>()->sprite; };
  EXPECT_EQ(sprite(0), SpriteName("home/levels/path_dots"));
  EXPECT_EQ(sprite(1), SpriteName("home/levels/path_dots_grey"));
  EXPECT_EQ(madeLine(planetLines + 1).Get<ui::Image>()->color, LineMap::kMiniLevelGreen);
  EXPECT_EQ(sprite(planetLines + 2), SpriteName("home/levels/path_dots_grey"));
  // Mini level 3 hangs on locked level 3: locked, yet its marks follow its record.
  EXPECT_TRUE(Shown(mini(2), "lock"));
  EXPECT_FALSE(Shown(mini(2), "unlock"));
  EXPECT_TRUE(Shown(mini(2), "Stars/Normal/star (2)"));
  EXPECT_TRUE(Shown(mini(1), "Stars/Crazy/star (3)"));
  EXPECT_EQ(mini(3 - 1).transform().Find("Label/txtlevel")->object().Get<Text>()->text, "III");

  levels->OnMiniLevelClick(2);
  EXPECT_EQ(StaticVariable::Selected_Level, 2);
  EXPECT_EQ(levels->LevelSelected(), -1);
  EXPECT_EQ(levels->MiniLevelSelected(), 2);
  EXPECT_TRUE(levels->IsUnlockCrazy);
  EXPECT_EQ(levels->SelectedEffect->transform().localScale().x, 0.9f);
  std::string table_before = prefs.GetString(DataXMl::XMLManager::kLevelPrefKey);
  clicks->ChooseDifficultly("hard");
  EXPECT_EQ(prefs.GetString(DataXMl::XMLManager::kLevelPrefKey), table_before);
  std::vector<MiniLevelModel::Level> stored = MiniLevelModel::LoadDatas();
  EXPECT_EQ(stored[1].last_difficult_chosen, 1);
  EXPECT_EQ(stored[0].last_difficult_chosen, 0);
  EXPECT_EQ(stored[2].last_difficult_chosen, 0);
}

TEST_F(LevelSelect, MiniLevelLabelsAreRomanNumeralsOneToTen) {
  struct Case {
    int level;
    const char* label;
  };
  for (Case c : {Case{0, ""}, Case{1, "I"}, Case{4, "IV"}, Case{9, "IX"}, Case{10, "X"}, Case{11, ""}})
    EXPECT_EQ(SelectedLevelManager::GetMiniLevelLable(c.level), c.label) << c.level;
}

TEST_F(LevelSelect, GatesOfThePreBattlePanel) {
  Unlock(9);
  Open();
  // Level 8 asks for 8 stars by default.
  levels->SelectLevelClickevent(7);
  prefs.SetInt("star", 7);
  EXPECT_TRUE(levels->CheckLevelRequireStar());
  EXPECT_TRUE(starDialog->activeSelf());
  EXPECT_EQ(levels->txt_currentstar->text, "7");
  EXPECT_EQ(levels->txt_levelrequirestar->text, "8");
  prefs.SetInt("star", 8);
  EXPECT_FALSE(levels->CheckLevelRequireStar());
  // The battle button: level 8 short of stars stays on the map; level 1 is never gated.
  prefs.SetInt("star", 0);
  starDialog->SetActive(false);
  buttons->BattleCampaignClick();
  EXPECT_FALSE(selectShip->activeSelf());
  EXPECT_TRUE(starDialog->activeSelf());
  levels->SelectLevelClickevent(0);
  buttons->BattleCampaignClick();
  EXPECT_TRUE(selectShip->activeSelf());

  // A mini level opens once the one before has star 1 on normal or hard; crazy does not count.
  struct Case {
    int mini, difficulty;
    bool passes;
  };
  for (Case c : {Case{1, -1, true}, Case{2, 2, false}, Case{2, 0, true}, Case{3, 1, true}}) {
    if (c.difficulty >= 0) levels->dataMiniLevel[c.mini - 2].difficults[c.difficulty].star1.complete = true;
    levels->OnMiniLevelClick(c.mini);
    EXPECT_EQ(levels->IsPassPreviousMiniLevel(), c.passes) << c.mini << " " << c.difficulty;
  }
}

// "nextlevel" into a level short of stars: the home screen opens on the required-star dialog, with its numbers.
TEST_F(LevelSelect, NextLevelShortOfStarsShowsTheStarsInItsDialog) {
  SelectedLevelManager::firstPlay = false;
  Unlock(8);
  prefs.SetInt("star", 7);
  StaticVariable::Selected_Level = 8;
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  StaticVariable::playNextLevel = true;
  Open();
  EXPECT_FALSE(selectShip->activeSelf());
  ASSERT_TRUE(starDialog->activeSelf());
  EXPECT_EQ(starDialog->transform().child(2).object().Get<Text>()->text, "7");
  EXPECT_EQ(starDialog->transform().child(4).object().Get<Text>()->text, "8");
  EXPECT_FALSE(StaticVariable::playNextLevel);
}

TEST_F(LevelSelect, ComingSoonPlanetOpensOnlyItsDialog) {
  Open();
  StaticVariable::Selected_Level = SelectedLevelManager::kComingSoonLevel;
  buttons->BattleCampaignClick();
  EXPECT_TRUE(comingSoon->activeSelf());
  EXPECT_FALSE(selectShip->activeSelf());
}

TEST_F(LevelSelect, BuyingABoosterWithEnoughAndTooLittleGold) {
  Open();
  levels->CheckTotalItem();
  EXPECT_EQ(slot(0).child(1).child(0).object().Get<Text>()->text, "0");
  prefs.SetInt("gold", 6999);
  levels->ClickItem(0);
  ASSERT_TRUE(buyDialog->activeSelf());
  EXPECT_EQ(buyDialog->transform().Find("title")->object().Get<Text>()->text, "DOUBLE HEALTH");
  EXPECT_EQ(buyDialog->transform().Find("Button (1)/Text")->object().Get<Text>()->text, "7000");
  levels->DialogBuyItemClickEvent("ok");
  EXPECT_FALSE(buyDialog->activeSelf());
  EXPECT_TRUE(goldDialog->activeSelf()) << "short of gold: the go-to-shop offer";
  EXPECT_EQ(prefs.GetInt("gold"), 6999);
  EXPECT_EQ(prefs.GetInt("double_health"), 0);

  prefs.SetInt("gold", 7500);
  levels->ClickItem(0);
  levels->DialogBuyItemClickEvent("cancel");
  EXPECT_EQ(prefs.GetInt("gold"), 7500);
  EXPECT_FALSE(slotSelected(0));
  levels->ClickItem(0);
  levels->DialogBuyItemClickEvent("ok");
  levels->DialogBuyItemClickEvent("ok");  // a second answer to a closed dialog buys nothing more
  EXPECT_EQ(prefs.GetInt("gold"), 500);
  EXPECT_EQ(prefs.GetInt("double_health"), 3);
  EXPECT_TRUE(slotSelected(0));
  EXPECT_EQ(slot(0).localScale().x, 1.1f);
  EXPECT_FALSE(slot(0).child(1).object().activeSelf());
  levels->ClickItem(0);
  EXPECT_FALSE(slotSelected(0));
  EXPECT_EQ(slot(0).localScale().x, 1.f);
}

TEST_F(LevelSelect, APurchaseCallbackRunsOnceForItsOwnDialog) {
  Open();
  int calls = 0;
  levels->SetDialogBuyItem(1, [&] { ++calls; });
  levels->DialogBuyItemClickEvent("cancel");
  EXPECT_EQ(calls, 1);
  prefs.SetInt("gold", 5000);
  levels->item_lastclick = 1;
  levels->DialogBuyItemClickEvent("ok");
  EXPECT_EQ(calls, 1) << "the answered dialog's callback is gone";
  EXPECT_EQ(prefs.GetInt("magnet"), 3);
  levels->DialogBuyItemClickEvent("maybe");
  EXPECT_EQ(prefs.GetInt("magnet"), 3);
}

TEST_F(LevelSelect, PageButtonsReachTheirOwnHandlersByName) {
  Open();
  Object& button = Make("Button", root);
  button.Add<LevelSelectButtons>();
  auto send = [&](const char* action, const std::string& argument) {
    Component* target = nullptr;
    const ActionInfo* info = ActionRegistry::Find(button, action, &target);
    ASSERT_NE(info, nullptr) << action;
    info->call(*target, argument);
  };
  levels->CheckTotalItem();
  send("ClickItem", "2");
  EXPECT_TRUE(buyDialog->activeSelf());
  EXPECT_EQ(levels->item_lastclick, 2);
  send("DialogBuyItemClickEvent", "cancel");
  EXPECT_FALSE(buyDialog->activeSelf());
  comingSoon->SetActive(true);
  send("CloseDialogs", "");
  EXPECT_FALSE(comingSoon->activeSelf());
  send("BattleCampaignClick", "");
  EXPECT_TRUE(selectShip->activeSelf());
  send("BackToMap", "");
  EXPECT_FALSE(selectShip->activeSelf());
  send("ChooseDifficultly", "hard");
  EXPECT_EQ(StaticVariable::Choose_difficultly, 1);
}

TEST_F(LevelSelect, StartingACampaignBattleSpendsTheChosenBoostersAndLoadsTheLevel) {
  Analytics::Shared().UseDataFolder(dir.string());
  std::string target;
  FoundationLinks::setLoadingTarget = [&](const std::string& scene) { target = scene; };
  prefs.SetInt("double_health", 2);
  prefs.SetInt("bomb", 1);
  Open();
  levels->CheckTotalItem();
  levels->ClickItem(0);
  levels->ClickItem(4);
  Start();
  EXPECT_EQ(target, "level1");
  EXPECT_EQ(StaticVariable::playmode(), PlayMode::CAMPAIGN_NORMAL);
  EXPECT_EQ(prefs.GetInt("double_health"), 1);
  EXPECT_EQ(prefs.GetInt("bomb"), 1);
  EXPECT_TRUE(StaticVariable::bUsedDoubleHealth);
  EXPECT_TRUE(StaticVariable::bUsedBomd);
  EXPECT_FALSE(StaticVariable::bUsedMagnet);
  std::ifstream log(dir / Analytics::kFileName);
  std::stringstream lines;
  lines << log.rdbuf();
  std::string text = lines.str();
  EXPECT_NE(text.find("\"action_use_item\""), std::string::npos);
  EXPECT_NE(text.find("\"double_health\""), std::string::npos);
  EXPECT_EQ(text.find("\"bomb\""), std::string::npos);

  // Endless panel shown: the endless scene, whatever the map's selection. A duel keeps its level in 1 to 52.
  levels->OnMiniLevelClick(1);
  clicks->PlayModeClickEvent("endless");
  Start();
  EXPECT_EQ(target, "levelEndless");
  clicks->PlayModeClickEvent("campaign");
  Start();
  EXPECT_EQ(target, "MiniLevel");
  for (int pvp : {0, 60, 7}) {
    StaticVariable::LVL_PVP = pvp;
    Switch([&] { levels->LoadPvP(); });
    EXPECT_EQ(target, pvp == 7 ? "level7" : "level52");
  }
}

}  // namespace
}  // namespace sw
