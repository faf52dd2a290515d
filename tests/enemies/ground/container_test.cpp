// The enemy container of the real content: two streams of six on its paths, the second on one of the last two,
// and a stop that keeps what is out and ends the rest.
#include <gtest/gtest.h>

#include "enemies/ground/container_enemy_controller.hpp"
#include "foundation/scenery/orbit.hpp"
#include "ground_fixture.hpp"

namespace sw {
namespace {

class Container : public test::GroundFixture {
 protected:
  // The live enemies of a kind and the paths they follow.
  std::vector<Enemy*> Out(const char* name) {
    std::vector<Enemy*> out;
    World::Get().ForEachObject([&](const Object& o) {
      if (o.activeInHierarchy() && o.name() == name)
        if (Enemy* e = const_cast<Object&>(o).Get<Enemy>()) out.push_back(e);
    });
    return out;
  }
};

TEST_F(Container, AReleaseRunsTwoStreamsOfSixEachOnOnePath) {
  Object& box = Template("Enemies/EnemyContainer").Instantiate({0, 3}, 0);
  auto& container = box.Require<ContainerEnemyController>();
  std::set<const Orbit*> secondPaths;
  for (int release = 0; release < 6; ++release) {
    container.SpawnEnemy();
    double start = Time::time();
    auto first = Spawns("SmallEnemy1", start, 6);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_NEAR(first.front().first, 3, 0.05);
    EXPECT_NEAR(first.back().first, 5.5, 0.05);
    for (Enemy* e : Out("SmallEnemy1")) EXPECT_EQ(e->_Orbit.get(), container.m_orbitdata[0].get());
    auto second = Spawns("SmallEnemy2", start, 11.2);
    ASSERT_EQ(second.size(), 6u);
    EXPECT_NEAR(second.front().first, 8, 0.05);
    std::set<const Orbit*> paths;
    for (Enemy* e : Out("SmallEnemy2")) paths.insert(e->_Orbit.get());
    ASSERT_EQ(paths.size(), 1u);  // one path a stream
    EXPECT_NE(*paths.begin(), container.m_orbitdata[0].get());
    secondPaths.insert(*paths.begin());
    Pool::DespawnAll();
  }
  EXPECT_EQ(secondPaths.size(), 2u);  // either of the last two
}

TEST_F(Container, StoppingKeepsTheReleasedAndEndsTheRest) {
  Object& box = Template("Enemies/EnemyContainer").Instantiate({0, 3}, 0);
  auto& container = box.Require<ContainerEnemyController>();
  container.SpawnEnemy();
  double start = Time::time();
  EXPECT_EQ(Spawns("SmallEnemy1", start, 4.2).size(), 3u);  // at 3, 3.5 and 4 s
  container.StopSpawnEnemys();
  EXPECT_EQ(Out("SmallEnemy1").size(), 3u);
  EXPECT_TRUE(Spawns("SmallEnemy1", start, 12).empty());
  EXPECT_TRUE(Out("SmallEnemy2").empty());
  EXPECT_FALSE(box.transform().Find("Signal")->object().activeSelf());
}

}  // namespace
}  // namespace sw
