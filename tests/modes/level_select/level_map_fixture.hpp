// A small level-select map built in code beside the home screen's navigation: the map container with its line
// holder, mini-level holder, planets and highlight, the mission rows, six booster slots with their purchase
// dialog and the gate dialogs. The level table and texts are the game's own (as built); mini-level records are
// the test's.
#pragma once

#include <string>

#include "../../home/navigation/home_fixture.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "modes/level_select/selected_level_manager.hpp"
#include "modes/map_decor/line_map.hpp"
#include "modes/mini_levels/mini_level_model.hpp"

namespace sw::test {

// A test may change the level table and the mini-level records between SetUp and Open; Open then
// saves the records, builds the tree and wakes the manager. The accessors at the end find objects
// by child index, so the order in which Open and Node create children is part of the contract.
class LevelMapFixture : public HomeFixture {
 protected:
  // The map shows only this many levels, whatever the size of the level table.
  static constexpr int kPlanets = 8;
  // Three mini levels hanging on levels 1, 2 and 3.
  static constexpr int kMiniLevels = 3;

  void SetUp() override {
    HomeFixture::SetUp();
    // The pointer refers to the manager's own table, not a copy, so what a test writes through it
    // is what the game code reads.
    table = &DataXMl::XMLManager::GetInstance().LoadDataLevelMap(DataXMl::XMLManager::GetLevelData(),
                                                                 DataXMl::XMLManager::kLevelPrefKey);
    // Every level in the table is reset, including those without a planet, so each test starts
    // with only the first one unlocked.
    for (int k = 0; k < static_cast<int>(table->levels.size()); ++k) table->levels[k].unlock = k == 0 ? 1 : 0;
    std::vector<MiniLevelModel::Level> records(kMiniLevels);
    for (int j = 0; j < kMiniLevels; ++j) {
      records[j].id = j + 1;
      records[j].require_unlock_level = j + 1;
      // Three difficulties match the Normal, Hard and Crazy boxes of each node. Only the first is
      // given a reward and a mission text.
      records[j].difficults.resize(3);
      // The rewards are 100, 200 and 300, so a displayed amount tells which record it came from.
      records[j].difficults[0].star1.reward = 100 * (j + 1);
      records[j].difficults[0].star1.detail_localized_key = "mini_level_mission_1";
    }
    minis = records;
  }

  // Builds the map and the level-select object, and wakes it; Start runs on the next frame.
  void Open() {
    // Saved before the manager exists, so it finds the test's records when it starts. Changes to
    // minis after Open are not saved by this fixture.
    MiniLevelModel::SaveData(minis);
    // The holder stays inactive until its manager has all its references, and is switched on at
    // the end of Open.
    Object& holder = Make("LevelSelect", root, false);
    Object& campaign = *mains[0];
    Object& content = Make("ContentMap", campaign);
    contentMap = &content.Add<RectTransform>();
    // With anchors and pivot at the lower left corner, positions on the map count upwards from its
    // bottom edge.
    contentMap->anchorMin = contentMap->anchorMax = contentMap->pivot = {0, 0};
    contentMap->sizeDelta = {1080, 3000};
    if (ScrollRect* scroll = campaign.Get<ScrollRect>()) scroll->content = Ref<RectTransform>(contentMap);
    Object& all = Make("ContentAllLevel", content);
    all.Add<RectTransform>().Stretch();
    // LineMaps must be the first child of the container and ContentMiniLevel the second, because
    // planet() skips exactly two children to reach the first planet.
    Object& lines = Make("LineMaps", all);
    lines.Add<RectTransform>().Stretch();
    // The template line is hidden and sits beside Lines, not inside it, so madeLine() counts only
    // the lines that were made.
    Object& line = Make("Line", lines, false);
    line.Add<RectTransform>();
    auto& lineImage = line.Add<ui::Image>();
    lineImage.sprite = SpriteName("home/levels/path_dots_grey");
    Object& lineParent = Make("Lines", lines);
    lineParent.Add<RectTransform>().Stretch();
    lineMap = &lines.Add<LineMap>();
    lineMap->_line = Ref<Object>(&line);
    lineMap->parrent = Ref<Transform>(&lineParent.transform());
    lineMap->litSprite = SpriteName("home/levels/path_dots");
    Object& miniHolder = Make("ContentMiniLevel", all);
    miniHolder.Add<RectTransform>().Stretch();
    // Mini levels stand at x 300 and planets at x 540 with the same heights, so each mini level
    // lies level with the planet that unlocks it: Mini2 and Level2 are both at y 500.
    for (int j = 0; j < kMiniLevels; ++j) Node("Mini" + std::to_string(j + 1), miniHolder, {300.f, 200.f + 300 * j});
    for (int k = 0; k < kPlanets; ++k) Node("Level" + std::to_string(k + 1), all, {540.f, 200.f + 300 * k});
    // Added after the planets, so that it does not shift their indices.
    Object& highlight = Make("SelectedEffect", all);
    auto& highlightRect = highlight.Add<RectTransform>();
    highlightRect.anchorMin = highlightRect.anchorMax = {0, 0};
    Make("light", highlight).Add<ui::Image>();
    Object& missions = Make("MissionBar", campaign);
    for (int i = 0; i < 3; ++i) {
      Object& row = Make("Row" + std::to_string(i), missions);
      Make("require", row).Add<Text>();
      Make("reward", row).Add<Text>();
      Make("circle", row, false);
    }
    Object& items = Make("ContentAllItem", *selectShip);
    // A slot's children are Icon, Badge and Selected in that order; slotSelected() reads the third
    // by index.
    for (int i = 0; i < SelectedLevelManager::kBoosterSlots; ++i) {
      Object& slot = Make("Slot" + std::to_string(i), items);
      Make("Icon", slot);
      Make("Count", Make("Badge", slot)).Add<Text>();
      Make("Selected", slot, false);
    }
    buyDialog = &Make("DialogBuyItem", *selectShip, false);
    Make("item_image", *buyDialog).Add<ui::Image>();
    Make("title", *buyDialog).Add<Text>();
    Make("Text", Make("Button (1)", *buyDialog)).Add<Text>();
    starDialog = &Make("DialogRequireStarUnlock", campaign, false);
    // The texts sit on the third and fifth children only, so the position of each child in this
    // dialog matters.
    for (int i = 0; i < 5; ++i) {
      Object& child = Make("Child" + std::to_string(i), *starDialog);
      if (i == 2 || i == 4) child.Add<Text>();
    }
    comingSoon = &Make("DialogComingSoon", campaign, false);

    // Adding the manager to an inactive holder leaves time to assign the fields below before it
    // wakes.
    levels = &holder.Add<SelectedLevelManager>();
    levels->SelectedEffect = Ref<Object>(&highlight);
    levels->ContentAllLevel = Ref<Transform>(&all.transform());
    levels->ContentAllItem = Ref<Transform>(&items.transform());
    levels->DialogBuyItem = Ref<Object>(buyDialog);
    levels->MissionBar = Ref<Transform>(&missions.transform());
    levels->ContentMap = Ref<RectTransform>(contentMap);
    levels->DialogRequireStarUnlock = Ref<Object>(starDialog);
    levels->DialogComingSoon = Ref<Object>(comingSoon);
    holder.SetActive(true);
    Frames(1);
  }

  // Builds one planet or mini level, anchored to the lower left of its parent. It starts out
  // locked, with the lock shown and the unlock button, difficulty boxes and stars hidden, so any
  // of these seen later was switched on by the code under test.
  Object& Node(const std::string& name, Object& parent, Vec2 at) {
    Object& node = Make(name, parent);
    auto& rect = node.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = at;
    Make("Art", node);
    Make("txtlevel", Make("Label", node)).Add<Text>();
    Object& unlock = Make("unlock", node, false);
    unlock.Add<Button>();
    Make("Open", unlock);
    Make("lock", node);
    Object& stars = Make("Stars", node);
    for (const char* d : {"Normal", "Hard", "Crazy"}) {
      Object& box = Make(d, stars, false);
      Make("starhide", box, false);
      for (int s = 1; s <= 3; ++s) Make("star (" + std::to_string(s) + ")", box, false);
    }
    return node;
  }

  // Takes a zero-based index, so planet(0) is the node named Level1.
  Object& planet(int k) const { return levels->ContentAllLevel->child(k + 2).object(); }
  Object& mini(int j) const { return levels->contentMiniLevel->child(j).object(); }
  // Reads the node's own flag, so it can be true below a hidden parent. The path must exist, as
  // the result of Find is not checked.
  static bool Shown(Object& node, const char* path) { return node.transform().Find(path)->object().activeSelf(); }
  std::string reward(int row) const { return levels->missionBar_txt_totalReward[row]->text; }
  Transform& slot(int i) const { return levels->ContentAllItem->child(i); }
  bool slotSelected(int i) const { return slot(i).child(2).object().activeSelf(); }
  // Each line made so far, in order: planet lines first, then one per mini level.
  Object& madeLine(int i) const { return lineMap->parrent->child(i).object(); }

  // Set by SetUp, while the object pointers below are filled in by Open and are null before it.
  // All of them point to objects owned elsewhere.
  DataXMl::DataLevel::RootData* table = nullptr;
  std::vector<MiniLevelModel::Level> minis;
  SelectedLevelManager* levels = nullptr;
  LineMap* lineMap = nullptr;
  RectTransform* contentMap = nullptr;
  Object *buyDialog = nullptr, *starDialog = nullptr, *comingSoon = nullptr;
};

}  // namespace sw::test
