/*
 * Moves a shot and ends it: at once through ExpireWith and the timers, or in stages through
 * Vanish, which switches the parts off, waits and then despawns. Restore puts back what Vanish
 * switched, so that a reused shot shows and collides again.
 */
#include "battle/recipes/shot.hpp"

namespace sw {

void FlyStraight(const Ref<Body>& rigid, Vec2 velocity) {
  if (Body* body = rigid.get()) body->SetVelocity(velocity);
}

Routine DespawnAfter(Component& shot, float seconds) {
  co_await Seconds(seconds);
  Pool::Despawn(shot.object());
}

// The effect is taken by value, so the copy in the routine's frame is still there after the wait.
Routine ExpireAfter(Component& shot, float seconds, Template effect) {
  co_await Seconds(seconds);
  ExpireWith(shot, effect);
}

void ExpireWith(Component& shot, const Template& effect) {
  if (effect) Pool::Spawn(effect, shot.transform().position(), 0);
  Pool::Despawn(shot.object());
}

Routine Vanish(VanishParts parts, float delay) {
  if (Sprite* s = parts.sprite.get()) s->SetEnabled(false);
  if (Collider* c = parts.collider.get()) c->SetEnabled(false);
  if (Object* b = parts.body.get()) b->SetActive(false);
  if (Object* t = parts.trail.get()) t->SetActive(false);
  if (Object* e = parts.explosion.get()) e->SetActive(true);
  if (Body* r = parts.rigid.get()) {
    r->SetVelocity({0, 0});
    r->SetAngularVelocity(0);
    r->Sleep();
  }
  // The wait gives the explosion its time on screen; the object goes back to the pool only
  // afterwards.
  co_await Seconds(delay);
  // Looked up after the wait, because the object may be gone by then.
  if (Object* self = parts.self.get()) Pool::Despawn(*self);
}

void Restore(const VanishParts& parts) {
  if (Sprite* s = parts.sprite.get()) s->SetEnabled(true);
  if (Object* e = parts.explosion.get()) e->SetActive(false);
  if (Object* b = parts.body.get()) b->SetActive(true);
  if (Object* t = parts.trail.get()) t->SetActive(true);
  if (Collider* c = parts.collider.get()) c->SetEnabled(true);
  if (Body* r = parts.rigid.get()) r->WakeUp();
}

}  // namespace sw
