/*
 * Two beam components cast a circle along their up axis every frame, hurt what it meets on every
 * few frames and stretch their lines to the point it reached. The cast gives that end in world
 * space, and each component turns it into local space before writing it to the lines. Damage is
 * worked out on enable and then kept, so a change in the ship's figures shows up only at the next
 * enable.
 */
#include "ships/bullets/ray_laser_controller.hpp"

#include <cmath>
#include <sstream>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/main/weapon_main_ship5.hpp"

namespace sw::KZV::Ship::Bullet {

namespace {
// Gives an empty reference when the object has too few children, and the helpers below accept
// that. Lines are found by child index, so reordering the children changes which line is drawn.
Ref<LineRenderer> LineOf(Transform& t, int child) {
  return Ref<LineRenderer>(child < t.childCount() ? t.child(child).object().Get<LineRenderer>() : nullptr);
}

// The list grows when the index lies past its end, so a line set up with fewer points can still be
// written.
void SetPoint(LineRenderer* line, size_t i, Vec2 p) {
  if (!line) return;
  if (line->points.size() <= i) line->points.resize(i + 1);
  line->points[i] = p;
}

void Enable(LineRenderer* line, bool on) {
  if (line) line->SetEnabled(on);
}

// Names are split on whitespace and their bits joined: "Enemy MetalBox" gives a mask that matches
// both layers.
uint32_t MaskOf(const std::string& names) {
  uint32_t mask = 0;
  std::istringstream in(names);
  for (std::string name; in >> name;) mask |= Physics::Mask({name});
  return mask;
}
}  // namespace

Vec2 BeamCast::Cast(Transform& from, uint32_t mask, std::array<PhysicsHit, 1>& buffer, Collider*& hit) {
  Vec2 origin = from.position(), up = from.up();
  hit = nullptr;
  if (Physics::CircleCast(origin, kRadius, up, kReach, buffer, mask) > 0 && buffer[0].collider) {
    hit = buffer[0].collider;
    return buffer[0].point;
  }
  // With nothing in the way the beam ends at full reach: from (0, -3) pointing up, that is (0,
  // 17).
  return origin + up * kReach;
}

void RayLaserController::Describe(Fields& f) {
  f("weaponController", weaponController)("partNoiseEffect", partNoiseEffect, kOptional)(
      "muzzleFlash", muzzleFlash, kOptional)("transformSpark", transformSpark, kOptional)("WhatToHit", whatToHitLayers)(
      "exceptNoise", exceptNoise)("isBulletOtherPlayer", isBulletOtherPlayer);
}

void RayLaserController::OnWake() {
  laserRenderer = Ref<LineRenderer>(Get<LineRenderer>());
  coreLaser = LineOf(transform(), 3);
  laserBeam = LineOf(transform(), 4);
  WhatToHit = MaskOf(whatToHitLayers);
}

// Above rank C the damage comes from the booster level, otherwise from the ship's single bullet.
// Either is divided by kShare and kept as a whole number, so 52 becomes 10. A booster outside 0 to
// 5, or a missing controller, leaves the earlier damage in place.
void RayLaserController::OnEnable() {
  auto* owner = MainShipOf(isBulletOtherPlayer);
  if (owner) {
    int b = weaponController ? weaponController->booster : -1;
    if (owner->currentrankShip > MainShip::BaseMainShip::TypeRankShip::C) {
      if (b >= 0 && b <= 5) damage = MainShip::WeaponMainShip5::BeamDamage(owner->baseDamageShip, b) / kShare;
    } else {
      damage = owner->damage1Bullet / kShare;
    }
  }
  activeEffect();
}

void RayLaserController::activeEffect() {
  Enable(laserRenderer.get(), true);
  Enable(coreLaser.get(), true);
  Enable(laserBeam.get(), true);
  if (transformSpark) transformSpark->object().SetActive(true);
  if (muzzleFlash) {
    muzzleFlash->object().SetActive(true);
    muzzleFlash->Play();
  }
  if (partNoiseEffect) partNoiseEffect->Play();
}

void RayLaserController::deactivateEffect() {
  Enable(laserRenderer.get(), false);
  Enable(coreLaser.get(), false);
  Enable(laserBeam.get(), false);
  if (transformSpark) transformSpark->object().SetActive(false);
  if (partNoiseEffect) partNoiseEffect->Stop();
  if (muzzleFlash) muzzleFlash->Stop();
}

// The tick uses the global frame count, so guns enabled at different moments still deal damage on
// the same frames.
void RayLaserController::activeLaser() {
  Collider* hit = nullptr;
  targetHit2D = BeamCast::Cast(transform(), WhatToHit, resultHit2D, hit);
  // A frozen fight takes no damage: the tick scales with time and stops at time scale 0.
  if (hit && Time::frame() % kTickFrames == 0 && Time::scale() > 0) {
    // Rounds to the nearest whole number, with halves going to the even one by default: at time
    // scale 0.5, damage 15 gives 7.5 and deals 8, while damage 5 gives 2.5 and deals 2.
    int dealt = static_cast<int>(std::nearbyint(Time::scale() * static_cast<float>(damage)));
    PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, dealt);
    PlayerLinks::Damage(hit->object(), dealt);
  }
  // The circle can touch a target beside the beam's axis. Dropping the local x keeps the line
  // straight instead of bending towards that contact.
  Vec2 end{0, transform().InverseTransformPoint(targetHit2D).y};
  SetPoint(laserRenderer.get(), 2, end);
  SetPoint(coreLaser.get(), 2, end);
  SetPoint(laserBeam.get(), 2, end);
  if (transformSpark) transformSpark->SetLocalPosition(end);
  if (partNoiseEffect && laserRenderer && laserRenderer->points.size() > 2) {
    // The noise sits halfway along the beam: a start at y 0 and an end at y 8 put it at 4. Point 2
    // was written just above, and the size check guards the read.
    partNoiseEffect->transform().SetLocalPosition((laserRenderer->points[0] + laserRenderer->points[2]) * 0.5f);
    float height = laserRenderer->bounds().h - exceptNoise;
    // The emitter is half a unit wide and shorter than the line by exceptNoise: bounds 8 high and
    // exceptNoise 1 give 7.
    partNoiseEffect->shape.scale = Vec2{0, 1} * height + Vec2{1, 0} * 0.5f;
  }
}

void RayLaserController::DisableThis() { object().SetActive(false); }

void Ship5SupperLaser::OnStart() {
  laserRenderer = Ref<LineRenderer>(Get<LineRenderer>());
  m_transform = Ref<Transform>(transform());
  coreLaser = LineOf(transform(), 2);
  WhatToHit = Physics::Mask({"Enemy"});
  transformSpark = Ref<Transform>(transform().childCount() > 0 ? &transform().child(0) : nullptr);
}

void Ship5SupperLaser::OnEnable() {
  auto* ship = MainShip::BaseMainShip::instance.get();
  damage = ship ? 2 * ship->baseDamageShip : 0;
}

void Ship5SupperLaser::OnFrame() {
  if (!m_transform) return;  // before the first start
  Collider* target = nullptr;
  Vec2 end = BeamCast::Cast(transform(), WhatToHit, hit, target);
  // The super's tick ignores slow motion but, like every beam, deals nothing while the fight stands still.
  if (target && Time::frame() % kTickFrames == 0 && Time::scale() > 0) PlayerLinks::Damage(target->object(), damage);
  // The whole local point is kept here, sideways offset included, and it goes to point 1, as this
  // beam's end is the second point of its lines.
  Vec2 local = transform().InverseTransformPoint(end);
  SetPoint(laserRenderer.get(), 1, local);
  SetPoint(coreLaser.get(), 1, local);
  if (transformSpark) transformSpark->SetLocalPosition(local);
}

SW_COMPONENT(RayLaserController);
SW_COMPONENT(Ship5SupperLaser);
SW_ACTION(RayLaserController, DisableThis);

}  // namespace sw::KZV::Ship::Bullet
