/*
 * Drives the daily quests and the achievement ladders from catalogue templates through to stored
 * progress and paid rewards. A test writes its templates and today's row ids first, because a page
 * reads them when it wakes, merges the template into the stored document and fills its rows.
 * Progress then arrives through the page or through the links a battle binds, and claims pay into
 * the preferences. Checks read both the widgets and the stored XML, so they show that a change was
 * drawn and also saved. Close separates one page or battle from the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/flow/end_game_links.hpp"
#include "battle/level/level_links.hpp"
#include "daily_fixture.hpp"
#include "foundation/services/services_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/daily_gift/daily_bonus.hpp"
#include "home/quests/achievement_in_game.hpp"
#include "home/quests/achievement_manager.hpp"
#include "home/quests/conquest_keys.hpp"
#include "home/quests/daily_quest_in_game.hpp"
#include "home/quests/daily_quest_manager.hpp"

namespace sw::test {
namespace {

// The quest page's row count, which is also the number of ids that Today has to supply.
constexpr int kRows = 5;

// A quest catalogue of `count` quests: quest i needs `require` (quest 0: `require0`) and pays 300.
std::string QuestTemplate(int count, int require = 2, int require0 = 2) {
  std::string t = "<DailyQuestCollection><Conquests>";
  // The ids in the XML start at 1, while the rows and the tests refer to quests by position from
  // 0: Conquests[13] has id 14.
  for (int i = 0; i < count; ++i)
    t += "<Conquest id=\"" + std::to_string(i + 1) + "\" detail=\"Quest " + std::to_string(i) +
         "\" t_key=\"\"><complete>false</complete><require>" + std::to_string(i == 0 ? require0 : require) +
         "</require><progress>0</progress><reward>300</reward><reward_plus>0</reward_plus></Conquest>";
  return t + "</Conquests></DailyQuestCollection>";
}

// An achievement catalogue: every achievement climbs 100 then 500 (10 and 20 gems); the last step grows by `delta`.
std::string AchievementTemplate(int delta, int levels = 2) {
  // The third requirement is used only when three levels are asked for. levels must not exceed 3,
  // the length of this array.
  const int require[] = {100, 500, 1000};
  std::string t = "<AchievementCollection><Conquests>";
  // Eight achievements, one for each row that AchievementPage builds.
  for (int i = 0; i < 8; ++i) {
    t += "<Conquest id=\"" + std::to_string(i) + "\" detail=\"A\" t_key=\"\"><progress>0</progress><Levels>";
    // Level j pays 10 * (j + 1) gems. Only the last level carries delta, the others get 0.
    for (int j = 0; j < levels; ++j)
      t += "<Level id=\"" + std::to_string(j) + "\"><complete>false</complete><require>" + std::to_string(require[j]) +
           "</require><reward>" + std::to_string(10 * (j + 1)) + "</reward><deltaRequire>" +
           std::to_string(j == levels - 1 ? delta : 0) + "</deltaRequire></Level>";
    t += "</Levels></Conquest>";
  }
  return t + "</Conquests></AchievementCollection>";
}

class Quests : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    // One quest for each key, which makes 23, so a key's position is also a valid index into the
    // catalogue.
    Resource("Quests/Daily", QuestTemplate(DailyQuestKey::kKeys.size()));
    Resource("Quests/Achievements", AchievementTemplate(0));
    // The play mode is static and decides whether a battle counts, so each test starts from a
    // campaign.
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  }

  // A progress bar whose child 3 is its text.
  static void Bar(Object& row) {
    Object& bar = Make("Bar", row);
    bar.Add<Slider>();
    // Three plain children push the text to index 3, where the page and TextAt look for it.
    for (int i = 0; i < 3; ++i) Make("Part", bar);
    With<Text>("Text", bar);
  }
  // One row of the quest page: 1 title, 2 bar (3 text), 3 claim, 4 reward, 5 complete (0 text), 6 share (0 text).
  void QuestRow(Object& list, int r) {
    Object& row = Make("Row" + std::to_string(r), list);
    // The page reorders its rows, so they are remembered here by where they started.
    questRows.push_back(&row.transform());
    Make("Icon", row);
    With<Text>("Title", row);
    Bar(row);
    With<Button>("Claim", row);
    With<Text>("Reward", row);
    // The complete mark and the share button start hidden, and each keeps its text one level
    // further down.
    With<Text>("Text", Make("Complete", row, false));
    With<Text>("Text", Make("Share", row, false).Add<Button>().object());
  }
  // One row of the achievements page: 1 bar (3 text), 2 title, 3 reward, 4 caption, 5 claim.
  static void AchievementRow(Object& list, int r) {
    Object& row = Make("Row" + std::to_string(r), list);
    Make("Icon", row);
    Bar(row);
    With<Text>("Title", row);
    With<Text>("Reward", row);
    With<Text>("Caption", row);
    // Hidden at the start, so a visible claim button shows that the page found a level to claim.
    With<Button>("Claim", row, false);
  }

  DailyQuestManager& QuestPage() {
    Object& home = Root("Home");
    questList = &Make("Rows", home);
    // The pointers of an earlier page went with its objects when it was closed.
    questRows.clear();
    for (int r = 0; r < kRows; ++r) QuestRow(*questList, r);
    Object& logic = Make("Quests", home, false);
    auto& m = logic.Add<DailyQuestManager>();
    m.m_textAsset = "Quests/Daily";
    m.containPanels = questList->transform();
    // Activation comes last: the component wakes with its template name and its rows already set.
    logic.SetActive(true);
    return m;
  }
  AchievementManager& AchievementPage() {
    Object& home = Root("Home");
    achievementList = &Make("Rows", home);
    for (int r = 0; r < 8; ++r) AchievementRow(*achievementList, r);
    Object& logic = Make("Achievements", home, false);
    auto& m = logic.Add<AchievementManager>();
    m.textAsset = "Quests/Achievements";
    m.containPanels = achievementList->transform();
    logic.SetActive(true);
    return m;
  }
  // The quest page's row that started at index r, wherever it has moved.
  Transform& StartRow(int r) const { return *questRows[r]; }
  // Looks a row up by the name the page gives it for its place in the list. Returns null when no
  // row has that name.
  Transform* QuestRowNamed(int r) const {
    for (Transform* t : questList->transform().children())
      if (t->object().name() == "Panel (" + std::to_string(r) + ")") return t;
    return nullptr;
  }
  // Without sub it reads the child's own text, with sub the text one level down: (row, 2, 3) is
  // the caption of a quest's bar.
  static Text& TextAt(Transform& row, int child, int sub = -1) {
    Transform& t = sub < 0 ? row.child(child) : row.child(child).child(sub);
    return *t.object().Get<Text>();
  }
  static Object& At(Transform& row, int child) { return row.child(child).object(); }
  template <class Doc>
  static std::string Stored() {
    return KZVPrefs::GetString(Doc::kPrefKey);
  }

  // Today's rows show catalogue quests `ids`, with no day change pending.
  void Today(std::initializer_list<int> ids) {
    int r = 0;
    for (int id : ids) KZVPrefs::SetInt("arrayIdsDailyQuest" + std::to_string(r++), id);
    // Recording today's date stops the page from treating the visit as a new day and replacing the
    // ids just stored.
    KZVPrefs::SetString(DailyQuestManager::LASTDATETIME, DailyBonus::DateText(clock.NowLocal()));
  }
  // Parses the stored text rather than asking the page, so a change that was not saved does not
  // show here.
  DailyQuestCollection Document() const {
    DailyQuestCollection d;
    ReadXml(Stored<DailyQuestCollection>(), d);
    return d;
  }

  Object* questList = nullptr;
  std::vector<Transform*> questRows;
  Object* achievementList = nullptr;
};

TEST_F(Quests, TheFirstRunStoresTheTemplateAndDrawsDistinctQuestsForEachRow) {
  DailyQuestManager& page = QuestPage();
  EXPECT_FALSE(Stored<DailyQuestCollection>().empty());
  // A set drops duplicates, so a size of five proves that no quest was drawn twice.
  std::set<int> ids(page.rowIds().begin(), page.rowIds().end());
  EXPECT_EQ(ids.size(), static_cast<size_t>(kRows));
  for (int id : ids) EXPECT_TRUE(id >= 0 && id < 23) << id;
  // The drawn ids are stored row by row, so later visits on the same day can show the same quests.
  for (int r = 0; r < kRows; ++r)
    EXPECT_EQ(KZVPrefs::GetInt("arrayIdsDailyQuest" + std::to_string(r)), page.rowIds()[r]);
  EXPECT_FALSE(DailyBonus::IsNewDay(DailyQuestManager::LASTDATETIME));
}

TEST_F(Quests, AClaimPaysHalfAgainOnceAndTheDaysBarGivesBoxesOnClaimsTwoFourAndFive) {
  // Quest 0 needs 3 here and the others 2, so the first report of 2 leaves it one short.
  Resource("Quests/Daily", QuestTemplate(23, 2, 3));
  Today({0, 1, 2, 3, 4});
  DailyQuestManager& page = QuestPage();
  page.SetConquest(DailyQuestKey::Destroy1000Enemies, 2);
  EXPECT_EQ(TextAt(StartRow(0), 2, 3).text, "2/3");
  EXPECT_FALSE(StartRow(0).child(3).object().Get<Button>()->interactable);
  // Claiming an unfinished quest pays nothing.
  page.Claim(0);
  EXPECT_EQ(Gold(), 0);
  page.SetConquest(DailyQuestKey::Destroy1000Enemies, 1);
  EXPECT_TRUE(StartRow(0).child(3).object().Get<Button>()->interactable);
  EXPECT_EQ(StartRow(0).siblingIndex(), 0);
  // The catalogue's 300 plus half of it gives the 450 shown and paid.
  EXPECT_EQ(TextAt(StartRow(0), 4).text, "x450");
  page.Claim(0);
  // The repeated claim must not pay, and the gold below stays at one reward.
  page.Claim(0);
  EXPECT_EQ(Gold(), 450);
  // Completed: the mark instead of the claim, reward and bar, at the bottom of the list.
  EXPECT_TRUE(At(StartRow(0), 5).activeSelf());
  EXPECT_FALSE(At(StartRow(0), 3).activeSelf());
  EXPECT_FALSE(At(StartRow(0), 2).activeSelf());
  EXPECT_EQ(QuestRowNamed(kRows), &StartRow(0));
  EXPECT_TRUE(Document().Conquests[0].complete);

  const char* keys[] = {"Destroy3000Enemies", "Destroy1Bosses", "Destroy2Bosses", "Win5Game"};
  // Two is the whole requirement of these four quests, so one report each makes them claimable.
  for (const char* key : keys) page.SetConquest(key, 2);
  // The box counts are running totals: the second claim of the day gives one common box, the
  // fourth two more and the fifth an epic one.
  struct Step {
    int row, general, common, epic;
  } steps[] = {{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 4, 3, 0}, {4, 5, 3, 1}};
  for (const Step& s : steps) {
    // Claim takes the index a row started with. Completed rows move down the list, yet these
    // indices still reach the right quests.
    page.Claim(s.row);
    EXPECT_EQ(KZVPrefs::GetInt(DailyQuestManager::kGeneralKey), s.general) << s.row;
    EXPECT_EQ(KZVPrefs::GetInt("commonbox"), s.common) << s.row;
    EXPECT_EQ(KZVPrefs::GetInt("epicbox"), s.epic) << s.row;
  }
  EXPECT_EQ(Gold(), 5 * 450);
}

TEST_F(Quests, ReportsReachTodaysRowsAtHomeAndEveryQuestInBattleUntilTheDayChanges) {
  Today({0, 1, 2, 3, 4});
  DailyQuestManager& page = QuestPage();
  page.SetConquest(DailyQuestKey::WatchVideo, 1);  // not one of today's rows
  // A name outside the catalogue is ignored.
  page.SetConquest("NoSuchQuest", 1);
  EXPECT_EQ(Document().Conquests[13].progress, 0);
  // The page has to go before the battle starts, so the reports below are counted by the battle's
  // components alone.
  Close();

  // The battle counts through its links, for any quest; an onboarding battle counts nothing.
  Object& battle = Root("Battle", false);
  battle.Add<DailyQuestInGame>().m_textAsset = "Quests/Daily";
  battle.Add<AchievementInGame>().m_textAsset = "Quests/Achievements";
  battle.SetActive(true);
  EndGameLinks::dailyQuest("WatchVideo", 1);
  LevelLinks::dailyQuest("Win5Game", 2);
  LevelLinks::achievement("TotalPlayedTimes", 1);
  EndGameLinks::achievementStage("CompleteToTheStage", 15);
  // A stage report keeps the highest stage and is not added up: 15 followed by 12 leaves 15.
  EndGameLinks::achievementStage("CompleteToTheStage", 12);
  EXPECT_EQ(Document().Conquests[13].progress, 1);
  EXPECT_EQ(Document().Conquests[4].progress, 2);
  AchievementCollection a;
  ReadXml(Stored<AchievementCollection>(), a);
  EXPECT_EQ(a.Conquests[6].progress, 1);
  EXPECT_EQ(a.Conquests[5].progress, 15);
  Close();
  // Set before the counter wakes, since it then decides not to load a document at all.
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  Object& onboarding = Root("Battle", false);
  auto& counter = onboarding.Add<DailyQuestInGame>();
  counter.m_textAsset = "Quests/Daily";
  onboarding.SetActive(true);
  EXPECT_FALSE(counter.document());
  EndGameLinks::dailyQuest("WatchVideo", 5);
  // The report of 5 changed nothing: the count is still the 1 from the campaign battle.
  EXPECT_EQ(Document().Conquests[13].progress, 1);
  Close();
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);

  // The home page shows today's row with the battle's count; the next day clears every quest.
  QuestPage();
  // Row 4 shows quest 4, Win5Game, which the battle raised to 2 of 2.
  EXPECT_EQ(TextAt(StartRow(4), 2, 3).text, "2/2");
  Close();
  // A full day later the stored date is no longer today's, so opening the page clears the progress
  // of the whole catalogue, not just of the rows shown.
  clock.Advance(24 * 3600);
  QuestPage();
  for (const DailyConquest& q : Document().Conquests) EXPECT_EQ(q.progress, 0);
}

TEST_F(Quests, TheTemplateDecidesRequirementsAndAddsNewQuestsWhileProgressIsKept) {
  // Starts with two quests fewer than there are keys, so the later template has something to add.
  Resource("Quests/Daily", QuestTemplate(21));
  Today({0, 1, 2, 3, 4});
  QuestPage().SetConquest(DailyQuestKey::Destroy1000Enemies, 2);
  Close();
  // The new catalogue raises quest 0 from 2 to 5, while the stored progress of 2 was enough under
  // the old one.
  Resource("Quests/Daily", QuestTemplate(23, 2, 5));
  QuestPage();
  DailyQuestCollection d = Document();
  EXPECT_EQ(d.Conquests.size(), 23u);
  EXPECT_EQ(d.Conquests[0].progress, 2);
  EXPECT_EQ(d.Conquests[0].require, 2);  // the stored copy keeps the old requirement
  // The row takes its requirement from the template, so it shows 2/5 and cannot be claimed even
  // though the stored copy still says 2.
  EXPECT_EQ(TextAt(StartRow(0), 2, 3).text, "2/5");
  EXPECT_FALSE(StartRow(0).child(3).object().Get<Button>()->interactable);
  EXPECT_EQ(StartRow(0).child(2).object().Get<Slider>()->maxValue, 5);
}

TEST_F(Quests, ADamagedDocumentIsKeptAsideAndTheTemplateTakesItsPlace) {
  // The first text breaks off before its tags are closed. The second is well formed but has
  // another document's root, so parsing alone is not enough to accept it.
  for (const char* bad : {"<DailyQuestCollection><Conquests>", "<AchievementCollection/>"}) {
    KZVPrefs::SetString(DailyQuestCollection::kPrefKey, bad);
    Today({0, 1, 2, 3, 4});
    QuestPage();
    // The rejected text is kept unchanged under the same key with .damaged added.
    EXPECT_EQ(KZVPrefs::GetString(std::string(DailyQuestCollection::kPrefKey) + ".damaged"), bad);
    EXPECT_EQ(Document().Conquests.size(), 23u);
    Close();
  }
  KZVPrefs::SetString(AchievementCollection::kPrefKey, "not xml <");
  AchievementPage();
  EXPECT_EQ(KZVPrefs::GetString(std::string(AchievementCollection::kPrefKey) + ".damaged"), "not xml <");
}

TEST_F(Quests, AQuestOpenAgainAfterTheDayChangeShowsItsBarAgain) {
  Today({0, 1, 2, 3, 4});
  DailyQuestManager& page = QuestPage();
  page.SetConquest(DailyQuestKey::Destroy1000Enemies, 2);
  page.Claim(0);
  EXPECT_FALSE(At(StartRow(0), 2).activeSelf());
  clock.Advance(24 * 3600);
  // The same component and rows are used again, so the bar hidden by yesterday's claim must be
  // shown again explicitly.
  page.object().SetActive(false);
  page.object().SetActive(true);  // the next home visit: whatever quest row 0 now shows is open
  EXPECT_TRUE(At(StartRow(0), 2).activeSelf());
  EXPECT_FALSE(At(StartRow(0), 5).activeSelf());
  // The day's count of claims starts over with the new quests.
  EXPECT_EQ(KZVPrefs::GetInt(DailyQuestManager::kGeneralKey), 0);
}

TEST_F(Quests, AnAchievementClimbsItsLadderAndItsLastLevelGrowsOrEnds) {
  struct Case {
    int delta;
    bool ends;
  } cases[] = {{0, true}, {50, false}};
  for (const Case& c : cases) {
    // Removes the ladder and the gems of the previous case, so both cases start from the template.
    prefs.DeleteKey(AchievementCollection::kPrefKey);
    prefs.DeleteKey("gem");
    Resource("Quests/Achievements", AchievementTemplate(c.delta));
    AchievementManager& page = AchievementPage();
    Transform& row = achievementList->transform().child(0);
    page.SetConquest(AchievementKey::DestroyEnemies, 120);
    EXPECT_EQ(TextAt(row, 1, 3).text, "120/100");
    // The text shows the real count, 120/100, while the slider stops at its maximum of 100.
    EXPECT_EQ(row.child(1).object().Get<Slider>()->value, 100);
    EXPECT_TRUE(At(row, 5).activeSelf());
    page.Claim(0);
    // After the first claim the current level needs 500, so the second claim finds only 120 and
    // pays nothing.
    page.Claim(0);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TextAt(row, 1, 3).text, "120/500");
    EXPECT_FALSE(At(row, 5).activeSelf());
    // 120 + 400 = 520 passes the last level's 500, and its 20 gems bring the total to 30.
    page.SetConquest(AchievementKey::DestroyEnemies, 400);
    page.Claim(0);
    EXPECT_EQ(Gems(), 30);
    // With a delta of 0 the ladder ends and its bar is hidden. With 50 the last level stays open
    // and its requirement grows to 550, so 520 is short again and the claim button is hidden in
    // both cases.
    EXPECT_EQ(At(row, 1).activeSelf(), !c.ends) << c.delta;
    EXPECT_EQ(At(row, 5).activeSelf(), false);
    AchievementCollection a;
    ReadXml(Stored<AchievementCollection>(), a);
    EXPECT_EQ(a.Conquests[0].LevelConquests[1].require, c.ends ? 500 : 550);
    EXPECT_EQ(a.Conquests[0].LevelConquests[1].complete, c.ends);
    if (!c.ends) {
      EXPECT_EQ(TextAt(row, 1, 3).text, "520/550");
    }
    Close();
  }
}

TEST_F(Quests, ATemplateThatAddsALevelKeepsTheClaimedStateAndTakesNewRewards) {
  AchievementManager& first = AchievementPage();
  first.SetConquest(AchievementKey::DestroyBosses, 150);
  // Completes the first level of achievement 1, the state that the richer template must not undo.
  first.Claim(1);
  Close();
  std::string richer = AchievementTemplate(0, 3);
  // Finds the first match only, so just the first level of achievement 0 changes from 10 to 15
  // gems. The 19 below is the length of this tag with its value.
  size_t at = richer.find("<reward>10</reward>");
  richer.replace(at, 19, "<reward>15</reward>");
  Resource("Quests/Achievements", richer);
  AchievementPage();
  AchievementCollection a;
  ReadXml(Stored<AchievementCollection>(), a);
  // Stops the test here when the level was not added, because the lines below index the third
  // level.
  ASSERT_EQ(a.Conquests[1].LevelConquests.size(), 3u);
  EXPECT_TRUE(a.Conquests[1].LevelConquests[0].complete);
  EXPECT_EQ(a.Conquests[1].LevelConquests[2].require, 1000);
  // A reward comes from the new template even for a document that was already stored, while the
  // claimed levels and the progress come from the stored one.
  EXPECT_EQ(a.Conquests[0].LevelConquests[0].reward, 15);
  EXPECT_EQ(a.Conquests[1].progress, 150);
}

}  // namespace
}  // namespace sw::test
