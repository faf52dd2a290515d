/*
 * Takes the boss from its entry, through two forms, to its death. On waking it registers itself
 * and hands the shared gun parts a set of hooks, so a breaking part comes back through RouteBreak.
 * The shield covers the entry; once it drops, lasers and mini guns attack until the second laser
 * breaks, which stops every routine and starts the change to the second form. Separately, a count
 * of broken parts runs down, and at zero the core's collider is turned on. The core's own break
 * starts the death routine.
 */
#include "bosses/campaign/boss2/boss2_manager.hpp"

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/common/gun_boss_kit.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "enemies/projectiles/laser_enemy.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"
#include "platform/tween/path_component.hpp"

namespace sw {

SW_COMPONENT(Boss2Manager);

namespace {

// What a part's name does to the boss: which report it makes, for which index, whether it drops a health pickup
// first and whether it counts toward opening the core.
enum class Report { Laser, MiniGun, MiniBoss, Core };
struct PartRoute {
  const char* name;
  Report report;
  int index;
  bool health;
};
// Names are matched exactly against GunName, and the index picks slot 0 or 1 in the per-side
// arrays. BOSS2_Laser_2, for example, drops health, is scorched, reports laser 1 and is then
// counted. The six rows before the core match kParts.
constexpr PartRoute kRoutes[] = {
    {"BOSS2_Laser_1", Report::Laser, 0, false},      {"BOSS2_Laser_2", Report::Laser, 1, true},
    {"BOSS2_MiniGun_1", Report::MiniGun, 0, false},  {"BOSS2_MiniGun_2", Report::MiniGun, 1, false},
    {"BOSS2_MiniBoss_1", Report::MiniBoss, 0, true}, {"BOSS2_MiniBoss_2", Report::MiniBoss, 1, false},
    {"BOSS2_main", Report::Core, 0, false},
};

constexpr Color kScorched{0.32f, 0.27f, 0.25f, 1};

// A broken gun stays on the hull as a burnt-out shell.
void Scorch(GunBossManager& part) {
  std::vector<Sprite*> sprites;
  part.object().GetAllInChildren(sprites, true);
  for (Sprite* s : sprites) s->color = kScorched;
}

}  // namespace

void Boss2Manager::Describe(Fields& f) {
  f("ListMiniGun", ListMiniGun)("ListLaserGun", ListLaserGun)("MiniBossLeft", MiniBossLeft)("MiniBossRight",
                                                                                            MiniBossRight);
  f("WingShipLeft", WingShipLeft)("WingShipRight", WingShipRight)("EffectExplosionLeft", EffectExplosionLeft)(
      "EffectExplosionRight", EffectExplosionRight);
  // Both totals are counted down to exactly zero, so a value set through these fields has to equal
  // the number of parts that report.
  f("_curveIdle", _curveIdle)("ExplosionBossDie", ExplosionBossDie)("totalLaserGun", totalLaserGun)("totalGunBoss2",
                                                                                                    totalGunBoss2);
  f("Appear", Appear)("UpDown", UpDown, kOptional)("WarningBoss", WarningBoss)("ShieldMain", ShieldMain);
  f("shieldminigun1", shieldminigun1)("shieldminigun2", shieldminigun2)("allGunOfBoss", allGunOfBoss);
  f("BulletMiniGunPrefab", BulletMiniGunPrefab)("BulletMiniGunPrefab_2", BulletMiniGunPrefab_2);
  f("BulletMissilePrefab", BulletMissilePrefab)("StartTurnLeft", StartTurnLeft)("StartTurnRight", StartTurnRight);
  f("TurnLeftLoop", TurnLeftLoop)("TurnRightLoop", TurnRightLoop)("LeftToIdle", LeftToIdle)("RightToIdle", RightToIdle);
}

void Boss2Manager::OnWake() {
  _instance = Ref<Boss2Manager>(this);
  // The hooks capture nothing and look the boss up on each call, so they can outlive it: with no
  // boss registered, present and shieldOn give false and route does nothing.
  GunBossManager::boss2 = {.present = [] { return Registered() != nullptr; },
                           .shieldOn = [] { return Registered() && Registered()->TurnOnShieldBoss; },
                           .route =
                               [](GunBossManager& part) {
                                 if (Boss2Manager* boss = Registered()) boss->RouteBreak(part);
                               }};
  // The per-gun arrays have two slots, hence the cap. This relies on child order: the animator
  // sits on the first child's first child, the fire points are children 1 and 2.
  for (size_t i = 0; i < 2 && i < ListMiniGun.size(); ++i) {
    Transform& gun = *ListMiniGun[i];
    AnimatorMiniGun[i] = Ref<Animator>(gun.child(0).child(0).object().Get<Animator>());
    auto& points = i == 0 ? FirePointMiniGun1 : FirePointMiniGun2;
    points = {Ref<Transform>(&gun.child(1)), Ref<Transform>(&gun.child(2))};
  }
  // The laser's first child carries both the animator and the beam, and is the object switched off
  // when the laser breaks.
  for (size_t i = 0; i < 2 && i < ListLaserGun.size(); ++i) {
    Object& beam = ListLaserGun[i]->child(0).object();
    AnimatorLaserGun[i] = Ref<Animator>(beam.Get<Animator>());
    LaserBoss[i] = Ref<LaserEnemy>(beam.Get<LaserEnemy>());
  }
  for (int i = 0; i < 2; ++i) {
    Transform& art = MiniBoss(i).child(0);
    (i == 0 ? animatorMiniBossLeft : animatorMiniBossRight) = Ref<Animator>(art.object().Get<Animator>());
    (i == 0 ? FirePointMiniBossLeft : FirePointMiniBossRight) = {Ref<Transform>(&art.child(1)),
                                                                 Ref<Transform>(&art.child(2))};
  }
  SetDifficultyValues();
}

void Boss2Manager::SetDifficultyValues() {
  const int d = CurrentDifficulty();
  // Outside the three levels the other fields keep their values; only the burst budget is refilled
  // and the rest between budgets removed.
  if (d < 0 || d > 2) {
    fireRateType1 = baseFireRateType1;
    delayType1 = 0;
    return;
  }
  maxMiniBullet = ByDifficulty{3, 4, 5}.At(d);
  MiniGunTimeRotate = ByDifficulty{0.6f, 0.5f, 0.4f}.At(d);
  MiniGunTimeAttack = ByDifficulty{0.25f, 0.3f, 0.4f}.At(d);
  delayType1 = ByDifficulty{1.5f, 1.8f, 2.f}.At(d);
  // Bursts the two mini guns share before a rest: at level 0, twelve between them, not twelve
  // each.
  baseFireRateType1 = ByDifficulty{12, 16, 20}.At(d);
  fireRateType1 = baseFireRateType1;
  // Has to stay above kLaserRampShare, which ThreatLaserActive subtracts: 0.5 leaves 0.3 seconds
  // in the active state.
  timelaserActive = ByDifficulty{0.5f, 0.6f, 0.7f}.At(d);
  timelaserDelay1 = ByDifficulty{4.f, 2.5f, 2.f}.At(d);
  // The two delays add up to one laser's full cycle. At level 2 that is 3 seconds, longer than its
  // 2.2 second firing sequence, so a laser finishes before its next turn.
  timelaserDelay2 = ByDifficulty{1.6f, 1.25f, 1.f}.At(d);
  durationrotateLaser = ByDifficulty{2.f, 1.2f, 0.7f}.At(d);
  // Feeds SprayShots and SprayGap with the two values below. At level 0 that is 10 * (3 - 1) = 20
  // shots, 3 / 30 = 0.1 seconds apart: 2 seconds of fire in a 3 second spin.
  totalCircle = ByDifficulty{3, 4, 5}.At(d);
  maxMiniBulletInCircle = ByDifficulty{10, 15, 17}.At(d);
  MiniGunTimeRotateType2 = ByDifficulty{3.f, 4.f, 5.f}.At(d);
  MiniGunTimeIdle = ByDifficulty{2.f, 1.7f, 1.5f}.At(d);
  maxBulletMinibossSpawnIdle = ByDifficulty{1, 3, 4}.At(d);
  delayMiniBossSpawnIdle = ByDifficulty{0.15f, 0.125f, 0.1f}.At(d);
  maxBulletMinibossSpawnFlying = ByDifficulty{2, 4, 4}.At(d);
  delayMiniBossSpawnFlying = 0.3f;
  // Half of this also paces the idle salvos and separates the two mini-bosses' break-outs, so 3
  // gives 1.5 seconds for each.
  durationflying = ByDifficulty{3.f, 2.7f, 2.5f}.At(d);
}

void Boss2Manager::OnDestroy() {
  // Clears the registration only if it is still this boss, so a later one that has registered
  // stays reachable.
  if (_instance.get() == this) _instance = {};
}

void Boss2Manager::OnStart() {
  if (WarningBoss) WarningBoss->SetActive(true);
  if (ShieldMain) ShieldMain->SetActive(true);
  TurnOnShieldBoss = true;
  std::vector<Vec2> points;
  for (const Vec3& w : Appear->waypoints) points.push_back(w.xy());
  Tween entry = Tween::Path(transform(), points, kEntrySpeed, PathKind::Linear);
  // BySpeed makes kEntrySpeed units a second, so the path's length sets the entry time. The
  // attacks hang on the path's end.
  entry.BySpeed().Delay(kEntryDelay).OnDone(*this, [this] { StartRoutine(DelayV1Attack()); });
  if (!Appear->ease.empty()) entry.Ease(Appear->ease);
  if (StaticVariable::playmode() == PlayMode::ENDLESS) GunBossKit::ResetHealthEndless(allGunOfBoss);
}

void Boss2Manager::SetCollider(Transform* part, bool on) {
  if (!part) return;
  if (Collider* c = part->object().Get<Collider>()) c->SetEnabled(on);
}

Routine Boss2Manager::DelayV1Attack() {
  // Wandering starts at once, while the shield stays up for the warm-up.
  MoveRandom(transform(), kCentreV1, kBodySpeed);
  co_await Seconds(kWarmUp);
  if (ShieldMain) ShieldMain->SetActive(false);
  TurnOnShieldBoss = false;
  // Only the lasers' colliders are turned on here; the mini guns' turn comes in BossV2Attack.
  for (const Ref<Transform>& laser : ListLaserGun) SetCollider(laser.get(), true);
  MiniGunAttackType1(0);
  MiniGunAttackType1(1);
  StartRoutine(LaserAttackType1());
}

int Boss2Manager::CheckCurrentPosition(Vec2 p, Vec2 centre) { return GunBossKit::Zone(p, centre); }

// Each finished move starts the next, so the wandering goes on until the transform's tween is
// killed. The speed is drawn afresh each time: 0.7 gives 0.5 to 0.9.
void Boss2Manager::MoveRandom(Transform& t, Vec2 centre, float speed) {
  const Vec2 to = GunBossKit::PointInZone(GunBossKit::OtherZone(CheckCurrentPosition(t.position(), centre)), centre);
  const float v = Random::Range(speed - kSpeedSpread, speed + kSpeedSpread);
  // Held as a Ref because the transform may be gone when the move ends.
  Ref<Transform> mover(t);
  Tween::Move(t, to, v).BySpeed().Ease(_curveIdle).OnDone(*this, [this, mover, centre, speed] {
    if (Transform* m = mover.get()) MoveRandom(*m, centre, speed);
  });
}

void Boss2Manager::RouteBreak(GunBossManager& part) {
  for (const PartRoute& r : kRoutes) {
    if (part.GunName != r.name) continue;
    if (r.health) part.SpawnHealthHere();
    if (r.report == Report::Laser || r.report == Report::MiniGun) Scorch(part);
    switch (r.report) {
      case Report::Laser:
        ReportLaserGunBreak(r.index);
        break;
      case Report::MiniGun:
        ReportMiniGunBreak(r.index);
        break;
      case Report::MiniBoss:
        ReportMiniBossDie(r.index);
        break;
      case Report::Core:
        // Returns before ReportGunBreak, since the core is not among the counted parts.
        BossDied();
        return;
    }
    ReportGunBreak();
    return;
  }
}

void Boss2Manager::ReportGunBreak() {
  --totalGunBoss2;
  // Testing for exactly zero opens the core once, on the last counted break.
  if (totalGunBoss2 == 0 && transform().childCount() > 0) SetCollider(&transform().child(0), true);
}

void Boss2Manager::ReportLaserGunBreak(int i) {
  if (i < 0 || i >= 2 || static_cast<size_t>(i) >= ListLaserGun.size()) return;
  LaserGunBroken[static_cast<size_t>(i)] = true;
  Transform& laser = *ListLaserGun[static_cast<size_t>(i)];
  // A broken laser stops turning: its aim would otherwise go on steering the burnt-out shell at the ship.
  if (laserAim_[static_cast<size_t>(i)]) StopRoutine(laserAim_[static_cast<size_t>(i)]);
  Tween::Kill(laser);
  if (laser.childCount() > 0) laser.child(0).object().SetActive(false);
  if (--totalLaserGun == 0) {
    // Ends the laser loop and any burst under way. It has to come before TransformToV2 starts, or
    // that routine would be stopped too.
    StopAllRoutines();
    StartRoutine(TransformToV2());
  }
}

Routine Boss2Manager::TransformToV2() {
  if (ShieldMain) ShieldMain->SetActive(true);
  // Turning guns are driven by tweens, not routines, and a finished turn would start a new
  // first-form burst.
  for (const Ref<Transform>& gun : ListMiniGun) Tween::Kill(*gun);
  co_await Seconds(kChangeWait);
  Tween::Kill(transform());
  co_await Seconds(kChangeStop);
  if (EffectExplosionLeft) EffectExplosionLeft->SetActive(true);
  if (EffectExplosionRight) EffectExplosionRight->SetActive(true);
  if (CameraShake* camera = CameraShake::instance.get())
    camera->Shake(kChangeShakeSeconds, kChangeShakeMagnitude, kChangeShakePower);
  co_await Seconds(kChangeBlast);
  // The mini-bosses take the wings' places before the swap, so they seem to break off the hull.
  MiniBossLeft->SetPosition(WingShipLeft->transform().position());
  MiniBossRight->SetPosition(WingShipRight->transform().position());
  MiniBossLeft->object().SetActive(true);
  MiniBossRight->object().SetActive(true);
  WingShipLeft->SetActive(false);
  WingShipRight->SetActive(false);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(AudioConfig::mediumexplosion);
  const float leftX = MiniBossLeft->position().x, rightX = MiniBossRight->position().x;
  Tween::MoveX(*MiniBossLeft, leftX - kMiniBossSplit, kMiniBossSplitSeconds).Ease(Easing::OutSine);
  // Only the right-hand move carries the callback, so the second form starts once, about 7 seconds
  // after the last laser broke.
  Tween::MoveX(*MiniBossRight, rightX + kMiniBossSplit, kMiniBossSplitSeconds)
      .Ease(Easing::OutSine)
      .OnDone(*this, [this] { BossV2Attack(); });
  for (int i = 0; i < 2; ++i)
    if (Animator* a = MiniBossAnimator(i)) {
      a->speed = 1;
      a->Play(i == 0 ? "LeftToIdle" : "RightToIdle", 0, 0);
    }
}

void Boss2Manager::BossV2Attack() {
  if (ShieldMain) ShieldMain->SetActive(false);
  MoveRandom(transform(), kCentreV2, kBodySpeed);
  // Besides wandering, this starts the mini-bosses' salvo and fly-out routines when minibossflying
  // is false.
  ContinueMoveRandom(0);
  ContinueMoveRandom(1);
  for (const Ref<Transform>& gun : ListMiniGun) SetCollider(gun.get(), true);
  SetCollider(MiniBossLeft.get(), true);
  SetCollider(MiniBossRight.get(), true);
  if (shieldminigun1) shieldminigun1->SetActive(false);
  if (shieldminigun2) shieldminigun2->SetActive(false);
  // The handle is kept so that ReportMiniGunBreak can stop the spray loop once both guns are
  // broken.
  miniGunType2_ = StartRoutine(StartMiniGunAttackType2());
}

void Boss2Manager::BossDied() { StartRoutine(GunBossKit::Death(Ref<Transform>(transform()), ExplosionBossDie)); }

}  // namespace sw
