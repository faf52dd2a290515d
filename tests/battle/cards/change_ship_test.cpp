// The change-ship menu: locks, picks and the stored choice.
#include "battle/cards/change_ship.hpp"

#include <gtest/gtest.h>

#include "multiplayer/kzv_player.hpp"
#include "platform/engine.hpp"
#include "wallet_fixture.hpp"

namespace sw {
namespace {

class ChangeShipTest : public test::WalletTest {
 protected:
  // A list of ship buttons, each with a selection mark, a picture and a lock mark.
  Transform& List(const char* name, int count) {
    World& world = World::Get();
    Object& list = world.Create(name);
    for (int i = 0; i < count; ++i) {
      Object& button = world.Create("Ship" + std::to_string(i), &list.transform());
      button.Add<Button>();
      world.Create("Selected", &button.transform());
      world.Create("Picture", &button.transform());
      // Starts hidden, so a lock seen later was switched on by the menu.
      world.Create("Lock", &button.transform()).SetActive(false);
    }
    return list.transform();
  }
};

TEST_F(ChangeShipTest, LocksUnownedShipsFromTheThirdAndStoresNothingUntilConfirmed) {
  World& world = World::Get();
  prefs.SetInt("SelectedMainShip", 1);
  // Gives main ship 3 an upgrade status, which makes it count as owned. Ship 2 gets none and is
  // expected to be locked, while 0 and 1 are open without one.
  prefs.SetInt("StatusUpgradeMainShip3", 12);
  Transform& mains = List("Mains", ChangeShip::kMainShips);
  Transform& tinies = List("Tinies", ChangeShip::kTinyShips);
  Object& menuObject = world.Create("Menu");
  // Kept inactive until its lists and panel are assigned, so that the menu does not become active
  // with empty references.
  menuObject.SetActive(false);
  auto& menu = menuObject.Add<ChangeShip>();
  menu.ContentAllMainShip = mains;
  menu.ContentAllTiniShip = tinies;
  Object& panel = world.Create("Panel");
  panel.SetActive(false);
  menu.MenuChangeShip = panel;
  menuObject.SetActive(true);

  menu.ShowChangeShip();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(mains.child(1).child(0).object().activeSelf());  // the stored ship is picked
  EXPECT_FALSE(mains.child(0).child(0).object().activeSelf());
  // Ship 3 is in the list although ship 2 is locked: ownership is judged ship by ship, not up to a
  // highest one.
  for (int i : {0, 1, 3}) {
    EXPECT_TRUE(mains.child(i).object().Get<Button>()->interactable) << i;
    EXPECT_FALSE(mains.child(i).child(2).object().activeSelf()) << i;
  }
  EXPECT_FALSE(mains.child(2).object().Get<Button>()->interactable);
  EXPECT_TRUE(mains.child(2).child(2).object().activeSelf());
  // No status is written for any tiny ship here, so one from beyond the first two must be locked.
  EXPECT_FALSE(tinies.child(7).object().Get<Button>()->interactable);

  // Pressing the button, not calling the menu, also checks that `ChangeShip` has hooked itself to
  // it. The pick must reach the menu's index and the player data and move the mark from ship 1 to
  // ship 3.
  mains.child(3).object().Get<Button>()->Press();
  EXPECT_EQ(menu.index_mainship, 3);
  EXPECT_EQ(KZVPlayer::PlayerData().MainShip, 3);
  EXPECT_TRUE(mains.child(3).child(0).object().activeSelf());
  EXPECT_FALSE(mains.child(1).child(0).object().activeSelf());
  EXPECT_EQ(prefs.GetInt("SelectedMainShip"), 1);  // closing now would keep the stored ship
}

}  // namespace
}  // namespace sw
