#include "bosses/campaign/common/gun_boss_manager.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "bosses/campaign/boss1/boss1_manager.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

SW_COMPONENT(GunBossManager);

namespace {

constexpr int kGunBossExplosion = 5;  // "Explosion_GunBoss" of the hub's explosions

bool Boss2Present() { return GunBossManager::boss2.present && GunBossManager::boss2.present(); }

// The recoil of a first-boss part by its name: angle in degrees and distance in units; none for zero.
struct RecoilOf {
  const char* name;
  float angle, distance;
};
constexpr RecoilOf kRecoils[] = {
    {"BOSS1_MiniGun_1", 7, 0.5f},  {"BOSS1_MiniGun_2", 7, 0.5f},  {"BOSS1_MiniGun_3", 7, 0.5f},
    {"BOSS1_MiniGun_4", 7, 0.5f},  {"BOSS1_MiniGun_5", 7, 0.5f},  {"BOSS1_MiniGun_6", 7, 0.5f},
    {"BOSS1_WingGun_1", 10, 0.9f}, {"BOSS1_WingGun_2", 10, 0.9f}, {"BOSS1_WaveGun_1", 8, 0.8f},
    {"BOSS1_WaveGun_2", 8, 0.8f},  {"BOSS1_HandGun_1", 10, 0.9f}, {"BOSS1_HandGun_2", 10, 0.9f},
};

}  // namespace

void GunBossManager::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_animatorCollision", _animatorCollision, kOptional)("BaseHealthGun", BaseHealthGun)("GunName", GunName)(
      "ExplosionPoint", ExplosionPoint);
}

void GunBossManager::OnWake() {
  if (healthbar) healthBar_tranform = HealthBar::FillOf(*healthbar);
  if (StaticVariable::playmode() == PlayMode::ENDLESS) return;  // the boss sets every part's health at its start
  ResetHealthGun();
  adjustBossHealth();
}

void GunBossManager::ResetHealthGun() {
  const int d = StaticVariable::Choose_difficultly;
  if (d < 0 || d > 2) return;
  const float factor = d == 0 ? kNormalFactor : d == 1 ? kHardFactor : kCrazyFactor;
  health = RoundToInt(factor * static_cast<float>(BaseHealthGun));
  StartHealth = static_cast<float>(health);
}

void GunBossManager::adjustBossHealth() {
  health = BossUtil::adjustHealthGun(health, StaticVariable::Selected_Level, StaticVariable::Choose_difficultly);
  StartHealth = static_cast<float>(health);
}

void GunBossManager::DecreaHealth(int damage) {
  const Boss1Manager* boss1 = Boss1Manager::Registered();
  if ((boss1 && boss1->TurnOnShieldBoss) || (Boss2Present() && boss2.shieldOn && boss2.shieldOn())) return;
  health -= damage;
  if (Animator* flash = _animatorCollision.get()) flash->Play("CollisionBullet", 0, 0);
  if (HideHealthBar) return;  // such a part loses health but never breaks
  Transform* bar = healthbar.get();
  if (bar && !bar->object().activeSelf()) bar->object().SetActive(true);
  if (health > 0) {
    if (healthBar_tranform) healthBar_tranform->SetLocalScale({static_cast<float>(health) / StartHealth, 1});
    return;
  }
  if (bar) bar->object().SetActive(false);
  PreDisable();
}

void GunBossManager::PreDisable() {
  if (is_break) return;
  const Vec2 at = transform().position();
  const Vec2 point = ExplosionPoint ? ExplosionPoint->position() : at;
  GeneralData* hub = GeneralData::instance.get();
  if (hub && static_cast<int>(hub->ExplosionPrefabs.size()) > kGunBossExplosion) {
    Object& blast = Pool::Spawn(hub->ExplosionPrefabs[kGunBossExplosion], at, 0, ExplosionPoint.get());
    if (ExplosionPoint) blast.transform().SetLocalPosition({0, 0});  // it moves with the boss
  }
  EnemyLinks::Explosion(Tags::Explosion_Medium, point);
  if (auto& gold = EnemyLinks::Get().spawnGold) {
    gold(point, 0, 3, 7);
    gold(point, 1, 1, 4);
    gold(point, 2, 1, 3);
  }
  if (StaticVariable::Choose_difficultly == 0 && Random::Range(kUpgradeDrawMin, kUpgradeDrawMax) <= kUpgradeDrawMin &&
      hub)
    hub->SpawnItems(at, static_cast<int>(ItemManager::ItemType::upgrade));
  if (Boss1Manager::Registered()) return CheckGunBreak(GunName);
  if (Boss2Present()) return CheckGunBreakBoss2(GunName);
  is_break = true;
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
  EnemyLinks::AddScore(kLoneBreakScore);
}

// A broken part is no longer a target: player weapons would otherwise chase a part that cannot be hit.
void GunBossManager::CloseBreak() {
  is_break = true;
  if (Collider* c = Get<Collider>()) c->SetEnabled(false);
  if (Transform* bar = healthbar.get()) bar->object().SetActive(false);
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
}

void GunBossManager::SpawnHealthHere() {
  if (GeneralData* hub = GeneralData::instance.get())
    hub->SpawnItems(transform().position(), static_cast<int>(ItemManager::ItemType::health));
}

void GunBossManager::Recoil(float angle, float distance) {
  const Vec2 p = transform().position();
  Boss1Manager::Registered()->RotateEffectExplosion(p.x, p.y, 0, angle, distance);
}

void GunBossManager::CheckGunBreak(const std::string& name) {
  CloseBreak();
  Boss1Manager& boss = *Boss1Manager::Registered();
  auto numbered = [&](const char* stem) {
    const std::string s(stem);
    return name.size() == s.size() + 1 && name.compare(0, s.size(), s) == 0 ? name.back() - '1' : -1;
  };
  if (int i = numbered("BOSS1_MiniGun_"); i >= 0 && i < Boss1Manager::kMiniGuns) {
    boss.MiniGunBroken[static_cast<size_t>(i)] = true;
  } else if (int w = numbered("BOSS1_WingGun_"); w == 0 || w == 1) {
    if (w == 1) SpawnHealthHere();
    boss.WingGunBroken[static_cast<size_t>(w)] = true;
    boss.CheckGunWingAvailable();
  } else if (int v = numbered("BOSS1_WaveGun_"); v == 0 || v == 1) {
    boss.WaveGunBroken[static_cast<size_t>(v)] = true;
  } else if (int h = numbered("BOSS1_HandGun_"); h == 0 || h == 1) {
    if (h == 1) SpawnHealthHere();
    boss.HandGunBroken[static_cast<size_t>(h)] = true;
    boss.StopHandV2Idle(h);
    if (ParticleSystem* flame = boss.FireHandParticle[static_cast<size_t>(h)].get()) flame->object().SetActive(false);
  } else if (name == "BOSS1_HeadGun") {
    boss.GunHeadBroken = true;
  } else if (name == "BOSS1_Main") {
    boss.BossDied();
  }
  for (const RecoilOf& r : kRecoils)
    if (name == r.name) Recoil(r.angle, r.distance);
  boss.ReportGunBroken();
}

void GunBossManager::CheckGunBreakBoss2(const std::string&) {
  CloseBreak();
  if (CameraShake* camera = CameraShake::instance.get()) camera->ShakeOnce();
  if (boss2.route) boss2.route(*this);
}

void GunBossManager::OnTriggerEnter(Collider& other) {
  const Object& o = other.object();
  if (o.CompareTag(Tags::player))
    if (HealthManager* ship = EnemyLinks::Player()) ship->DecreaHealth(kContactDamage);
  if (o.layer() == kScreenAreaLayer)
    if (auto& add = EnemyLinks::Get().addTarget) add(transform());
  if (o.CompareTag(Tags::SupportShip))
    if (HealthManager* ship = EnemyLinks::SupportShip()) ship->DecreaHealth(kContactDamage);
}

void GunBossManager::OnFrame() {
  if (Transform* bar = healthbar.get()) HealthBar::KeepUpright(*bar);
}

}  // namespace sw
