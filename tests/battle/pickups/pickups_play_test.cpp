// Pickups of the real content over a real background: a burst of coins and gems, falling items, a card and a gift
// box, pulled in by the magnet booster. With STARWAKE_SHOTS set to a folder, the frames are saved there.
#include <gtest/gtest.h>

#include "battle/pickups/gift_box.hpp"
#include "battle/pickups/gold_gem_effect.hpp"
#include "battle/pickups/magnet.hpp"
#include "battle/support/support_ship.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

class PickupsPlay : public test::OffscreenRuntime {
 protected:
  int Live(const char* tag) const {
    int n = 0;
    World::Get().ForEachObject([&](const Object& o) { n += o.activeInHierarchy() && o.CompareTag(tag); });
    return n;
  }
};

TEST_F(PickupsPlay, ABurstOfPickupsFallsAndTheMagnetDrawsItToTheShip) {
  World& world = World::Get();
  Template("Scenery/Background_Violet").Instantiate();
  Object& player = world.Create("Player");
  player.SetLayer(Physics::layers().IndexOf("Player"));
  player.transform().SetPosition({0, -3});
  player.Add<Sprite>().image = SpriteName("ships/main_ship1_c");
  Object& field = world.Create("Magnet", &player.transform());
  field.SetLayer(Physics::layers().IndexOf("Magnet"));
  field.Add<CircleCollider>().radius = 1.6f;
  field.Add<Magnet>();
  StaticVariable::bUsedMagnet = true;

  Template coin("Items/Coin"), gem("Items/GemSmall"), bigGem("Items/GemBig");
  for (int i = 0; i < 10; ++i) Pool::Spawn(coin, {-1.2f, 2.5f}, 0);
  for (int i = 0; i < 4; ++i) Pool::Spawn(gem, {1.2f, 2.8f}, 0);
  Pool::Spawn(bigGem, {0.3f, 3.2f}, 0);
  const char* items[] = {"ItemUpgrade", "ItemHealth", "ItemShield", "ItemBomb", "ItemSuperPower", "ItemMainShip2"};
  for (int i = 0; i < 6; ++i)
    Pool::Spawn(Template(std::string("Items/") + items[i]), {-2.f + 0.8f * static_cast<float>(i), 4.2f}, 0);
  Pool::Spawn(Template("Items/ShipCard"), {2.1f, 1.5f}, 0);
  Template("Items/GiftBox").Instantiate({-2.2f, 0.8f}, 0);
  Object& support = Template("Support/SupportShip").Instantiate({-1, -7}, 0);

  Steps(20);
  Shot("pickups_burst");
  EXPECT_EQ(Live("coin"), 10);
  Steps(100);
  Shot("pickups_falling");
  // The coins fell and drifted toward the ship; the items fall at 1.5 units a second.
  float nearest = 100;
  world.ForEachObject([&](const Object& o) {
    if (o.activeInHierarchy() && o.CompareTag("coin"))
      nearest = std::min(nearest, Vec2::Distance(o.transform().position(), player.transform().position()));
  });
  EXPECT_LT(nearest, 4.f);
  // Past its protection the support ship shows its bar when hit.
  Steps(200);
  support.Require<SupportShip>().DecreaHealth(80);
  Steps(2);
  Shot("support_hit");
  StaticVariable::bUsedMagnet = false;
}

TEST_F(PickupsPlay, TheFlyToCounterSpreadsItsPiecesAndPaysTheWholeAmount) {
  World& world = World::Get();
  Template("Scenery/Background_Violet").Instantiate();
  Object& icon = world.Create("GoldIcon");
  icon.transform().SetPosition({-2.2f, 4.5f});
  icon.Add<Sprite>().image = SpriteName("pickups/coin");
  Object& effect = Pool::Spawn(Template("Items/GoldGemEffect"), {0.5f, -1}, 0);
  auto& fly = effect.Require<GoldGemEffect>();
  fly.destination = icon.transform();
  int before = StaticFuntion::GetGold();
  StaticFuntion::CreditInFlight(false, 250);
  fly.totalGoldAdded = 250;
  fly.RunEffect();
  Steps(40);
  Shot("fly_to_counter");
  EXPECT_EQ(StaticFuntion::GetGold() - before, 250);
  EXPECT_LT(StaticFuntion::ShownGold() - before, 250);
  Steps(80);
  EXPECT_EQ(StaticFuntion::ShownGold() - before, 250);
  EXPECT_FALSE(effect.activeSelf());
}

}  // namespace
}  // namespace sw
