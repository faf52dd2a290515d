// The player's rig as the game ships it: main ship 1 and tiny ship 1 wake from their templates with the game's
// documents, fire, and the rank-A salvo flies.
#include <gtest/gtest.h>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/animation/animator.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/templates.hpp"
#include "platform/render/scene/sprite_mask.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "platform/storage/pref_store.hpp"
#include "ships/main/weapon_main_ship1.hpp"
#include "ships/tiny/tiny3_lasers.hpp"
#include "ships/weapon/main_ship_skill_rank_a.hpp"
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

// Every main ship shows its super effect while the super runs, and at rank S gains the passive and rank-A skill
// that its document (and so the hangar) names: damage for kind 0, health for kind 1. No ship names the two kinds
// that the battle does not apply, so the hangar promises nothing that a fight does not give.
TEST_F(PlayerRigTest, EveryMainShipWearsItsSuperAndTheRankSkillsItsDocumentNames) {
  using KZV::Ship::MainShip::BaseMainShip;
  StaticVariable::delayReady = 0;
  for (int n = 0; n < 10; ++n) Engine::prefs().SetInt("StatusUpgradeMainShip" + std::to_string(n), 81);  // rank S
  Object& rig = Template("Player/PlayerRig").Instantiate();
  Steps(1);
  Transform* ships = rig.transform().Find("Player/MainShips");
  ASSERT_NE(ships, nullptr);
  ASSERT_EQ(ships->childCount(), 10);
  const int damageBonus = RoundToInt(PlayerLinks::mainSkillSIncreaseDamage(0));
  const int healthBonus = RoundToInt(PlayerLinks::mainSkillSIncreaseHealth(1));
  ASSERT_GT(damageBonus, 0);
  ASSERT_GT(healthBonus, 0);
  for (int i = 0; i < ships->childCount(); ++i) {
    Object& ship = ships->child(i).object();
    ship.SetActive(true);
    auto* weapon = ship.Get<KZV::Ship::MainShip::BaseShipWeapon>();
    ASSERT_TRUE(weapon && weapon->skillRankA && weapon->skillRankS) << ship.name();
    EXPECT_EQ(weapon->index, i) << ship.name();
    EXPECT_EQ(weapon->spriteRank.size(), 4u) << ship.name();
    const ShipStats* doc = PlayerLinks::mainShipStats(i);
    ASSERT_TRUE(doc && doc->indexSkillRank.size() >= 3) << ship.name();
    EXPECT_EQ(static_cast<int>(weapon->skillRankA->m_skill_rankA), doc->indexSkillRank[1]) << ship.name();
    const int kind = static_cast<int>(weapon->skillRankS->type);
    EXPECT_EQ(kind, doc->indexSkillRank[2]) << ship.name();
    EXPECT_TRUE(kind == 0 || kind == 1) << ship.name();
    int rated = BaseMainShip::RankDamage(doc, i, 81, BaseMainShip::TypeRankShip::S);
    rated += rated * 2 / 10;
    EXPECT_EQ(weapon->baseDamageStatic, rated + (kind == 0 ? damageBonus : 0)) << ship.name();
    EXPECT_EQ(weapon->maxHealth, doc->healthRank.at(3) + (kind == 1 ? healthBonus : 0)) << ship.name();

    ASSERT_TRUE(weapon->superEffect) << ship.name();
    weapon->isSuper = true;
    weapon->StartSuper();
    Steps(2);
    EXPECT_TRUE(weapon->superEffect->activeSelf()) << ship.name();
    weapon->isSuper = false;
    Steps(90);  // the slowest super sees the clear within a round of 0.5 s
    EXPECT_FALSE(weapon->superEffect->activeSelf()) << ship.name();
    ship.SetActive(false);
  }
}

// Tiny ship 3's laser units open their beams from a thread each time they aim, with a flash at the unit, and
// tiny ship 2's dart lights its trail only once its push is over.
TEST_F(PlayerRigTest, TinyShipThreesBeamsOpenWithTheirFlashAndTinyShipTwosDartLightsItsTrailAfterThePush) {
  Object& rig = Template("Player/PlayerRig").Instantiate();
  Steps(1);
  Transform* units = rig.transform().Find("TinyShips/TinyShip3/Orbit");
  ASSERT_NE(units, nullptr);
  units->parent()->object().SetActive(true);
  ASSERT_EQ(units->childCount(), 3);
  for (int i = 0; i < units->childCount(); ++i) {
    auto* unit = units->child(i).object().Get<TinyShip3>();
    ASSERT_TRUE(unit && unit->m_animator && unit->muzzleFlash && unit->laserRenderer) << i;
    unit->EnableLaser();
    EXPECT_TRUE(unit->m_animator->IsName("StartLaser")) << i;
    Steps(1);
    Transform& beam = unit->laserRenderer->transform();
    EXPECT_LT(beam.localScale().x, 1.f) << i;
    Steps(10);
    EXPECT_FLOAT_EQ(beam.localScale().x, 1.f) << i;
    unit->StopLaser();
  }

  Object& dart = Pool::Spawn(Template("Bullets/Player/Tiny2Shot"), {0, 0}, 0);
  auto* trail = dart.Get<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  Steps(10);  // inside the 0.3 s push
  EXPECT_FALSE(trail->enabled());
  Steps(12);
  EXPECT_TRUE(trail->enabled());
}

}  // namespace
}  // namespace sw
