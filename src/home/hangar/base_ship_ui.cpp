/*
 * Drives a hangar panel: a page and a list cell for each ship, and the buy, up-rank and craft
 * dialogs that the ships share. The differences between ship families come from kind_, while the
 * level of a ship and the chosen ship live in the preferences. WakePanel must run first, since it
 * finds the scene parts, sets the keys and fills the per-ship arrays that the other methods index.
 * Clicks then follow one path: check the state, take payment where there is one, write the new
 * level, and repaint from what was stored. The dialogs carry no ship of their own, so their
 * buttons act on selectedShip, the focused one.
 */
#include "home/hangar/base_ship_ui.hpp"

#include <charconv>
#include <string_view>

#include "foundation/data/ship_data.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/extension_methods.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/transform_utils.hpp"
#include "home/hangar/card_progress.hpp"
#include "home/hangar/upgrade_celebration.hpp"
#include "home/navigation/click_events.hpp"
#include "home/navigation/main_button_animation.hpp"
#include "home/navigation/try_spend.hpp"
#include "home/quests/achievement_manager.hpp"
#include "home/quests/daily_quest_manager.hpp"
#include "home/widgets/sprite_kzv_manager.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/render/scene/sprite_catalog.hpp"

namespace sw::KZV::UIHome {
namespace {

// The scene of the ship trial.
constexpr const char* kTrialScene = "leveltrial1";
// The rank-C cap, the level from which damage follows the rank slopes.
constexpr int kRankCTop = 40;
// Sprite suffixes of the ranks C, B, A, S.
constexpr const char* kRankSuffix[] = {"_c", "_b", "_a", "_s"};

// A null root gives an empty reference, so look-ups can be chained: a page without some container
// simply leaves the widgets inside it unset.
template <class T>
Ref<T> Find(Transform* root, std::string_view name) {
  if (!root) return {};
  return Ref<T>(TransformUtils::GetRecursive<T>(*root, name));
}
Ref<Object> FindObject(Transform* root, std::string_view name) {
  if (!root) return {};
  return Ref<Object>(TransformUtils::GetRecursive(*root, name));
}
// Passes an unset part on as null, which Find and FindObject accept.
Transform* TransformOf(const Ref<Object>& o) { return o ? &o->transform() : nullptr; }

void SetLabel(const Ref<Text>& t, const std::string& value) {
  if (t) ExtensionMethods::SetText(*t, value);
}
void SetLabel(const Ref<Text>& t, int value) {
  if (t) ExtensionMethods::SetText(*t, value);
}
void SetFraction(const Ref<Text>& t, int a, int b) {
  if (t) ExtensionMethods::SetText(*t, "{0}/{1}", a, b);
}
// Keeps the picture the page was drawn with while the ship's own is not there.
void SetSprite(const Ref<ui::Image>& img, const SpriteName& sprite) {
  if (img && !sprite.empty()) img->sprite = sprite;
}
void PlaceAt(const Ref<Button>& b, Vec2 at) {
  if (!b) return;
  if (auto* rect = b->object().Get<RectTransform>()) rect->SetAnchoredPosition(at);
}
template <class T>
void PlaceAt(const Ref<T>& c, Vec2 at) {
  if (!c) return;
  if (auto* rect = c->object().template Get<RectTransform>()) rect->SetAnchoredPosition(at);
}
// A whole number read back from a label; nothing when it holds none.
std::optional<int> ReadInt(const Ref<Text>& t) {
  if (!t) return std::nullopt;
  const std::string& s = t->text;
  int value = 0;
  // The whole text must be the number: "250" gives 250, while "1,250", "250 " and an empty label
  // give nothing.
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}
// The sprite of that name, or none while the picture is not drawn.
SpriteName SpriteIfAny(const std::string& name) {
  if (!SpriteCatalog::Main().Find(name)) return {};
  return SpriteName(name);
}
// The shop on its ship-card tab.
void OpenShopCardTab() {
  if (MainButtonAnimation* bar = MainButtonAnimation::_instance()) bar->MainButtonClick2(BaseShipUI::kShopPage);
  if (ClickEvents* nav = ClickEvents::_instance()) nav->TabClickEvent(BaseShipUI::kShopCardTab);
}

}  // namespace

void BaseShipUI::DescribeBase(Fields& f) { f("panel", panel)("matGray", matGray); }
void BaseShipUI::Describe(Fields& f) { DescribeBase(f); }

// ---- State ----

int BaseShipUI::Level(int index) const {
  // Ship 3 is stored under the prefix followed by "3". The page treats a level below 1 as a ship
  // not owned.
  return static_cast<int>(Engine::prefs().GetInt(key_pref_upgrade + std::to_string(index)));
}
bool BaseShipUI::HasLevelKey(int index) const {
  // Asks whether a level was ever stored, which is not the same as Level being above 0: a stored 0
  // counts here. The card row and crafting go by this test, the rest of the page by the level.
  return Engine::prefs().HasKey(key_pref_upgrade + std::to_string(index));
}
int BaseShipUI::ChosenShip() const {
  int chosen = static_cast<int>(Engine::prefs().GetInt(key_pref_select_ship));
  // A damaged choice outside the list flies ship 0 rather than indexing past the pages.
  return chosen >= 0 && chosen < maxShip ? chosen : 0;
}
int BaseShipUI::getRankShip(int index) const { return static_cast<int>(kind_.RankOf(Level(index))); }

// ---- Load ----

Transform& BaseShipUI::PanelRoot() const {
  // The search starts at the root of the hierarchy, so the panel need not lie below this
  // component's own object.
  Transform* found = transform().root().Find(panel);
  if (!found) throw EngineError(object().Path() + ": no hangar panel \"" + panel + "\" on the page");
  return *found;
}

namespace {
// A part of the panel at a path below it; the page must have it.
template <class T>
Ref<T> Part(Transform& root, std::string_view path) {
  // Unlike Find, a missing part throws here, so a page with a wrong layout fails while waking and
  // not at some later click.
  Transform* t = root.Find(path);
  if (!t) throw EngineError(root.object().Path() + " has no \"" + std::string(path) + "\"");
  if constexpr (std::is_same_v<T, Transform>)
    return Ref<T>(t);
  else if constexpr (std::is_same_v<T, Object>)
    return Ref<T>(t->object());
  else
    return Ref<T>(t->object().Require<T>());
}
}  // namespace

// These are the parts the page cannot do without. The widgets inside them are looked up later with
// Find and may be absent.
void BaseShipUI::FindSceneParts() {
  Transform& root = PanelRoot();
  tr_shipContain = Part<Transform>(root, "Pages");
  tr_DialogBuyShip = Part<Transform>(root, "BuyDialog");
  tr_DialogUpRank = Part<Transform>(root, "UpRankDialog");
  tr_contentScrollViewShip = Part<Transform>(root, "ShipList/Content");
  rect_select1Tap = Part<RectTransform>(root, "ShipList/Focus");
  rect_select2Tap = Part<RectTransform>(root, "ShipList/Chosen");
  dialogCraftShip = Part<Object>(root, "CraftDialog");
}

// The order matters: the ship count and the preference keys must be set before a level is read or
// written, and the two free ships must have their level before LoadUIData paints the pages.
void BaseShipUI::WakePanel() {
  FindSceneParts();
  maxShip = kind_.maxShip;
  key_pref_upgrade = kind_.key_pref_upgrade;
  key_pref_select_ship = kind_.key_pref_select_ship;
  UnlockFreeShip(0);
  UnlockFreeShip(1);
  LoadUIData();
}

// The arrays are sized first and the data loaded before the widgets, because LookUpPage reads each
// ship's description and skill icons from dataShips. Painting comes after that, once the
// references exist.
void BaseShipUI::LoadUIData() {
  shipsUI.assign(maxShip, {});
  dataShips.assign(maxShip, nullptr);
  shipsScrollView.assign(maxShip, {});
  for (int i = 0; i < maxShip; ++i) LoadShipData(i);
  LoadShipUI();
  for (int i = 0; i < maxShip; ++i) ResetUIComponentShip(i);
  int chosen = ChosenShip();
  // This click only moves the focus to the chosen ship. The marker and the marks of the choice are
  // set separately below, because a click on the ship already chosen does not set them.
  SelectShipClickEvent(chosen);
  PlaceMarker(rect_select2Tap, chosen);
  ShowChosenMarks(chosen, true);
}

void BaseShipUI::LoadShipData(int index) {
  ShipData& data = kind_.LoadData(index);
  // Keeps a pointer to the record that LoadData returned, so that record must outlive the page,
  // and the damage base written below lands in it. Entry 40 needs a table of at least 41 entries;
  // a shorter one leaves the base as loaded.
  dataShips[index] = &data;
  // Ships that start at rank B keep their own damage base; the others reach rank C's top at entry 40.
  if (!kind_.StartsAtRankB(index) && static_cast<int>(data.upgrades.size()) > kRankCTop)
    data.max_Damage_Rank_C = data.upgrades[kRankCTop].Damage;
}

// Child i of the pages is the page of ship i, so the scene must hold them in ship order and have
// at least maxShip of them. Each page is switched off here; SelectShipClickEvent later shows the
// focused one.
void BaseShipUI::LookUpPage(int i) {
  ShipUIContent& p = shipsUI[i];
  Transform& page = tr_shipContain->child(i);
  p.containGameobject = page.object();
  page.object().SetActive(false);
  p.shipPreviewContain = FindObject(&page, "ShipPreview");
  p.shipInfoContain = FindObject(&page, "ShipInfo");
  p.lockShipContain = FindObject(&page, "LockShipContain");
  p.upgradeContain = FindObject(&page, "UpgradeContain");
  p.uprankContain = FindObject(&page, "UpRankContain");
  p.maxUpgradeContain = FindObject(&page, "MaxUpgradeContain");
  p.skillContain = FindObject(&page, "SkillContain");
  p.SelectContain = FindObject(&page, "SelectContain");
  p.bt_select = Find<Button>(TransformOf(p.SelectContain), "bt_select");
  p.gobj_selected = FindObject(TransformOf(p.SelectContain), "Selected");
  p.DescriptionContain = FindObject(&page, "DescriptionContain");
  p.txt_description = Find<Text>(TransformOf(p.DescriptionContain), "txt_description");
  Transform* info = TransformOf(p.shipInfoContain);
  p.txt_name = Find<Text>(info, "txt_name");
  p.txt_rank = Find<Text>(info, "txt_rank");
  p.txt_currentUpgrade = Find<Text>(info, "txt_currentUpgrade");
  p.txt_currentDamage = Find<Text>(info, "txt_currentdamage");
  Transform* lock = TransformOf(p.lockShipContain);
  p.bt_trial = Find<Button>(lock, "bt_trial");
  p.bt_buy = Find<Button>(lock, "bt_buy");
  Transform* up = TransformOf(p.upgradeContain);
  p.bt_upgradeUsingGold = Find<Button>(up, "bt_upgradeUsingGold");
  p.bt_upgradeUsingGem = Find<Button>(up, "bt_upgradeUsingGem");
  p.txt_priceGoldUpgrade = Find<Text>(up, "txt_priceGoldUpgrade");
  p.txt_priceGemUpgrade = Find<Text>(up, "txt_priceGemUpgrade");
  p.bt_upRank = Find<Button>(TransformOf(p.uprankContain), "bt_upRank");
  p.txt_maxLevel = Find<Text>(TransformOf(p.maxUpgradeContain), "txt_maxLevel");
  const ShipData& data = *dataShips[i];
  if (p.txt_description)
    ExtensionMethods::SetString(
        p.txt_description.get(),
        LocalizeString::GetLocalizeStringByKey(data.shipInfo.key_Localize, data.shipInfo.def_Description));

  // The card row.
  p.CardContain = FindObject(&page, "CardContain");
  Transform* cards = TransformOf(p.CardContain);
  CardContainUI& c = p.cardshipUI;
  c.tr_cardprocess = Ref<Transform>(cards ? TransformUtils::GetTransformRecursive(*cards, "tr_cardprocess") : nullptr);
  c.txt_cardprocess = Find<Text>(cards, "txt_cardprocess");
  c.img_cardship = Find<ui::Image>(cards, "img_cardship");
  c.bt_craft = Find<Button>(cards, "bt_craft");
  c.txt_uptoRank = Find<Text>(cards, "txt_uptoRank");
  c.containUpRank = FindObject(cards, "containUprank");

  // Every rank preview starts hidden; the refresh shows the one of the ship's rank.
  if (Transform* previews = TransformOf(p.shipPreviewContain))
    for (Transform* child : previews->children()) child->object().SetActive(false);

  // Skill slot k is child k of the skill list, its icon the descendant "unlock_skill".
  Transform* skills = TransformOf(p.skillContain);
  // The list is the container's first child. The loop stops at the shorter of the kind's slots and
  // the list's children, and the kind's slot count must fit the Skills array.
  if (skills && skills->childCount() > 0) {
    Transform& list = skills->child(0);
    for (int k = 0; k < kind_.skillSlots && k < list.childCount(); ++k) {
      p.Skills[k].bt_unlock = Find<ui::Image>(&list.child(k), "unlock_skill");
      const std::vector<SpriteName>* sprites = SkillSprites(k);
      // The record names the icon for each slot: with indexes 2, 0, 1, slot 0 shows sprite 2. A
      // slot without an entry gets -1, which the range test below rejects, so the icon keeps its
      // picture.
      int at = k < static_cast<int>(data.indexSkillRank.size()) ? data.indexSkillRank[k] : -1;
      if (p.Skills[k].bt_unlock && sprites && at >= 0 && at < static_cast<int>(sprites->size()))
        p.Skills[k].bt_unlock->sprite = (*sprites)[at];
    }
  }
}

// Child i of the list is the cell of ship i, in the same order as the pages. The button and the
// rectangle sit on the cell itself, not on a descendant, and PlaceMarker skips a cell that has no
// rectangle.
void BaseShipUI::LookUpCell(int i) {
  ShipElementScrollview& c = shipsScrollView[i];
  Transform& cell = tr_contentScrollViewShip->child(i);
  c.bt_select = Ref<Button>(cell.object().Get<Button>());
  c.rect = Ref<RectTransform>(cell.object().Get<RectTransform>());
  c.img_iconShip = Find<ui::Image>(&cell, "ship_icon_preview");
  c.img_bgButton = Find<ui::Image>(&cell, "bg panel");
  c.txt_currentUpgrade = Find<Text>(&cell, "txt_currentUpgrade");
  c.upgradeInfo = FindObject(&cell, "upgradeinfo");
  SetSprite(c.img_iconShip, ShipSprite(i, 0));
}

// One set of dialogs serves all the ships, so these listeners capture no index and the handlers
// read selectedShip when the button is pressed. They are added once, outside the per-ship loops.
void BaseShipUI::LookUpDialogs() {
  Transform* buy = tr_DialogBuyShip.get();
  DialogBuyShipUI& b = dialogBuyShip;
  b.tr_shipPreview = Ref<Transform>(buy ? TransformUtils::GetTransformRecursive(*buy, "shipPreview") : nullptr);
  b.bt_buyShipUsingGold = Find<Button>(buy, "bt_buyShipUsingGold");
  b.bt_buyShipUsingGem = Find<Button>(buy, "bt_buyShipUsingGem");
  b.bt_close = Find<Button>(buy, "bt_close");
  b.txt_priceGold = Find<Text>(buy, "txt_priceGold");
  b.txt_priceGem = Find<Text>(buy, "txt_priceGem");
  if (b.bt_buyShipUsingGold)
    b.bt_buyShipUsingGold->onClick.AddListener(*this, [this] { buyShipUsingGoldClickEvent(); });
  if (b.bt_buyShipUsingGem) b.bt_buyShipUsingGem->onClick.AddListener(*this, [this] { buyShipUsingGemClickEvent(); });

  if (Transform* up = tr_DialogUpRank.get()) {
    DialogUpRankUI& u = dialogUpRank;
    u.tr_rankShipPreview = Ref<Transform>(TransformUtils::GetTransformRecursive(*up, "rankShipPreview"));
    u.bt_upRankUsingGold = Find<Button>(up, "bt_upRankUsingGold");
    u.bt_upRankUsingGem = Find<Button>(up, "bt_upRankUsingGem");
    u.bt_close = Find<Button>(up, "bt_close");
    u.bt_goshop = Find<Button>(up, "bt_goshop");
    u.txt_priceGold = Find<Text>(up, "txt_priceGold");
    u.txt_priceGem = Find<Text>(up, "txt_priceGem");
    u.txt_warning = Find<Text>(up, "txt_warning");
    u.tr_cardProcess = Ref<Transform>(TransformUtils::GetTransformRecursive(*up, "tr_process"));
    u.txt_card = Find<Text>(up, "txt_card");
    u.img_cardIcon = Find<ui::Image>(up, "card_icon");
    if (u.bt_upRankUsingGold) u.bt_upRankUsingGold->onClick.AddListener(*this, [this] { upRankUsingGoldClickEvent(); });
    if (u.bt_upRankUsingGem) u.bt_upRankUsingGem->onClick.AddListener(*this, [this] { upRankUsingGemClickEvent(); });
    if (u.bt_goshop) u.bt_goshop->onClick.AddListener(*this, [] { OpenShopCardTab(); });
  }

  Transform* craft = TransformOf(dialogCraftShip);
  UIDialogCraftShip& c = craftShipUI;
  // Starts from a fresh struct, so nothing from an earlier look-up remains and the title strings
  // are the struct's defaults.
  c = UIDialogCraftShip{};
  c.txt_title = Find<Text>(craft, "txt_title");
  c.txt_shipname = Find<Text>(craft, "txt_shipname");
  c.txt_process = Find<Text>(craft, "txt_process");
  c.img_card = Find<ui::Image>(craft, "img_card");
  c.img_ship = Find<ui::Image>(craft, "img_ship");
  c.tr_process = Ref<Transform>(craft ? TransformUtils::GetTransformRecursive(*craft, "tr_process") : nullptr);
  c.bt_craft = Find<Button>(craft, "bt_craft");
  c.bt_goshop = Find<Button>(craft, "bt_goshop");
  if (c.bt_goshop) c.bt_goshop->onClick.AddListener(*this, [] { OpenShopCardTab(); });
  if (c.bt_craft) c.bt_craft->onClick.AddListener(*this, [this] { CraftShip(); });
}

// Each listener captures i by value, so a button keeps its own ship whatever is focused later.
// Buttons the page lacks are skipped.
void BaseShipUI::BindButtons(int i) {
  ShipUIContent& p = shipsUI[i];
  auto bind = [this](const Ref<Button>& b, auto handler) {
    if (b) b->onClick.AddListener(*this, handler);
  };
  bind(p.bt_trial, [this, i] { trialShipClickEvent(i); });
  bind(p.bt_buy, [this, i] { buyShipClickEvent(i); });
  bind(p.bt_upgradeUsingGold, [this, i] { upgradeShipUsingGoldClickEvent(i); });
  bind(p.bt_upgradeUsingGem, [this, i] { upgradeShipUsingGemClickEvent(i); });
  bind(p.bt_upRank, [this, i] { upRankClickEvent(i); });
  bind(shipsScrollView[i].bt_select, [this, i] { SelectShipClickEvent(i); });
  // The page's select button shares the cell's handler. Since its page is shown when the ship has
  // the focus, pressing it counts as the second click, the one that chooses.
  bind(p.bt_select, [this, i] { SelectShipClickEvent(i); });
  bind(p.cardshipUI.bt_craft, [this, i] { showDialogCraftShip(i); });
}

// The first loop fills the references; binding and the card rows wait for the second, because both
// read what the look-ups stored.
void BaseShipUI::LoadShipUI() {
  for (int i = 0; i < maxShip; ++i) {
    LookUpPage(i);
    LookUpCell(i);
  }
  LookUpDialogs();
  for (int i = 0; i < maxShip; ++i) {
    BindButtons(i);
    SetDataCardShip2UI(i);
  }
}

// ---- Focus and choice ----

void BaseShipUI::PlaceMarker(const Ref<RectTransform>& marker, int index) {
  if (!marker || index < 0 || index >= maxShip || !shipsScrollView[index].rect) return;
  // As a child of the cell the marker moves with it when the list scrolls. The position is reset
  // afterwards because it is measured from the new parent.
  marker->transform().SetParent(&shipsScrollView[index].rect->transform(), false);
  marker->SetAnchoredPosition({0, 0});
}

// The two marks are opposites: a page offers the select button or shows that its ship is the
// chosen one.
void BaseShipUI::ShowChosenMarks(int index, bool chosen) {
  const ShipUIContent& p = shipsUI[index];
  ShowIfSet(p.bt_select, !chosen);
  ShowIfSet(p.gobj_selected, chosen);
}

// The first click on a ship moves the focus and the second chooses it. With ship 0 chosen and
// focused, one click on ship 3 opens its page; another stores 3 as the choice if the ship is
// owned.
void BaseShipUI::SelectShipClickEvent(int i) {
  if (i < 0 || i >= maxShip) return;
  int chosen = ChosenShip();
  if (i != selectedShip) {
    // Choosing a ship hides the level badge on its cell, so the badge is put back when the focus
    // leaves an owned ship.
    if (selectedShip >= 0 && Level(selectedShip) > 0) ShowIfSet(shipsScrollView[selectedShip].upgradeInfo, true);
    // A ship that has lost the choice gets its select button back here, the next time it is
    // focused; the click that chose another ship did not touch its page.
    if (i != chosen) ShowChosenMarks(i, false);
    ShowIfSet(lastChooseShipGameobject, false);
    lastChooseShipGameobject = shipsUI[i].containGameobject;
    ShowIfSet(lastChooseShipGameobject, true);
    selectedShip = i;
    PlaceMarker(rect_select1Tap, i);
    return;
  }
  // A ship that is already chosen needs no change, and one without a level can be looked at but
  // not chosen.
  if (i == chosen || Level(i) <= 0) return;
  PlaceMarker(rect_select2Tap, i);
  ShowIfSet(shipsScrollView[i].upgradeInfo, false);
  ShowChosenMarks(i, true);
  Engine::prefs().SetInt(key_pref_select_ship, i);
}

// Two clicks focus and then choose. If the ship already had the focus, the first call chooses it
// and the second finds it chosen and returns.
void BaseShipUI::DoubleClickSelectShip(int i) {
  SelectShipClickEvent(i);
  SelectShipClickEvent(i);
}

// ---- Page refresh ----

void BaseShipUI::lockSkill(int indexship, int indexskill) {
  // Locking is only a tint: the icon stays visible and its sprite does not change.
  if (auto& icon = shipsUI[indexship].Skills[indexskill].bt_unlock) icon->color = matGray;
}
void BaseShipUI::unlockSkill(int indexship, int indexskill) {
  if (auto& icon = shipsUI[indexship].Skills[indexskill].bt_unlock) icon->color = Color::White();
}

void BaseShipUI::LockShipInScrollview(int i) {
  ShipElementScrollview& c = shipsScrollView[i];
  if (c.img_bgButton) c.img_bgButton->color = matGray;
  if (c.img_iconShip) c.img_iconShip->color = matGray;
  ShowIfSet(c.upgradeInfo, false);
}
void BaseShipUI::UnlockShipInScrollview(int i) {
  ShipElementScrollview& c = shipsScrollView[i];
  if (c.img_bgButton) c.img_bgButton->color = Color::White();
  if (c.img_iconShip) c.img_iconShip->color = Color::White();
  ShowIfSet(c.upgradeInfo, true);
}

// Repaints the page and the cell of one ship from its stored level, so a new level must be written
// before this is called. The common parts come first; then a ship not owned, one below level 40
// and one from level 40 on each finish in their own way.
void BaseShipUI::ResetUIComponentShip(int i) {
  ShipUIContent& p = shipsUI[i];
  ShipElementScrollview& cell = shipsScrollView[i];
  const ShipData& data = *dataShips[i];
  int L = Level(i);
  // Levels below 1 are taken as rank C without asking the kind, so r can index the rank tables for
  // a ship not yet owned.
  RankShip rank = L < 1 ? RankShip::C : kind_.RankOf(L);
  int r = static_cast<int>(rank);

  SetLabel(p.txt_name, data.shipInfo.Name);
  if (L < 1) {
    ShowIfSet(cell.upgradeInfo, false);
    ShowIfSet(p.SelectContain, false);
  } else {
    SetLabel(cell.txt_currentUpgrade, L);
    ShowIfSet(cell.upgradeInfo, true);
    ShowIfSet(p.SelectContain, true);
  }
  if (kind_.spritesByRank)
    if (Transform* previews = TransformOf(p.shipPreviewContain))
      for (int k = 0; k < previews->childCount(); ++k) previews->child(k).object().SetActive(k == r);

  // The containers follow the level alone. At an up-rank level the up-rank block replaces the
  // upgrade buttons, because CanUpgrade refuses such a level.
  ShowIfSet(p.lockShipContain, L <= 0);
  ShowIfSet(p.uprankContain, L > 0 && kind_.IsUpRankLevel(L));
  ShowIfSet(p.maxUpgradeContain, L >= kind_.topLevel);
  ShowIfSet(p.upgradeContain, kind_.CanUpgrade(L));

  SetLabel(p.txt_rank, kRankNames[r]);
  SetFraction(p.txt_currentUpgrade, L, kind_.CapOf(rank));
  SetFraction(p.txt_maxLevel, L, kind_.topLevel);
  // Each rank above C opens one more skill: at rank index 2, slots 0 and 1 are lit and the rest
  // are grey. Rank C and a ship not owned have none.
  for (int k = 0; k < kind_.skillSlots; ++k) {
    if (L >= 1 && k < r)
      unlockSkill(i, k);
    else
      lockSkill(i, k);
  }

  if (L < 1) {
    LockShipInScrollview(i);
    // Shows the level that UnlockShip would give this ship, one above the rank-C cap, so a cap of
    // 40 reads 41. This overwrites the rank and level written above, which assumed rank C.
    if (kind_.StartsAtRankB(i)) {
      int first = kind_.rankCap[0] + 1;
      SetLabel(p.txt_rank, kRankNames[static_cast<int>(RankShip::B)]);
      SetFraction(p.txt_currentUpgrade, first, kind_.rankCap[1]);
      SetLabel(p.txt_currentDamage, kind_.DamageFrom40(i, first, data.max_Damage_Rank_C));
    } else {
      SetLabel(p.txt_rank, kRankNames[0]);
      SetFraction(p.txt_currentUpgrade, 0, kind_.rankCap[0]);
      bool entry1 = kind_.lockedShowsEntry1Damage && data.upgrades.size() > 1;
      SetLabel(p.txt_currentDamage, entry1 ? data.upgrades[1].Damage : 0);
    }
    return;
  }

  UnlockShipInScrollview(i);
  // Below 40 the damage and both prices come from the ship's own table. If the table has no entry
  // for the level, the damage label keeps its text.
  if (L < kRankCTop) {
    if (L < static_cast<int>(data.upgrades.size())) SetLabel(p.txt_currentDamage, data.upgrades[L].Damage);
    SetLabel(p.txt_priceGoldUpgrade, kind_.UpgradePrice(data, L, false));
    SetLabel(p.txt_priceGemUpgrade, kind_.UpgradePrice(data, L, true));
    return;
  }
  SetLabel(p.txt_currentDamage, kind_.DamageFrom40(i, L, data.max_Damage_Rank_C));
  // Above rank C a level has a fixed price for its rank. A ship at level 40 that is still rank C
  // keeps its old price labels.
  if (rank != RankShip::C) {
    SetLabel(p.txt_priceGoldUpgrade, kind_.unitGold[r]);
    SetLabel(p.txt_priceGemUpgrade, kind_.unitGem[r]);
  }
  // For kinds with this rule, gold is refused at every third level counted from 40: 41 and 42
  // accept it, 43 does not. Ships that start at rank B never accept it here.
  if (kind_.goldEveryThirdLevel && p.bt_upgradeUsingGold)
    p.bt_upgradeUsingGold->interactable = !kind_.StartsAtRankB(i) && (L - kRankCTop) % 3 != 0;
}

void BaseShipUI::ResetAllShipUI() {
  for (int i = 0; i < maxShip; ++i) {
    ResetUIComponentShip(i);
    SetDataCardShip2UI(i);
  }
}

// ---- Upgrades ----

constexpr const char* kGuideUpgradeKey = "GuideUpgrade";  // read by the level map

void BaseShipUI::Upgrade(int i, bool gems) {
  if (i < 0 || i >= maxShip) return;
  int L = Level(i);
  // At an up-rank level, at the top and on a ship not owned, no upgrade is sold: a stray tap must not raise it.
  if (!kind_.CanUpgrade(L)) return;
  int price = kind_.UpgradePrice(*dataShips[i], L, gems);
  // Payment comes before the level is written, so a refused payment leaves the ship, the quests
  // and the page unchanged.
  if (!TrySpend(gems ? Currency::Gem : Currency::Gold, price)) return;
  Engine::prefs().SetInt(key_pref_upgrade + std::to_string(i), L + 1);
  // The level map's hand that points at the hangar has done its work once an upgrade is bought.
  Engine::prefs().SetInt(kGuideUpgradeKey, 1);
  if (AchievementManager* achievements = AchievementManager::instance.get())
    achievements->SetConquest(kind_.achievementKey, 1);
  if (DailyQuestManager* quests = DailyQuestManager::instance.get()) {
    quests->SetConquest(kind_.questKey3, 1);
    quests->SetConquest(kind_.questKey5, 1);
  }
  // Must be read before the repaint, while the label still shows the old figure. A change from 120
  // to 135 plays as 15.
  int before = ShownDamage(i);
  ResetUIComponentShip(i);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(AudioConfig::UpgradeEffect);
  // The figure that changed is shown changing.
  if (shipsUI[i].containGameobject)
    if (auto* flourish = shipsUI[i].containGameobject->Get<UpgradeCelebration>())
      flourish->Play(ShownDamage(i) - before);
}

int BaseShipUI::ShownDamage(int i) const {
  const Ref<Text>& label = shipsUI[i].txt_currentDamage;
  if (!label) return 0;
  int value = 0;
  // Collects the digits and skips everything else, so "1,250" reads as 1250. A label without
  // digits gives 0, like a missing one.
  for (char c : label->text)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

void BaseShipUI::upgradeShipUsingGoldClickEvent(int index) { Upgrade(index, false); }
void BaseShipUI::upgradeShipUsingGemClickEvent(int index) { Upgrade(index, true); }

// ---- Up-rank ----

void BaseShipUI::upRankClickEvent(int i) {
  if (i < 0 || i >= maxShip || !tr_DialogUpRank) return;
  int L = Level(i);
  // The dialog is for a ship standing at the end of a rank; at other levels the click does
  // nothing.
  if (!kind_.IsUpRankLevel(L)) return;
  DialogUpRankUI& u = dialogUpRank;
  tr_DialogUpRank->object().SetActive(true);
  RankShip rank = kind_.RankOf(L);
  int r = static_cast<int>(rank);
  SetLabel(u.txt_priceGold, kind_.UpRankPrice(rank, false));
  SetLabel(u.txt_priceGem, kind_.UpRankPrice(rank, true));
  // Previews the ship as it will look at the next rank, not the current one.
  if (u.tr_rankShipPreview) SpawnShipPrefab(*u.tr_rankShipPreview, i, r + 1);

  const ShipData& data = *dataShips[i];
  ShipData::RequireUprank need;
  // The list is indexed by the rank being left, so entry 0 is the step from C to B. Without an
  // entry for this rank, the defaults of the requirement apply.
  if (r < static_cast<int>(data.conditionUprank.size())) need = data.conditionUprank[r];
  int owned = cardsOwned(kind_, i);
  SetSprite(u.img_cardIcon, CardSprite(i));
  SetFraction(u.txt_card, owned, need.requireCards);
  if (u.tr_cardProcess) u.tr_cardProcess->SetLocalScale({cardProgress(owned, need.requireCards), 1});

  bool met = arenaRoundOpen(need.arena_index, need.levelArena_index);
  // Both the arena round and the cards are needed before a pay button appears. PayUpRank relies on
  // this, since it tests that the button is shown and does not count the cards again.
  if (met && owned >= need.requireCards) {
    ShowIfSet(u.txt_warning, false);
    ShowIfSet(u.bt_goshop, false);
    // Gold is offered beside gems when the distance from 40 is not a multiple of 3. Level 40 gives
    // 0, so the gem button stands alone in the centre; a level of 80 would give 40 % 3 = 1 and
    // show both.
    if (kind_.goldEveryThirdLevel && !kind_.StartsAtRankB(i) && (L - kRankCTop) % 3 != 0) {
      ShowIfSet(u.bt_upRankUsingGold, true);
      ShowIfSet(u.bt_upRankUsingGem, true);
      PlaceAt(u.bt_upRankUsingGold, kPayLeft);
      PlaceAt(u.bt_upRankUsingGem, kPayRight);
    } else {
      ShowIfSet(u.bt_upRankUsingGold, false);
      ShowIfSet(u.bt_upRankUsingGem, true);
      PlaceAt(u.bt_upRankUsingGem, kPayCentre);
    }
    return;
  }
  ShowIfSet(u.txt_warning, true);
  ShowIfSet(u.bt_upRankUsingGold, false);
  ShowIfSet(u.bt_upRankUsingGem, false);
  // The arena comes first: the card message and the shop button appear only when the round is
  // done, since buying cards would not help before that.
  if (met) {
    SetLabel(u.txt_warning, "Not enough cards !");
    PlaceAt(u.txt_warning, kWarningCards);
    ShowIfSet(u.bt_goshop, true);
  } else {
    // The round index counts from zero, so index 4 is shown to the player as round 5.
    if (u.txt_warning)
      ExtensionMethods::SetText(*u.txt_warning, "You need complete round {0} in arena {1} !", need.levelArena_index + 1,
                                arenaName(need.arena_index));
    PlaceAt(u.txt_warning, kWarningArena);
    ShowIfSet(u.bt_goshop, false);
  }
}

void BaseShipUI::PayUpRank(bool gems) {
  int i = selectedShip;
  DialogUpRankUI& u = dialogUpRank;
  const Ref<Button>& pay = gems ? u.bt_upRankUsingGem : u.bt_upRankUsingGold;
  // Only a pay button the dialog showed pays, and only once: the dialog closes and the level leaves the
  // up-rank level, so a second tap finds nothing to pay for.
  if (i < 0 || i >= maxShip || !ShownIfSet(tr_DialogUpRank) || !ShownIfSet(pay) || !kind_.IsUpRankLevel(Level(i)))
    return;
  // The price is read back from the dialog's label, so the player pays the figure on the screen. A
  // label that is not a whole number stops the payment.
  std::optional<int> price = ReadInt(gems ? u.txt_priceGem : u.txt_priceGold);
  if (!price) return;
  if (TrySpend(gems ? Currency::Gem : Currency::Gold, *price)) {
    int L = Level(i);
    // The old rank must be taken before the level goes up. Afterwards the ship belongs to the next
    // rank and the wrong requirement would be charged in cards.
    int r = static_cast<int>(kind_.RankOf(L));
    tr_DialogUpRank->object().SetActive(false);
    Engine::prefs().SetInt(key_pref_upgrade + std::to_string(i), L + 1);
    ResetUIComponentShip(i);
    const ShipData& data = *dataShips[i];
    // The cost goes in as a negative amount: a requirement of 30 cards passes -30.
    if (r < static_cast<int>(data.conditionUprank.size())) kind_.SetCard(i, -data.conditionUprank[r].requireCards);
  }
  // Runs after a refused payment too, and comes after the cards are taken so that the rows show
  // the new count.
  for (int k = 0; k < maxShip; ++k) SetDataCardShip2UI(k);
}

void BaseShipUI::upRankUsingGoldClickEvent() { PayUpRank(false); }
void BaseShipUI::upRankUsingGemClickEvent() { PayUpRank(true); }

// ---- Buying and unlocking ----

void BaseShipUI::buyShipClickEvent(int i) {
  // Ships that start at rank B are not sold through this dialog, so the click opens nothing for
  // them.
  if (i < 0 || i >= maxShip || kind_.StartsAtRankB(i) || !tr_DialogBuyShip) return;
  DialogBuyShipUI& b = dialogBuyShip;
  const ShipData& data = *dataShips[i];
  tr_DialogBuyShip->object().SetActive(true);
  SetLabel(b.txt_priceGem, data.shipPrice.priceGem);
  ShowIfSet(b.bt_buyShipUsingGem, true);
  // With two currencies the buttons stand side by side; with gems alone the gem button moves to
  // the centre. Both cases set both buttons, because the dialog is reused and may still show the
  // earlier layout.
  if (kind_.buyForGold) {
    SetLabel(b.txt_priceGold, data.shipPrice.priceGold);
    ShowIfSet(b.bt_buyShipUsingGold, true);
    PlaceAt(b.bt_buyShipUsingGold, kPayLeft);
    PlaceAt(b.bt_buyShipUsingGem, kPayRight);
  } else {
    ShowIfSet(b.bt_buyShipUsingGold, false);
    PlaceAt(b.bt_buyShipUsingGem, kPayCentre);
  }
  if (b.tr_shipPreview) SpawnShipPrefab(*b.tr_shipPreview, i, 0);
}

void BaseShipUI::BuyFocused(bool gems) {
  int i = selectedShip;
  const Ref<Button>& pay = gems ? dialogBuyShip.bt_buyShipUsingGem : dialogBuyShip.bt_buyShipUsingGold;
  // The dialog acts on the focused ship: only an offer it shows pays, and never for a ship already owned,
  // which buying would set back to level 1.
  if (i < 0 || i >= maxShip || !ShownIfSet(tr_DialogBuyShip) || !ShownIfSet(pay) || Level(i) > 0) return;
  const ShipData::ShipPrice& price = dataShips[i]->shipPrice;
  // The price comes from the ship's record, unlike the up-rank dialog, which reads its label. A
  // refused payment leaves the dialog open.
  if (!TrySpend(gems ? Currency::Gem : Currency::Gold, gems ? price.priceGem : price.priceGold)) return;
  tr_DialogBuyShip->object().SetActive(false);
  UnlockShip(i, 1);
}

void BaseShipUI::buyShipUsingGoldClickEvent() { BuyFocused(false); }
void BaseShipUI::buyShipUsingGemClickEvent() { BuyFocused(true); }

// Overwrites the stored level without looking at the old one, so callers must first make sure that
// the ship is not owned.
void BaseShipUI::UnlockShip(int index, int levelUpgrade) {
  if (index < 0 || index >= maxShip) return;
  // Level 1 means "newly unlocked", and a ship that starts at rank B then begins just above the
  // rank-C cap: 41 for a cap of 40. Other levels are stored as given.
  if (levelUpgrade == 1 && kind_.StartsAtRankB(index)) levelUpgrade = kind_.rankCap[0] + 1;
  if (tr_DialogBuyShip && tr_DialogBuyShip->object().activeSelf()) tr_DialogBuyShip->object().SetActive(false);
  Engine::prefs().SetInt(key_pref_upgrade + std::to_string(index), levelUpgrade);
  ResetUIComponentShip(index);
  // Must follow the write: the stored key is what turns the row from crafting to collecting for
  // the next rank.
  SetDataCardShip2UI(index);
}

// Tests for the key and not the level, so progress already saved is kept on later starts. Nothing
// is repainted, because WakePanel calls this before the pages are loaded.
void BaseShipUI::UnlockFreeShip(int index) {
  std::string key = key_pref_upgrade + std::to_string(index);
  if (!Engine::prefs().HasKey(key)) Engine::prefs().SetInt(key, 1);
}

// The ship's index is not used: the same scene is loaded for each ship. The mode and difficulty
// are set before the load is asked for.
void BaseShipUI::trialShipClickEvent(int) {
  StaticVariable::SetPlaymode(PlayMode::TRIAL);
  StaticVariable::Choose_difficultly = 0;
  StaticFuntion::LoadSceneName(kTrialScene);
}

// ---- Cards and crafting ----

void BaseShipUI::SetDataCardShip2UI(int i) {
  // The size test also covers a call made before LoadUIData has sized the arrays.
  if (i < 0 || i >= static_cast<int>(shipsUI.size()) || !dataShips[i]) return;
  CardContainUI& c = shipsUI[i].cardshipUI;
  const ShipData& data = *dataShips[i];
  SetSprite(c.img_cardship, CardSprite(i));
  int owned = cardsOwned(kind_, i);
  int need = 0;
  // A ship with a stored level collects cards for its next rank; one without collects them to be
  // crafted. The two blocks of the row are switched to match.
  if (HasLevelKey(i)) {
    ShowIfSet(c.containUpRank, true);
    ShowIfSet(c.bt_craft, false);
    int L = Level(i);
    int r = static_cast<int>(L < 1 ? RankShip::C : kind_.RankOf(L));
    // At the top rank there is no next name to show, so the block is hidden and the name table is
    // not read past its end. The need stays 0.
    if (r >= static_cast<int>(kind_.topRank)) {
      ShowIfSet(c.containUpRank, false);
    } else {
      if (r < static_cast<int>(data.conditionUprank.size())) need = data.conditionUprank[r].requireCards;
      SetLabel(c.txt_uptoRank, kRankNames[r + 1]);
    }
  } else {
    ShowIfSet(c.containUpRank, false);
    ShowIfSet(c.bt_craft, true);
    need = data.shipPrice.requireCardCraft;
  }
  showCardProgress(c.tr_cardprocess.get(), c.txt_cardprocess.get(), owned, need);
}

void BaseShipUI::showDialogCraftShip(int i) {
  if (i < 0 || i >= maxShip || !dialogCraftShip) return;
  UIDialogCraftShip& c = craftShipUI;
  const ShipData& data = *dataShips[i];
  dialogCraftShip->SetActive(true);
  int owned = cardsOwned(kind_, i);
  int need = data.shipPrice.requireCardCraft;
  SetLabel(c.txt_shipname, data.shipInfo.Name);
  SetFraction(c.txt_process, owned, need);
  SetSprite(c.img_card, CardSprite(i));
  SetSprite(c.img_ship, ShipSprite(i, 0));
  if (c.tr_process) c.tr_process->SetLocalScale({cardProgress(owned, need), 1});
  // Exactly the needed number is enough: 20 of 20 shows the craft button, 19 of 20 the shop button
  // in its place.
  bool enough = owned >= need;
  SetLabel(c.txt_title, enough ? c.str_title_collectcard : c.str_title_notEnoughCard);
  if (c.bt_craft) c.bt_craft->interactable = enough;
  ShowIfSet(c.bt_craft, enough);
  ShowIfSet(c.bt_goshop, !enough);
  // Comes last because it overrides the card result. Until the arena is done the craft button is
  // visible but unusable, however many cards are owned, and CraftShip checks that same flag.
  if (kind_.craftNeedsArenaZero && !arenaZeroDone()) {
    SetLabel(c.txt_title, c.str_title_completeArena);
    if (c.bt_craft) c.bt_craft->interactable = false;
    ShowIfSet(c.bt_craft, true);
    ShowIfSet(c.bt_goshop, false);
  }
}

void BaseShipUI::CraftShip() {
  int i = selectedShip;
  const Ref<Button>& craft = craftShipUI.bt_craft;
  // Only the usable button of an open dialog crafts, and only a ship without a level: a second tap, or one
  // on a ship already owned, must neither reset the ship nor take its cards again.
  if (i < 0 || i >= maxShip || !ShownIfSet(dialogCraftShip) || !ShownIfSet(craft) || !craft->interactable ||
      HasLevelKey(i))
    return;
  dialogCraftShip->SetActive(false);
  // The level is stored before the cards are taken. UnlockShip repaints the row with the old
  // count, so the loop at the end is needed to show what is left.
  UnlockShip(i, 1);
  kind_.SetCard(i, -dataShips[i]->shipPrice.requireCardCraft);
  for (int k = 0; k < maxShip; ++k) SetDataCardShip2UI(k);
}

// ---- Pictures ----

// The home screen's sprite registry first; the pictures by their names while it has none.
SpriteName BaseShipUI::ShipSprite(int index, int rank) const {
  // The kind is recognised by its address, so kind_ must refer to the object that MainShipKind
  // returns, not to a copy of it.
  bool main = &kind_ == &MainShipKind();
  // The registry is asked only for rank 0; higher ranks go straight to the names, as does an empty
  // registry entry.
  if (auto* registry = ::KZV::SpriteKZVManager::instance(); registry && rank == 0) {
    SpriteName s = registry->At(main ? registry->spriteMainShip : registry->spriteTinyShip, index);
    if (!s.empty()) return s;
  }
  // Names count ships from 1 while indexes count from 0: index 0 at rank 2 becomes the prefix
  // followed by "1_a". The clamp keeps a rank outside 0 to 3 within the suffix table.
  std::string name = kind_.shipSpritePrefix + std::to_string(index + 1);
  if (kind_.spritesByRank) name += kRankSuffix[std::clamp(rank, 0, 3)];
  return SpriteIfAny(name);
}

SpriteName BaseShipUI::CardSprite(int index) const {
  bool main = &kind_ == &MainShipKind();
  if (auto* registry = ::KZV::SpriteKZVManager::instance()) {
    SpriteName s = registry->At(main ? registry->spriteCardMainShip : registry->spriteCardTinyShip, index);
    if (!s.empty()) return s;
  }
  // Card names also count from 1 but have no rank suffix. With no such picture the result is
  // empty, and SetSprite then keeps the one already shown.
  return SpriteIfAny(kind_.cardSpritePrefix + std::to_string(index + 1));
}

void BaseShipUI::SpawnShipPrefab(Transform& parent, int index, int rank) {
  // The children are listed first and despawned afterwards, so the list being walked cannot change
  // under the loop.
  std::vector<Object*> old;
  for (Transform* child : parent.children()) old.push_back(&child->object());
  for (Object* o : old) Pool::Despawn(*o);
  const Template* preview = PreviewTemplate(index, rank);
  // The old preview is already gone at this point, so a ship without a template leaves the place
  // empty and does not show the previous ship.
  if (!preview || !*preview) return;
  const Template& t = *preview;
  Object& shown = Pool::Spawn(t, parent.position(), 0, &parent);
  // Sets the template's own scale again, since a pooled object may come back with another one. The
  // object is switched on last, once its scale and position are right.
  shown.transform().SetLocalScale(t.prototype().transform().localScale());
  if (auto* rect = shown.Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
  shown.SetActive(true);
}

}  // namespace sw::KZV::UIHome
