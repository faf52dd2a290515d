// Gift boxes: their rolls, their health by mode, and damage only while on screen.
#include "battle/pickups/gift_box.hpp"

#include <gtest/gtest.h>

#include "platform/engine.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using KZV::App::GiftBox::GiftBox;
using Base = GiftBox::BaseGiftBox;
using Kind = KZV::Ship::ShipCardItem::KindOfShip;

// The pairs sit on both sides of each band's edge, and upper edges are inclusive: a gift roll of
// 10 still gives gems while 11 gives a card.
TEST(GiftBox, RollsPickGiftsGemsAndCardsByTheirBands) {
  std::vector<std::pair<int, int>> gifts = {
      {0, Base::GIFT_GEMS},    {10, Base::GIFT_GEMS},   {11, Base::GIFT_SHIP_CARD},    {50, Base::GIFT_SHIP_CARD},
      {51, Base::GIFT_SHIELD}, {70, Base::GIFT_SHIELD}, {71, Base::GIFT_SUPPER_POWER}, {80, Base::GIFT_SUPPER_POWER},
      {81, Base::GIFT_NONE},   {100, Base::GIFT_NONE}};
  for (auto [r, gift] : gifts) EXPECT_EQ(Base::GiftFor(r), gift) << r;
  std::vector<std::pair<int, int>> gems = {{0, 10},  {35, 10}, {36, 20}, {70, 20}, {71, 30},
                                           {85, 30}, {86, 40}, {95, 40}, {96, 60}, {100, 60}};
  for (auto [r, code] : gems) EXPECT_EQ(Base::GemsFor(r), code) << r;
  // The second roll picks the kind, with 69 still a main ship and 70 a tiny one. A high first roll
  // shifts the index, by 5 for main ships (4 to 9) and by 6 for tiny ones (1 to 7).
  EXPECT_EQ(Base::CardFor(79, 69, 4), std::make_pair(4, Kind::MAIN_SHIP));
  EXPECT_EQ(Base::CardFor(80, 69, 4), std::make_pair(9, Kind::MAIN_SHIP));
  EXPECT_EQ(Base::CardFor(0, 70, 5), std::make_pair(5, Kind::TINY_SHIP));
  EXPECT_EQ(Base::CardFor(100, 99, 1), std::make_pair(7, Kind::TINY_SHIP));
  // Real random draws must stay below the number of ships of their kind.
  for (int i = 0; i < 200; ++i) {
    auto [index, kind] = Base::GenerateCard();
    EXPECT_LT(index, kind == Kind::MAIN_SHIP ? 10 : 8);
  }
}

TEST(GiftBox, HealthFollowsTheModeAndDifficulty) {
  EXPECT_EQ(GiftBox::HealthFor(100, 2, 0, 0, 0), 200);
  // The odd base pins the rounding: 101 x 2 x 1.5 is 303, while cutting 151.5 to 151 before
  // doubling would give 302.
  EXPECT_EQ(GiftBox::HealthFor(101, 2, 0, 1, 0), 303);
  EXPECT_EQ(GiftBox::HealthFor(100, 2, 0, 2, 0), 400);
  EXPECT_EQ(GiftBox::HealthFor(100, 2, 5, 2, 10), 2340);  // endless: (10 x 0.03 + 1) x 1800
  EXPECT_EQ(GiftBox::HealthFor(100, 2, 8, 2, 0), 500);
}

TEST(GiftBox, OnlyABoxOnScreenTakesDamageAndItBreaksOnce) {
  test::ExpectEngineErrors(1);  // the picture's sorting layer: no art is baked for this test
  World& world = World::Get();
  Object& box = world.Create("GiftBox");
  Object& picture = world.Create("Picture", &box.transform());
  auto& sprite = picture.Add<Sprite>();
  Object& blast = world.Create("Explosion", &box.transform());
  box.SetActive(false);
  auto& collider = box.Add<CircleCollider>();
  auto& gift = box.Add<GiftBox>();
  gift.m_renderers = sprite;
  gift.m_explosion = blast;
  box.SetActive(true);
  // Set after activation, so the sums below start from a known value.
  gift.health = 30;
  gift.DecreaHealth(10);
  EXPECT_EQ(gift.health, 30);  // not on screen yet

  Object& screen = world.Create("ScreenArea");
  screen.SetLayer(GiftBox::kScreenAreaLayer);
  auto& area = screen.Add<BoxCollider>();
  // The enter event is sent by hand, so no physics step is needed; the area's layer is what marks
  // the box as on screen.
  HookCaller::TriggerEnter(box, area);
  gift.DecreaHealth(10);
  EXPECT_EQ(gift.health, 20);
  EXPECT_FALSE(gift.transitionColorDone);
  gift.DecreaHealth(20);  // exactly 0 breaks it
  EXPECT_TRUE(gift.dead);
  EXPECT_FALSE(collider.enabled());
  EXPECT_TRUE(blast.activeSelf());
  EXPECT_FALSE(picture.activeSelf());
  // A hit on a broken box must not take its health below 0 or break it again.
  gift.DecreaHealth(5);
  EXPECT_EQ(gift.health, 0);
}

}  // namespace
}  // namespace sw
