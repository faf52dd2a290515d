// The play scripts' growth watch: battles that leave nothing behind pass, even when the first one fills the pool,
// and one object left behind by each battle, or pool copies that are never handed out again, fail it by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/play_commands.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

std::string Growth(const std::vector<std::string>& args) { return (*PlayCommands::Find("growth"))(args); }

struct Battles {
  bool leaveOneBehind = false;     // each battle leaves an object among the persistent ones
  bool newShotEachBattle = false;  // each battle builds its shot template again and keeps it

  // A battle scene that fires `shots` pooled shots, then a home scene; a census once home has loaded.
  void Play(int battle, int shots) {
    World& world = World::Get();
    Scene& scene = world.CreateScene("Battle");
    Object& gun = world.CreateIn(scene, "Gun", nullptr, true);
    world.CreateIn(scene, "Barrel", &gun.transform(), true);
    world.ActivateScene(scene);
    Object& source = newShotEachBattle ? NewShot() : Shot();
    for (int i = 0; i < shots; ++i) Pool::Spawn(source, {0, static_cast<float>(i)}, 0);
    if (leaveOneBehind) world.MarkPersistent(world.Create("Leftover"));
    world.Frame();
    world.ActivateScene(world.CreateScene("Home"));
    world.Create("Menu");
    world.Frame();
    EXPECT_EQ(Growth({"mark", "after", "battle", std::to_string(battle)}), "");
  }

  // The shot template: an inactive object with a child, as a template's prototype is.
  static Object& Shot() {
    static Ref<Object> shot;
    if (!shot) shot = Ref<Object>(NewShot());
    return *shot;
  }
  static Object& NewShot() {
    World& world = World::Get();
    Object& o = world.CreateIn(world.persistentScene(), "Shot", nullptr, false);
    world.CreateIn(world.persistentScene(), "Glow", &o.transform(), true);
    return o;
  }
};

TEST(GrowthTest, BattlesThatLeaveNothingPassThoughTheFirstFillsThePool) {
  Battles battles;
  battles.Play(1, 12);  // the warm-up: the pool grows to twelve shots
  for (int battle = 2; battle <= 5; ++battle) battles.Play(battle, 4 + battle);
  EXPECT_EQ(Growth({"expect", "objects", "0", "pooled", "0", "prototypes", "0"}), "");
}

TEST(GrowthTest, OneObjectLeftBehindByEachBattleIsCaughtAndNamed) {
  Battles battles;
  battles.Play(1, 12);
  battles.leaveOneBehind = true;
  for (int battle = 2; battle <= 5; ++battle) battles.Play(battle, 6);
  // The pool did not grow; the persistent objects did, by one a battle.
  EXPECT_EQ(Growth({"expect", "pooled", "0"}), "");
  const std::string failure = Growth({"expect", "objects", "2", "pooled", "0"});
  EXPECT_NE(failure.find("objects grew from"), std::string::npos) << failure;
  EXPECT_NE(failure.find("at \"after battle 5\", more than 2 (+4 Persistent/Leftover)"), std::string::npos) << failure;
}

// A template built again for each battle fills the pool again each time: its copies are never handed out again.
TEST(GrowthTest, PoolCopiesOfATemplateBuiltForEachBattleAreCaught) {
  Battles battles;
  battles.newShotEachBattle = true;
  for (int battle = 1; battle <= 4; ++battle) battles.Play(battle, 3);
  const std::string failure = Growth({"expect", "pooled", "4"});
  EXPECT_NE(failure.find("pooled grew from 6 at \"after battle 1\" to 24 at \"after battle 4\", more than 4 (+9 Shot)"),
            std::string::npos)
      << failure;
}

TEST(GrowthTest, BadLinesAreRefused) {
  Battles{}.Play(1, 1);
  EXPECT_NE(Growth({"expect", "objects", "0"}).find("two marks"), std::string::npos);
  Battles{}.Play(2, 1);
  for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{{},
                                                                                    {"grow"},
                                                                                    {"expect"},
                                                                                    {"expect", "objects"},
                                                                                    {"expect", "bullets", "3"},
                                                                                    {"expect", "heap", "-1"},
                                                                                    {"expect", "rss", "lots"}})
    EXPECT_NE(Growth(line).find("usage"), std::string::npos) << line.size();
}

}  // namespace
}  // namespace sw
