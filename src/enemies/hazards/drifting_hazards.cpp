/*
 * Gives drifting objects random looks and motion each time they are enabled, after one frame's
 * wait. The meteor only takes a size, a spin and a matching health, and leaves its path to others.
 * The debris does its own travelling: Cross picks the entry side, look, speed and target, and the
 * end of its move returns it to the pool.
 */
#include "enemies/hazards/drifting_hazards.hpp"

#include "battle/enemy/enemy.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

// The meteor.

void Meteor::Describe(Fields& f) { f("m_sprite", m_sprite)("effectParticle", effectParticle, kOptional); }

void Meteor::OnWake() { m_enemy = Get<Enemy>(); }

void Meteor::OnEnable() { StartRoutine(Resize()); }

Routine Meteor::Resize() {
  co_await NextFrame();  // the Enemy sets its health first
  delta_Angle = Random::Range(-kSpin, kSpin);
  random_Size = Random::Range(kMinSize, kMaxSize);
  transform().SetLocalScale({random_Size, random_Size});
  main_module = random_Size;
  for (const Ref<ParticleSystem>& p : effectParticle)
    if (p) p->main.startSize = random_Size;
  if (Enemy* enemy = m_enemy.get()) {
    // Smaller meteors are weaker: health 200 at size 0.3 becomes 60. StartHealth follows, so the
    // meteor counts as unhurt.
    enemy->health = RoundToInt(random_Size * static_cast<float>(enemy->health));
    enemy->StartHealth = static_cast<float>(enemy->health);
  }
}

void Meteor::OnFrame() {
  // The step is per frame and scaled by game time, so the spin stops at time scale 0.
  if (m_sprite) m_sprite->SetRotation(m_sprite->rotation() + delta_Angle * Time::scale());
}

// The space garbage.

void SpaceGarbage::Describe(Fields& f) { f("contentTypeGarbage", contentTypeGarbage); }

void SpaceGarbage::OnEnable() { StartRoutine(Cross()); }

void SpaceGarbage::OnDisable() { StopAllRoutines(); }

void SpaceGarbage::OnFrame() { transform().SetRotation(transform().rotation() + deltaRotate * Time::scale()); }

Routine SpaceGarbage::Cross() {
  co_await NextFrame();
  Tween::Kill(transform());
  float w = GeneralData::ScreenRangeX, h = GeneralData::ScreenRangeY;
  // Only the sign of the spawn position matters, and it is read after the frame's wait; the place
  // itself is replaced below.
  bool fromLeft = transform().position().x < 0;
  // With w = 5 and h = 8, debris from the left goes from x = -7 to x = 7, entering at a y from -4
  // to 10 and aiming at one from -8 to 8.
  float x = fromLeft ? -kOutside - w : w + kOutside;
  transform().SetPosition({x, Random::Range(kTopMargin - h, h + kTopExtra)});
  if (Transform* looks = contentTypeGarbage.get()) {
    for (int i = 0; i < looks->childCount(); ++i) looks->child(i).object().SetActive(false);
    if (looks->childCount() > 0) looks->child(Random::Range(0, looks->childCount())).object().SetActive(true);
  }
  deltaRotate = Random::Range(-kSpin, kSpin);
  targetPos = {fromLeft ? w + kOutside : -kOutside - w, Random::Range(-h, h)};
  speedMove = Random::Range(kMinSpeed, kMaxSpeed);
  randomSize = Random::Range(kMinSize, kMaxSize);
  transform().SetLocalScale({randomSize, randomSize});
  Tween::Move(transform(), targetPos, speedMove).BySpeed().Ease(Easing::Linear).OnDone(*this, [this] {
    Pool::Despawn(object());
  });
}

SW_COMPONENT(Meteor);
SW_COMPONENT(SpaceGarbage);

}  // namespace sw
