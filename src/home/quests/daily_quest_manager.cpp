/*
 * Runs the daily quest page from two copies of the quest list: the template supplies requirements
 * and rewards, the player's saved copy holds progress and completion. Waking collects the row
 * widgets into parallel vectors that share one index, and arrayIds maps that index to a quest id.
 * Enabling then either starts a new day, which clears progress and draws new quests, or redraws
 * the stored ones. Later progress arrives through SetConquest and claims through Claim; both
 * change the saved copy first and redraw the row from it.
 */
#include "home/quests/daily_quest_manager.hpp"

#include <algorithm>

#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/services_links.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "home/daily_gift/daily_bonus.hpp"
#include "home/navigation/click_events.hpp"
#include "home/online_reward/online_reward.hpp"
#include "home/quests/conquest_keys.hpp"
#include "home/quests/daily_links.hpp"
#include "home/quests/quest_rows.hpp"
#include "home/quests/reward_pay.hpp"
#include "home/quests/scene_paths.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

namespace {

// Row children, by position.
constexpr int kTitle = 1, kBar = 2, kClaim = 3, kReward = 4, kComplete = 5, kShare = 6;
constexpr int kBarText = 3;
constexpr const char* kCompleteKey = "home_Complete";
constexpr const char* kShareKey = "kzv_share";
constexpr std::string_view kOnlineSibling = "Online";

template <class T>
Ref<T> ChildOf(Transform& row, int index) {
  // A row with fewer children yields an empty reference, so users of the widget vectors test an
  // entry before they touch it.
  if (index >= row.childCount()) return {};
  return row.child(index).object().Get<T>();
}
template <class T>
Ref<T> GrandChild(Transform& row, int index, int sub) {
  if (index >= row.childCount() || sub >= row.child(index).childCount()) return {};
  return row.child(index).child(sub).object().Get<T>();
}

// Gold paid for a quest: its reward plus half of it, rounded down.
int Payout(int reward) { return reward + reward / 2; }

}  // namespace

void DailyQuestManager::Describe(Fields& f) {
  f("m_textAsset", m_textAsset)("containPanels", containPanels, kOptional);
  f("anim_GeneralProgress", anim_GeneralProgress, kOptional)("m_onlineReward", m_onlineReward, kOptional);
}

void DailyQuestManager::OnWake() {
  // The first manager to wake keeps the slot; a second one leaves it alone.
  if (!instance) instance = *this;
  // The share counts here.
  ServicesLinks::dailyQuestSetConquest = [](const std::string& key, int value) {
    // The instance is looked up when the share reports, not captured, so a report after the page
    // is gone does nothing.
    if (instance) instance->SetConquest(key, value);
  };
  // A reference set in the scene data wins; the path lookup only fills a gap.
  if (!containPanels) containPanels = ScenePaths::Find(*this, ScenePaths::kQuestRows);
  if (!anim_GeneralProgress)
    if (Transform* bar = ScenePaths::Find(*this, ScenePaths::kGeneralBar))
      anim_GeneralProgress = bar->object().Get<Animator>();
  if (!m_onlineReward && transform().parent())
    if (Transform* online = transform().parent()->Find(kOnlineSibling))
      m_onlineReward = online->object().Get<OnlineReward>();
  // The page's tabs switch through the navigation's tab commands.
  for (auto [tab, word] :
       {std::pair{ScenePaths::kQuestTabDaily, "daily"}, std::pair{ScenePaths::kQuestTabAchievements, "archievement"}})
    ScenePaths::OnClick(*this, tab, [word] {
      if (ClickEvents* clicks = ClickEvents::_instance()) clicks->TabClickEvent(word);
    });
  // Without the row list no document is loaded either, so CheckEachDay and SetConquest return at
  // once and Claim pays nothing.
  if (!containPanels) return;
  for (Transform* row : containPanels->children()) {
    // Every vector gets one entry per row, empty when the widget is missing, so that index r means
    // the same row in all of them. The index is the row's starting place and stays valid when
    // QuestRows later moves or renames the row.
    Panels.push_back(*row);
    titles.push_back(ChildOf<Text>(*row, kTitle));
    progresses.push_back(ChildOf<Slider>(*row, kBar));
    txtProgresses.push_back(GrandChild<Text>(*row, kBar, kBarText));
    btnClaims.push_back(ChildOf<Button>(*row, kClaim));
    rewards.push_back(ChildOf<Text>(*row, kReward));
    imgCompletes.push_back(kComplete < row->childCount() ? Ref<Object>(row->child(kComplete).object()) : Ref<Object>());
    txtCompletes.push_back(GrandChild<Text>(*row, kComplete, 0));
    btnShareFacebooks.push_back(ChildOf<Button>(*row, kShare));
    txtShareFacebooks.push_back(GrandChild<Text>(*row, kShare, 0));
  }
  // The share quests count from the plugin's share; their row buttons do nothing of their own.
  for (const Ref<Button>& share : btnShareFacebooks)
    if (share) {
      // The fresh event drops whatever listeners the button had before.
      share->onClick = Event();
      share->onClick.AddListener(*this, [] {});
    }
  // r is captured by value, so each button keeps claiming its own row wherever that row is moved
  // to.
  for (int r = 0; r < static_cast<int>(btnClaims.size()); ++r)
    ScenePaths::OnClick(*this, btnClaims[r].get(), [this, r] { Claim(r); });
  arrayIds.assign(Panels.size(), 0);
  // Until RefreshAll reads the stored picks, row r stands for quest r, which is also the default
  // for a row with no stored pick.
  for (size_t r = 0; r < Panels.size(); ++r) arrayIds[r] = static_cast<int>(r);

  container2read = ConquestDocument<DailyQuestCollection>::LoadResource(m_textAsset);
  if (!container2read) {
    ReportError(object().Path(), "the daily quest template \"" + m_textAsset + "\" is missing");
    return;
  }
  container2write = ConquestDocument<DailyQuestCollection>::Load(m_textAsset);
  if (!container2write) return;
  auto& mine = container2write->Conquests;
  const auto& catalogue = container2read->Conquests;
  // A saved copy shorter than the template gets only the missing tail: with 20 saved and 23 in the
  // template, entries 20 to 22 are appended and the first 20 keep their progress.
  if (mine.size() < catalogue.size()) {
    mine.insert(mine.end(), catalogue.begin() + static_cast<long>(mine.size()), catalogue.end());
    ConquestDocument<DailyQuestCollection>::Save(*container2write);
  }
}

void DailyQuestManager::OnDestroy() {
  // A manager that never held the slot must not cut the link of the one that does.
  if (instance == this) {
    instance.reset();
    ServicesLinks::dailyQuestSetConquest = nullptr;
  }
}

void DailyQuestManager::OnEnable() { CheckEachDay(); }

void DailyQuestManager::CheckEachDay() {
  if (!container2write) return;
  // The stored date decides between a reset and a plain redraw. The badges come last because they
  // are judged by the claim buttons the redraw leaves behind.
  if (DailyBonus::IsNewDay(LASTDATETIME))
    DayChange();
  else
    RefreshAll();
  CheckBadges();
}

void DailyQuestManager::Load() {
  // A missing or unreadable date leaves LastDateTime as it was.
  if (auto read = Clock::Parse(KZVPrefs::GetString(LASTDATETIME))) LastDateTime = *read;
}

void DailyQuestManager::DayChange() {
  LastDateTime = Engine::clock().NowLocal();
  if (m_onlineReward) m_onlineReward->GetDefaults(true);
  ResetDailyQuest();
  // The date is stored after the reset, so a reset that does not get this far leaves the old date
  // and is tried again at the next check.
  KZVPrefs::SetString(LASTDATETIME, DailyBonus::DateText(LastDateTime));
}

void DailyQuestManager::ResetDailyQuest() {
  if (!container2write) return;
  // The general bar starts over along with the quests.
  KZVPrefs::SetInt(kGeneralKey, 0);
  for (DailyConquest& q : container2write->Conquests) q.progress = 0, q.complete = false;
  ConquestDocument<DailyQuestCollection>::Save(*container2write);
  // The picks must be stored before RefreshAll, which reads them back into arrayIds.
  PickQuests();
  RefreshAll();
}

void DailyQuestManager::PickQuests() {
  std::vector<int> candidates(kCatalogueSize);
  for (int i = 0; i < kCatalogueSize; ++i) candidates[i] = i;
  // Each pick is removed from the candidates, so no quest appears in two rows. If row 0 draws 4
  // from 0 to 22, row 1 draws from the 22 ids left. With more rows than quests, the loop ends when
  // the candidates run out.
  for (size_t r = 0; r < Panels.size() && !candidates.empty(); ++r) {
    int k = Random::Range(0, static_cast<int>(candidates.size()));
    KZVPrefs::SetInt(kRowIdsKey + std::to_string(r), candidates[k]);
    candidates.erase(candidates.begin() + k);
  }
}

// The template's number wins over the one stored with the player, so a changed requirement reaches
// existing players. An id past the template's end falls back to the saved entry; callers must have
// checked id against the saved list.
int DailyQuestManager::TemplateRequire(int id) const {
  const auto& catalogue = container2read->Conquests;
  return id < static_cast<int>(catalogue.size()) ? catalogue[id].require : container2write->Conquests[id].require;
}

int DailyQuestManager::TemplateReward(int id) const {
  const auto& catalogue = container2read->Conquests;
  return id < static_cast<int>(catalogue.size()) ? catalogue[id].reward : container2write->Conquests[id].reward;
}

void DailyQuestManager::RefreshAll() {
  int step = KZVPrefs::GetInt(kGeneralKey);
  // At step 0 there is no animation to play, as the names start at "progress1".
  if (anim_GeneralProgress && step >= 1 && step <= kGeneralSteps)
    anim_GeneralProgress->Play("progress" + std::to_string(step));
  for (size_t r = 0; r < Panels.size(); ++r)
    arrayIds[r] = KZVPrefs::GetInt(kRowIdsKey + std::to_string(r), static_cast<int>(r));
  // A claimable row goes to the top as it is drawn, so later ones end up above earlier ones: if
  // rows 1 and 3 are claimable, 3 stands over 1.
  for (size_t r = 0; r < Panels.size(); ++r) RefreshRow(static_cast<int>(r), true);
}

// Draws row r from the saved quest. A full pass also decides on the share button; the short pass
// after a progress report or a claim lights the badges itself when the quest becomes claimable.
void DailyQuestManager::RefreshRow(int r, bool full) {
  if (!container2write || r < 0 || r >= static_cast<int>(Panels.size())) return;
  int id = arrayIds[r];
  // A stored row number outside the catalogue shows nothing rather than another quest's state.
  if (id < 0 || id >= static_cast<int>(container2write->Conquests.size())) return;
  const DailyConquest& q = container2write->Conquests[id];
  int require = TemplateRequire(id);
  if (titles[r]) {
    titles[r]->text = q.detail;
    LocalizeString::SetLocalizeStringByKey(q.t_key, titles[r].get());
  }
  LocalizeString::SetLocalizeStringByKey(kCompleteKey, txtCompletes[r].get());
  if (progresses[r]) {
    // The maximum is kept at 1 or more so the bar has a range, and the value is capped at the
    // requirement. Progress 7 of 5 fills the bar at 5 while the text reads "7/5".
    progresses[r]->maxValue = static_cast<float>(std::max(require, 1));
    progresses[r]->SetValue(static_cast<float>(std::min(q.progress, require)));
  }
  if (txtProgresses[r]) txtProgresses[r]->text = std::to_string(q.progress) + "/" + std::to_string(require);
  if (full) ShowIfSet(btnShareFacebooks[r], false);

  // A claimed quest keeps only its title, progress text and completion mark, and sinks to the
  // bottom.
  if (q.complete) {
    ShowIfSet(imgCompletes[r], true);
    ShowIfSet(btnClaims[r], false);
    ShowIfSet(rewards[r], false);
    ShowIfSet(progresses[r], false);
    QuestRows::MoveLast(*Panels[r]);
    return;
  }
  ShowIfSet(imgCompletes[r], false);
  ShowIfSet(btnClaims[r], true);
  ShowIfSet(rewards[r], true);
  // A quest open again after a day change shows its bar again.
  ShowIfSet(progresses[r], true);
  bool claimable = q.progress >= require;
  if (btnClaims[r]) btnClaims[r]->interactable = claimable;
  if (full && (q.id == ID_FACEBOOK_QUEST_1 || q.id == ID_FACEBOOK_QUEST_5)) {
    LocalizeString::SetLocalizeStringByKey(kShareKey, txtShareFacebooks[r].get());
    ShowIfSet(btnShareFacebooks[r], true);
  }
  if (claimable) {
    if (!full) {
      ShowIfSet(btnShareFacebooks[r], false);
      DailyLinks::SetBadge(QuestRows::kBadgeQuests, true);
      DailyLinks::SetBadge(QuestRows::kBadgePage, true);
    }
    QuestRows::MoveFirst(*Panels[r]);
  }
  // Shows the amount Claim will pay, not the bare reward: a reward of 25 reads "x37", from 25 +
  // 12.
  if (rewards[r]) rewards[r]->text = "x" + std::to_string(Payout(TemplateReward(id)));
}

void DailyQuestManager::SetConquest(std::string_view key, int value) {
  if (!container2write) return;
  int id = DailyQuestKey::String2Id(key);
  if (id < 0) return;
  // Progress counts only for a quest drawn today; others are dropped here. The position found in
  // arrayIds is the row to redraw, while id picks the saved entry.
  auto row = std::find(arrayIds.begin(), arrayIds.end(), id);
  if (row == arrayIds.end()) return;
  ConquestDocument<DailyQuestCollection>::AddProgress(*container2write, id, value);
  RefreshRow(static_cast<int>(row - arrayIds.begin()), false);
}

void DailyQuestManager::Claim(int r) {
  RewardPay::Click();
  // The row can come from a button's text, so it is checked before it indexes anything.
  if (!container2write || r < 0 || r >= static_cast<int>(Panels.size())) return;
  int id = arrayIds[r];
  if (id < 0 || id >= static_cast<int>(container2write->Conquests.size())) return;
  DailyConquest& q = container2write->Conquests[id];
  // A quest already claimed today pays nothing, however often its button is reached.
  if (q.complete || q.progress < TemplateRequire(id)) return;
  // The quest is marked before the gold is paid, and the mark is then saved so that it outlasts
  // this run.
  q.complete = true;
  RewardPay::Gold(btnClaims[r] ? &btnClaims[r]->transform() : nullptr, Payout(TemplateReward(id)));
  ConquestDocument<DailyQuestCollection>::Save(*container2write);
  AdvanceGeneral();
  // The redraw hides the claim button, and CheckBadges must follow it or the row would still count
  // as claimable.
  RefreshRow(r, false);
  CheckBadges();
}

void DailyQuestManager::ClaimText(const std::string& row) {
  try {
    // stoi reads leading digits, so "3" claims row 3, while empty or non-numeric text throws and
    // ends in the report below.
    Claim(std::stoi(row));
  } catch (const std::exception&) {
    ReportError(object().Path(), "a claim names no row: \"" + row + "\"");
  }
}

// Moves the bar one step per claim and pays at some of them. step is the count before this claim,
// so the second claim grants one common box, the fourth two and the fifth an epic box. Further
// claims that day still pay gold but leave the bar alone.
void DailyQuestManager::AdvanceGeneral() {
  int step = KZVPrefs::GetInt(kGeneralKey);
  if (step > kGeneralSteps - 1) return;
  KZVPrefs::SetInt(kGeneralKey, step + 1);
  if (anim_GeneralProgress) anim_GeneralProgress->Play("progress" + std::to_string(step + 1));
  if (step == 1) RewardPay::CommonBoxes(1);
  if (step == 3) RewardPay::CommonBoxes(2);
  if (step == 4) RewardPay::EpicBoxes(1);
}

void DailyQuestManager::CheckBadges() {
  bool any = false;
  // Both tests are needed: a claimed row hides its button without clearing interactable.
  for (const Ref<Button>& claim : btnClaims)
    if (claim && claim->object().activeSelf() && claim->interactable) any = true;
  QuestRows::CheckBadges(QuestRows::kBadgeQuests, any);
}

Button* DailyQuestManager::ClaimButton(int row) const {
  return row >= 0 && row < static_cast<int>(btnClaims.size()) ? btnClaims[row].get() : nullptr;
}

SW_COMPONENT(DailyQuestManager);
// Registers the text form under the name "Claim", so an action can pass the row as its argument.
[[maybe_unused]] static const bool kClaimAction =
    RegisterAction<DailyQuestManager>("Claim", &DailyQuestManager::ClaimText);

}  // namespace sw
