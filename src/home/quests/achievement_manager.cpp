/*
 * Runs the achievements page from two documents: the catalogue template, which is read only, and
 * the player's copy, which is changed and saved. Waking collects the widgets of each row, merges
 * the catalogue into the player's copy, fills the rows and then sets the badges. Later progress
 * and claims change the copy, save it and refresh the one row they touch. Rows, widgets and
 * achievements are matched by index alone, so the catalogue and the scene's rows must keep the
 * same order.
 */
#include "home/quests/achievement_manager.hpp"

#include <algorithm>

#include "foundation/services/localisation/localize_string.hpp"
#include "home/quests/conquest_keys.hpp"
#include "home/quests/daily_links.hpp"
#include "home/quests/quest_rows.hpp"
#include "home/quests/reward_pay.hpp"
#include "home/quests/scene_paths.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

namespace {

// Row children, by position.
constexpr int kBar = 1, kTitle = 2, kReward = 3, kCaption = 4, kClaim = 5;
// Counted among the bar's own children, unlike the positions above, which count the row's.
constexpr int kBarText = 3;
constexpr const char* kCompleteKey = "home_Complete";
constexpr const char* kCaptionKey = "home_reward";

template <class T>
Ref<T> ChildOf(Transform& row, int index) {
  // A row with too few children gives an empty reference, which is why the widgets are checked for
  // null before use.
  if (index >= row.childCount()) return {};
  return row.child(index).object().Get<T>();
}

}  // namespace

void AchievementManager::Describe(Fields& f) { f("textAsset", textAsset)("containPanels", containPanels, kOptional); }

void AchievementManager::OnWake() {
  if (!instance) instance = *this;
  if (!containPanels) containPanels = ScenePaths::Find(*this, ScenePaths::kAchievementRows);
  if (!containPanels) return;
  // Each list gets one entry per row, empty where a widget is missing, so one index means the same
  // row in all of them. The lists are never reordered, so an index still names its achievement
  // after its panel has been moved to the front.
  for (Transform* row : containPanels->children()) {
    Panels.push_back(*row);
    progresses.push_back(ChildOf<Slider>(*row, kBar));
    Transform* bar = kBar < row->childCount() ? &row->child(kBar) : nullptr;
    txtProgresses.push_back(bar && kBarText < bar->childCount() ? bar->child(kBarText).object().Get<Text>() : nullptr);
    details.push_back(ChildOf<Text>(*row, kTitle));
    rewards.push_back(ChildOf<Text>(*row, kReward));
    titleRewards.push_back(ChildOf<Text>(*row, kCaption));
    btnClaims.push_back(kClaim < row->childCount() ? Ref<Object>(row->child(kClaim).object()) : Ref<Object>());
  }
  // The row number is captured by value, so each button keeps its own starting row.
  for (int i = 0; i < static_cast<int>(btnClaims.size()); ++i)
    if (btnClaims[i]) ScenePaths::OnClick(*this, btnClaims[i]->Get<Button>(), [this, i] { Claim(i); });
  // The order matters: the rows are filled from the merged document, and the badges are read from
  // the claim buttons that filling the rows switches on or off.
  Merge();
  RefreshAll();
  CheckBadges();
}

void AchievementManager::OnDestroy() {
  if (instance == this) instance.reset();
}

void AchievementManager::Merge() {
  container2read = ConquestDocument<AchievementCollection>::LoadResource(textAsset);
  if (!container2read) {
    ReportError(object().Path(), "the achievement template \"" + textAsset + "\" is missing");
    return;
  }
  // Loaded only after the template is known to exist, so wherever the player's document is set,
  // the catalogue is set too. TemplateDelta relies on this and reads the catalogue unchecked.
  container2write = ConquestDocument<AchievementCollection>::Load(textAsset);
  if (!container2write) return;
  auto& mine = container2write->Conquests;
  const auto& catalogue = container2read->Conquests;
  for (size_t i = 0; i < mine.size() && i < catalogue.size(); ++i) {
    auto& levels = mine[i].LevelConquests;
    const auto& fresh = catalogue[i].LevelConquests;
    // A stored ladder longer than the catalogue's is left as it is.
    if (levels.size() > fresh.size()) continue;
    // Stored levels take the catalogue's id, reward and growth step but keep their own completion
    // and requirement. The requirement may have grown when the last level re-opened, and copying
    // the catalogue's would undo that.
    for (size_t j = 0; j < levels.size(); ++j) {
      levels[j].id = fresh[j].id;
      levels[j].reward = fresh[j].reward;
      levels[j].deltaRequire = fresh[j].deltaRequire;
    }
    // Levels the player lacks are copied whole: with 3 stored and 5 in the catalogue, the first 3
    // are updated above and the last 2 are appended here.
    levels.insert(levels.end(), fresh.begin() + static_cast<long>(levels.size()), fresh.end());
    ConquestDocument<AchievementCollection>::Save(*container2write);
  }
  // Achievements added at the end of the catalogue arrive with the template's own progress and
  // levels.
  if (mine.size() < catalogue.size()) {
    mine.insert(mine.end(), catalogue.begin() + static_cast<long>(mine.size()), catalogue.end());
    ConquestDocument<AchievementCollection>::Save(*container2write);
  }
}

// The catalogue's step wins; the stored one serves only rows or levels that the catalogue does not
// have. A step of 0 marks a ladder that ends for good.
int AchievementManager::TemplateDelta(int row, int level) const {
  const auto& catalogue = container2read->Conquests;
  if (row < static_cast<int>(catalogue.size()) && level < static_cast<int>(catalogue[row].LevelConquests.size()))
    return catalogue[row].LevelConquests[level].deltaRequire;
  return container2write->Conquests[row].LevelConquests[level].deltaRequire;
}

void AchievementManager::ShowLevel(int row, int level) {
  const Conquest& c = container2write->Conquests[row];
  const LevelConquest& l = c.LevelConquests[level];
  if (progresses[row]) {
    ShowIfSet(progresses[row], true);
    // A requirement of 0 would give the slider an empty range, so its maximum is at least 1.
    progresses[row]->maxValue = static_cast<float>(std::max(l.require, 1));
    // The bar stops at full while the text shows the true count: 130 of 100 fills the bar and
    // reads "130/100".
    progresses[row]->SetValue(static_cast<float>(std::min(c.progress, l.require)));
  }
  if (txtProgresses[row]) txtProgresses[row]->text = std::to_string(c.progress) + "/" + std::to_string(l.require);
  if (rewards[row]) rewards[row]->text = std::to_string(l.reward);
  bool reached = c.progress >= l.require;
  if (btnClaims[row]) btnClaims[row]->SetActive(reached);
  // Rows with a reward to claim go to the top of the list.
  if (reached) QuestRows::MoveFirst(*Panels[row]);
}

// Writes over the title set by SetTitles, so it has to run after it.
void AchievementManager::ShowCompleted(int row) {
  LocalizeString::SetLocalizeStringByKey(kCompleteKey, details[row].get());
  ShowIfSet(progresses[row], false);
  if (btnClaims[row]) btnClaims[row]->SetActive(false);
}

namespace {

void SetTitles(const Conquest& c, Text* title, Text* caption) {
  if (title) {
    title->text = c.detail;
    LocalizeString::SetLocalizeStringByKey(c.t_key, title);
  }
  LocalizeString::SetLocalizeStringByKey(kCaptionKey, caption);
}

// The index of the lowest level not yet claimed, or -1 when all are complete. A level that is
// reached but unclaimed still counts as open.
int FirstOpen(const Conquest& c) {
  for (size_t j = 0; j < c.LevelConquests.size(); ++j)
    if (!c.LevelConquests[j].complete) return static_cast<int>(j);
  return -1;
}

}  // namespace

void AchievementManager::RefreshAll() {
  if (!container2write) return;
  int rows = std::min(static_cast<int>(Panels.size()), static_cast<int>(container2write->Conquests.size()));
  for (int i = 0; i < rows; ++i) {
    const Conquest& c = container2write->Conquests[i];
    SetTitles(c, details[i].get(), titleRewards[i].get());
    if (c.LevelConquests.empty()) continue;
    int open = FirstOpen(c);
    if (open >= 0)
      ShowLevel(i, open);
    else if (TemplateDelta(i, static_cast<int>(c.LevelConquests.size()) - 1) == 0)
      ShowCompleted(i);
  }
}

void AchievementManager::RefreshRow(int i) {
  if (!container2write || i < 0 || i >= static_cast<int>(Panels.size()) ||
      i >= static_cast<int>(container2write->Conquests.size()))
    return;
  Conquest& c = container2write->Conquests[i];
  SetTitles(c, details[i].get(), titleRewards[i].get());
  if (c.LevelConquests.empty()) return;
  int last = static_cast<int>(c.LevelConquests.size()) - 1;
  // A finished ladder with a growth step never ends: a last level of 1000 with a step of 500
  // re-opens at 1500. With a progress of 2600 it can be claimed again at once, and after that
  // claim it asks for 2000.
  if (c.LevelConquests[last].complete) {
    int delta = TemplateDelta(i, last);
    if (delta == 0) return ShowCompleted(i);
    // The last level re-opens, asking for more.
    c.LevelConquests[last].require += delta;
    c.LevelConquests[last].complete = false;
    ConquestDocument<AchievementCollection>::Save(*container2write);
  }
  int open = FirstOpen(c);
  if (open < 0) return;
  ShowLevel(i, open);
  // ShowLevel has just set the button's state, so an active button means a reward is waiting. This
  // only raises the badges; CheckBadges passes on either state.
  if (btnClaims[i] && btnClaims[i]->activeSelf()) {
    DailyLinks::SetBadge(QuestRows::kBadgeAchievements, true);
    DailyLinks::SetBadge(QuestRows::kBadgePage, true);
  }
}

void AchievementManager::SetConquest(std::string_view key, int value) {
  if (!container2write) return;
  int id = AchievementKey::String2Id(key);
  // An unknown key has the number -1, which AddProgress refuses, so no row is refreshed for it.
  if (!ConquestDocument<AchievementCollection>::AddProgress(*container2write, id, value)) return;
  RefreshRow(id);
}

void AchievementManager::Claim(int i) {
  RewardPay::Click();
  if (!container2write || i < 0 || i >= static_cast<int>(container2write->Conquests.size())) return;
  Conquest& c = container2write->Conquests[i];
  // Each claim pays one level, the lowest one reached and unclaimed. With a progress of 300 and
  // levels at 100, 200 and 500, two claims pay and a third finds nothing.
  auto level = std::find_if(c.LevelConquests.begin(), c.LevelConquests.end(),
                            [&](const LevelConquest& l) { return !l.complete && c.progress >= l.require; });
  if (level == c.LevelConquests.end()) return;
  // Marked before the row is refreshed, so the refresh moves on to the next level and the same
  // level is not paid again.
  level->complete = true;
  const Transform* from = i < static_cast<int>(btnClaims.size()) && btnClaims[i] ? &btnClaims[i]->transform() : nullptr;
  RewardPay::Gems(from, level->reward);
  ConquestDocument<AchievementCollection>::Save(*container2write);
  RefreshRow(i);
  CheckBadges();
}

void AchievementManager::ClaimText(const std::string& row) {
  // std::stoi throws on text that does not start with a number and on one too large for an int;
  // both end as a reported error.
  try {
    Claim(std::stoi(row));
  } catch (const std::exception&) {
    ReportError(object().Path(), "a claim names no row: \"" + row + "\"");
  }
}

void AchievementManager::CheckBadges() {
  bool any = false;
  // Looks at each button's own flag, not its parents', so a waiting reward counts even while the
  // page is hidden.
  for (const Ref<Object>& claim : btnClaims)
    if (claim && claim->activeSelf()) any = true;
  QuestRows::CheckBadges(QuestRows::kBadgeAchievements, any);
}

Button* AchievementManager::ClaimButton(int row) const {
  return row >= 0 && row < static_cast<int>(btnClaims.size()) && btnClaims[row] ? btnClaims[row]->Get<Button>()
                                                                                : nullptr;
}

SW_COMPONENT(AchievementManager);
// Initialised for its side effect: it makes ClaimText callable under the action name "Claim".
[[maybe_unused]] static const bool kClaimAction =
    RegisterAction<AchievementManager>("Claim", &AchievementManager::ClaimText);

}  // namespace sw
