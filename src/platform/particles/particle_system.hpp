// The particle system component: its live particles, their contacts, and its playing state.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/particles/particle_modules.hpp"
#include "platform/render/drawable.hpp"

namespace sw {

// One live particle, in the system's simulation space.
struct Particle {
  Vec2 position{};
  Vec2 velocity{};      // units a second
  float rotation = 0;   // degrees
  float startSize = 1;  // world units
  Color startColor;
  float age = 0, lifetime = 1;  // seconds
  float pick = 0;               // 0..1, where this particle's over-lifetime values lie between their two ends
  uint32_t bits = 0;            // random bits for flips
  uint32_t inTriggers = 0, inCollisions = 0;  // one bit per target it is inside of
};

// The particle that raised the trigger or collision hook now running.
struct ParticleContact {
  Vec2 position{};  // world units
  Vec2 velocity{};  // world units a second
  int target = -1;  // index in the trigger or collision targets
  Ref<Object> other;
};

// Emits, moves and draws many small sprites from one object: sparks, flames, smoke, glows. Stepped once a frame
// with the tweens and animators, whether or not anything is drawn, since effects time gameplay (a freeze lasts
// as long as its ice effect). Nothing is allocated in a step once the particle store is sized to maxParticles.
class ParticleSystem : public Drawable {
 public:
  ParticleSystem();
  ~ParticleSystem() override;
  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  ParticleMain main;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleOverLifetime overLifetime;
  ParticleTextureSheet textureSheet;
  ParticleContacts trigger, collision;
  ParticleRendering renderer;

  // Starts, or resumes when paused; a system still emitting goes on, and one whose last cycle is over starts
  // again beside the particles still out (a muzzle flash played for each shot). Children are the particle
  // systems below this object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not, up to maxParticles.
  void Emit(int count);

  // Playing: from Play until Stop, or until a finished cycle that does not loop has lost its last particle.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  // Particles alive, or more to come.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return count_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  std::span<const Particle> particles() const { return {particles_.data(), static_cast<size_t>(count_)}; }
  Vec2 WorldPosition(const Particle& p) const;

  // Trigger slots by index; an empty slot meets nothing.
  void SetTrigger(int slot, Object* object, float radius);
  Object* Trigger(int slot) const;
  const ParticleContact& contact() const { return contact_; }

  // The most targets each list tests; further ones are ignored.
  static constexpr int kMaxTargets = 32;

 private:
  void OnEnable() override;
  void OnDisable() override;
  static void StepAll();
  static const bool kStepping;  // StepAll is the world's Particles phase
  // `dt`: seconds of the system's own time. Without hooks nothing is raised (prewarming).
  void Step(float dt, bool hooks);
  // Emission over `dt` seconds of the cycle: the start delay, the rate, the bursts, and the loop.
  void RunCycle(float dt);
  void Begin();
  void Finish();
  void Reserve();
  void EmitOne(const Affine& spawn);
  void Move(float dt);
  void Touch(ParticleContacts& list, bool isTrigger);
  void Deliver(bool isTrigger);
  Affine SimToWorld() const;
  float SizeOf(const Particle& p) const;

  std::vector<Particle> particles_;
  std::vector<ParticleContact> contacts_;
  std::vector<int> burstsDone_;  // cycles fired of each burst, this cycle
  int count_ = 0;
  bool playing_ = false, paused_ = false, emitting_ = false;
  bool running_ = false;  // played and not yet finished, for the stop action
  float time_ = 0;        // seconds into the cycle
  float delay_ = 0;       // seconds still to wait before the cycle runs
  double owed_ = 0;       // particles owed by the emission rate
  ParticleContact contact_;
  size_t slot_ = 0;
};

}  // namespace sw
