/*
 * Brings a support ship in from its start position, then lets it follow its player and fire until
 * its health runs out. Enabling restores health, starts the timed protection and begins the entry
 * tween, and the tween's completion starts the movement and firing routines. These run
 * independently of each other and of the protection timer, and disabling stops them all. A ship
 * marked isOtherPlayer runs the same code but follows the other player's client, does not register
 * as the instance and calls neither sync hook.
 */
#include "battle/support/support_ship.hpp"

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "battle/support/support_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/tags.hpp"

namespace sw {
namespace {

constexpr float kSpread = 4;  // degrees either way of a muzzle's own angle
// Approach: the fraction r x frame time of the way each frame, r in [1, 1.5].
constexpr float kApproachMin = 1, kApproachMax = 1.5f;
// Hover: a new point every second, reached by r x frame time a frame, r in [0.25, 0.35].
constexpr float kHoverSeconds = 1, kHoverMin = 0.25f, kHoverMax = 0.35f;
// The hover point's offsets, in follow radii sideways and in distances below the player.
constexpr float kSideNear = 0.75f, kSideFar = 1, kBelowFar = -1, kBelowNear = -0.75f;
constexpr int kParticleTriggerSlot = 1;

}  // namespace

SW_COMPONENT(SupportShip);

void SupportShip::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("BulletPrefab", BulletPrefab)("FirePoints", FirePoints)("StartHealth", StartHealth);
  f("durationAppear", durationAppear)("delaySpawnBullet", delaySpawnBullet)("fProtectTime", fProtectTime);
  f("distance2ship", distance2ship)("isOtherPlayer", isOtherPlayer);
  f("audioShot", audioShot, kOptional)("m_animator", m_animator, kOptional);
}

void SupportShip::OnWake() {
  // The first ship to wake keeps the slot; later ones leave it alone.
  if (!instance && !isOtherPlayer) instance = *this;
  if (healthbar)
    if (Transform* fill = HealthBar::FillOf(*healthbar)) healthBar_tranform = *fill;
  // References set in the data win; the ship's own components are only the fallback.
  if (!audioShot) audioShot = Get<AudioSource>();
  if (!m_animator) m_animator = Get<Animator>();
  m_transform = transform();
}

void SupportShip::OnEnable() {
  StartHealth = 200;
  // A ship taken again from the pool starts whole, like a fresh one.
  health = static_cast<int>(StartHealth);
  HealthBar::Refill(healthBar_tranform.get());
  if (Collider* collider = Get<Collider>())
    StaticFuntion::AddColliderToParticleTrigger(*collider, kParticleTriggerSlot);
  Ref<PlayerClient> player = isOtherPlayer ? PlayerClient::instanceOtherPlayer : PlayerClient::instance;
  tf_player = player ? Ref<Transform>(player->transform()) : Ref<Transform>();
  // The timer starts with the entry, not after it: with fProtectTime 5 and durationAppear 2, three
  // seconds of protection remain on arrival.
  ProtectShipInTime(fProtectTime);
  transform().SetPosition({startPos_x, startPos_y});
  Tween::Move(transform(), {targetPos_x, targetPos_y}, durationAppear).Ease(Easing::OutSine).OnDone(*this, [this] {
    StartMove();
    StartFire();
  });
  if (!isOtherPlayer && SupportLinks::sendActiveSupportship) SupportLinks::sendActiveSupportship();
}

void SupportShip::OnDisable() {
  StopAllRoutines();
  // An interrupted entry must not go on moving a ship that has left play.
  Tween::Kill(transform());
}

void SupportShip::ProtectShipInTime(float seconds) {
  // Stopping the earlier timer first lets a new call restart the full time; otherwise the old one
  // would end the protection early.
  StopRoutine(coroutineProtect);
  coroutineProtect = StartRoutine(ProtectRoutine(seconds));
}

Routine SupportShip::ProtectRoutine(float seconds) {
  StartProtectShip();
  co_await Seconds(seconds);
  StopProtectShip();
}

void SupportShip::StartProtectShip() {
  immmortal = true;
  if (m_animator) m_animator->SetBool(hashProtectAnim, true);
}

void SupportShip::StopProtectShip() {
  immmortal = false;
  if (m_animator) m_animator->SetBool(hashProtectAnim, false);
}

void SupportShip::StartFire() {
  // Keeps a repeated call from running two firing loops at once.
  StopRoutine(coroutineSpawnbullet);
  coroutineSpawnbullet = StartRoutine(SpawnBullet());
}
void SupportShip::StopFire() { StopRoutine(coroutineSpawnbullet); }
void SupportShip::StartMove() {
  StopRoutine(coroutineMove);
  coroutineMove = StartRoutine(Follow());
}
void SupportShip::StopMove() { StopRoutine(coroutineMove); }

void SupportShip::DecreaHealth(int damage) {
  // Protected hits are dropped entirely, so neither health nor the bar changes.
  if (immmortal) return;
  health -= damage;
  if (HideHealthBar) return;
  if (healthbar) HealthBar::Show(*healthbar, healthBar_tranform.get(), static_cast<float>(health), StartHealth);
  if (health > 0) return;
  if (healthbar) HealthBar::Hide(*healthbar);
  if (!isOtherPlayer && SupportLinks::sendSupportshipDied) SupportLinks::sendSupportshipDied();
  if (GeneralData::instance) GeneralData::instance->SpawnExplosion(Tags::Explosion_Medium, transform().position());
  Pool::Despawn(object());
}

Routine SupportShip::SpawnBullet() {
  for (;;) {
    for (const Ref<Transform>& point : FirePoints) {
      Pool::Spawn(BulletPrefab, point->position(), point->rotation() + Random::Range(-kSpread, kSpread));
      // A shot sound still playing is left to finish rather than restarted.
      if (audioShot && !audioShot->isPlaying()) audioShot->Play();
      co_await Seconds(delaySpawnBullet);
    }
    co_await Seconds(delaySpawnBullet);
  }
}

Routine SupportShip::Follow() {
  bool hovering = false;
  Vec2 hoverPoint;
  double nextHover = 0;
  for (;;) {
    // Waiting comes first so that every pass yields, including those that continue early when
    // there is no player.
    co_await NextFrame();
    if (!tf_player) continue;
    Vec2 player = tf_player->position();
    Vec2 here = transform().position();
    float d = Vec2::Distance(here, player);
    if (d > distance2ship) {
      hovering = false;
      float r = Random::Range(kApproachMin, kApproachMax);
      // Covers a share of the remaining gap, so the ship slows as it nears: at distance 10, r 1.2
      // and a 0.02 second frame it moves 0.24. The clamp stops a long frame from overshooting.
      transform().SetPosition(Vec2::Lerp(here, player, Clamp01(r * Time::delta())));
      continue;
    }
    // A fresh point is also picked on the first frame back within range, since approaching clears
    // the flag.
    if (!hovering || Time::time() >= nextHover) {
      hovering = true;
      nextHover = Time::time() + kHoverSeconds;
      float side = Random::Range(0, 2) == 0 ? Random::Range(kSideNear, kSideFar) : Random::Range(-kSideFar, -kSideNear);
      // With distance2ship 4 and d 2, the point lies 3 to 4 units to one side and 1.5 to 2 below.
      // It is fixed when picked and does not move with the player until the next pick.
      hoverPoint = {player.x + side * distance2ship, player.y + Random::Range(kBelowFar * d, kBelowNear * d)};
    }
    float r = Random::Range(kHoverMin, kHoverMax);
    transform().SetPosition(Vec2::Lerp(here, hoverPoint, Clamp01(r * Time::delta())));
  }
}

}  // namespace sw
