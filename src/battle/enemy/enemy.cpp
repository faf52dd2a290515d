/*
 * Runs an ordinary enemy's life from one enable to the next disable. Enabling sets its health and
 * plays the appearance, touching the screen area makes it hittable and opens the attack window,
 * and a hit that brings health to zero pays the rewards and usually despawns it. Two flags gate
 * that path: damage counts only once insideScreen is set, and the kill runs only while died is
 * false. Level, score and reward calls go through EnemyLinks, where an uninstalled call is skipped
 * or replaced by a fallback.
 */
#include "battle/enemy/enemy.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/effects/damageable_effect.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {

constexpr int kPlayModeEndless = static_cast<int>(PlayMode::ENDLESS);
constexpr int kPlayModeArena = static_cast<int>(PlayMode::ARENA);
constexpr int kEndlessBase = 900, kArenaBase = 8500;
// Growth is a share of the base health and does not compound: 0.03 doubles an endless enemy's
// health after about 33 seconds.
constexpr float kEndlessGrowth = 0.03f, kArenaGrowth = 0.018f, kTestGrowth = 0.018f;  // a second
constexpr float kGrowthByDifficulty[3] = {0.012f, 0.014f, 0.016f};                    // a second

struct GoldGroup {
  int kind, min, max;
};
// Gold of a kill by size and difficulty; a breakable part pays as a medium enemy.
constexpr GoldGroup kSmallGold[3][1] = {{{0, 0, 3}}, {{0, 1, 3}}, {{0, 1, 4}}};
constexpr GoldGroup kMediumGold[3][3] = {
    {{0, 1, 3}, {1, 1, 3}, {}}, {{0, 1, 3}, {1, 2, 4}, {}}, {{0, 1, 3}, {1, 1, 3}, {2, 1, 3}}};
// How many groups of each row are real; the zero-filled rest is never paid. Difficulty 2 spawns
// three groups, the others two.
constexpr int kMediumGroups[3] = {2, 2, 3};

int CurrentMode() { return static_cast<int>(StaticVariable::playmode()); }

bool Present(const std::function<bool()>& f) { return f && f(); }

// The dying-out effect pours gold as the enemy's health runs down.
const bool kHealthLinked = [] {
  // Initializing the constant installs the call, so no start-up function has to. An object without
  // an Enemy reports 0.
  BattleLinks::Get().enemyHealth = [](Object& o) {
    Enemy* e = o.Get<Enemy>();
    return e ? static_cast<float>(e->health) : 0.f;
  };
  return true;
}();

void Shake() {
  if (CameraShake* camera = CameraShake::instance.get()) camera->ShakeOnce();
}

}  // namespace

void PayMediumGold(Vec2 at, int difficulty) {
  auto& spawn = EnemyLinks::Get().spawnGold;
  if (!spawn) return;
  // A difficulty outside the table pays as 0 instead of reading past the end.
  int d = ByDifficulty<int>::InRange(difficulty) ? difficulty : 0;
  for (int g = 0; g < kMediumGroups[d]; ++g)
    spawn(at, kMediumGold[d][g].kind, kMediumGold[d][g].min, kMediumGold[d][g].max);
}

void Enemy::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_Orbit", _Orbit, kOptional)("mediumEnemy", mediumEnemy)("Spider", Spider)("SpawnItemType", SpawnItemType);
  f("_BlackTransparent", _BlackTransparent, kOptional)("ShowWarning", ShowWarning)("HealthUp", HealthUp);
  f("EnemyDamage", EnemyDamage)("IsChildBoss", IsChildBoss)("BulletIsChild", BulletIsChild);
  f("NoCheckTrigger", NoCheckTrigger)("Immortal", Immortal)("DestroyAfterMoveDone", DestroyAfterMoveDone);
  f("minMoveSpeed", minMoveSpeed)("maxMoveSpeed", maxMoveSpeed)("idChild", idChild);
  f("engineEffect", engineEffect, kOptional)("haveDyingOutState", haveDyingOutState);
  f("pecentHealthSpawnGold", pecentHealthSpawnGold)("isLocalScreenSpeed", isLocalScreenSpeed)("Duration", Duration);
}

void Enemy::OnWake() {
  m_transform = transform();
  m_collider = Get<Collider>();
  Transform& t = transform();
  if (t.childCount() > 0 && t.child(0).childCount() > 0) _trail = t.child(0).child(0).object().Get<TrailRenderer>();
  if (!healthbar) {
    // Without a bar the flag is forced on, so the later checks treat the enemy as one that shows
    // none.
    HideHealthBar = true;
  } else {
    healthBar_tranform = HealthBar::FillOf(*healthbar);
  }
  // Entry runs through the callback list, so whoever invokes the list also marks the enemy as
  // inside.
  delegateMoveToScreen.Add(*this, [this] { SetEnemyInsideScreen(); });
}

void Enemy::OnEnable() {
  Appear();
  if (TrailRenderer* trail = _trail.get()) trail->Clear();
  ResetHealth();
  HealthBar::Refill(healthBar_tranform.get());
  // Listeners run after the new health is set, but before the two flags below are cleared, so they
  // must not rely on insideScreen or died here.
  delegateSetHealthDone.Invoke();
  insideScreen = false;
  died = false;
}

// Repeats the call made in OnEnable and so reaches listeners added in between. A listener must
// accept being told twice about the same health.
void Enemy::OnStart() { delegateSetHealthDone.Invoke(); }

void Enemy::Appear() {
  Vec2 p = transform().position();
  Vec2 range = BattleLinks::ScreenRange();
  Sprite* overlay = _BlackTransparent.get();
  // Both coordinates must lie inside the range. An enemy beyond either edge starts at full size
  // and keeps its collider as it is.
  if (std::fabs(p.x) < range.x && std::fabs(p.y) < range.y) {
    // Spawned in sight: it grows into place and cannot be touched until it has.
    transform().SetLocalScale({kAppearScale, kAppearScale});
    if (Collider* c = m_collider.get()) c->SetEnabled(false);
    Tween::Scale(transform(), 1.f, kAppearSeconds).OnDone(*this, [this] {
      if (Collider* c = m_collider.get()) c->SetEnabled(true);
    });
    if (overlay) {
      overlay->color = Color{0, 0, 0, kOverlayAlpha};
      Tween::Fade(*overlay, 0, kAppearSeconds);
    }
  } else {
    transform().SetLocalScale({1, 1});
    if (overlay) overlay->color.a = 0;
  }
}

// Endless and arena ignore the difficulty and baseHealth. Elsewhere the value is rounded after
// each step: healthUp 1, baseHealth 100, difficulty 1, hard 1.5 and 50 seconds give 100, then 150,
// then 150 * (50 * 0.014 + 1) = 255. An unknown difficulty counts as 0.
int Enemy::HealthAt(float healthUp, float seconds, int playMode, int difficulty, int baseHealth, float hard,
                    float crazy) {
  int base;
  float growth;
  if (playMode == kPlayModeEndless) {
    base = RoundToInt(healthUp * kEndlessBase), growth = kEndlessGrowth;
  } else if (playMode == kPlayModeArena) {
    base = RoundToInt(healthUp * kArenaBase), growth = kArenaGrowth;
  } else {
    int d = ByDifficulty<int>::InRange(difficulty) ? difficulty : 0;
    base = RoundToInt(healthUp * static_cast<float>(baseHealth));
    if (d == 1) base = RoundToInt(hard * static_cast<float>(base));
    if (d == 2) base = RoundToInt(crazy * static_cast<float>(base));
    growth = kGrowthByDifficulty[d];
  }
  return RoundToInt((seconds * growth + 1) * static_cast<float>(base));
}

void Enemy::ResetHealth() {
  auto& links = EnemyLinks::Get();
  // Without a level runner the level's clock is unknown, and the enemy gets its health without growth.
  float seconds = links.levelStartTime ? static_cast<float>(Time::time() - links.levelStartTime()) : 0.f;
  health = HealthAt(HealthUp, seconds, CurrentMode(), CurrentDifficulty(), GeneralData::BaseHealthEnemy,
                    GameConfig::IncreaseHealthHard, GameConfig::IncreaseHealthCrazy);
  // A named test level replaces the result above entirely; mode and difficulty no longer matter,
  // only HealthUp, the test base and the time.
  if (!GameConfig::testLevelName.empty()) {
    int base = RoundToInt(HealthUp * static_cast<float>(GameConfig::baseHealthTest));
    health = RoundToInt((seconds * kTestGrowth + 1) * static_cast<float>(base));
  }
  // Comes last, so a spider has its fixed health on a test level too.
  if (Spider) health = kSpiderHealth;
  // The full mark against which the bar, the ram damage and the dying-out share are measured.
  StartHealth = static_cast<float>(health);
}

void Enemy::OnFrame() {
  if (!HideHealthBar && healthbar) HealthBar::KeepUpright(*healthbar);
}

void Enemy::OnTriggerEnter(Collider& other) {
  // This also skips the screen area, so such an enemy is never marked as inside by this method.
  if (NoCheckTrigger) return;
  Object& o = other.object();
  if (o.CompareTag(Tags::player)) {
    Ram(EnemyLinks::Player());
  } else if (o.CompareTag(Tags::SupportShip)) {
    Ram(EnemyLinks::SupportShip());
  } else if (o.layer() == kScreenAreaLayer) {
    // Entry comes before the attack call, so the enemy is already hittable when its weapons start.
    delegateMoveToScreen.Invoke();
    delegateStartAttack.Invoke();
  }
}

void Enemy::OnTriggerExit(Collider& other) {
  // Leaving closes only the attack window. insideScreen stays set, so the enemy can still be hit
  // out of sight.
  if (other.object().layer() == kScreenAreaLayer) delegateStopAttack.Invoke();
}

// With a start health of 200, a ram costs a small enemy 100 and a medium one 10, with fractions
// dropped. The loss goes through DecreaHealth, so an enemy that is immortal or not yet inside
// hurts the ship without losing health itself.
void Enemy::Ram(HealthManager* ship) {
  if (!ship || Time::scale() <= 0) return;
  ship->DecreaHealth(EnemyDamage);
  DecreaHealth(static_cast<int>(StartHealth) / (mediumEnemy ? kMediumRamDivisor : kSmallRamDivisor));
}

void Enemy::SetEnemyInsideScreen() {
  // Once inside, the enemy stays listed until it is disabled, so coming back into sight adds it no second time.
  bool listed = insideScreen;
  insideScreen = true;
  if (auto& add = EnemyLinks::Get().addTarget; add && !listed) add(transform());
  ReturnWarning();
}

void Enemy::ReturnWarning() {
  // Cleared as it goes back, so a later life of this enemy never despawns a marker that another enemy holds.
  if (Object* marker = warningGameobject.get()) Pool::Despawn(*marker);
  warningGameobject.reset();
}

// Replaces the base version rather than extending it: the onHitBullet listeners are not called
// from here.
void Enemy::DecreaHealth(int damage) {
  if (!insideScreen || Immortal || Time::scale() <= 0) return;
  health -= damage;
  if (!HideHealthBar && healthbar) {
    HealthBar::Show(*healthbar, healthBar_tranform.get(), static_cast<float>(health), StartHealth);
    // The died check keeps later hits from paying the rewards again, for example on a small enemy
    // that haveDyingOutState leaves in place.
    if (!died && health <= 0) {
      HealthBar::Hide(*healthbar);
      PreDeSpawnGamwobject();
    }
  } else if (!died && health <= 0) {
    PreDeSpawnGamwobject();
  }
}

// The reference is held as a Component, so the interface is reached by a cast across; it gives
// null when no listener is set.
IWaveControl* Enemy::Listener() const { return dynamic_cast<IWaveControl*>(listener.get()); }

void Enemy::CountKill() {
  if (auto& count = EnemyLinks::Get().countKill) count();
  if (IWaveControl* l = Listener()) l->OnEnemyDead();
  if (CurrentMode() == kPlayModeEndless) EnemyLinks::EndlessEnemyDestroyed();
}

void Enemy::PayGold(Vec2 at) const {
  if (mediumEnemy) return PayMediumGold(at, CurrentDifficulty());
  auto& spawn = EnemyLinks::Get().spawnGold;
  int d = ByDifficulty<int>::InRange(CurrentDifficulty()) ? CurrentDifficulty() : 0;
  if (spawn) spawn(at, kSmallGold[d][0].kind, kSmallGold[d][0].min, kSmallGold[d][0].max);
}

void Enemy::ModeExtras(Vec2 at) const {
  auto& links = EnemyLinks::Get();
  int mode = CurrentMode();
  // The challenge installs the light item only while its disorientation mode and objects are up.
  if (mode == static_cast<int>(PlayMode::CHALLENGE) && links.spawnItemLight) links.spawnItemLight(at);
  if (mode == kPlayModeArena && Present(links.arenaSpawner) && links.spawnArenaEnergy) {
    if (mediumEnemy) {
      links.spawnArenaEnergy(at, true);
    } else if (Random::Range(0, 100) < kArenaSmallEnergyChance) {
      links.spawnArenaEnergy(at, false);
    }
  }
}

// Handles health reaching zero, and can run twice for a medium enemy with a dying-out state. The
// first pass brings it back with a share of its health; when that is used up and the effect's
// bDyingOut is set, the next pass scores, counts the kill and despawns it.
void Enemy::PreDeSpawnGamwobject() {
  auto& links = EnemyLinks::Get();
  Vec2 at = transform().position();
  // Set before the outside calls, so a hit caused by one of them cannot start the kill again.
  died = true;
  // A medium enemy with a dying-out state is counted further down instead, when its second health
  // is gone.
  if (!Immortal && !IsChildBoss && !haveDyingOutState) CountKill();
  if (links.releaseLaserLink) links.releaseLaserLink(object());
  PayGold(at);
  if (links.spawnItem) links.spawnItem(at, SpawnItemType);
  // Cleared so that a second pass does not ask for the same item again.
  SpawnItemType = 0;
  ModeExtras(at);

  auto score = [](int points) { EnemyLinks::AddScore(points); };
  if (haveDyingOutState) {
    if (!mediumEnemy) return;  // a small one stays where it is, dead
    DamageableEffect* effect = Get<DamageableEffect>();
    if (effect && effect->bDyingOut) {
      effect->bDyingOut = false;
      EnemyLinks::Explosion(Tags::Explosion_Medium, at);
      Shake();
      score(kMediumScore);
      if (!Immortal && !IsChildBoss) CountKill();
      Pool::Despawn(object());
      return;
    }
    if (effect) effect->SetEnabled(true);
    EnemyLinks::Explosion(Tags::Explosion_Medium, at);
    Shake();
    // A start health of 200 and a share of 0.5 bring the enemy back with 100.
    health = RoundToInt(StartHealth * pecentHealthSpawnGold);
    // Lowered as well, so the bar and the ram damage are measured against the new amount. Clearing
    // died below lets the next fall to zero run this method again.
    StartHealth = static_cast<float>(health);
    died = false;
    if (effect) effect->DyingOut();
    return;
  }
  if (mediumEnemy) {
    EnemyLinks::Explosion(Tags::Explosion_Medium, at);
    Shake();
    score(kMediumScore);
  } else {
    EnemyLinks::Explosion(Tags::Explosion_Small, at);
    score(kSmallScore);
  }
  Pool::Despawn(object());
}

void Enemy::OnDisable() {
  if (Sprite* overlay = _BlackTransparent.get()) Tween::Kill(overlay->object());
  // Killed before the scale is set, since a growth tween still running would overwrite it.
  Tween::Kill(transform());
  transform().SetLocalScale({1, 1});
  ReturnWarning();
  auto& links = EnemyLinks::Get();
  // The target list, the listener and the wave check belong to a running level and are left alone
  // without one.
  if (Present(links.levelRunner)) {
    if (links.removeTarget) links.removeTarget(transform());
    if (IWaveControl* l = Listener()) l->OnEnemyDestroy();
    // Dropped only after it has been told; the next life needs its own SetListener call.
    listener.reset();
    // Skips a single wave check and then resets, so it has to be set again for each despawn that
    // should not trigger one.
    if (noCheckEnemyOfWave) {
      noCheckEnemyOfWave = false;
    } else if (links.checkTotalEnemyInWave) {
      links.checkTotalEnemyInWave();
    }
  }
  // A despawn during the appearance could otherwise carry a disabled collider into the next life.
  if (Collider* c = m_collider.get()) c->SetEnabled(true);
}

SW_COMPONENT(Enemy);

}  // namespace sw
