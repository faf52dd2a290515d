/*
 * Runs the enabled particle systems one step per Particles phase: live particles move and expire,
 * the cycle emits new ones, then overlaps with the listed targets raise hooks. The live particles
 * are the first count_ entries of a store sized to maxParticles, and an expired one is replaced by
 * the last, so their order does not last. Play sets up state for later steps, except that
 * prewarming steps at once with hooks off. Particles stay in the simulation space; contacts and
 * drawing convert them to world space.
 */
#include "platform/particles/particle_system.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/ui/canvas.hpp"

namespace sw {

SW_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;           // world units a second squared, at gravityModifier 1
constexpr float kShortestCycle = 0.01f;     // seconds; a zero duration would never advance
constexpr float kShortestInterval = 1e-3f;  // seconds between repeats of one burst
constexpr float kPerShare = 1.f / 65536;    // from 16 random bits to a share
constexpr double kCountSlack = 1e-3;        // particles; absorbs float drift in the owed count

// Set once the registry itself is gone at exit, when the world may still be destroying systems.
bool gRegistryGone = false;

// Holds plain pointers and owns no system; the flag its destructor sets keeps later system
// destructors away from the dead vector.
struct Registry {
  std::vector<ParticleSystem*> all;
  ~Registry() { gRegistryGone = true; }
};
Registry& Systems() {
  static Registry registry;
  return registry;
}

// A random pick only where the value has two ends, so constant values leave the random sequence alone.
float Pick(const MinMaxCurve& c) {
  return c.mode == MinMaxMode::TwoConstants || c.mode == MinMaxMode::TwoCurves ? Random::Value() : 0.f;
}
float Pick(const MinMaxGradient& c) {
  return c.mode == GradientMode::TwoColors || c.mode == GradientMode::TwoGradients ? Random::Value() : 0.f;
}

// Absolute values keep the size of a mirrored object positive: a scale of (-2, 1) gives 2.
float LargestScale(const Transform& t) {
  Vec2 s = t.lossyScale();
  return std::max(std::fabs(s.x), std::fabs(s.y));
}

// Calls `f` on every particle system on `t`'s object and below it.
template <class F>
void ForEachBelow(Transform& t, F& f) {
  for (auto& c : t.object().components())
    if (auto* s = dynamic_cast<ParticleSystem*>(c.get())) f(*s);
  for (Transform* child : t.children()) ForEachBelow(*child, f);
}
template <class F>
void ForTree(ParticleSystem& root, bool withChildren, F f) {
  if (withChildren)
    ForEachBelow(root.transform(), f);
  else
    f(root);
}
}  // namespace

// Joined before anything runs: the first system may well be made inside another step (a tween's callback
// spawning an explosion), when the world's list of steps must not grow.
const bool ParticleSystem::kStepping = (World::Get().OnPhase(Phase::Particles, &ParticleSystem::StepAll), true);

ParticleSystem::ParticleSystem() {
  Registry& r = Systems();
  slot_ = r.all.size();
  r.all.push_back(this);
}

ParticleSystem::~ParticleSystem() {
  if (gRegistryGone) return;
  Registry& r = Systems();
  // Fills the hole with the last entry instead of shifting the rest. The moved system must learn
  // its new slot, or its own destructor would overwrite the wrong entry. When this system is
  // itself the last, the copy changes nothing and the pop removes it.
  ParticleSystem* last = r.all.back();
  r.all[slot_] = last;
  last->slot_ = slot_;
  r.all.pop_back();
}

void ParticleSystem::Describe(Fields& f) {
  f("main", main)("emission", emission)("shape", shape)("overLifetime", overLifetime)("textureSheet", textureSheet)(
      "trigger", trigger)("collision", collision)("renderer", renderer);
  DescribeSorting(f);
}

void ParticleSystem::StepAll() {
  // The size is read again on every turn, so a system made by a hook is appended and reached in
  // this same pass.
  auto& all = Systems().all;
  // Hooks raised by one system may enable, disable or spawn others; indexes stay valid.
  for (size_t i = 0; i < all.size(); ++i) {
    ParticleSystem& s = *all[i];
    if (!s.isActiveAndEnabled()) continue;
    float dt = s.main.useUnscaledTime ? Time::unscaledDelta() : Time::delta();
    s.Step(dt * s.main.simulationSpeed, true);
  }
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Begin();
}

// Clearing running_ means that disabling a system does not lead to its stop action.
void ParticleSystem::OnDisable() {
  playing_ = paused_ = emitting_ = running_ = false;
  count_ = 0;
  time_ = delay_ = 0;
  owed_ = 0;
}

void ParticleSystem::Reserve() {
  size_t n = static_cast<size_t>(std::max(main.maxParticles, 0));
  // When the limit shrinks, particles past it are lost; count_ must not exceed the store, because
  // the loops index up to it.
  if (particles_.size() != n) {
    particles_.resize(n);
    count_ = std::min(count_, static_cast<int>(n));
  }
  if (contacts_.capacity() < n) contacts_.reserve(n);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& s) { s.Begin(); });
}

void ParticleSystem::Begin() {
  // Resuming only lifts the pause, so the cycle time, the bursts fired and the owed particles
  // carry on where they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_ && emitting_) return;
  Reserve();
  playing_ = emitting_ = running_ = true;
  time_ = 0;
  owed_ = 0;
  burstsDone_.assign(emission.bursts.size(), 0);
  delay_ = main.startDelay.Evaluate(0, Pick(main.startDelay));
  // Runs one whole cycle at once, without the start delay. Only looping systems qualify, so
  // emission cannot end here and Finish is not reached from inside Begin.
  if (main.prewarm && main.looping) {
    delay_ = 0;
    for (float left = main.duration; left > 0; left -= Time::kFrameSeconds)
      Step(std::min(left, Time::kFrameSeconds), false);
  }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForTree(*this, withChildren, [behavior](ParticleSystem& s) {
    // running_ stays set, so the first step that finds no particle left calls Finish. Even
    // StopEmittingAndClear therefore gets its stop action from a step, not from inside this call.
    s.playing_ = s.emitting_ = s.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s.count_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& s) {
    // An idle system stays unpaused; otherwise the next Play would merely lift the pause and start
    // nothing.
    if (s.running_ || s.count_ > 0) s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& s) { s.count_ = 0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  bool alive = false;
  auto check = [&alive](ParticleSystem& s) { alive = alive || s.count_ > 0 || s.emitting_; };
  ForTree(const_cast<ParticleSystem&>(*this), withChildren, check);
  return alive;
}

Affine ParticleSystem::SimToWorld() const {
  switch (main.simulationSpace) {
    case SimulationSpace::Local:
      return transform().World();
    case SimulationSpace::World:
      return {};
    case SimulationSpace::Custom:
      if (Transform* space = main.customSimulationSpace.get()) return space->World();
      return {};
  }
  return {};
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const { return SimToWorld().Apply(p.position); }

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.startSize * overLifetime.size.Evaluate(p.age / p.lifetime, p.pick);
}

void ParticleSystem::SetTrigger(int slot, Object* object, float radius) {
  if (slot < 0 || slot >= kMaxTargets)
    throw EngineError("particle trigger slot " + std::to_string(slot) + " is outside 0.." +
                      std::to_string(kMaxTargets - 1));
  auto& targets = trigger.targets;
  // Slots skipped over become empty targets: setting slot 2 on an empty list makes three entries,
  // and Touch treats the first two as absent.
  if (targets.size() <= static_cast<size_t>(slot)) targets.resize(slot + 1);
  targets[slot].object = Ref<Object>(object);
  targets[slot].radius = radius;
}

Object* ParticleSystem::Trigger(int slot) const {
  auto& targets = trigger.targets;
  return slot >= 0 && static_cast<size_t>(slot) < targets.size() ? targets[slot].object.get() : nullptr;
}

// Works on an idle system too: Step goes on while count_ is above zero, so the particles age and
// expire, but running_ stays false and no stop action follows.
void ParticleSystem::Emit(int count) {
  Reserve();
  // From the emitter's own space into the simulation space.
  Affine spawn =
      main.simulationSpace == SimulationSpace::Local ? Affine{} : SimToWorld().Inverse() * transform().World();
  for (int i = 0; i < count; ++i) EmitOne(spawn);
}

// Needs Reserve first. A full store drops the particle silently, and so does a lifetime of zero or
// less, which keeps age / lifetime from dividing by zero elsewhere.
void ParticleSystem::EmitOne(const Affine& spawn) {
  if (static_cast<size_t>(count_) >= particles_.size()) return;
  float along = main.duration > 0 ? Clamp01(time_ / main.duration) : 0;
  float lifetime = main.startLifetime.Evaluate(along, Pick(main.startLifetime));
  if (lifetime <= 0) return;
  Vec2 position, direction;
  shape.Sample(position, direction);
  Particle& p = particles_[count_++];
  // The slot may hold an expired particle, whose age and target bits must not carry over.
  p = Particle{};
  p.lifetime = lifetime;
  p.position = spawn.Apply(position);
  p.velocity = spawn.ApplyVector(direction * main.startSpeed.Evaluate(along, Pick(main.startSpeed)));
  p.startSize = main.startSize.Evaluate(along, Pick(main.startSize));
  p.rotation = main.startRotation.Evaluate(along, Pick(main.startRotation));
  p.startColor = main.startColor.Evaluate(along, Pick(main.startColor));
  // One pick kept for life holds the particle at the same place between the two ends of each
  // curve; a new pick each step would make it jitter.
  p.pick = Random::Value();
  p.bits = Random::Next();
}

void ParticleSystem::Move(float dt) {
  Affine toWorld = SimToWorld();
  Affine fromWorld = toWorld.Inverse();
  Vec2 gravity = fromWorld.ApplyVector({0, -kGravity * main.gravityModifier});
  // Added velocity is in world axes or the emitter's; either way it is turned into the simulation space.
  Affine added = overLifetime.velocityInWorld ? fromWorld : fromWorld * transform().World();
  for (int i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle takes the freed place and `i` stays put, because that particle has
      // not been aged in this step yet. If the expired one was itself last, the loop simply ends.
      p = particles_[--count_];
      continue;
    }
    float t = p.age / p.lifetime;
    p.velocity += gravity * dt;
    // Goes into the position only, not into p.velocity, so the curve gives a speed directly
    // instead of building up step by step.
    Vec2 extra{overLifetime.velocityX.Evaluate(t, p.pick), overLifetime.velocityY.Evaluate(t, p.pick)};
    p.position += (p.velocity + added.ApplyVector(extra)) * dt;
    p.rotation += overLifetime.rotation.Evaluate(t, p.pick) * dt;
    ++i;
  }
}

void ParticleSystem::Step(float dt, bool hooks) {
  if (paused_ || (!running_ && count_ == 0)) return;
  // At time scale 0 nothing moves or meets anything, but a cleared system still reports that it stopped.
  if (dt > 0) {
    // Moving comes before emitting, so a new particle is tested and drawn at its spawn point with
    // age 0.
    Move(dt);
    if (emitting_) RunCycle(dt);
    if (hooks) {
      Touch(trigger, true);
      if (!isActiveAndEnabled()) return;
      Touch(collision, false);
      if (!isActiveAndEnabled()) return;
    }
  }
  if (running_ && !emitting_ && count_ == 0) Finish();
}

void ParticleSystem::RunCycle(float dt) {
  Reserve();
  Affine spawn =
      main.simulationSpace == SimulationSpace::Local ? Affine{} : SimToWorld().Inverse() * transform().World();
  float run = dt;
  // Only the part of the step past the delay emits: with 0.01 s left and a step of 0.03 s, delay_
  // becomes -0.02, run becomes 0.02, and delay_ is set back to 0.
  if (delay_ > 0) {
    delay_ -= run;
    run = delay_ > 0 ? 0 : -delay_;
    delay_ = std::max(delay_, 0.f);
  }
  // One step may cross cycles: with duration 1, time_ 0.9 and run 0.3, the first turn covers 0.1
  // and a looping system spends the other 0.2 in the next cycle.
  while (run > 0 && emitting_) {
    float duration = std::max(main.duration, kShortestCycle);
    bool ends = run >= duration - time_;
    float span = ends ? duration - time_ : run;
    float end = ends ? duration : time_ + span;
    owed_ += static_cast<double>(emission.rateOverTime.Evaluate(time_ / duration, Pick(emission.rateOverTime))) * span;
    // Fractions carry over between steps: at 10 a second and steps of 0.02 s, owed_ grows by 0.2
    // and the fifth step emits one. If drift leaves 0.9999, the slack still counts it as 1, and
    // the clamp below keeps the remainder from going negative.
    int due = static_cast<int>(std::floor(owed_ + kCountSlack));
    owed_ = std::max(owed_ - due, 0.0);
    for (int i = 0; i < due; ++i) EmitOne(spawn);
    burstsDone_.resize(emission.bursts.size());
    for (size_t b = 0; b < emission.bursts.size(); ++b) {
      const ParticleBurst& burst = emission.bursts[b];
      int cycles = burst.cycles > 0 ? burst.cycles : INT_MAX;
      while (burstsDone_[b] < cycles) {
        // With time 0.2, interval 0.5 and duration 1, the burst fires at 0.2 and 0.7, and the
        // repeat at 1.2 falls outside the cycle. The least interval makes `at` grow, so a burst
        // without a cycle limit still reaches the break.
        float at = burst.time + burstsDone_[b] * std::max(burst.interval, kShortestInterval);
        if (at > end || at >= duration) break;
        ++burstsDone_[b];
        for (int i = 0; i < burst.count; ++i) EmitOne(spawn);
      }
    }
    run -= span;
    time_ = end;
    if (ends) {
      if (main.looping) {
        time_ = 0;
        std::fill(burstsDone_.begin(), burstsDone_.end(), 0);
      } else {
        emitting_ = false;
      }
    }
  }
}

// Reports a particle only when it enters a target. Its bit stays set while it is inside and is
// cleared when it leaves or the target is gone or inactive, so a later meeting reports again.
// Hooks wait until both loops are done, since one that calls Emit may resize particles_.
void ParticleSystem::Touch(ParticleContacts& list, bool isTrigger) {
  int n = std::min(static_cast<int>(list.targets.size()), kMaxTargets);
  if (n == 0) return;
  Affine toWorld = SimToWorld();
  // Half the size is the particle's radius: size 0.4 at scale 1 and radiusScale 1 gives 0.2, so a
  // target of radius 0.5 is met within 0.7.
  float sizeScale = LargestScale(transform()) * 0.5f * list.radiusScale;
  for (int t = 0; t < n; ++t) {
    const ParticleTarget& target = list.targets[t];
    uint32_t bit = 1u << t;
    Object* o = target.object.get();
    bool live = o && o->activeInHierarchy();
    Vec2 centre = live ? o->transform().position() : Vec2{};
    float radius = live ? target.radius * LargestScale(o->transform()) : 0;
    for (int i = 0; i < count_; ++i) {
      Particle& p = particles_[i];
      uint32_t& inside = isTrigger ? p.inTriggers : p.inCollisions;
      Vec2 at = toWorld.Apply(p.position);
      float reach = radius + SizeOf(p) * sizeScale;
      if (!live || (at - centre).LengthSquared() > reach * reach) {
        inside &= ~bit;
      } else if (!(inside & bit)) {
        inside |= bit;
        contacts_.push_back({at, toWorld.ApplyVector(p.velocity), t, target.object});
      }
    }
  }
  Deliver(isTrigger);
}

void ParticleSystem::Deliver(bool isTrigger) {
  for (size_t i = 0; i < contacts_.size() && isActiveAndEnabled(); ++i) {
    // Copied to the member so that contact() answers for the hook about to run.
    contact_ = contacts_[i];
    if (isTrigger) {
      HookCaller::ParticleTrigger(object());
    } else if (Object* other = contact_.other.get()) {
      HookCaller::ParticleCollision(object(), *other);
      // The reference is read again because the first hook may have destroyed the other object.
      if (Object* still = contact_.other.get()) HookCaller::ParticleCollision(*still, object());
    }
  }
  contacts_.clear();
}

void ParticleSystem::Finish() {
  // The flags go down before the action, so a callback that calls Play starts a new run that
  // nothing here overwrites.
  running_ = playing_ = emitting_ = false;
  switch (main.stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      object().SetActive(false);
      break;
    case StopAction::Destroy:
      object().Destroy();
      break;
    case StopAction::Callback:
      HookCaller::ParticleStopped(object());
      break;
  }
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (count_ == 0) return;
  DrawScene& pass = DrawScene::Current();
  // Spaces carried by a moving body are drawn where the body is drawn, between its physics steps.
  Affine toWorld;
  if (main.simulationSpace == SimulationSpace::Local) {
    toWorld = DrawPose(transform(), ctx.alpha);
  } else if (Transform* space = main.customSimulationSpace.get();
             space && main.simulationSpace == SimulationSpace::Custom) {
    toWorld = DrawPose(*space, ctx.alpha);
  }
  float sizeScale = LargestScale(transform());
  // Inside a screen canvas the system lives in the canvas's pixels: carry that space onto the view, sizes too.
  if (const Canvas* canvas = Canvas::Of(object()); canvas && canvas->renderMode == RenderMode::ScreenSpace) {
    const Affine pixelsToWorld =
        canvas->LocalToWorld(canvas->transform(), ctx.renderer.View()) * canvas->transform().World().Inverse();
    toWorld = pixelsToWorld * toWorld;
    sizeScale *= Vec2{pixelsToWorld.a, pixelsToWorld.b}.Length();
  }
  float spaceAngle = Vec2{toWorld.c, toWorld.d}.Angle();  // where the space's up axis points
  const auto& frames = textureSheet.frames;
  SpriteId fixed = renderer.sprite.empty() ? ctx.renderer.WhiteSprite() : renderer.sprite.Resolve(pass.sprites());
  SpriteDraw d;
  d.blend = renderer.blend;
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[i];
    float t = p.age / p.lifetime;
    float size = SizeOf(p) * sizeScale;
    // Each half of the bits is a share in 0..1 below 1, so a share of 1 flips every particle and 0 none.
    Vec2 flip{static_cast<float>(p.bits & 0xffff) * kPerShare < renderer.flip.x ? -1.f : 1.f,
              static_cast<float>(p.bits >> 16) * kPerShare < renderer.flip.y ? -1.f : 1.f};
    Vec2 at = toWorld.Apply(p.position);
    if (renderer.renderMode == ParticleRenderMode::Stretched) {
      Vec2 v = toWorld.ApplyVector(p.velocity);
      d.world = Affine::Pose(at, v.Angle(), flip);
      // Speed lengthens the sprite but not its width: size 0.2, lengthScale 2, speed 5 and
      // velocityScale 0.1 give a length of 0.4 + 0.5 = 0.9.
      d.size = {size, size * renderer.lengthScale + v.Length() * renderer.velocityScale};
    } else {
      d.world = Affine::Pose(at, spaceAngle + p.rotation, flip);
      d.size = {size, size};
    }
    if (frames.empty()) {
      d.sprite = fixed;
    } else {
      int n = static_cast<int>(frames.size());
      // `t` stays below 1 because Move removes particles at their lifetime. With 4 frames, 2
      // cycles and t 0.6 the product is 4.8, cut to 4, and the remainder picks frame 0 of the
      // second round.
      d.sprite = frames[static_cast<int>(t * std::max(textureSheet.cycles, 0.f) * n) % n].Resolve(pass.sprites());
    }
    d.tint = p.startColor * overLifetime.color.Evaluate(t, p.pick);
    ctx.renderer.Submit(d);
  }
}

}  // namespace sw
