/*
 * Runs three pooled enemy attacks as chains of timed routines. The poison drop flies for a random
 * time, stops, becomes a bubbling puddle, fades and restores its parts before it is pooled. The
 * emitter fires one bullet and keeps a list of the newest generation, replacing each live bullet
 * with two at every step. The shell slows down and bursts into a ring. Disabling any of them stops
 * its routines, which is also what ends the endless ones.
 */
#include "enemies/projectiles/special_projectiles.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/aim.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

// The poison drop.

void BulletPoison::Describe(Fields& f) {
  f("Bullet_Poison", Bullet_Poison)("Solution_Poison", Solution_Poison)("bubblePrefabs", bubblePrefabs);
  f("speed", speed)("DamagePoison", DamagePoison)("timeActicePoison", timeActicePoison);
  f("s_spawn", s_spawn, kOptional)("s_acid", s_acid, kOptional);
}

void BulletPoison::OnWake() {
  _rigibody = Get<Body>();
  _animator = Get<Animator>();
  if (Solution_Poison) SolutionPoisonSprite = Solution_Poison->object().Get<Sprite>();
  // The drop's sprite sits on its first child, unlike the puddle's, which is on the puddle object
  // itself.
  if (Bullet_Poison && Bullet_Poison->childCount() > 0)
    BulletPoisonSprite = Bullet_Poison->child(0).object().Get<Sprite>();
}

void BulletPoison::OnEnable() { StartMove(); }

void BulletPoison::StartMove() {
  PlayIfSet(s_spawn.get());
  if (Transform* drop = Bullet_Poison.get()) {
    drop->SetLocalScale({kGrowFrom, kGrowFrom});
    Tween::Scale(*drop, 1.f, kGrowSeconds);
  }
  if (Body* body = _rigibody.get()) body->SetVelocity(transform().up() * speed);
  StartRoutine(TimeMove(Random::Range(kMinFlight, kMaxFlight)));
}

Routine BulletPoison::TimeMove(float seconds) {
  co_await Seconds(seconds);
  StopMove();
}

void BulletPoison::StopMove() {
  if (Body* body = _rigibody.get()) body->SetVelocity({0, 0});
  if (Animator* a = _animator.get()) {
    // LifeTime switches the animator off before the fade, so a reused drop needs it on again here.
    a->SetEnabled(true);
    a->Play("PoisonActive", 0, 0);
  }
  if (Transform* puddle = Solution_Poison.get()) puddle->SetRotation(0);  // upright, whichever way it flew
  StartRoutine(LifeTime(timeActicePoison));
  // Loops without an end of its own; it stops when LifeTime pools the object and OnDisable stops
  // the routines.
  StartRoutine(SpawnBubble());
  PlayIfSet(s_acid.get());
}

Routine BulletPoison::LifeTime(float seconds) {
  // With a lifetime of 6 seconds the puddle stays full for 4 and fades over the last 2.
  co_await Seconds(seconds * 2 / 3);
  if (Animator* a = _animator.get()) a->SetEnabled(false);
  if (Sprite* puddle = SolutionPoisonSprite.get())
    Tween::Recolor(*puddle, Color{1, 1, 1, 0}, seconds / 3).Ease(Easing::Linear);
  co_await Seconds(seconds / 3);
  // Comes before the despawn, so the object enters the pool ready for its next flight.
  Restore();
  Pool::Despawn(object());
}

void BulletPoison::Restore() {
  if (Sprite* puddle = SolutionPoisonSprite.get()) {
    // The tween is killed before the colour is set, or a running fade could write over the white.
    // The drop's scale below follows the same order.
    Tween::Kill(puddle->object());
    puddle->color = Color::White();
  }
  if (Transform* drop = Bullet_Poison.get()) {
    Tween::Kill(*drop);
    drop->object().SetActive(true);
    drop->SetLocalScale({1, 1});
  }
  // The loop walks a copy of the child list, because despawning a bubble may change the list
  // itself. The pool check leaves the puddle's own children in place.
  if (Transform* puddle = Solution_Poison.get()) {
    // Bubbles cut short by the puddle's end go back to the pool rather than wait on it for its next use.
    for (Transform* bubble : std::vector<Transform*>(puddle->children()))
      if (Pool::IsSpawned(bubble->object())) Pool::Despawn(bubble->object());
    puddle->object().SetActive(false);
  }
  if (Sprite* drop = BulletPoisonSprite.get()) drop->color = Color::White();
}

Routine BulletPoison::SpawnBubble() {
  for (;;) {
    float size = Random::Range(kMinBubble, kMaxBubble);
    if (bubblePrefabs && Solution_Poison) {
      Object& bubble = Pool::Spawn(bubblePrefabs, kParking, 0);
      bubble.transform().SetLocalScale({size, size});
      bubble.transform().SetParent(Solution_Poison.get(), true);
      // Set after the parent, so the random offset is measured from the puddle and not from the
      // parking spot.
      bubble.transform().SetLocalPosition(
          {Random::Range(-LimitBubblex, LimitBubblex), Random::Range(-LimitBubbley, LimitBubbley)});
    }
    co_await Seconds(Random::Range(kMinBubbleGap, kMaxBubbleGap));
  }
}

void BulletPoison::OnTriggerStay(Collider& other) {
  // Asked again for as long as the contact lasts, and a hit does not end the puddle.
  HitShip(TargetRule::Standard, other, transform().position(), DamagePoison);
}

void BulletPoison::OnDisable() { StopAllRoutines(); }

// The splitting emitter.

void BulletSplit::Describe(Fields& f) {
  f("BulletSplitPrefab", BulletSplitPrefab)("timeSplit", timeSplit)("totalSplit", totalSplit);
}

void BulletSplit::OnEnable() { StartRoutine(StartSplit()); }

Routine BulletSplit::StartSplit() {
  listBulletSpawn.emplace_back(Fire(BulletSplitPrefab, transform()));
  co_await Seconds(timeSplit);
  // Each round at most doubles the bullets: with `totalSplit` 3 one bullet becomes 2, 4 and then
  // 8. The emitter waits one more `timeSplit` after the last round and then goes, while the last
  // bullets fly on without it.
  for (int i = 0; i < totalSplit; ++i) {
    if (!SplitLastBullet()) {
      Pool::Despawn(object());
      co_return;
    }
    co_await Seconds(timeSplit);
  }
  Pool::Despawn(object());
}

bool BulletSplit::SplitLastBullet() {
  std::vector<Ref<Object>> next;
  for (Ref<Object>& bullet : listBulletSpawn) {
    Object* b = bullet.get();
    // A bullet that has hit or left is skipped, so its whole branch ends there. When none is left
    // the caller retires the emitter early.
    if (!b || !b->activeInHierarchy()) continue;
    Vec2 at = b->transform().position();
    float angle = b->transform().rotation();
    next.emplace_back(Pool::Spawn(BulletSplitPrefab, at, angle + kSplitAngle));
    next.emplace_back(Pool::Spawn(BulletSplitPrefab, at, angle - kSplitAngle));
    // Returned only after both successors are out, so the pool cannot hand this same object back
    // as one of them.
    Pool::Despawn(*b);
  }
  if (next.empty()) return false;
  listBulletSpawn = std::move(next);
  return true;
}

void BulletSplit::OnDisable() {
  // Emptied so that the next use does not split bullets from this one.
  listBulletSpawn.clear();
  StopAllRoutines();
}

// The bursting shell.

void BulletGun1::Describe(Fields& f) {
  f("miniBullet", miniBullet)("maxSpeed", maxSpeed)("minSpeed", minSpeed)("deltaSpeed", deltaSpeed);
  f("BulletDamage", BulletDamage)("StartSizeBullet", StartSizeBullet)("s_spawn", s_spawn, kOptional);
}

void BulletGun1::OnWake() { _rigibody = Get<Body>(); }

void BulletGun1::OnEnable() {
  // The loss per frame is fixed, so this random offset makes shells fired together burst at
  // different times and distances.
  currentSpeed = maxSpeed + Random::Range(-kSpeedJitter, kSpeedJitter);
  StartRoutine(startMove(minSpeed));
  transform().SetLocalScale({StartSizeBullet, StartSizeBullet});
  Tween::Scale(transform(), kEndScale, kGrowSeconds);
  PlayIfSet(s_spawn.get());
}

Routine BulletGun1::startMove(float stopSpeed) {
  Body* body = _rigibody.get();
  while (currentSpeed > stopSpeed) {
    if (Time::scale() > 0) {  // paused, it neither slows nor bursts
      currentSpeed -= deltaSpeed;
      if (body) body->SetVelocity(transform().up() * currentSpeed);
    }
    co_await NextFrame();
  }
  // Reached only by slowing down; a shell that hits a ship first is pooled by BurstOnHit and
  // releases no ring.
  SpawnMiniBullet(kRingCount);
  Pool::Despawn(object());
}

void BulletGun1::SpawnMiniBullet(int count) {
  PlayIfSet(s_spawn.get());
  Ring(miniBullet, transform().position(), count, 0);
}

void BulletGun1::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Spark, BulletDamage); }

void BulletGun1::OnDisable() {
  StopAllRoutines();
  // Ends growth still under way, so that it cannot resize the shell after its return to the pool.
  Tween::Kill(transform());
}

SW_COMPONENT(BulletPoison);
SW_COMPONENT(BulletSplit);
SW_COMPONENT(BulletGun1);

}  // namespace sw
