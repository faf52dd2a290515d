// The winged gunner and the rotor gunship (both variants of each), the two hoppers and the bomb dropper from the real
// content through a life at every difficulty: each comes in on a path, fires, can be hit and rammed once it is open to
// hits, is killed, lets its wave end, and does it all again when the pool hands it out once more.
#include <gtest/gtest.h>

#include <string>

#include "../ground/ground_fixture.hpp"
#include "enemies/later/m_enemy23.hpp"

namespace sw {
namespace {

// How a kind comes in: where it is spawned, where its path takes it and in how long.
struct Entry {
  const char* kind;
  Vec2 from, to;
  float seconds;
};
const Entry kKinds[] = {
    {"mEnemy23", {0, 7}, {0, 2.5f}, 1},     {"mEnemy23FlyUp", {0, 7}, {0.5f, 1}, 1.5f},
    {"MEnemy15", {0, 7}, {0, 2.5f}, 1},     {"MEnemy15FlyUp", {0, 7}, {-0.5f, 1}, 1.5f},
    {"mEnemy17", {0, 7}, {-1, 2.5f}, 1},    {"mEnemy24", {0, 7}, {1, 2.5f}, 1},
    {"mEnemy22", {4.5f, 3}, {-4.5f, 3}, 4},  // across the screen, dropping its bombs
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.kind; }

class AirHoppersLife : public test::GroundFixture, public ::testing::WithParamInterface<std::tuple<Entry, int>> {
 protected:
  void SetUp() override {
    GroundFixture::SetUp();
    Vec2 range = BattleLinks::ScreenRange();
    GeneralData::ScreenRangeX = range.x, GeneralData::ScreenRangeY = range.y;
    ship->transform().SetPosition(kHome);  // below where the hoppers land
  }
  static constexpr Vec2 kHome{0, -4.6f};
  static int LiveShots() {
    int n = 0;
    World::Get().ForEachObject([&](const Object& o) { n += o.activeInHierarchy() && o.CompareTag("bullet_enemy"); });
    return n;
  }
  static bool OpenToHits(const Enemy& e) {
    const Collider* c = e.m_collider.get();
    return e.insideScreen && c && c->enabled();
  }
};

TEST_P(AirHoppersLife, EntersFiresIsRammedDiesAndLivesAgainFromThePool) {
  auto [entry, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  Template proto(std::string("Enemies/") + entry.kind);
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Pool::Spawn(proto, entry.from, 0);
    if (first) {
      EXPECT_EQ(&e, first);  // the same object, back from the pool
    }
    first = &e;
    Enemy& enemy = e.Require<Enemy>();
    if (const mEnemy23* w = e.Get<mEnemy23>()) {  // every gun flashes from the spark under it
      for (const auto* sparks : {&w->muzzleGunLeft, &w->muzzleGunRight})
        EXPECT_EQ(std::count_if(sparks->begin(), sparks->end(), [](const auto& s) { return bool(s); }), 2);
    }
    Tween::Move(e.transform(), entry.to, entry.seconds).Ease(Easing::Linear);
    int hitsBefore = static_cast<int>(ship->hits.size());
    int fired = 0;
    for (int i = 0; i < 60; ++i) {  // 10 s: several cycles, and the fly-up
      Steps(10);
      fired = std::max(fired, LiveShots());
    }
    EXPECT_GT(fired + static_cast<int>(ship->hits.size()) - hitsBefore, 0) << entry.kind << " never fired";

    // Rammed once it is open to hits: the ship takes its contact damage.
    for (int i = 0; i < 600 && !OpenToHits(enemy); ++i) Steps(1);
    ASSERT_TRUE(OpenToHits(enemy));
    size_t hits = ship->hits.size();
    ship->transform().SetPosition(e.transform().position());
    Steps(2);
    std::vector<int> rammed(ship->hits.begin() + static_cast<long>(hits), ship->hits.end());
    EXPECT_NE(std::find(rammed.begin(), rammed.end(), enemy.EnemyDamage), rammed.end());
    ship->transform().SetPosition(kHome);

    int killsBefore = kills;
    enemy.DecreaHealth(enemy.health);
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(kills, killsBefore + 1);
    EXPECT_EQ(waveChecks, life + 1);
    Steps(4);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AirHoppersLife,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).kind) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sw
