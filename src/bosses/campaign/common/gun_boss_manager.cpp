/*
 * Sets a breakable boss part's starting health by difficulty and, once that health is gone,
 * settles what the break means for its boss. Damage enters through DecreaHealth; Broke leads to
 * PreDisable, which starts the payout laid down in kRule, and the last step of that order comes
 * back as BossStep. BossStep routes by who is in the scene: the first boss's flags, the second
 * boss's callback or a plain score. The routing raises is_break, which Latch and PreDisable read,
 * so that a handled break does not pay again.
 */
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

// Filled field by field in a lambda that is called on the spot, so the finished rule can be const;
// Rule() hands this one object to every part.
const BossPartRule GunBossManager::kRule = [] {
  using Step = BossPartRule::Step;
  constexpr BossPartRule::GoldRuns kGold{{{0, 3, 7}, {1, 1, 4}, {2, 1, 3}}};
  BossPartRule r;
  // The Boss step stays last: it raises is_break and may end the whole boss, so blast, gold and
  // item come before it.
  r.Order({Step::Blast, Step::Gold, Step::Item, Step::Boss});
  r.blast = Tags::Explosion_Medium;
  r.anchoredBlast = true;
  r.gold = {kGold, kGold, kGold};
  r.goldOnAnyDifficulty = true;
  r.goldVia = BossPartRule::GoldVia::Level;
  r.goldAtBlastPoint = true;
  r.contactDamage = kContactDamage;
  r.listOnScreen = true;
  r.keepBarLevel = true;
  r.levelBarAtBreak = false;
  r.hiddenBarHolds = true;
  return r;
}();

namespace {

// The callback is tested before the call, because calling an empty std::function throws.
bool Boss2Present() { return GunBossManager::boss2.present && GunBossManager::boss2.present(); }

// The recoil of a first-boss part by its name: angle in degrees and distance in units; none for zero.
struct RecoilOf {
  const char* name;
  float angle, distance;
};
// The names must match GunName exactly. BOSS1_HeadGun and BOSS1_Main have no row, so their break
// gives no recoil.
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

// The order matters: adjustBossHealth reworks the value that ResetHealthGun has just stored, or
// the template's own health if no factor was found.
void GunBossManager::OnWake() {
  FindFill(false);
  if (StaticVariable::playmode() == PlayMode::ENDLESS) return;  // the boss sets every part's health at its start
  ResetHealthGun();
  adjustBossHealth();
}

void GunBossManager::ResetHealthGun() {
  float factor = 0;
  if (!kFactor.CopyCurrent(factor)) return;  // a difficulty outside 0 to 2 keeps the template's health
  // A base of 1000 becomes 700, 1500 or 2500 on difficulties 0, 1 and 2. StartHealth follows, so
  // the part begins with a full bar.
  health = RoundToInt(factor * static_cast<float>(BaseHealthGun));
  StartHealth = static_cast<float>(health);
}

void GunBossManager::adjustBossHealth() {
  health = BossUtil::adjustHealthGun(health, StaticVariable::Selected_Level, CurrentDifficulty());
  StartHealth = static_cast<float>(health);
}

void GunBossManager::DecreaHealth(int damage) { Hit(damage); }

// A shielded boss ignores every hit on its parts.
bool GunBossManager::TakesHits() const {
  // Either boss's shield is enough to block the hit; with neither boss in the scene the part can
  // be hurt.
  const Boss1Manager* boss1 = Boss1Manager::Registered();
  return !((boss1 && boss1->TurnOnShieldBoss) || (Boss2Present() && boss2.shieldOn && boss2.shieldOn()));
}

void GunBossManager::Flash() {
  if (Animator* flash = _animatorCollision.get()) flash->Play("CollisionBullet", 0, 0);
}

void GunBossManager::Broke() {
  HideBar();
  PreDisable();
}

void GunBossManager::PreDisable() {
  if (!is_break) Pay();
}

Vec2 GunBossManager::BlastPoint() const { return ExplosionPoint ? ExplosionPoint->position() : transform().position(); }

// About one break in 95 drops an upgrade, on normal only.
void GunBossManager::Item(Vec2 at) {
  // The draw is a whole number from 5 to 99, 95 values of which just the 5 passes. Other
  // difficulties return before drawing.
  if (CurrentDifficulty() != 0 || Random::Range(kUpgradeDrawMin, kUpgradeDrawMax) > kUpgradeDrawMin) return;
  if (GeneralData* hub = GeneralData::instance.get())
    hub->SpawnItems(at, static_cast<int>(ItemManager::ItemType::upgrade));
}

void GunBossManager::BossStep() {
  // The first boss takes precedence. With neither boss present the part is on its own: it latches,
  // leaves the target list and adds 50 points.
  if (Boss1Manager::Registered()) return CheckGunBreak(GunName);
  if (Boss2Present()) return CheckGunBreakBoss2(GunName);
  is_break = true;
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
  EnemyLinks::AddScore(kLoneBreakScore);
}

// A broken part is no longer a target: player weapons would otherwise chase a part that cannot be hit.
void GunBossManager::CloseBreak() {
  // Raised before the boss reacts, so a reaction that leads back to PreDisable finds the break
  // already handled.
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
  // Needs a registered first boss, which BossStep has checked before it calls CheckGunBreak.
  const Vec2 p = transform().position();
  Boss1Manager::Registered()->RotateEffectExplosion(p.x, p.y, 0, angle, distance);
}

void GunBossManager::CheckGunBreak(const std::string& name) {
  CloseBreak();
  Boss1Manager& boss = *Boss1Manager::Registered();
  // Turns a one-digit suffix into an index from zero, or -1 if the name does not fit:
  // "BOSS1_MiniGun_3" gives '3' - '1' = 2, while "BOSS1_MiniGun_10" is one character too long. The
  // callers still check the upper bound, since the last character need not be a digit.
  auto numbered = [&](const char* stem) {
    const std::string s(stem);
    return name.size() == s.size() + 1 && name.compare(0, s.size(), s) == 0 ? name.back() - '1' : -1;
  };
  if (int i = numbered("BOSS1_MiniGun_"); i >= 0 && i < Boss1Manager::kMiniGuns) {
    boss.MiniGunBroken[static_cast<size_t>(i)] = true;
  } else if (int w = numbered("BOSS1_WingGun_"); w == 0 || w == 1) {
    // Index 1 is the gun whose name ends in 2; as with the hand guns below, that one leaves a
    // health pickup.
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
  // Runs for every name, even one that matched no branch, and after the broken flags are set.
  boss.ReportGunBroken();
}

// The name goes unused, since the callback receives the part itself and can read GunName from it.
void GunBossManager::CheckGunBreakBoss2(const std::string&) {
  CloseBreak();
  if (CameraShake* camera = CameraShake::instance.get()) camera->ShakeOnce();
  if (boss2.route) boss2.route(*this);
}

}  // namespace sw
