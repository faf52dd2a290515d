// The player's rig as the game ships it: main ship 1 and tiny ship 1 wake from their templates with the game's
// documents, fire, and the rank-A salvo flies.
#include <gtest/gtest.h>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/templates.hpp"
#include "platform/render/scene/sprite_mask.hpp"
#include "platform/storage/pref_store.hpp"
#include "ships/main/weapon_main_ship1.hpp"
#include "ships/weapon/missile.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

class PlayerRigTest : public test::OffscreenRuntime {
 protected:
  static int Active(std::string_view tag, bool missiles = false) {
    int n = 0;
    World::Get().ForEachObject([&](Object& o) {
      if (o.activeInHierarchy() && o.CompareTag(tag) && (!missiles || o.Get<KZV::Ship::MainShip::Missile>())) ++n;
    });
    return n;
  }
};

TEST_F(PlayerRigTest, ShipOneAndItsEscortFireAndTheSalvoFlies) {
  StaticVariable::delayReady = 0;
  Engine::prefs().SetInt("StatusUpgradeMainShip0", 61);  // rank A
  Object& rig = Template("Player/PlayerRig").Instantiate();
  Steps(1);
  PlayerClient* player = PlayerClient::instance.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(&player->object(), &rig.transform().Find("Player")->object());
  auto* weapon = player->ActiveWeapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_GT(weapon->damage1Bullet, 0);
  EXPECT_GT(player->StartHealth, 0);
  EXPECT_TRUE(player->listTinyShip[0]->activeSelf());
  Steps(30);
  EXPECT_GT(Active("bullet_player"), 8);
  weapon->UseSkillRankA();
  Steps(70);  // 23 rounds 0.05 s apart
  EXPECT_EQ(Active("bullet_player", true), 46);
  Shot("player_rig_salvo");
  player->ActiveShield();  // the campaign's free charge
  Steps(1);
  ASSERT_TRUE(player->ShieldObj);
  EXPECT_TRUE(player->ShieldObj->activeSelf());
  EXPECT_TRUE(player->UsingShield);
  Shot("player_rig_shield");
}

TEST_F(PlayerRigTest, ARankSShipOneAddsItsDamagePassive) {
  using KZV::Ship::MainShip::BaseMainShip;
  Engine::prefs().SetInt("StatusUpgradeMainShip0", 81);
  Template("Player/PlayerRig").Instantiate();
  Steps(1);
  auto* weapon = PlayerClient::instance->ActiveWeapon();
  ASSERT_NE(weapon, nullptr);
  int rated = BaseMainShip::RankDamage(PlayerLinks::mainShipStats(0), 0, 81, BaseMainShip::TypeRankShip::S);
  rated += rated * 2 / 10;
  int bonus = RoundToInt(PlayerLinks::mainSkillSIncreaseDamage(0));
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(weapon->baseDamageStatic, rated + bonus);
}

// The top VIP level marks every main ship with a sheen shown only inside the ship's outline at its rank.
TEST_F(PlayerRigTest, EveryMainShipOfATopVipWearsItsSheenInsideItsRankOutline) {
  using KZV::Ship::MainShip::BaseMainShip;
  auto vip = PlayerLinks::vipIndex;
  PlayerLinks::vipIndex = [] { return 5; };
  for (int n = 0; n < 10; ++n) Engine::prefs().SetInt("StatusUpgradeMainShip" + std::to_string(n), 81);  // rank S
  Object& rig = Template("Player/PlayerRig").Instantiate();
  Steps(1);
  Transform* ships = rig.transform().Find("Player/MainShips");
  ASSERT_NE(ships, nullptr);
  int marked = 0;
  for (int i = 0; i < ships->childCount(); ++i) {
    Object& ship = ships->child(i).object();
    ship.SetActive(true);
    auto* main = ship.Get<BaseMainShip>();
    Transform* mask = ship.transform().Find("VIPMask");
    ASSERT_TRUE(main && mask) << ship.name();
    auto* shape = mask->object().Get<SpriteMask>();
    ASSERT_NE(shape, nullptr) << ship.name();
    EXPECT_TRUE(mask->object().activeSelf()) << ship.name();
    EXPECT_EQ(shape->image, main->spriteRank.back()) << ship.name();
    marked += mask->object().activeSelf();
    if (i == 0) {
      Steps(20);
      Shot("player_rig_vip_sheen");
    }
    ship.SetActive(false);
  }
  EXPECT_EQ(marked, 10);
  PlayerLinks::vipIndex = vip;
}

}  // namespace
}  // namespace sw
