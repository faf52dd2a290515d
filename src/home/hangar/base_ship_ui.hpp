// The hangar's shared panel: the ship list, one page per ship, focusing and choosing the ship flown, buying,
// upgrading level by level, up-ranking, the card rows and crafting, all driven by the family's ShipKind table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "home/hangar/ship_kind.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {
class Button;
class RectTransform;
class Text;
struct ShipData;
namespace ui {
class Image;
}
}  // namespace sw

namespace sw::KZV::UIHome {

// The panel base of both hangars; MainShipUI and TinyShipUI choose the family.
class BaseShipUI : public Component {
 public:
  // One skill slot on a page.
  struct SkillUI {
    Ref<ui::Image> bt_unlock;  // the skill icon
  };
  // The card row of a page.
  struct CardContainUI {
    Ref<Transform> tr_cardprocess;
    Ref<Text> txt_cardprocess;
    Ref<ui::Image> img_cardship;
    Ref<Button> bt_craft;
    Ref<Text> txt_uptoRank;
    Ref<Object> containUpRank;
  };
  // The widgets of one ship page.
  struct ShipUIContent {
    Ref<Object> containGameobject, shipPreviewContain, shipInfoContain, lockShipContain, upgradeContain, uprankContain,
        maxUpgradeContain, skillContain, DescriptionContain, SelectContain, CardContain;
    Ref<Button> bt_select;
    Ref<Object> gobj_selected;
    Ref<Text> txt_description, txt_name, txt_rank, txt_currentUpgrade, txt_currentDamage;
    Ref<Button> bt_trial, bt_buy, bt_upgradeUsingGold, bt_upgradeUsingGem;
    Ref<Text> txt_priceGoldUpgrade, txt_priceGemUpgrade;
    Ref<Button> bt_upRank;
    Ref<Text> txt_maxLevel;
    std::array<SkillUI, 3> Skills;
    CardContainUI cardshipUI;
  };
  // One cell of the ship list.
  struct ShipElementScrollview {
    Ref<Button> bt_select;
    Ref<RectTransform> rect;
    Ref<ui::Image> img_iconShip, img_bgButton;
    Ref<Object> upgradeInfo;
    Ref<Text> txt_currentUpgrade;
  };
  // The buy dialog.
  struct DialogBuyShipUI {
    Ref<Transform> tr_shipPreview;
    Ref<Button> bt_buyShipUsingGold, bt_buyShipUsingGem;
    Ref<Text> txt_priceGold, txt_priceGem;
    Ref<Button> bt_close;
  };
  // The up-rank dialog.
  struct DialogUpRankUI {
    Ref<Transform> tr_rankShipPreview;
    Ref<Button> bt_upRankUsingGold, bt_upRankUsingGem;
    Ref<Text> txt_priceGold, txt_priceGem;
    Ref<Button> bt_close;
    Ref<Text> txt_warning;
    Ref<Transform> tr_cardProcess;
    Ref<Text> txt_card;
    Ref<ui::Image> img_cardIcon;
    Ref<Button> bt_goshop;
  };
  // The craft dialog (one per panel).
  struct UIDialogCraftShip {
    std::string str_title_collectcard = "COLLECT SHIP CARDS TO CRAFT YOUR SHIPS.";
    std::string str_title_notEnoughCard = "NOT ENOUGH SHIP CARDS.";
    std::string str_title_completeArena = "YOU NEED COMPLETE ALL ROUNDS OF ARENA AGOS TO CRAFT THIS SHIP.";
    Ref<Text> txt_shipname, txt_title;
    Ref<ui::Image> img_card, img_ship;
    Ref<Transform> tr_process;
    Ref<Text> txt_process;
    Ref<Button> bt_craft, bt_goshop;
  };

  // Where the pay buttons of the dialogs sit, in canvas pixels.
  static constexpr Vec2 kPayLeft{-173, -355}, kPayRight{173, -355}, kPayCentre{0, -355};
  static constexpr Vec2 kWarningCards{0, -300}, kWarningArena{0, -360};
  // The shop's page in the bottom bar, and its tab of ship cards.
  static constexpr int kShopPage = 4;
  static constexpr const char* kShopCardTab = "bro";

  explicit BaseShipUI(const ShipKind& kind) : kind_(kind) {}

  const ShipKind& kind() const { return kind_; }
  int maxShip = 0;
  std::string key_pref_upgrade, key_pref_select_ship;
  int selectedShip = -1;

  // The stored level of a ship (0 when absent), whether its key exists, and the chosen ship.
  int Level(int index) const;
  bool HasLevelKey(int index) const;
  int ChosenShip() const;
  // The rank, 0 to 3, from the stored level.
  int getRankShip(int index) const;

  virtual void LoadUIData();
  virtual void LoadShipData(int index);
  virtual void LoadShipUI();
  virtual void trialShipClickEvent(int index);
  virtual void buyShipClickEvent(int index);
  virtual void upgradeShipUsingGoldClickEvent(int index);
  virtual void upgradeShipUsingGemClickEvent(int index);
  virtual void upRankClickEvent(int index);
  virtual void buyShipUsingGoldClickEvent();
  virtual void buyShipUsingGemClickEvent();
  virtual void upRankUsingGoldClickEvent();
  virtual void upRankUsingGemClickEvent();
  virtual void UnlockShip(int index, int levelUpgrade);
  virtual void ResetUIComponentShip(int index);
  virtual void SelectShipClickEvent(int index);
  virtual void DoubleClickSelectShip(int index);
  virtual void lockSkill(int indexship, int indexskill);
  virtual void unlockSkill(int indexship, int indexskill);

  void UnlockFreeShip(int index);
  void LockShipInScrollview(int index);
  void UnlockShipInScrollview(int index);

  // Refreshes the card row of a ship; the card store calls it after every change.
  void SetDataCardShip2UI(int index);
  void ResetAllShipUI();
  // Shows a ship's preview under `parent` at a rank (tiny ships have one picture).
  void SpawnShipPrefab(Transform& parent, int index, int rank);
  // Crafting: opens the dialog for a ship's card row, and crafts the focused ship.
  void showDialogCraftShip(int index);
  void CraftShip();

  // The pictures of a ship at a rank and of its card.
  SpriteName ShipSprite(int index, int rank) const;
  SpriteName CardSprite(int index) const;

  const ShipUIContent& page(int index) const { return shipsUI.at(index); }
  const ShipElementScrollview& cell(int index) const { return shipsScrollView.at(index); }
  const DialogBuyShipUI& buyDialog() const { return dialogBuyShip; }
  const DialogUpRankUI& upRankDialog() const { return dialogUpRank; }
  const UIDialogCraftShip& craftDialog() const { return craftShipUI; }

  void Describe(Fields& f) override;

 protected:
  void DescribeBase(Fields& f);
  // The panel's object, found from the scene's root; throws when the page lacks it.
  Transform& PanelRoot() const;
  // The family's count and keys, the two free ships, then the load; run when the panel wakes.
  void WakePanel();
  // The skill icons of a slot, and its sprite list.
  virtual const std::vector<SpriteName>* SkillSprites(int slot) const = 0;
  // The preview template of a ship at a rank (tiny ships have one whatever the rank); null when none is set.
  virtual const Template* PreviewTemplate(int index, int rank) const = 0;

  // The family's panel on the page, from the scene's root ("MapCanvas/ShipUpgrade/MainShips"). The parts below
  // are found under it by name when the panel wakes: "Pages", "BuyDialog", "UpRankDialog", "ShipList/Content",
  // "ShipList/Focus", "ShipList/Chosen" and "CraftDialog".
  std::string panel;
  // Scene parts.
  Ref<Transform> tr_shipContain, tr_DialogBuyShip, tr_DialogUpRank, tr_contentScrollViewShip;
  Ref<RectTransform> rect_select1Tap, rect_select2Tap;
  Ref<Object> dialogCraftShip;
  // The tint that stands for the grey material of locked cells and skill icons.
  Color matGray{0.45f, 0.45f, 0.5f, 1};

  std::vector<ShipUIContent> shipsUI;
  std::vector<ShipData*> dataShips;
  std::vector<ShipElementScrollview> shipsScrollView;
  DialogBuyShipUI dialogBuyShip;
  DialogUpRankUI dialogUpRank;
  UIDialogCraftShip craftShipUI;
  Ref<Object> lastChooseShipGameobject;

 private:
  void Upgrade(int index, bool gems);
  // The damage figure that page i shows, read back from its label (0 without one).
  int ShownDamage(int i) const;
  void PayUpRank(bool gems);
  void BuyFocused(bool gems);
  void PlaceMarker(const Ref<RectTransform>& marker, int index);
  void ShowChosenMarks(int index, bool chosen);
  void LookUpPage(int index);
  void LookUpCell(int index);
  void LookUpDialogs();
  void BindButtons(int index);
  void FindSceneParts();

  const ShipKind& kind_;
};

}  // namespace sw::KZV::UIHome
