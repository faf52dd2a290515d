// The settings of a particle system, grouped as content writes them: <main>, <emission>, <shape>, the
// over-lifetime modules, <textureSheet>, <trigger> and <collision>. Plain data; ParticleSystem reads them each
// step, so code may change any of them at any time (main.duration, main.simulationSpace, main.startSize...).
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/particles/min_max.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

// Where live particles are kept: moving with the emitter, left behind in the world, or carried by another
// transform (a scrolling carrier that tyre marks stay on).
enum class SimulationSpace : uint8_t { Local, World, Custom };
// What happens to the object once a stopped or finished system's last particle has died.
enum class StopAction : uint8_t { None, Disable, Destroy, Callback };
enum class ParticleShapeType : uint8_t { Cone, Circle, Sphere, Box, Edge };
// Billboards face up; stretched particles point along their velocity and lengthen with it.
enum class ParticleRenderMode : uint8_t { Billboard, Stretched };
// What Stop does with the particles already out.
enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

SW_PARTICLE_CHOICE(SimulationSpace);
SW_PARTICLE_CHOICE(StopAction);
SW_PARTICLE_CHOICE(ParticleShapeType);
SW_PARTICLE_CHOICE(ParticleRenderMode);

// Start values are evaluated along the system's cycle (time / duration); each particle draws its own pick.
struct ParticleMain {
  float duration = 5;  // seconds of one cycle
  bool looping = true;
  bool prewarm = false;           // a looping system starts as if it had already run one cycle
  MinMaxCurve startDelay = 0;     // seconds before the first cycle
  MinMaxCurve startLifetime = 5;  // seconds
  MinMaxCurve startSpeed = 5;     // world units a second
  MinMaxCurve startSize = 1;      // world units across
  MinMaxCurve startRotation = 0;  // degrees counter-clockwise
  MinMaxGradient startColor;
  float gravityModifier = 0;  // times the standard gravity, pulling down the world
  SimulationSpace simulationSpace = SimulationSpace::Local;
  Ref<Transform> customSimulationSpace;  // for SimulationSpace::Custom
  float simulationSpeed = 1;             // multiplies the frame's time
  bool useUnscaledTime = false;          // runs on at time scale 0 (menus)
  int maxParticles = 1000;
  bool playOnAwake = true;  // plays whenever the object is enabled
  StopAction stopAction = StopAction::None;
  void Describe(Fields& f);
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` seconds apart
// (0 cycles: repeated for as long as the cycle lasts).
struct ParticleBurst {
  float time = 0;
  int count = 30;
  int cycles = 1;
  float interval = 0.01f;
  void Describe(Fields& f);
};

// How many particles a cycle brings: a steady rate and timed bursts.
struct ParticleEmission {
  MinMaxCurve rateOverTime = 10;  // particles a second, along the cycle
  std::vector<ParticleBurst> bursts;
  void Describe(Fields& f);
};

// Where particles are born and which way they set off, in the emitter's space. A cone spreads its base across
// 2 × radius and leans each particle out with its place on it, up to `angle` degrees at the ends (a point cone
// picks a direction at random); circles and spheres start particles within `radius`, flying outwards, over
// `arc` degrees from the right; a box fills `box`, an edge lies across 2 × radius, both flying up.
struct ParticleShape {
  bool enabled = true;  // off: every particle starts at the origin, flying up
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 1;           // world units
  float angle = 25;           // degrees
  float arc = 360;            // degrees
  bool emitFromEdge = false;  // circles and boxes: on the outline only
  Vec2 box{1, 1};             // world units
  Vec2 position{};            // offset of the shape, world units
  float rotation = 0;         // degrees
  Vec2 scale{1, 1};
  // A birth place and unit direction, both in the emitter's space; draws from sw::Random.
  void Sample(Vec2& position, Vec2& direction) const;
  void Describe(Fields& f);
};

// Over-lifetime values are evaluated along each particle's life (age / lifetime); each starts neutral.
struct ParticleOverLifetime {
  MinMaxCurve velocityX = 0, velocityY = 0;  // world units a second, added to the particle's own velocity
  bool velocityInWorld = false;              // the added velocity is in world axes, else the emitter's
  MinMaxGradient color;                      // multiplies the start colour
  MinMaxCurve size = 1;                      // multiplies the start size
  MinMaxCurve rotation = 0;                  // degrees a second
  void Describe(Fields& f);
};

// Frames shown in turn over each particle's life, `cycles` times.
struct ParticleTextureSheet {
  std::vector<SpriteName> frames;
  float cycles = 1;
  void Describe(Fields& f);
};

// A circle that particles can meet: `radius` world units around an object's position, scaled with it.
struct ParticleTarget {
  Ref<Object> object;
  float radius = 0.5f;
  void Describe(Fields& f);
};

// Triggers raise OnParticleTrigger and collisions OnParticleCollision, once for each particle that comes inside.
// A particle's own radius is half its size times `radiusScale`.
struct ParticleContacts {
  std::vector<ParticleTarget> targets;
  float radiusScale = 1;
  void Describe(Fields& f);
};

// How each particle is drawn; the system's sorting layer and order place them among other drawables.
struct ParticleRendering {
  SpriteName sprite;  // none: a plain square
  BlendMode blend = BlendMode::Normal;
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2;    // stretched: length in sizes
  float velocityScale = 0;  // stretched: extra length in seconds of travel
  Vec2 flip{};              // share of particles mirrored on each axis, 0..1
  void Describe(Fields& f);
};

}  // namespace sw
