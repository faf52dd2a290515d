/*
 * Runs the campaign map: it binds planets and mini levels to their records, tracks the selection
 * and loads the matching battle scene. Waking collects the widgets, loads the records and draws
 * the lines; starting paints the stars, restores the selection and reopens a panel after a battle.
 * The selection is shared through last_clickPlanet, miniLevelSelected and
 * StaticVariable::Selected_Level, and a negative last_clickPlanet means a mini level. Difficulty,
 * mission rows, saving and the battle start branch on it. Boosters are marked on their slots and
 * become battle flags only when the battle starts.
 */
#include "modes/level_select/selected_level_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/data/xml_manager.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/common_utils.hpp"
#include "foundation/state/extension_methods.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "modes/level_select/level_select_home.hpp"
#include "modes/map_decor/line_map.hpp"
#include "platform/core/if_set.hpp"

namespace sw {
namespace {

using DataXMl::DataLevel;
using DataXMl::XMLManager;

// Map container: the line holder and the mini-level holder come first, the highlight last.
constexpr int kFirstPlanetChild = 2, kChildrenBesidesPlanets = 3;
// These numbers index the mini levels' difficulty lists, the tabs and the saved last choice, so
// they cannot be renumbered alone.
constexpr int kNormal = 0, kHard = 1, kCrazy = 2;
constexpr float kRewardShown = 1.5f;  // star rewards are shown and paid at one and a half times their value
constexpr float kMapCentreX = 540;    // half the reference canvas width
// Canvas pixels kept below the selected planet on the upward map: one step down to the planet before it (294)
// and that planet's label and star row (198 below its centre), so a level just cleared shows its stars whole.
constexpr float kRoomBelowHighlight = 510;
constexpr const char* kHangarHandPath = "MapCanvas/Map/HandButtonUpgrade";  // below the home screen's root
constexpr float kMiniLevelHighlightScale = 0.9f;
// Booster slot children: the count badge (its child 0 the count text) and the selected mark.
constexpr int kSlotBadge = 1, kSlotMark = 2;
constexpr float kSelectedSlotScale = 1.1f;
constexpr int kBoughtPerPurchase = 3;
// Children of the required-star dialog that hold its two texts.
constexpr int kStarDialogCurrent = 2, kStarDialogRequired = 4;

constexpr Color kPlanetOpenTint{0, 1, 1, 1};
constexpr Color kPlanetClosedTint{1, 0, 0, 1};
constexpr Color kMiniLevelTint{0, 1, 0, 1};

// The slot number ties this table to the three below, to BoosterFlag and to
// LevelSelectHome::BoosterSprite; a new order has to be made in all of them.
constexpr const char* kBoosterPrefs[SelectedLevelManager::kBoosterSlots] = {"double_health", "magnet", "double_coin",
                                                                            "x3upgrade",     "bomb",   "shield"};
// Names for the usage log, kept apart from the pref keys because they can differ: slot 3 is
// "x3upgrade" in the prefs and "x3_upgrade" here.
constexpr const char* kBoosterItemTypes[SelectedLevelManager::kBoosterSlots] = {
    "double_health", "magnet", "double_coin", "x3_upgrade", nullptr, nullptr};
constexpr const char* kBoosterTitles[SelectedLevelManager::kBoosterSlots] = {
    "DOUBLE HEALTH", "SUPER MAGNET", "DOUBLE GOLD", "START BOOSTER", "SUPER BOOM", "SUPER SHIELD"};
constexpr int kBoosterPrices[SelectedLevelManager::kBoosterSlots] = {7000, 5000, 6000, 7000, 9000, 9000};

// Gives the flag itself, so callers assign through the result. The slot is not checked here and
// must lie within 0 to 5.
bool& BoosterFlag(int slot) {
  bool* flags[SelectedLevelManager::kBoosterSlots] = {&StaticVariable::bUsedDoubleHealth, &StaticVariable::bUsedMagnet,
                                                      &StaticVariable::bUsedDoubleCoin,   &StaticVariable::bUsedBooster,
                                                      &StaticVariable::bUsedBomd,         &StaticVariable::bUsedShield};
  return *flags[slot];
}

void Click() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}

// A missing child becomes an empty Ref, which the callers can test.
Ref<Object> Find(Transform& root, std::string_view name) {
  Object* found = TransformUtils::GetRecursive(root, name);
  return found ? Ref<Object>(*found) : Ref<Object>();
}

SelectedLevelManager::StarLevelElement StarsOf(Transform& node, std::string_view difficulty) {
  SelectedLevelManager::StarLevelElement stars;
  stars.containStar = Find(node, difficulty);
  if (!stars.containStar) return stars;
  // The marks have the same names under each difficulty, so they are searched for inside this
  // difficulty's box and not from the whole node.
  Transform& box = stars.containStar->transform();
  stars.containStarHide = Find(box, "starhide");
  stars.star1 = Find(box, "star (1)");
  stars.star2 = Find(box, "star (2)");
  stars.star3 = Find(box, "star (3)");
  return stars;
}

// Serves planets and mini levels alike; parts that a node lacks stay empty.
SelectedLevelManager::LevelUIElement ElementOf(Transform& node) {
  SelectedLevelManager::LevelUIElement element;
  if (Text* label = TransformUtils::GetRecursive<Text>(node, "txtlevel")) element.txt_indexlevel = *label;
  element.lockGameobject = Find(node, "lock");
  element.unlockGameobject = Find(node, "unlock");
  element.starNormal = StarsOf(node, "Normal");
  element.starHard = StarsOf(node, "Hard");
  element.starCrazy = StarsOf(node, "Crazy");
  return element;
}

void BindButton(const SelectedLevelManager::LevelUIElement& element, SelectedLevelManager& owner,
                std::function<void()> action) {
  if (!element.unlockGameobject) return;
  if (Button* button = element.unlockGameobject->Get<Button>()) {
    // Earlier listeners are dropped so that one click runs only this action. The button sits on
    // the unlocked look, which is hidden while a level is closed.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
  }
}

// Container and backdrop shown, the three marks following the earned flags.
void ShowStars(const SelectedLevelManager::StarLevelElement& stars, bool s1, bool s2, bool s3) {
  ShowIfSet(stars.containStar, true);
  ShowIfSet(stars.containStarHide, true);
  ShowIfSet(stars.star1, s1);
  ShowIfSet(stars.star2, s2);
  ShowIfSet(stars.star3, s3);
}

// Campaign records store completion as a number, with 1 for earned; the mini-level records below
// hold it ready as a condition.
void ShowStars(const SelectedLevelManager::StarLevelElement& stars, const DataLevel::DifficultlyData& d) {
  ShowStars(stars, d.star1.complete == 1, d.star2.complete == 1, d.star3.complete == 1);
}

void ShowStars(const SelectedLevelManager::StarLevelElement& stars, const MiniLevelModel::Difficult& d) {
  ShowStars(stars, d.star1.complete, d.star2.complete, d.star3.complete);
}

// Sets the three marks only and leaves the container and backdrop as they are, which is what a
// closed mini level needs.
void ShowMarks(const SelectedLevelManager::StarLevelElement& stars, const MiniLevelModel::Difficult& d) {
  ShowIfSet(stars.star1, d.star1.complete);
  ShowIfSet(stars.star2, d.star2.complete);
  ShowIfSet(stars.star3, d.star3.complete);
}

// A stored reward of 100 shows as 150.
int ShownReward(int reward) { return RoundToInt(static_cast<float>(reward) * kRewardShown); }

// Null when the slot has too few children, so the result needs a test.
Object* SlotChild(Transform& slot, int index) {
  return index < slot.childCount() ? &slot.child(index).object() : nullptr;
}

Text* SlotCountText(Transform& slot) {
  Object* badge = SlotChild(slot, kSlotBadge);
  if (!badge || badge->transform().childCount() == 0) return nullptr;
  return badge->transform().child(0).object().Get<Text>();
}

// The mark's active state is the one record of the player's choice: ClickItem toggles it and
// CheckItemBought reads it.
bool SlotSelected(Transform& slot) {
  Object* mark = SlotChild(slot, kSlotMark);
  return mark && mark->activeSelf();
}

}  // namespace

SW_COMPONENT(SelectedLevelManager);

void SelectedLevelManager::Describe(Fields& f) {
  // The booster slots, the purchase dialog and the start hand may be absent here and arrive later
  // through AttachPreBattle.
  f("SelectedEffect", SelectedEffect)("ContentAllLevel", ContentAllLevel)("ContentAllItem", ContentAllItem, kOptional);
  f("DialogBuyItem", DialogBuyItem, kOptional)("MissionBar", MissionBar)("ContentMap", ContentMap);
  f("DialogRequireStarUnlock", DialogRequireStarUnlock)("DialogComingSoon", DialogComingSoon);
  f("HandTouchBattle", HandTouchBattle, kOptional)("HandTouchStart", HandTouchStart, kOptional);
  f("HandButtonUpgrade", HandButtonUpgrade, kOptional)("StartButton", StartButton, kOptional);
}

void SelectedLevelManager::OnWake() {
  instance = *this;
  // The hangar hand belongs to the map of the home screen, which leaves with it when another page slides in.
  if (!HandButtonUpgrade)
    if (Transform* hand = transform().root().Find(kHangarHandPath)) HandButtonUpgrade = hand->object();
  LevelSelectHome::BindLinks();
  GetUIComponent();
  // The line drawing and the mini levels dereference dataLevels, so the records have to be loaded
  // before them.
  LoadLevelData();
  if (Object* holder = TransformUtils::GetRecursive(*ContentAllLevel, "LineMaps"))
    if (LineMap* lines = holder->Get<LineMap>()) lineMaps = lines->OnCreateLines(*dataLevels);
  // Mini levels come after the planets' lines: their own lines are drawn through lineMaps, and
  // each one's open state comes from the planet records.
  GetComponentsOfMiniLevel();
  SetComponentsOfMiniLevel();
}

void SelectedLevelManager::OnDestroy() {
  // Another object may have become the instance since, and its entry must not be cleared.
  if (instance.get() == this) instance = {};
}

void SelectedLevelManager::OnStart() {
  // Choices made for the previous battle must not carry over into the next one.
  for (int slot = 0; slot < kBoosterSlots; ++slot) BoosterFlag(slot) = false;
  SetLevelDataToUI();
  // With a newly opened level, the painting above has already moved the selection to the highest
  // open planet, so the stored one is not put back over it.
  if (!StaticVariable::UnlockNewLevel) {
    DebugLog(fmt::format("playmode: {}", PlayModeName(StaticVariable::playmode())));
    // Mini levels are passed by number from 1, planets by index from 0: a Selected_Level of 5 goes
    // on as 5 here and as 4 in the other branch.
    if (StaticVariable::playmode() == PlayMode::MINI_LEVEL)
      OnMiniLevelClick(StaticVariable::Selected_Level);
    else
      SelectLevelClickevent(StaticVariable::Selected_Level - 1);
  }
  // The re-entry below may answer with the required-star dialog, so its texts are bound first.
  if (DialogRequireStarUnlock) {
    Transform& dialog = DialogRequireStarUnlock->transform();
    // The required count is the higher of the two child indexes, so this one test covers both
    // reads.
    if (dialog.childCount() > kStarDialogRequired) {
      if (Text* t = dialog.child(kStarDialogCurrent).object().Get<Text>()) txt_currentstar = *t;
      if (Text* t = dialog.child(kStarDialogRequired).object().Get<Text>()) txt_levelrequirestar = *t;
    }
  }
  // Back from a battle: "restart" reopens the panel of the mode just played, "nextlevel" the campaign panel.
  if (StaticVariable::restartCurrentLevel) {
    if (StaticVariable::playmodeBefore == PlayMode::ENDLESS)
      LevelSelectHome::OpenEndlessPanel();
    else
      LevelSelectHome::OpenCampaignPanel();
  } else if (StaticVariable::playNextLevel) {
    LevelSelectHome::OpenCampaignPanel();
  }
  // The three marks are good for one visit. They are cleared only now because the painting, the
  // selection and the panel choice above all depend on them.
  StaticVariable::UnlockNewLevel = false;
  StaticVariable::playNextLevel = false;
  StaticVariable::restartCurrentLevel = false;
  // Runs once the selection is settled, since it reads the position of the highlight.
  CentreMapOnHighlight();
  bool level3Open = At(dataLevels->levels, GameConfig::LevelStopGuideTrain).unlock == 1;
  if (firstPlay) {
    firstPlay = false;
    ShowIfSet(HandTouchBattle, !level3Open);
    // The pre-battle panel may not have handed over its hand yet, so the decision is kept for
    // AttachPreBattle to apply.
    showStartHand_ = !level3Open;
    ShowIfSet(HandTouchStart, *showStartHand_);
  }
  // Has to follow the battle hand's update, because the hangar hand gives way to it.
  ShowHandUpgrade();
}

void SelectedLevelManager::ShowHandUpgrade() {
  // One hand at a time: the start hand leads the first visits; the hangar's is done with the first upgrade.
  bool startHandShown = HandTouchBattle && HandTouchBattle->activeSelf();
  // A battle hand that is missing counts as hidden and does not hold the hangar hand back.
  ShowIfSet(HandButtonUpgrade, !startHandShown && Engine::prefs().GetInt("GuideUpgrade") == 0);
}

void SelectedLevelManager::CentreMapOnHighlight() {
  if (!ContentMap || !SelectedEffect) return;
  RectTransform* highlight = SelectedEffect->Get<RectTransform>();
  if (!highlight) return;
  Transform* view = ContentMap->transform().parent();
  ScrollRect* scroll = view ? view->object().Get<ScrollRect>() : nullptr;
  RectTransform* viewRect = view ? view->object().Get<RectTransform>() : nullptr;
  // Only a purely vertical scroll view takes this path; any other map is centred sideways at the
  // end.
  if (scroll && viewRect && scroll->vertical && !scroll->horizontal) {
    // A map that runs upward scrolls only up and down: a sideways shift would push its planets off the screen,
    // so the highlight is brought up the view's height instead, within the map's two ends: to its middle, or
    // higher when the planet below would otherwise reach under the level panel.
    LineMap::LayOut(*view);
    float h = viewRect->rect().h;
    // A view 1200 high puts the highlight at 600. At 800 the half, 400, is too little and 510 is
    // used; at 400 the result is held to the view's own height.
    float at = std::min(std::max(h * 0.5f, kRoomBelowHighlight), h);
    ContentMap->SetAnchoredPosition({ContentMap->anchoredPosition.x, at - highlight->anchoredPosition.y});
    // The overshoot is measured at the new position, so this correction cannot be merged into the
    // move above.
    ContentMap->SetAnchoredPosition(ContentMap->anchoredPosition - scroll->Overshoot());
    return;
  }
  // A highlight at x 900 moves the map to -360, which brings the planet to 540; the height stays
  // as it was.
  ContentMap->SetAnchoredPosition({kMapCentreX - highlight->anchoredPosition.x, ContentMap->anchoredPosition.y});
}

// Parts that are already set win; the panel only fills the gaps. It may attach before or after
// OnStart.
void SelectedLevelManager::AttachPreBattle(Transform& items, Object& buyDialog, Object* handStart) {
  if (!ContentAllItem) ContentAllItem = items;
  if (!DialogBuyItem) DialogBuyItem = buyDialog;
  if (!HandTouchStart && handStart) {
    HandTouchStart = *handStart;
    // An empty showStartHand_ means that OnStart has not run yet or that this is no first visit;
    // the hand is then left as it is.
    if (showStartHand_) ShowIfSet(HandTouchStart, *showStartHand_);
  }
}

void SelectedLevelManager::GetUIComponent() {
  // A bar with fewer than three rows leaves the remaining entries empty.
  for (int i = 0; i < 3 && i < MissionBar->childCount(); ++i) {
    Transform& row = MissionBar->child(i);
    if (Text* t = TransformUtils::GetRecursive<Text>(row, "require")) missionBar_txt_des[i] = *t;
    if (Text* t = TransformUtils::GetRecursive<Text>(row, "reward")) missionBar_txt_totalReward[i] = *t;
    missionBar_circle[i] = Find(row, "circle");
  }
  // Ten children make seven planets, at child 2 to 8, with the highlight at child 9.
  int planets = ContentAllLevel->childCount() - kChildrenBesidesPlanets;
  // Rebuilt from nothing, because the position in this list must equal both the planet's index and
  // its record's index.
  UILevelsMap.clear();
  for (int k = 0; k < planets; ++k) {
    Transform& node = ContentAllLevel->child(k + kFirstPlanetChild);
    LevelUIElement element = ElementOf(node);
    ExtensionMethods::SetString(element.txt_indexlevel.get(), std::to_string(k + 1), true);
    // The index is captured by value, so each button keeps its own planet after the loop has moved
    // on.
    BindButton(element, *this, [this, k] { SelectLevelClickevent(k); });
    UILevelsMap.push_back(std::move(element));
  }
}

void SelectedLevelManager::LoadLevelData() {
  // Keeps the address of the record that the XML manager returns by reference; edits made through
  // it are what SaveLevelData writes, under the same key.
  dataLevels = &XMLManager::GetInstance().LoadDataLevelMap(XMLManager::GetLevelData(), XMLManager::kLevelPrefKey);
}

void SelectedLevelManager::SaveLevelData() {
  XMLManager::GetInstance().SaveDataLevelMap(*dataLevels, XMLManager::kLevelPrefKey);
}

void SelectedLevelManager::SetLevelDataToUI() {
  for (int k = 0; k < static_cast<int>(UILevelsMap.size()); ++k) {
    const DataLevel::LevelData& level = At(dataLevels->levels, k);
    const LevelUIElement& element = UILevelsMap[k];
    // A closed planet only swaps its looks; its star widgets are not touched.
    if (level.unlock == 0) {
      ShowIfSet(element.lockGameobject, true);
      ShowIfSet(element.unlockGameobject, false);
      continue;
    }
    // On a first visit, or after a new level opened, the selection walks up to the highest open planet.
    if (firstPlay || StaticVariable::UnlockNewLevel) SelectLevelClickevent(k);
    ShowIfSet(element.lockGameobject, false);
    ShowIfSet(element.unlockGameobject, true);
    ShowStars(element.starNormal, level.Normal);
    ShowStars(element.starHard, level.Hard);
    // Crazy stars appear once the first hard star is earned, the same condition that opens the
    // crazy tab in SelectLevelClickevent.
    if (level.Hard.star1.complete == 1) ShowStars(element.starCrazy, level.Crazy);
  }
}

void SelectedLevelManager::GetComponentsOfMiniLevel() {
  dataMiniLevel = MiniLevelModel::LoadDatas();
  if (Object* holder = TransformUtils::GetRecursive(*ContentAllLevel, "ContentMiniLevel"))
    contentMiniLevel = holder->transform();
  UIMiniLevelsMap.clear();
  // Without the holder the list stays empty, so painting has nothing to do and OnMiniLevelClick
  // rejects every number.
  if (!contentMiniLevel) return;
  // Stops at the shorter of records and nodes, so each element has both a record and a node at its
  // own index.
  for (int j = 0; j < static_cast<int>(dataMiniLevel.size()) && j < contentMiniLevel->childCount(); ++j) {
    LevelUIElement element = ElementOf(contentMiniLevel->child(j));
    ExtensionMethods::SetString(element.txt_indexlevel.get(), GetMiniLevelLable(j + 1), true);
    BindButton(element, *this, [this, j] { OnMiniLevelClick(j + 1); });
    UIMiniLevelsMap.push_back(std::move(element));
  }
}

void SelectedLevelManager::SetComponentsOfMiniLevel() {
  for (int j = 0; j < static_cast<int>(UIMiniLevelsMap.size()); ++j) {
    const MiniLevelModel::Level& record = dataMiniLevel[j];
    const LevelUIElement& element = UIMiniLevelsMap[j];
    int hangsOn = record.require_unlock_level;
    // The required level counts from 1 while the records count from 0. A mini level that hangs on
    // level 5 reads record 4, and its line starts at map child 6, which is the same planet behind
    // the two leading children.
    bool open = At(dataLevels->levels, hangsOn - 1).unlock == 1;
    // The line holder is optional; without it the mini levels are still painted, only without
    // lines.
    if (lineMaps)
      lineMaps->CreateLineBetweenPoints(ContentAllLevel->child(hangsOn + 1), contentMiniLevel->child(j), open, true);
    ShowIfSet(element.lockGameobject, !open);
    ShowIfSet(element.unlockGameobject, open);
    const MiniLevelModel::Difficult& normal = At(record.difficults, kNormal);
    const MiniLevelModel::Difficult& hard = At(record.difficults, kHard);
    // Only an open mini level has its star boxes switched on.
    if (open) {
      ShowStars(element.starNormal, normal);
      ShowStars(element.starHard, hard);
    } else {
      ShowMarks(element.starNormal, normal);
      ShowMarks(element.starHard, hard);
    }
    if (hard.star1.complete) ShowStars(element.starCrazy, At(record.difficults, kCrazy));
  }
}

// Makes a planet the selection: moves and tints the highlight, sets the difficulty tabs and brings
// back the difficulty last chosen there.
void SelectedLevelManager::SelectLevelClickevent(int indexLevel) {
  // An index from outside the map (a stale selection, an invitation for a level this map lacks) is ignored.
  if (indexLevel < 0 || indexLevel >= static_cast<int>(UILevelsMap.size())) return;
  // A repeated click on the selected planet ends here; planet 0 is the exception and is set up
  // again each time.
  if (indexLevel == last_clickPlanet && indexLevel != 0) return;
  // Set before the difficulty is restored below, because reading and saving that choice pick the
  // record by these two values.
  last_clickPlanet = indexLevel;
  miniLevelSelected = -1;
  Transform& node = ContentAllLevel->child(indexLevel + kFirstPlanetChild);
  if (RectTransform* highlight = SelectedEffect->Get<RectTransform>()) {
    if (RectTransform* planet = node.object().Get<RectTransform>())
      highlight->SetAnchoredPosition(planet->anchoredPosition);
  }
  // Undoes the smaller scale that a mini level leaves on the shared highlight.
  SelectedEffect->transform().SetLocalScale({1, 1});
  // The planet's third child carries the state marker: an active first child tints the highlight cyan.
  bool marker = node.childCount() > 2 && node.child(2).childCount() > 0 && node.child(2).child(0).object().activeSelf();
  if (SelectedEffect->transform().childCount() > 0)
    if (ui::Image* image = SelectedEffect->transform().child(0).object().Get<ui::Image>())
      image->color = marker ? kPlanetOpenTint : kPlanetClosedTint;
  StaticVariable::Selected_Level = indexLevel + 1;
  ShowIfSet(StartButton, true);
  // The order matters: opening normal or hard also clears the crazy flag, so crazy is settled
  // last, first locked and then opened again if the first hard star is earned.
  LevelSelectHome::UnlockTab(kNormal);
  LevelSelectHome::UnlockTab(kHard);
  LevelSelectHome::LockTab(kCrazy);
  if (At(dataLevels->levels, indexLevel).Hard.star1.complete == 1) LevelSelectHome::UnlockTab(kCrazy);
  // Has to follow the tabs: a saved crazy choice passes CheckDifficultlyCanClick only once the
  // flag is set.
  GetDifficultlyLevel();
}

// Counterpart of SelectLevelClickevent for mini levels, with the level counted from 1; a number
// without a widget is ignored.
void SelectedLevelManager::OnMiniLevelClick(int level) {
  if (level < 1 || level > static_cast<int>(UIMiniLevelsMap.size())) return;
  miniLevelSelected = level;
  // The negative value tells the other methods that Selected_Level now numbers a mini level.
  last_clickPlanet = -1;
  StaticVariable::Selected_Level = level;
  // While mini levels cannot be played, one can still be selected and its missions read, but the
  // start button is hidden.
  ShowIfSet(StartButton, MiniLevelModel::Playable());
  Transform& node = contentMiniLevel->child(level - 1);
  if (RectTransform* highlight = SelectedEffect->Get<RectTransform>()) {
    // The node sits in the mini-level holder; the highlight shares the map's frame with the planets.
    LineMap::LayOut(node);
    Vec2 inMap = ContentAllLevel->InverseTransformPoint(node.position());
    Rect r{};
    // Without a RectTransform on the map the rectangle stays zero and the point is used unchanged.
    if (RectTransform* map = ContentAllLevel->object().Get<RectTransform>()) r = map->rect();
    // An anchored position counts from the anchor, not from the map's origin, so the anchor's
    // place in the rectangle is subtracted. With the rectangle starting at -500, 1000 wide and an
    // anchor of 0, a point at x 100 becomes 600; with an anchor of 0.5 it stays 100.
    highlight->SetAnchoredPosition(inMap -
                                   Vec2{r.x + r.w * highlight->anchorMin.x, r.y + r.h * highlight->anchorMin.y});
  }
  SelectedEffect->transform().SetLocalScale({kMiniLevelHighlightScale, kMiniLevelHighlightScale});
  if (ui::Image* light = TransformUtils::GetRecursive<ui::Image>(SelectedEffect->transform(), "light"))
    light->color = kMiniLevelTint;
  LevelSelectHome::UnlockTab(kNormal);
  LevelSelectHome::UnlockTab(kHard);
  LevelSelectHome::LockTab(kCrazy);
  // The same rule as for planets, read from the mini level's own record.
  if (At(dataMiniLevel[level - 1].difficults, kHard).star1.complete) LevelSelectHome::UnlockTab(kCrazy);
  GetDifficultlyLevel();
}

// Restores the difficulty last chosen for the selected level and sends it through the tab handler,
// as a click on the tab would.
void SelectedLevelManager::GetDifficultlyLevel() {
  int d = last_clickPlanet < 0 ? At(dataMiniLevel, StaticVariable::Selected_Level - 1).last_difficult_chosen
                               : At(dataLevels->levels, StaticVariable::Selected_Level - 1).lastChooseDifficult;
  StaticVariable::Choose_difficultly = d;
  constexpr const char* kWords[] = {"normal", "hard", "crazy"};
  // A stored value outside 0 to 2 chooses no tab, and CheckStatusMission ignores it as well.
  if (d >= kNormal && d <= kCrazy) LevelSelectHome::ChooseDifficulty(kWords[d]);
}

// Normal and hard always pass; crazy depends on the flag that LevelSelectHome::UnlockTab and
// LockTab maintain.
bool SelectedLevelManager::CheckDifficultlyCanClick(int difficult) const { return difficult <= kHard || IsUnlockCrazy; }

void SelectedLevelManager::SaveDifficultlyLevel() {
  // Selected_Level alone does not tell which list it numbers, so the sign of last_clickPlanet
  // decides which record is changed and which store is written.
  if (last_clickPlanet < 0) {
    At(dataMiniLevel, StaticVariable::Selected_Level - 1).last_difficult_chosen = StaticVariable::Choose_difficultly;
    MiniLevelModel::SaveData(dataMiniLevel);
  } else {
    At(dataLevels->levels, StaticVariable::Selected_Level - 1).lastChooseDifficult = StaticVariable::Choose_difficultly;
    SaveLevelData();
  }
}

void SelectedLevelManager::CheckStatusMission() {
  int d = StaticVariable::Choose_difficultly;
  // The difficulty indexes a three-entry array below, so anything else leaves the rows as they
  // were.
  if (d < kNormal || d > kCrazy) return;
  // Both branches fill these arrays from differently shaped records, so that the loop at the end
  // can serve both.
  int rewards[3];
  bool done[3];
  if (last_clickPlanet == -1) {
    const MiniLevelModel::Difficult& stars = At(At(dataMiniLevel, miniLevelSelected - 1).difficults, d);
    const MiniLevelModel::Missions* rows[3] = {&stars.star1, &stars.star2, &stars.star3};
    for (int i = 0; i < 3; ++i) {
      // A mini level brings its own text key for each mission.
      ExtensionMethods::SetString(
          missionBar_txt_des[i].get(),
          KZV::Common::Utils::LocalizeUtils::Instance().GetLocalizedValue(rows[i]->detail_localized_key));
      rewards[i] = rows[i]->reward;
      done[i] = rows[i]->complete;
    }
  } else {
    const DataLevel::LevelData& level = At(dataLevels->levels, StaticVariable::Selected_Level - 1);
    const DataLevel::DifficultlyData* byDifficulty[3] = {&level.Normal, &level.Hard, &level.Crazy};
    const DataLevel::DifficultlyData& stars = *byDifficulty[d];
    const DataLevel::StarData* rows[3] = {&stars.star1, &stars.star2, &stars.star3};
    // Campaign levels share these three quest texts; only reward and completion differ between
    // them.
    constexpr const char* kQuestKeys[3] = {"home_level_quest_1", "home_level_quest_2", "home_level_quest_3"};
    for (int i = 0; i < 3; ++i) {
      LocalizeString::SetLocalizeStringByKey(kQuestKeys[i], missionBar_txt_des[i].get(), true);
      rewards[i] = rows[i]->rewardGold;
      done[i] = rows[i]->complete == 1;
    }
  }
  for (int i = 0; i < 3; ++i) {
    ExtensionMethods::SetString(missionBar_txt_totalReward[i].get(), std::to_string(ShownReward(rewards[i])), true);
    // The circle marks a mission that is still to be done, hence the negation.
    ShowIfSet(missionBar_circle[i], !done[i]);
  }
}

std::string SelectedLevelManager::GetMiniLevelLable(int level) {
  constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  // Level 4 gives "IV"; a number outside 1 to 10 gives an empty label.
  return level >= 1 && level <= 10 ? kNumerals[level - 1] : "";
}

// True means the level is held back. With 20 stars and 25 required it fills both texts, opens the
// dialog and returns true; with exactly 25 it returns false and shows nothing.
bool SelectedLevelManager::CheckLevelRequireStar() {
  int required = RemoteConfigWrapper::getRequiredStar(StaticVariable::Selected_Level);
  int stars = StaticFuntion::GetStar();
  if (stars >= required) return false;
  ExtensionMethods::SetString(txt_currentstar.get(), std::to_string(stars), true);
  ExtensionMethods::SetString(txt_levelrequirestar.get(), std::to_string(required), true);
  if (DialogRequireStarUnlock && !DialogRequireStarUnlock->activeSelf()) DialogRequireStarUnlock->SetActive(true);
  return true;
}

// Reads Selected_Level as a mini-level number, so the answer has meaning only while a mini level
// is selected.
bool SelectedLevelManager::IsPassPreviousMiniLevel() const {
  int level = StaticVariable::Selected_Level;
  // The first mini level has none before it.
  if (level <= 1) return true;
  // One step back and one for counting from 0: mini level 3 looks at record 1, the second one.
  const MiniLevelModel::Level& previous = At(dataMiniLevel, level - 2);
  // The first star on either normal or hard is enough.
  return At(previous.difficults, kNormal).star1.complete || At(previous.difficults, kHard).star1.complete;
}

// Copies the stored booster counts to the slot badges. ClickItem judges the stock by these texts,
// so this has to run after each change that a click should see.
void SelectedLevelManager::CheckTotalItem() {
  if (!ContentAllItem) return;
  for (int slot = 0; slot < kBoosterSlots && slot < ContentAllItem->childCount(); ++slot)
    ExtensionMethods::SetString(SlotCountText(ContentAllItem->child(slot)),
                                std::to_string(Engine::prefs().GetInt(kBoosterPrefs[slot])), true);
}

void SelectedLevelManager::ClickItem(int index) {
  if (!ContentAllItem || index < 0 || index >= kBoosterSlots || index >= ContentAllItem->childCount()) return;
  // Remembered even when the click only opens the purchase dialog, since the answer to that dialog
  // buys for this slot.
  item_lastclick = index;
  Transform& slot = ContentAllItem->child(index);
  Object* mark = SlotChild(slot, kSlotMark);
  Object* badge = SlotChild(slot, kSlotBadge);
  if (!mark) return;
  if (!mark->activeSelf()) {
    Text* count = SlotCountText(slot);
    // With none in stock the slot is not marked; the purchase dialog opens instead and marks it
    // after a successful purchase.
    if (count && count->text == "0") {
      SetDialogBuyItem(index, nullptr);
      return;
    }
    Click();
    mark->SetActive(true);
    slot.SetLocalScale({kSelectedSlotScale, kSelectedSlotScale});
    // The badge gives way to the mark while the slot is selected and comes back when it is
    // cleared.
    if (badge) badge->SetActive(false);
  } else {
    Click();
    mark->SetActive(false);
    slot.SetLocalScale({1, 1});
    if (badge) badge->SetActive(true);
  }
}

// Scene actions carry text, so "3" becomes slot 3.
void SelectedLevelManager::ClickItem(const std::string& slot) { ClickItem(std::atoi(slot.c_str())); }

// Fills and opens the purchase dialog for one booster. With onClosed, a completed purchase ends in
// that callback; with null it ends in refreshing the counts and selecting the slot.
void SelectedLevelManager::SetDialogBuyItem(int index, std::function<void()> onClosed) {
  if (!DialogBuyItem || index < 0 || index >= kBoosterSlots) return;
  DialogBuyItem->SetActive(true);
  Transform& dialog = DialogBuyItem->transform();
  if (ui::Image* image = TransformUtils::GetRecursive<ui::Image>(dialog, "item_image"))
    if (auto sprite = LevelSelectHome::BoosterSprite(index)) image->sprite = *sprite;
  ExtensionMethods::SetString(TransformUtils::GetRecursive<Text>(dialog, "title"), kBoosterTitles[index], true);
  if (Transform* price = TransformUtils::GetTransformRecursive(dialog, {"Button (1)", "Text"}))
    ExtensionMethods::SetString(price->object().Get<Text>(), std::to_string(kBoosterPrices[index]), true);
  // Replaces whatever an earlier dialog left, including with null.
  onDiglogBuyItemsClosed = std::move(onClosed);
}

void SelectedLevelManager::DialogBuyItemClickEvent(const std::string& answer) {
  // Any other word leaves the dialog open and its callback in place.
  if (answer != "ok" && answer != "cancel") return;
  // The callback belongs to this one answer: a later dialog opened without one must not run it again.
  std::function<void()> closed = std::move(onDiglogBuyItemsClosed);
  // A moved-from std::function is valid but its content is unspecified, so it is emptied
  // explicitly.
  onDiglogBuyItemsClosed = nullptr;
  if (answer == "cancel") {
    if (closed) closed();
    ShowIfSet(DialogBuyItem, false);
    return;
  }
  if (!DialogBuyItem) return;
  int price = 0;
  // The same path that SetDialogBuyItem writes the price to; the two have to change together.
  if (Transform* label = TransformUtils::GetTransformRecursive(DialogBuyItem->transform(), {"Button (1)", "Text"}))
    if (Text* text = label->object().Get<Text>()) price = std::atoi(text->text.c_str());
  // Gold equal to the price is enough; with less, the gold shop is offered and neither gold nor
  // stock changes.
  if (StaticFuntion::GetGold() < price) {
    ShowIfSet(DialogBuyItem, false);
    LevelSelectHome::ShowGoldShopOffer();
    return;
  }
  // Both calls take a difference and not a new total: the price goes off the gold and three go
  // onto the stock.
  StaticFuntion::SetGold(-price);
  StaticFuntion::SetItemPrefs(kBoosterPrefs[item_lastclick], kBoughtPerPurchase);
  if (closed) {
    closed();
  } else {
    // The counts are refreshed first, because ClickItem would otherwise still read "0" and open
    // the dialog again.
    CheckTotalItem();
    ClickItem(item_lastclick);
  }
  ShowIfSet(DialogBuyItem, false);
}

// Turns the marked slots into the flags for the coming battle and takes the used boosters from the
// stock.
void SelectedLevelManager::CheckItemBought() {
  if (!ContentAllItem) {
    // Without slots nothing can have been chosen, so every flag is cleared.
    for (int slot = 0; slot < kBoosterSlots; ++slot) BoosterFlag(slot) = false;
    return;
  }
  for (int slot = 0; slot < kBoosterSlots && slot < ContentAllItem->childCount(); ++slot) {
    bool selected = SlotSelected(ContentAllItem->child(slot));
    BoosterFlag(slot) = selected;
    // With magnet and shield marked, both flags are set, but only the magnet's count drops by one
    // and is logged; a slot without a log name stops here.
    if (!selected || !kBoosterItemTypes[slot]) continue;
    StaticFuntion::SetItemPrefs(kBoosterPrefs[slot], -1);
    FireBaseLogEvent::LogEventStringParameter("action_use_item", "item_type", kBoosterItemTypes[slot]);
  }
}

void SelectedLevelManager::StartBattle() {
  // The flags and counts are settled before any branch asks for a new scene.
  CheckItemBought();
  // Tested first because a map selection remains set underneath while the endless panel is shown.
  if (LevelSelectHome::EndlessPanelShown()) {
    StaticVariable::SetPlaymode(PlayMode::ENDLESS);
    FireBaseLogEvent::LogEventNoParameter("action_play_endless");
    StaticFuntion::LoadSceneName("levelEndless");
  } else if (last_clickPlanet < 0) {
    StaticVariable::SetPlaymode(PlayMode::MINI_LEVEL);
    StaticFuntion::LoadSceneName(MiniLevelModel::kScene);
  } else {
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    // Each campaign level has a scene named by its number, such as "level7", while the mini levels
    // share a single scene name.
    StaticFuntion::LoadSceneName("level" + std::to_string(StaticVariable::Selected_Level));
  }
}

// Takes its level from LVL_PVP rather than from the map and leaves the booster flags as they are.
void SelectedLevelManager::LoadPvP() {
  StaticVariable::SetPlaymode(PlayMode::PVP_MODE);
  // The checked number is written back, so that LVL_PVP names the level that is loaded.
  StaticVariable::LVL_PVP = CommonUtils::ValidateLevelPvP(StaticVariable::LVL_PVP);
  StaticFuntion::LoadSceneName("level" + std::to_string(StaticVariable::LVL_PVP));
}

}  // namespace sw
