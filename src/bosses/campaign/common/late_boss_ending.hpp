// How bosses 4 to 6 end: gold that drips from the body as it loses health, and the chain of blasts at its death.
#pragma once

#include <functional>

#include "platform/content/templates.hpp"
#include "platform/engine.hpp"

namespace sw {

class HealthManager;

// The final-phase gold drip and the death blasts of the late campaign bosses; each boss states its own numbers.
struct LateBossEnding {
  static constexpr float kDripStep = 0.2f;  // seconds between health checks
  static constexpr int kDeathBlasts = 10;
  static constexpr float kDeathBlastGap = 0.3f;     // seconds
  static constexpr int kDripMin = 1, kDripMax = 3;  // bounds of one gold call

  // Picks the gold kind of one drip call.
  using GoldKind = std::function<int()>;
  // The offset of one death blast from the body.
  using BlastOffset = std::function<Vec2()>;

  // Until the body's health is gone: one gold call at the body for each 1/`marks` of `startHealth` lost, checked
  // every drip step. A step's loss is rounded to whole calls, halves to even, and a loss too small for a call
  // is not carried over.
  static Routine GoldDrip(Ref<HealthManager> body, int startHealth, int marks, GoldKind kind);
  // The gold kind 2 with a chance of `percent` in 100, else kind 0.
  static GoldKind KindWithChance(int percent);

  // Ten "Explosion_Medium" blasts at the body plus an offset, one every blast gap, the first after one gap.
  static Routine DeathBlasts(Ref<Transform> body, BlastOffset offset);
  // An offset with one draw from `-reach` to `reach` on both axes: the blasts line up along the diagonal.
  static BlastOffset Diagonal(float reach);

  // The kill's bookkeeping: `score` points, the body off the target list, one more enemy killed.
  static void CountKill(Transform& body, int score);
  // The death blasts, the body's big explosion right after the last, and `linger` seconds later the hand-over to
  // the level runner: BossEndLessDied in the endless mode, DoneLevel otherwise. The body switches off before it
  // tells the runner, except in the endless mode when `keptInEndless`, where the runner disposes of it.
  static Routine DeathSequence(Ref<Transform> body, BlastOffset offset, Template explosion, float linger,
                               bool keptInEndless = false);
};

}  // namespace sw
