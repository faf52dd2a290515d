// Small shared steps of the enemy projectiles: camera shakes, trails, launch sounds, launches, tail-first
// steering and the start of a missile's hit.
#pragma once

#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class AudioSource;
class Sprite;
class TrailRenderer;

// Shakes the battle camera unless a shake already runs; nothing without a camera.
void ShakeCamera(float duration, float magnitude, float power);
// The same with the camera's own settings.
void ShakeCameraDefault();
// Empties a trail, when the shot has one.
void ClearTrail(TrailRenderer* trail);
// Plays a sound source from the top, when the shot has one with a clip.
void PlayIfSet(AudioSource* sound);
// The transform of the player's ship, or null while there is none.
Transform* PlayerTransform();
// One homing frame of a shot that flies along its down axis: its tail end is turned toward `target` with
// `gain` and it moves at `speed` units a second along that tail.
void SteerTail(Body& body, const Transform& mover, Vec2 target, float gain, float speed);

// The launch of a straight shot: its body shown, collider on, rigid body awake and moving at `speed` along the
// shot's down axis.
void LaunchDown(const VanishParts& parts, const Transform& shot, float speed);
// The end of a shot drawn by a sprite on its own object: body asleep, collider and sprite off, explosion shown,
// then back to the pool after `delay` seconds. Run it as a routine of the shot.
Routine FadeSpriteShot(Ref<Object> self, Ref<Body> rigid, Ref<Collider> collider, Ref<Sprite> sprite,
                       Ref<Object> explosion, float delay);
// What such a shot turns back on for its reuse: body awake, collider and sprite on.
void ReviveSpriteShot(Body* rigid, Collider* collider, Sprite* sprite);
// The hit of a shot that bursts where it is: when the contact hurts a ship with `damage`, the named explosion
// there and the shot back to the pool.
void BurstOnHit(Component& shot, const Collider& other, const char* explosion, int damage);
// Whether a contact touched a ship's collider ("Player" or "SupportShip"), present or not.
bool TouchedShipTag(const Collider& other);

// The start of a missile's hit: when the contact hurts a ship and time runs, stops every routine of the shot
// (its steering and life timer) and shows its explosion. False when the contact is to be ignored.
bool BeginStrike(Component& shot, const Collider& other, Object* explosion);
// What a missile turns back on when it is disabled: body, collider and rigid body, with the explosion hidden and
// the trail emptied.
void RestoreMissile(const VanishParts& parts, Object* explosion, TrailRenderer* trail);

}  // namespace sw
