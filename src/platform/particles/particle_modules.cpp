/*
 * Maps the particle settings to their content names and draws birth places and directions. Sample
 * does the main calculation: it picks a point and a direction for the shape around the origin,
 * then places both with the shape's own offset, rotation and scale.
 */
#include "platform/particles/particle_modules.hpp"

#include <cmath>

#include "platform/core/random.hpp"
#include "platform/core/transform.hpp"

namespace sw {

SW_PARTICLE_CHOICE_NAMES(SimulationSpace, {"local", "world", "custom"})
SW_PARTICLE_CHOICE_NAMES(StopAction, {"none", "disable", "destroy", "callback"})
SW_PARTICLE_CHOICE_NAMES(ParticleShapeType, {"cone", "circle", "sphere", "box", "edge"})
SW_PARTICLE_CHOICE_NAMES(ParticleRenderMode, {"billboard", "stretched"})

void ParticleMain::Describe(Fields& f) {
  f("duration", duration)("looping", looping)("prewarm", prewarm)("startDelay", startDelay)(
      "startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize)("startRotation", startRotation)(
      "startColor", startColor)("gravityModifier", gravityModifier)("simulationSpace", simulationSpace)(
      "customSimulationSpace", customSimulationSpace, kOptional)("simulationSpeed", simulationSpeed)(
      "useUnscaledTime", useUnscaledTime)("maxParticles", maxParticles)("playOnAwake", playOnAwake)("stopAction",
                                                                                                    stopAction);
}

void ParticleBurst::Describe(Fields& f) { f("time", time)("count", count)("cycles", cycles)("interval", interval); }

void ParticleEmission::Describe(Fields& f) { f("rateOverTime", rateOverTime)("burst", bursts, kChild); }

namespace {
// A point on the outline of a `size` box centred on the origin, uniform along it.
Vec2 OnBoxOutline(Vec2 size) {
  // Walks the outline counter-clockwise from the bottom left corner, so longer sides get
  // proportionally more points. For a 4 by 2 box, a draw of 7 passes the bottom (4) and the right
  // side (2) and lands 1 along the top, at (1, 1).
  float along = Random::Range(0.f, 2 * (size.x + size.y));
  Vec2 half = size * 0.5f;
  if (along < size.x) return {along - half.x, -half.y};
  along -= size.x;
  if (along < size.y) return {half.x, along - half.y};
  along -= size.y;
  if (along < size.x) return {half.x - along, half.y};
  return {-half.x, half.y - (along - size.x)};
}
}  // namespace

void ParticleShape::Sample(Vec2& p, Vec2& d) const {
  p = {};
  d = {0, 1};
  // Returning here skips the shape's position, rotation and scale as well.
  if (!enabled) return;
  switch (type) {
    case ParticleShapeType::Cone:
      if (radius > 0) {
        // One draw sets both place and lean, so the two always agree: 0.5 with an angle of 25
        // starts halfway to the right end and leans 12.5 degrees.
        float across = Random::Range(-1.f, 1.f);
        p = {across * radius, 0};
        d = Vec2::FromAngle(-angle * across);  // the right end leans right
      } else {
        d = Vec2::FromAngle(Random::Range(-angle, angle));
      }
      break;
    case ParticleShapeType::Circle:
    case ParticleShapeType::Sphere: {
      float a = Random::Range(0.f, arc) * kDegToRad;
      d = {std::cos(a), std::sin(a)};
      // A quarter of the disc's area lies within half its radius, so a draw of 0.25 has to give
      // 0.5; without the root, particles would crowd the centre.
      p = d * (emitFromEdge ? radius : radius * std::sqrt(Random::Value()));  // even over the disc
      break;
    }
    case ParticleShapeType::Box:
      // Only the place is drawn; the direction stays up, as set at the start.
      p = emitFromEdge ? OnBoxOutline(box)
                       : Vec2{Random::Range(-0.5f, 0.5f) * box.x, Random::Range(-0.5f, 0.5f) * box.y};
      break;
    case ParticleShapeType::Edge:
      p = {Random::Range(-radius, radius), 0};
      break;
  }
  Affine place = Affine::Pose(position, rotation, scale);
  p = place.Apply(p);
  Vec2 turned = place.ApplyVector(d);
  float length = turned.Length();
  // Scale can change the vector's length, so it is made a unit again, else it would alter the
  // speed. At zero length, as with a zero scale, the unturned direction stays and no division by
  // zero occurs.
  if (length > 0) d = turned * (1 / length);
}

void ParticleShape::Describe(Fields& f) {
  f("enabled", enabled)("type", type)("radius", radius)("angle", angle)("arc", arc)("emitFromEdge", emitFromEdge)(
      "box", box)("position", position)("rotation", rotation)("scale", scale);
}

void ParticleOverLifetime::Describe(Fields& f) {
  f("velocityX", velocityX)("velocityY", velocityY)("velocityInWorld", velocityInWorld)("color", color)("size", size)(
      "rotation", rotation);
}

void ParticleTextureSheet::Describe(Fields& f) { f("frames", frames)("cycles", cycles); }

void ParticleTarget::Describe(Fields& f) { f("object", object, kOptional)("radius", radius); }

void ParticleContacts::Describe(Fields& f) { f("target", targets, kChild)("radiusScale", radiusScale); }

void ParticleRendering::Describe(Fields& f) {
  f("sprite", sprite)("blend", blend)("renderMode", renderMode)("lengthScale", lengthScale)(
      "velocityScale", velocityScale)("flip", flip);
}

}  // namespace sw
