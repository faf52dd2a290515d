// The fly-up of the winged enemies: a variant that lies small and untouchable on the screen, then spins, grows
// and rises into the fight. Each enemy keeps its own waits and spin; these are the steps they share.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Enemy;

namespace FlyUp {

constexpr float kRiseSeconds = 2.5f;
constexpr float kRise = 1, kDrift = 1;  // world units up, and at most either way
constexpr int kWaitingOrder = 1;        // drawing order while it lies on the screen

// Waiting: its health bar hidden and drawn beneath the fight.
void Wait(Component& self, Enemy* enemy);
// Half size (or `size`) and square to the screen, as it lies waiting.
void Lie(Transform& self, Vec3 size);
// Inside the visible area.
bool InSight(const Transform& self);
// Leaves its path and any parent, then spins toward `spin` degrees the shortest way, grows to full size and
// rises; the returned tween is the rise, whose end is the end of the fly-up.
Tween Rise(Transform& self, float spin);
// The end of the rise: hittable, turning toward the ship, drawn at `order` again and wandering.
void Land(Component& self, Enemy* enemy, int order);
// Hittable and turning toward the ship (on), or untouchable and still (off).
void Arm(Component& self, Enemy* enemy, bool on);
// The drawing order of the enemy's sorting group, where it has one.
void SetOrder(Component& self, int order);
int Order(Component& self);

}  // namespace FlyUp

}  // namespace sw
