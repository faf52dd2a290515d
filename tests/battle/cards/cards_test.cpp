// The card inventory and the card pickup.
#include <gtest/gtest.h>

#include "battle/cards/card_ship_manager.hpp"
#include "battle/cards/ship_card_item.hpp"
#include "battle/pickups/pickups_links.hpp"
#include "platform/engine.hpp"
#include "wallet_fixture.hpp"

namespace sw {
namespace {

class ShipCardItemTest : public test::WalletTest {};

class CardShipManagerTest : public test::WalletTest {};

using KZV::Ship::CardShipManager;
using KZV::Ship::ShipCardItem;

int Pref(const std::string& key) { return static_cast<int>(Engine::prefs().GetInt(key)); }

TEST_F(CardShipManagerTest, ATakeBeyondAShipsCardsComesOutOfTheGeneralPool) {
  struct Case {
    int has, delta, ship, pool;
  };
  // A take beyond the ship's cards leaves 3 - 5 = -2, so the ship ends at 0 and the pool pays 2:
  // 10 becomes 8. A take of exactly 3 leaves the pool at 10, and a gain of 4 goes to the ship
  // alone.
  for (Case c : {Case{3, -5, 0, 8}, Case{3, -3, 0, 10}, Case{3, 4, 7, 10}}) {
    // Both counts are written anew for each case, as the call under test changes them.
    Engine::prefs().SetInt("cardmainship2", c.has);
    Engine::prefs().SetInt("general_card_mainship", 10);
    CardShipManager::SetCardMainShip(2, c.delta);
    EXPECT_EQ(CardShipManager::GetCardMainShip(2), c.ship) << c.has << c.delta;
    EXPECT_EQ(Pref("general_card_mainship"), c.pool) << c.has << c.delta;
  }
  Engine::prefs().SetInt("cardtinyship5", 1);
  // 1 - 2 leaves one card owed. The tiny-ship pool is not set in this test, so the expected -1
  // counts on it starting at 0.
  CardShipManager::SetCardTinyShip(5, -2);
  EXPECT_EQ(CardShipManager::GetCardTinyShip(5), 0);
  EXPECT_EQ(Pref("general_card_tinyship"), -1);  // the pool is not held at 0
}

TEST_F(ShipCardItemTest, FallsAndTouchedCreditsItsShipOnceThenDecays) {
  World& world = World::Get();
  Object& card = world.Create("ShipCard");
  card.SetTag("ShipCard");
  card.Add<Body>().SetGravityScale(0);
  auto& item = card.Add<ShipCardItem>();
  // Switching the card off and on enables it afresh with the body and the item both in place.
  card.SetActive(false);
  card.SetActive(true);
  EXPECT_FLOAT_EQ(card.Get<Body>()->velocity().y, -1.5f);
  item.SetSpriteShipCard(4, ShipCardItem::KindOfShip::TINY_SHIP);
  int before = CardShipManager::GetCardTinyShip(4);
  EXPECT_TRUE(PickupsLinks::Pickup("ShipCard", card));
  EXPECT_EQ(CardShipManager::GetCardTinyShip(4), before + 1);
  // A `Ref` turns false once its object is destroyed, which the plain reference `card` could not
  // show.
  Ref<Object> left = card;
  World::Get().Frame();
  EXPECT_FALSE(left);  // no decay clip here: straight out (a card from no pool is destroyed)
}

}  // namespace
}  // namespace sw
