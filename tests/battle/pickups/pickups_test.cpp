// Coins, gems, the magnet and the fly-to-counter effect.
#include <gtest/gtest.h>

#include "../cards/wallet_fixture.hpp"
#include "battle/pickups/coin_manager.hpp"
#include "battle/pickups/gold_gem_effect.hpp"
#include "battle/pickups/magnet.hpp"
#include "battle/pickups/pickups_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

class GoldGemEffectTest : public test::WalletTest {};

struct Flight {
  Object& effect;
  GoldGemEffect& fly;
};

// A fly-to-counter with six pieces of three waypoints each and one last child, aimed at a counter icon.
Flight MakeEffect(Vec2 at) {
  World& world = World::Get();
  Object& icon = world.Create("GoldIcon");
  icon.transform().SetPosition({2, 4});
  Object& effect = world.Create("GoldGemEffect");
  effect.transform().SetPosition(at);
  for (int i = 0; i < GoldGemEffect::kPieces; ++i) {
    Object& piece = world.Create("Piece" + std::to_string(i), &effect.transform());
    auto& path = piece.Add<PathComponent>();
    path.waypoints = {Vec3{0, -10, 0}, Vec3{0.5f, -9.5f, 0}, Vec3{1, -9, 0}};
  }
  world.Create("Shine", &effect.transform());
  auto& fly = effect.Add<GoldGemEffect>();
  fly.destination = icon.transform();
  return {effect, fly};
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// The wallet holds the whole amount from the start; each arrival moves the counter by a sixth, the last by the rest.
TEST_F(GoldGemEffectTest, EachArrivalShowsASixthOfWhatIsSavedAlreadyAndTheLastTheRest) {
  struct Case {
    int amount;
    int share, last;
  };
  for (Case c : {Case{100, 16, 20}, Case{5, 0, 5}, Case{6, 1, 1}}) {
    int before = StaticFuntion::GetGold();
    Flight run = MakeEffect({0, 0});
    StaticFuntion::CreditInFlight(false, c.amount);
    run.fly.totalGoldAdded = c.amount;
    EXPECT_EQ(StaticFuntion::GetGold() - before, c.amount) << c.amount;
    EXPECT_EQ(StaticFuntion::ShownGold(), before) << c.amount;
    for (int i = 0; i < 5; ++i) {
      run.fly.FlyDone();
      EXPECT_EQ(StaticFuntion::ShownGold() - before, c.share * (i + 1)) << c.amount;
    }
    run.fly.FlyDone();
    EXPECT_EQ(StaticFuntion::ShownGold() - before, c.share * 5 + c.last) << c.amount;
    EXPECT_EQ(StaticFuntion::GetGold() - before, c.amount) << c.amount;
    EXPECT_EQ(run.fly.totalGoldAdded, 0);
  }
}

TEST_F(GoldGemEffectTest, AFlightLandedOrCutShortShowsTheWholeAmountAndNoMoreIsSaved) {
  int goldBefore = StaticFuntion::GetGold(), gemBefore = StaticFuntion::GetGem();
  Flight landed = MakeEffect({0, -2});
  StaticFuntion::CreditInFlight(false, 100);
  landed.fly.totalGoldAdded = 100;
  landed.fly.RunEffect();
  Ref<Object> landedEffect(landed.effect);
  Frames(150);  // 1.6 s at most, and the effect goes back to the pool (or, not being the pool's, is destroyed)
  EXPECT_EQ(StaticFuntion::GetGold() - goldBefore, 100);
  EXPECT_EQ(StaticFuntion::ShownGold(), StaticFuntion::GetGold());
  EXPECT_TRUE(!landedEffect || !landedEffect->activeSelf());

  Flight cut = MakeEffect({0, -2});
  StaticFuntion::CreditInFlight(true, 50);
  cut.fly.totalGemAdded = 50;
  cut.fly.RunEffect();
  Frames(2);
  cut.fly.FlyDone();  // one piece arrived: 8 gems shown
  EXPECT_EQ(StaticFuntion::ShownGem() - gemBefore, 8);
  EXPECT_EQ(StaticFuntion::GetGem() - gemBefore, 50);
  cut.effect.SetActive(false);  // the scene ends with five pieces in the air
  EXPECT_EQ(StaticFuntion::ShownGem() - gemBefore, 50);
  EXPECT_EQ(cut.effect.transform().child(0).localPosition(), Vec2{});
  Frames(120);  // nothing more arrives or pays
  EXPECT_EQ(StaticFuntion::GetGem() - gemBefore, 50);
  EXPECT_EQ(StaticFuntion::ShownGem(), StaticFuntion::GetGem());
}

TEST(MagnetController, PullsByTheBoosterOrGentlyNearby) {
  struct Case {
    float d;
    bool booster;
    float speed;
  };
  for (Case c : {Case{1, true, 12}, Case{6, true, 2.4f}, Case{8, true, 0}, Case{1.5f, false, 0}, Case{0.3f, false, 5},
                 Case{1, false, 1.5f}})
    EXPECT_FLOAT_EQ(MagnetController::PullSpeed(c.d, c.booster), c.speed) << c.d << " " << c.booster;
}

TEST(MagnetController, APieceDriftsToTheActivePlayerEachFrame) {
  World& world = World::Get();
  Object& player = world.Create("Player");
  Object& coin = world.Create("Coin");
  coin.transform().SetPosition({0, 4});
  auto& pull = coin.Add<MagnetController>();
  pull.m_player = player.transform();
  StaticVariable::bUsedMagnet = true;
  world.Frame();
  EXPECT_NEAR(coin.transform().position().y, 4 - 3 * Time::delta(), 1e-4f);  // 12 / 4 units a second
  player.SetActive(false);
  Vec2 held = coin.transform().position();
  Frames(3);
  EXPECT_EQ(coin.transform().position(), held);
  StaticVariable::bUsedMagnet = false;
}

TEST(Magnet, DragsWhateverColliderStaysInItsTrigger) {
  World& world = World::Get();
  world.Frame();  // a frame's time to drag by
  Object& player = world.Create("Player");
  Object& field = world.Create("Magnet", &player.transform());
  auto& magnet = field.Add<Magnet>();
  EXPECT_EQ(magnet._player.get(), &player.transform());
  // An enemy, not a pickup: the magnet itself does not choose; the layer matrix does.
  Object& enemy = world.Create("Enemy");
  enemy.transform().SetPosition({0, 2});
  auto& collider = enemy.Add<CircleCollider>();
  world.Frame();
  enemy.transform().SetPosition({0, 2});
  HookCaller::TriggerStay(field, collider);
  EXPECT_NEAR(enemy.transform().position().y, 2 - 6 * Time::delta(), 1e-4f);
  enemy.transform().SetPosition({0, 0.01f});
  HookCaller::TriggerStay(field, collider);
  EXPECT_EQ(enemy.transform().position(), Vec2{});  // never past the player
}

TEST(StaticCoin, SpinsFromItsRowsFrameAndCountsItselfForTheMiniLevel) {
  World& world = World::Get();
  Object& coin = world.Create("StaticCoin");
  coin.Add<Body>().SetGravityScale(0);
  auto& spin = coin.Add<StaticCoin>();
  spin.realValue = 3;
  spin.StarFrameAnimation(13);
  EXPECT_EQ(spin.startFrame, 1);
  EXPECT_EQ(coin.Get<Body>()->velocity(), Vec2{});  // no burst
  int counted = 0;
  PickupsLinks::onCollectStaticCoin = [&] { ++counted; };
  EXPECT_EQ(spin.GetRealValue(), 3);
  Object& gem = world.Create("Gem");
  gem.Add<Body>();
  EXPECT_EQ(gem.Add<CoinManager>().GetRealValue(), 1);
  EXPECT_EQ(counted, 1);  // the static coin only
  PickupsLinks::onCollectStaticCoin = nullptr;
}

}  // namespace
}  // namespace sw
