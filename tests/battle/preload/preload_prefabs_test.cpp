// Preloading fills the pool once per process and makes the process-wide objects once.
#include "battle/preload/preload_prefabs.hpp"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Counts the copies of a template that exist, active or not.
class Copy : public Component {
 public:
  static int& Made() {
    static int made = 0;
    return made;
  }

 protected:
  void OnWake() override { ++Made(); }
};
SW_COMPONENT(Copy);

int Active(const std::string& name) {
  int active = 0;
  World::Get().ForEachObject([&](Object& o) { active += o.name() == name && o.activeInHierarchy(); });
  return active;
}

TEST(PreloadPrefabs, WarmsThePoolAndMakesProcessObjectsOnlyTheFirstTime) {
  World& world = World::Get();
  Object& bullet = world.Create("Bullet");
  bullet.SetActive(false);
  bullet.Add<Copy>();
  Object& none = world.Create("None");
  none.SetActive(false);
  Object& keeper = world.Create("Keeper");
  keeper.SetActive(false);
  Copy::Made() = 0;

  auto place = [&] {
    Object& o = world.Create("Preload");
    o.SetActive(false);
    PreloadPrefabs& p = o.Add<PreloadPrefabs>();
    p.ListPrefabs = {{Template(bullet), 5}, {Template(none), 0}};
    p.DontDestroyPrefabs = {Template(keeper)};
    o.SetActive(true);
  };
  place();
  EXPECT_FALSE(PreloadPrefabs::firstLoading);
  EXPECT_EQ(Copy::Made(), 5);
  EXPECT_EQ(Active("Bullet"), 0);
  EXPECT_EQ(Active("None"), 0);
  EXPECT_EQ(Active("Keeper"), 1);

  // The warm copies serve the next five spawns without making new ones.
  for (int i = 0; i < 5; ++i) Pool::Spawn(Template(bullet), Vec2{}, 0.f);
  EXPECT_EQ(Copy::Made(), 5);

  place();  // the scene loaded a second time
  EXPECT_EQ(Copy::Made(), 5);
  EXPECT_EQ(Active("Keeper"), 1);
}

}  // namespace
}  // namespace sw
