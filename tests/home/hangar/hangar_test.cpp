// The hangar's two panels on their real page: first start, focus and choice, upgrades, up-ranks, buying and
// crafting, each with enough and with too little, and taps that come twice.
#include <gtest/gtest.h>

#include "battle/cards/card_ship_manager.hpp"
#include "foundation/data/xml_manager.hpp"
#include "hangar_fixture.hpp"

namespace sw {
namespace {

using KZV::Ship::CardShipManager;
using KZV::UIHome::BaseShipUI;

// Adds just a suite name to the fixture. Preferences are cleared in SetUp, so a ship's level is
// what a test stores: 0 or no key shows as locked, 40 and 60 wait for an up-rank, and the top is
// 100 for main ships and 80 for tiny ones.
class HangarPanels : public test::HangarTest {};

TEST_F(HangarPanels, FirstStartOwnsTheTwoFreeShipsAndFocusesAndChoosesShipZero) {
  SetPref("StatusUpgradeMainShip1", 0);  // a stored 0 is not a missing key
  Open();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 1);
  EXPECT_EQ(Pref("StatusUpgradeMainShip1"), 0);
  EXPECT_EQ(Pref("StatusUpgradeTiniShip0"), 1);
  EXPECT_EQ(Pref("StatusUpgradeTiniShip1"), 1);
  // Both families share BaseShipUI, so one loop holds them to the same start: page 0 open, ship 0
  // marked as selected, and no select button on a ship that is already chosen.
  for (BaseShipUI* panel : {static_cast<BaseShipUI*>(&Main()), static_cast<BaseShipUI*>(&Tiny())}) {
    EXPECT_EQ(panel->selectedShip, 0);
    EXPECT_TRUE(Shown(panel->page(0).containGameobject));
    EXPECT_FALSE(Shown(panel->page(1).containGameobject));
    EXPECT_TRUE(Shown(panel->page(0).gobj_selected));
    EXPECT_FALSE(Shown(panel->page(0).bt_select));
    EXPECT_TRUE(Shown(panel->page(0).upgradeContain));
  }
  // Both markers sit in cell 0.
  Transform& cell0 = Main().cell(0).rect->transform();
  EXPECT_NE(cell0.Find("Focus"), nullptr);
  EXPECT_NE(cell0.Find("Chosen"), nullptr);
}

TEST_F(HangarPanels, LockedShipsShowTheirStartingRankLevelAndDamage) {
  Open();
  struct Case {
    BaseShipUI* panel;
    int ship;
    const char *rank, *level;
    int damage;
  };
  // A locked tiny ship previews the damage of upgrade entry 1, while locked main ship 3 shows 0.
  // The number is read from the content, so the case follows a change of the data.
  int tinyEntry1 = DataXMl::XMLManager::LoadDataTinyShip(4).upgrades[1].Damage;
  // Main ship 6 is locked too but previews rank B at 41/60, because crafting it starts it at level
  // 41 and not at 1.
  for (Case c : {Case{&Main(), 3, "C", "0/40", 0}, Case{&Main(), 6, "B", "41/60", 4170},
                 Case{&Tiny(), 4, "C", "0/40", tinyEntry1}}) {
    const auto& page = c.panel->page(c.ship);
    EXPECT_EQ(TextOf(page.txt_rank), c.rank) << c.ship;
    EXPECT_EQ(TextOf(page.txt_currentUpgrade), c.level) << c.ship;
    EXPECT_EQ(TextOf(page.txt_currentDamage), std::to_string(c.damage)) << c.ship;
    EXPECT_TRUE(Shown(page.lockShipContain));
    EXPECT_FALSE(Shown(page.SelectContain));
    EXPECT_FALSE(Shown(c.panel->cell(c.ship).upgradeInfo));
    EXPECT_NE(c.panel->cell(c.ship).img_iconShip->color, Color::White());  // greyed
  }
}

TEST_F(HangarPanels, FocusThenChooseOnlyOwnedShipsAndOnlyOnTheSecondTap) {
  // Any level above 0 means owned; 12 makes ship 4 one that can be chosen.
  SetPref("StatusUpgradeMainShip4", 12);
  Open();
  BaseShipUI& m = Main();
  // Two taps on a locked ship move the focus and nothing else: the saved choice stays on ship 0.
  m.SelectShipClickEvent(3);
  m.SelectShipClickEvent(3);
  EXPECT_EQ(m.selectedShip, 3);
  EXPECT_TRUE(Shown(m.page(3).lockShipContain));
  EXPECT_EQ(Pref("SelectedMainShip"), 0);

  m.SelectShipClickEvent(0);
  m.SelectShipClickEvent(0);  // already chosen: nothing changes
  EXPECT_EQ(Pref("SelectedMainShip"), 0);

  // The first tap on an owned ship brings its page and its select button but leaves the saved
  // choice alone.
  m.cell(4).bt_select->Press();
  EXPECT_EQ(m.selectedShip, 4);
  EXPECT_TRUE(Shown(m.page(4).bt_select));
  EXPECT_EQ(Pref("SelectedMainShip"), 0);
  m.DoubleClickSelectShip(1);  // focus and choose in one gesture
  EXPECT_EQ(Pref("SelectedMainShip"), 1);
  EXPECT_TRUE(Shown(m.page(1).gobj_selected));
  EXPECT_NE(m.cell(1).rect->transform().Find("Chosen"), nullptr);
}

// Each row buys one level twice over: first with a wallet one short, which must change nothing,
// then with the exact price, which must leave zero. The rows ending at 40, 80 or 100 also check
// that the page changes to the up-rank or the maximum block.
TEST_F(HangarPanels, AnUpgradePaysTheShownPriceOnceAndAShortWalletChangesNothing) {
  struct Case {
    bool tiny;
    int ship, level;
    bool gems;
    int price;  // 0: the document price x 9 / 10
    const char* container;
    const char* shown;
  };
  const Case cases[] = {
      {false, 0, 1, false, 0, "UpgradeContain", "2/40"},
      {false, 0, 39, true, 0, "UpRankContain", "40/40"},
      {false, 3, 65, false, 40500, "UpgradeContain", "66/80"},
      {false, 3, 65, true, 540, "UpgradeContain", "66/80"},
      {false, 2, 99, true, 720, "MaxUpgradeContain", "100/100"},
      {false, 1, 50, false, 36000, "UpgradeContain", "51/60"},
      {true, 0, 45, false, 24300, "UpgradeContain", "46/60"},
      {true, 1, 79, false, 27000, "MaxUpgradeContain", "80/80"},
      {true, 1, 79, true, 270, "MaxUpgradeContain", "80/80"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.tiny ? "tiny " : "main ") << c.ship << " at " << c.level);
    std::string key = std::string(c.tiny ? "StatusUpgradeTiniShip" : "StatusUpgradeMainShip") + std::to_string(c.ship);
    SetPref(key, c.level);
    BaseShipUI& panel = c.tiny ? static_cast<BaseShipUI&>(Tiny()) : static_cast<BaseShipUI&>(Main());
    // The level was changed behind an open page, so the panel has to read it again before its
    // price text can be compared.
    panel.ResetUIComponentShip(c.ship);
    // The cast gives both branches the common type const ShipData, which the conditional needs;
    // the result is a reference to the loaded data, not a copy.
    const ShipData& data = c.tiny ? static_cast<const ShipData&>(DataXMl::XMLManager::LoadDataTinyShip(c.ship))
                                  : DataXMl::XMLManager::LoadDataMainShip(c.ship);
    // The entry at the current level holds the price of the next one. The shown price is nine
    // tenths of it in whole numbers, multiplied first: 105 would give 945 / 10 = 94.
    int price =
        c.price ? c.price
                : (c.gems ? data.upgrades[c.level].PriceUpgradeGem : data.upgrades[c.level].PriceUpgradeGold) * 9 / 10;
    const auto& page = panel.page(c.ship);
    EXPECT_EQ(TextOf(c.gems ? page.txt_priceGemUpgrade : page.txt_priceGoldUpgrade), std::to_string(price));

    SetPref("GuideUpgrade", 0);
    // The other currency is set to 0, so a handler that charged the wrong one could not pass.
    Wallet(c.gems ? 0 : price - 1, c.gems ? price - 1 : 0);
    (c.gems ? panel.upgradeShipUsingGemClickEvent(c.ship) : panel.upgradeShipUsingGoldClickEvent(c.ship));
    EXPECT_EQ(Pref(key), c.level);
    EXPECT_EQ(Pref(c.gems ? "gem" : "gold"), price - 1);
    EXPECT_EQ(Pref("GuideUpgrade"), 0);  // the hangar's pointing hand stays until an upgrade is bought

    Wallet(c.gems ? 0 : price, c.gems ? price : 0);
    (c.gems ? panel.upgradeShipUsingGemClickEvent(c.ship) : panel.upgradeShipUsingGoldClickEvent(c.ship));
    EXPECT_EQ(Pref(key), c.level + 1);
    EXPECT_EQ(Pref(c.gems ? "gem" : "gold"), 0);
    EXPECT_EQ(Pref("GuideUpgrade"), 1);
    EXPECT_EQ(TextOf(page.txt_currentUpgrade), c.shown);
    // Exactly one of the three blocks may be visible after the purchase, so the two others are
    // checked to be hidden.
    for (const auto& [name, obj] : {std::pair{"UpgradeContain", page.upgradeContain},
                                    {"UpRankContain", page.uprankContain},
                                    {"MaxUpgradeContain", page.maxUpgradeContain}})
      EXPECT_EQ(Shown(obj), std::string(name) == c.container) << name;
  }
}

TEST_F(HangarPanels, NoUpgradeIsSoldAtAnUpRankLevelOrTheTopAndGoldFollowsTheThirdLevelRule) {
  SetPref("StatusUpgradeMainShip0", 40);
  SetPref("StatusUpgradeMainShip1", 100);
  SetPref("StatusUpgradeMainShip2", 43);
  Open();
  // With this much of both currencies, a refusal can come from the level alone.
  Wallet(1'000'000, 100'000);
  for (int ship : {0, 1}) {
    Main().upgradeShipUsingGoldClickEvent(ship);
    Main().upgradeShipUsingGemClickEvent(ship);
  }
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 40);
  EXPECT_EQ(Pref("StatusUpgradeMainShip1"), 100);
  EXPECT_EQ(Pref("gold"), 1'000'000);
  const auto& page2 = Main().page(2);
  EXPECT_FALSE(page2.bt_upgradeUsingGold->interactable);  // (43 - 40) is a multiple of 3
  page2.bt_upgradeUsingGem->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip2"), 44);
  EXPECT_TRUE(page2.bt_upgradeUsingGold->interactable);
  // Level 44 is 4 above 40, so gold is accepted. At 45 it is accepted again below: the rule counts
  // from the start of the rank, where 45 is 5 steps in, not from zero, where 45 would be a
  // multiple of 3.
  page2.bt_upgradeUsingGold->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip2"), 45);
  // A double tap at one price raises one level and charges once.
  Wallet(1'000'000, 0);
  page2.bt_upgradeUsingGold->Press();
  page2.bt_upgradeUsingGold->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip2"), 46);
  EXPECT_EQ(Pref("gold"), 1'000'000 - 36000);
  // The same for gems.
  int gems = std::stoi(TextOf(page2.txt_priceGemUpgrade));
  Wallet(0, 10'000);
  page2.bt_upgradeUsingGem->Press();
  page2.bt_upgradeUsingGem->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip2"), 47);
  EXPECT_EQ(Pref("gem"), 10'000 - gems);
}

TEST_F(HangarPanels, AnUpRankOpensOnItsCardsAndRoundThenPaysOnceAndSpendsTheCards) {
  SetPref("StatusUpgradeMainShip0", 40);
  SetPref("cardmainship0", 5);
  SetPref("general_card_mainship", 20);
  Open();
  BaseShipUI& m = Main();
  // Entry 0 is the step from 40 to 41, entry 1 the one from 60 to 61. The ship's 5 cards and the
  // 20 general ones count together as 25, which must cover the need.
  int need = DataXMl::XMLManager::LoadDataMainShip(0).conditionUprank[0].requireCards;
  ASSERT_LE(need, 25);
  m.page(0).bt_upRank->Press();
  const auto& d = m.upRankDialog();
  EXPECT_EQ(TextOf(d.txt_priceGold), "36000");
  EXPECT_EQ(TextOf(d.txt_priceGem), "450");
  EXPECT_FALSE(Shown(d.bt_upRankUsingGold));
  ASSERT_TRUE(Shown(d.bt_upRankUsingGem));
  EXPECT_EQ(At(d.bt_upRankUsingGem), (Vec2{0, -355}));
  EXPECT_EQ(TextOf(d.txt_card), "25/" + std::to_string(need));

  Wallet(0, 449);
  d.bt_upRankUsingGem->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 40);
  EXPECT_TRUE(Shown(d.bt_upRankUsingGem));  // the dialog stays open

  // Enough for two payments, so a second charge would go through if the repeated tap were not
  // caught; 450 left proves that one was taken.
  Wallet(0, 900);
  d.bt_upRankUsingGem->Press();
  m.upRankUsingGemClickEvent();  // a second tap of the same gesture
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 41);
  EXPECT_EQ(Pref("gem"), 450);
  // The ship's own cards go first and general cards fill the gap: a need of 20 would take all 5
  // own cards and 15 general ones, leaving 25 - 20 = 5.
  EXPECT_EQ(CardShipManager::GetCardMainShip(0), 0);
  EXPECT_EQ(Pref("general_card_mainship"), 25 - need);
  EXPECT_EQ(TextOf(m.page(0).txt_rank), "B");
  EXPECT_EQ(TextOf(m.page(0).txt_currentUpgrade), "41/60");
  EXPECT_EQ(TextOf(m.page(0).txt_priceGemUpgrade), "450");
  EXPECT_EQ(TextOf(m.page(0).cardshipUI.txt_uptoRank), "A");
}

TEST_F(HangarPanels, AnUpRankThatIsNotMetWarnsAndOffersNoPayment) {
  SetPref("StatusUpgradeMainShip0", 60);
  SetPref("StatusUpgradeTiniShip0", 40);
  SetPref("StatusUpgradeTiniShip1", 60);
  SetPref("general_card_tinyship", 100);
  Open();
  BaseShipUI& m = Main();
  const auto& d = m.upRankDialog();
  // Too few cards: the warning and the way to the shop.
  m.upRankClickEvent(0);
  EXPECT_EQ(TextOf(d.txt_warning), "Not enough cards !");
  EXPECT_TRUE(Shown(d.bt_goshop));
  EXPECT_FALSE(Shown(d.bt_upRankUsingGem) || Shown(d.bt_upRankUsingGold));
  // A full wallet leaves the missing cards as the sole reason for the refusal. The handler is
  // called directly because its button is hidden.
  Wallet(100'000, 100'000);
  m.upRankUsingGemClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 60);

  // A round still closed: its number and the arena's name, no shop.
  auto& condition = DataXMl::XMLManager::LoadDataMainShip(0).conditionUprank[1];
  // The condition is a reference into the loaded ship data, so this write changes what the dialog
  // checks. The index starts at 0 while the text counts from 1, hence 2 appears as round 3.
  condition.levelArena_index = 2;
  SetPref("general_card_mainship", 100);
  m.upRankClickEvent(0);
  EXPECT_EQ(TextOf(d.txt_warning), "You need complete round 3 in arena AGOS !");
  EXPECT_FALSE(Shown(d.bt_goshop));
  // Open and enough cards at 60: gold or gems, side by side.
  condition.levelArena_index = 0;
  m.upRankClickEvent(0);
  EXPECT_EQ(At(d.bt_upRankUsingGold), (Vec2{-173, -355}));
  EXPECT_EQ(At(d.bt_upRankUsingGem), (Vec2{173, -355}));
  d.bt_upRankUsingGold->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 61);
  // The wallet was last filled before the refused gem attempt, so this also follows a single gold
  // payment: 100,000 - 40,500 = 59,500.
  EXPECT_EQ(Pref("gold"), 100'000 - 40500);

  // Tiny ships pay twice the unit price, in gems only.
  BaseShipUI& t = Tiny();
  const auto& td = t.upRankDialog();
  // The gold figures are twice the upgrade prices in the table above: 2 x 24,300 = 48,600 and 2 x
  // 27,000 = 54,000. The gold label is filled in although its button stays hidden.
  for (auto [ship, gold, gem] : {std::tuple{0, "48600", "450"}, std::tuple{1, "54000", "540"}}) {
    t.SelectShipClickEvent(ship);
    t.upRankClickEvent(ship);
    EXPECT_EQ(TextOf(td.txt_priceGold), gold);
    EXPECT_EQ(TextOf(td.txt_priceGem), gem);
    EXPECT_FALSE(Shown(td.bt_upRankUsingGold));
    td.bt_upRankUsingGem->Press();
  }
  EXPECT_EQ(Pref("StatusUpgradeTiniShip0"), 41);
  // The wallet is not reset between the two ships, so the repeat check must let a payment for
  // another ship through right after the first.
  EXPECT_EQ(Pref("StatusUpgradeTiniShip1"), 61);
  EXPECT_EQ(TextOf(t.page(1).txt_rank), "A");
  EXPECT_FALSE(Shown(t.page(1).cardshipUI.containUpRank));  // no rank above A
}

// The gold side of the up-rank and the buy dialogs: a wallet one short changes nothing, and a second tap of an
// accepted payment is not charged again.
TEST_F(HangarPanels, GoldUpRanksAndPurchasesRefuseAShortWalletAndChargeOnce) {
  SetPref("StatusUpgradeMainShip0", 60);
  SetPref("general_card_mainship", 100);
  Open();
  BaseShipUI& m = Main();
  // Asks for the first round, so cards and arena are both met and just the wallet can refuse.
  DataXMl::XMLManager::LoadDataMainShip(0).conditionUprank[1].levelArena_index = 0;
  m.upRankClickEvent(0);
  const auto& d = m.upRankDialog();
  ASSERT_TRUE(Shown(d.bt_upRankUsingGold));
  ASSERT_EQ(TextOf(d.txt_priceGold), "40500");
  Wallet(40499, 0);
  d.bt_upRankUsingGold->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 60);
  EXPECT_EQ(Pref("gold"), 40499);
  EXPECT_EQ(Pref("general_card_mainship"), 100);
  // Twice the price, 2 x 40,500: a repeated charge would be affordable and would leave 0 instead
  // of 40,500.
  Wallet(81000, 0);
  d.bt_upRankUsingGold->Press();
  m.upRankUsingGoldClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeMainShip0"), 61);
  EXPECT_EQ(Pref("gold"), 40500);

  BaseShipUI& t = Tiny();
  int gold = DataXMl::XMLManager::LoadDataTinyShip(5).shipPrice.priceGold;
  t.SelectShipClickEvent(5);
  t.buyShipClickEvent(5);
  const auto& b = t.buyDialog();
  Wallet(gold - 1, 0);
  b.bt_buyShipUsingGold->Press();
  EXPECT_EQ(Pref("StatusUpgradeTiniShip5"), 0);
  EXPECT_EQ(Pref("gold"), gold - 1);
  Wallet(gold * 2, 0);
  b.bt_buyShipUsingGold->Press();
  t.buyShipUsingGoldClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeTiniShip5"), 1);
  EXPECT_EQ(Pref("gold"), gold);
}

TEST_F(HangarPanels, BuyingChargesTheFocusedShipOnceAndNeverAnOwnedOne) {
  Open();
  BaseShipUI& m = Main();
  // Unlike upgrades, a ship is sold at the full price in the data, with no tenth taken off.
  int gems = DataXMl::XMLManager::LoadDataMainShip(3).shipPrice.priceGem;
  m.SelectShipClickEvent(3);
  m.page(3).bt_buy->Press();
  const auto& b = m.buyDialog();
  EXPECT_FALSE(Shown(b.bt_buyShipUsingGold));
  EXPECT_EQ(At(b.bt_buyShipUsingGem), (Vec2{0, -355}));
  EXPECT_EQ(TextOf(b.txt_priceGem), std::to_string(gems));

  Wallet(0, gems - 1);
  b.bt_buyShipUsingGem->Press();
  EXPECT_EQ(Pref("StatusUpgradeMainShip3"), 0);
  EXPECT_TRUE(Shown(b.bt_buyShipUsingGem));

  Wallet(0, gems * 2);
  b.bt_buyShipUsingGem->Press();
  m.buyShipUsingGemClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeMainShip3"), 1);
  EXPECT_EQ(Pref("gem"), gems);
  // Closing hides the dialog above the button, and the button's own flag can stay on, so the whole
  // parent chain has to be checked here where Shown() would not do.
  EXPECT_FALSE(b.bt_buyShipUsingGem->object().activeInHierarchy());  // the dialog closed
  // An owned ship upgraded since is never bought back to level 1.
  SetPref("StatusUpgradeMainShip3", 9);
  m.buyShipClickEvent(3);
  m.buyShipUsingGemClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeMainShip3"), 9);
  EXPECT_EQ(Pref("gem"), gems);

  // Main ships 5 to 9 are not sold; tiny ships are, for gold or gems.
  m.buyShipClickEvent(7);
  EXPECT_EQ(Pref("StatusUpgradeMainShip7"), 0);
  BaseShipUI& t = Tiny();
  int gold = DataXMl::XMLManager::LoadDataTinyShip(5).shipPrice.priceGold;
  t.SelectShipClickEvent(5);
  t.buyShipClickEvent(5);
  EXPECT_EQ(At(t.buyDialog().bt_buyShipUsingGold), (Vec2{-173, -355}));
  EXPECT_EQ(At(t.buyDialog().bt_buyShipUsingGem), (Vec2{173, -355}));
  Wallet(gold, 0);
  // Neither gem is in the wallet nor needed: the exact gold price is enough when both ways to pay
  // are offered.
  t.buyShipUsingGoldClickEvent();
  EXPECT_EQ(Pref("StatusUpgradeTiniShip5"), 1);
  EXPECT_EQ(Pref("gold"), 0);
}

TEST_F(HangarPanels, CraftingMainShipsWaitsForArenaZeroThenSpendsTheCardsOnce) {
  // 30 own cards and 20 general ones make 50 against a need of 40, so at first the arena alone
  // stands in the way.
  SetPref("cardmainship6", 30);
  SetPref("general_card_mainship", 20);
  ArenaZero(false);
  Open();
  BaseShipUI& m = Main();
  int need = DataXMl::XMLManager::LoadDataMainShip(6).shipPrice.requireCardCraft;
  ASSERT_EQ(need, 40);
  m.SelectShipClickEvent(6);
  ASSERT_TRUE(Shown(m.page(6).cardshipUI.bt_craft));
  m.page(6).cardshipUI.bt_craft->Press();
  const auto& c = m.craftDialog();
  EXPECT_EQ(TextOf(c.txt_title), c.str_title_completeArena);
  EXPECT_TRUE(Shown(c.bt_craft));
  EXPECT_FALSE(c.bt_craft->interactable);
  // The direct call goes around the disabled button, so CraftShip has to check the arena itself.
  // The key must not even be created.
  m.CraftShip();
  EXPECT_FALSE(Engine::prefs().HasKey("StatusUpgradeMainShip6"));

  SetPref("general_card_mainship", 0);  // too few as well: the arena text still wins
  m.showDialogCraftShip(6);
  EXPECT_EQ(TextOf(c.txt_title), c.str_title_completeArena);
  EXPECT_FALSE(Shown(c.bt_goshop));

  ArenaZero(true);
  // Opening the dialog again makes it read the arena and cards afresh. Now 30 + 0 cards fall short
  // of 40, and the craft button gives way to the shop.
  m.showDialogCraftShip(6);
  EXPECT_EQ(TextOf(c.txt_title), c.str_title_notEnoughCard);
  EXPECT_FALSE(Shown(c.bt_craft));
  EXPECT_TRUE(Shown(c.bt_goshop));

  SetPref("general_card_mainship", 20);
  m.showDialogCraftShip(6);
  EXPECT_EQ(TextOf(c.txt_title), c.str_title_collectcard);
  EXPECT_EQ(TextOf(c.txt_process), "50/40");
  c.bt_craft->Press();
  m.CraftShip();
  EXPECT_EQ(Pref("StatusUpgradeMainShip6"), 41);
  EXPECT_EQ(CardShipManager::GetCardMainShip(6), 0);
  // The 30 own cards go first, then 10 of the general 20, which leaves 10. A second charge for the
  // repeated call would show here.
  EXPECT_EQ(Pref("general_card_mainship"), 10);
  EXPECT_TRUE(Shown(m.page(6).upgradeContain));
  EXPECT_FALSE(Shown(m.page(6).cardshipUI.bt_craft));
  EXPECT_EQ(TextOf(m.page(6).cardshipUI.txt_uptoRank), "A");
}

TEST_F(HangarPanels, CraftingTinyShipsNeedsOnlyTheCards) {
  ArenaZero(false);
  Open();
  BaseShipUI& t = Tiny();
  int need = DataXMl::XMLManager::LoadDataTinyShip(3).shipPrice.requireCardCraft;
  // The total is a quarter more than needed. With a need of 40, 10 own and 30 of the 40 general
  // cards are spent and 10 remain; the sum also holds when the quarter is rounded down.
  SetPref("cardtinyship3", need / 4);
  SetPref("general_card_tinyship", need);
  t.SelectShipClickEvent(3);
  t.showDialogCraftShip(3);
  ASSERT_TRUE(t.craftDialog().bt_craft->interactable);
  t.craftDialog().bt_craft->Press();
  t.craftDialog().bt_craft->Press();
  // A crafted tiny ship starts at level 1, not at 41 like main ship 6.
  EXPECT_EQ(Pref("StatusUpgradeTiniShip3"), 1);
  EXPECT_EQ(CardShipManager::GetCardTinyShip(3), 0);
  EXPECT_EQ(Pref("general_card_tinyship"), need / 4);
}

TEST_F(HangarPanels, TheTabsSwitchFamiliesAndCloseButtonsHideTheirDialogs) {
  Open();
  Object* home = World::Get().FindRoot("Home");
  ASSERT_NE(home, nullptr);
  Transform& page = *home->transform().Find("MapCanvas/ShipUpgrade");
  // Reads each object's own flag, so a family page, a tab's On mark and a dialog are judged
  // separately and a hidden parent does not affect the answer.
  auto shown = [&](const char* path) { return page.Find(path)->object().activeSelf(); };
  page.Find("Tabs/bt_tabtinyship")->object().Require<Button>().Press();
  EXPECT_TRUE(shown("TinyShips"));
  EXPECT_FALSE(shown("MainShips"));
  EXPECT_TRUE(shown("Tabs/bt_tabtinyship/On"));
  EXPECT_FALSE(shown("Tabs/bt_tabmainship/On"));
  // The tiny panel's dialog lies inside TinyShips, so its tab is opened first and the close button
  // is tried on a visible page.
  Tiny().SelectShipClickEvent(4);
  Tiny().buyShipClickEvent(4);
  ASSERT_TRUE(shown("TinyShips/BuyDialog"));
  Tiny().buyDialog().bt_close->Press();
  EXPECT_FALSE(shown("TinyShips/BuyDialog"));
  page.Find("Tabs/bt_tabmainship")->object().Require<Button>().Press();
  EXPECT_TRUE(shown("MainShips"));
  EXPECT_FALSE(shown("TinyShips"));
}

}  // namespace
}  // namespace sw
