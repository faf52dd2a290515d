/*
 * Covers the life of a pooled enemy shot in small steps: launch, steering, hit, fade and revival.
 * What a fade switches off must be switched on again before the object's next flight, so the steps
 * come in pairs. The hit steps ask the hit rules first and leave the shot untouched when these
 * refuse the contact.
 */
#include "enemies/projectiles/shot_kit.hpp"

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/homing.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

void ShakeCamera(float duration, float magnitude, float power) {
  if (CameraShake* camera = CameraShake::instance.get()) camera->Shake(duration, magnitude, power);
}

void ShakeCameraDefault() {
  if (CameraShake* camera = CameraShake::instance.get()) camera->ShakeOnce();
}

void ClearTrail(TrailRenderer* trail) {
  if (trail) trail->Clear();
}

void PlayIfSet(AudioSource* sound) {
  if (sound && sound->clip) sound->Play();
}

Transform* PlayerTransform() {
  HealthManager* player = EnemyLinks::Player();
  return player ? &player->transform() : nullptr;
}

void SteerTail(Body& body, const Transform& mover, Vec2 target, float gain, float speed) {
  Home(body, mover, target, gain, -speed);
}

bool BeginStrike(Component& shot, const Collider& other, Object* explosion) {
  // The time check comes first, so a paused game never reaches the hit rule. The caller must start
  // its own closing routine after this returns, or it would be stopped with the rest.
  if (Time::scale() <= 0 || !HitTarget(TargetRule::Standard, other, shot.transform().position())) return false;
  shot.StopAllRoutines();
  if (explosion) explosion->SetActive(true);
  return true;
}

void RestoreMissile(const VanishParts& parts, Object* explosion, TrailRenderer* trail) {
  Restore(parts);
  if (explosion) explosion->SetActive(false);
  ClearTrail(trail);
}

void LaunchDown(const VanishParts& parts, const Transform& shot, float speed) {
  if (Object* b = parts.body.get()) b->SetActive(true);
  if (Collider* c = parts.collider.get()) c->SetEnabled(true);
  if (Body* r = parts.rigid.get()) {
    r->WakeUp();
    r->SetVelocity(shot.up() * -speed);
  }
}

// The handles are taken by value because the routine outlives the call that started it; `self` is
// looked up again after the wait, as the object may be gone by then.
Routine FadeSpriteShot(Ref<Object> self, Ref<Body> rigid, Ref<Collider> collider, Ref<Sprite> sprite,
                       Ref<Object> explosion, float delay) {
  if (Body* r = rigid.get()) r->Sleep();
  if (Collider* c = collider.get()) c->SetEnabled(false);
  if (Sprite* s = sprite.get()) s->SetEnabled(false);
  if (Object* e = explosion.get()) e->SetActive(true);
  co_await Seconds(delay);
  if (Object* o = self.get()) Pool::Despawn(*o);
}

// The explosion shown by FadeSpriteShot is not hidden here; that stays with the caller.
void ReviveSpriteShot(Body* rigid, Collider* collider, Sprite* sprite) {
  if (rigid) rigid->WakeUp();
  if (collider) collider->SetEnabled(true);
  if (sprite) sprite->SetEnabled(true);
}

void BurstOnHit(Component& shot, const Collider& other, const char* explosion, int damage) {
  // The spot is read before the shot goes back to the pool, and the explosion appears there, not
  // at the ship's centre.
  Vec2 at = shot.transform().position();
  if (!HitShip(TargetRule::Standard, other, at, damage)) return;
  EnemyLinks::Explosion(explosion, at);
  Pool::Despawn(shot.object());
}

bool TouchedShipTag(const Collider& other) {
  return other.object().CompareTag(Tags::player) || other.object().CompareTag(Tags::SupportShip);
}

}  // namespace sw
