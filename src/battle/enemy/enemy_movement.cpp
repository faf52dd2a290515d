// The movement half of the ordinary enemy: its orbit, the warning before it, the bullets it carries along, and
// what it does when its paths end.
#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/effects/warning.hpp"
#include "foundation/scenery/orbit.hpp"

namespace sw {

namespace {

// The screen's quarters for random moves: split at x 0 and y 2, targets inside each (both ends included).
constexpr float kSplitY = 2;
// Keeps targets off the centre line as well as off the side edges.
constexpr float kEdgeMargin = 0.5f;
// Even the lower quarters end at y 1, so a random target never lies below that.
constexpr float kUpperMinY = 2.5f, kUpperMaxY = 4.5f, kLowerMinY = 1, kLowerMaxY = 1.5f;
constexpr float kDiveFallbackMinX = -2, kDiveFallbackMaxX = 2, kDiveFallbackY = -4;
constexpr float kDiveSpeedStep = 0.5f;  // units a second added per difficulty
constexpr float kDiveTurn = 90;         // degrees between the dive's direction and the sprite's

// Without an orbit or a random curve the tween keeps its default easing.
void EaseWith(Tween& t, const Orbit* orbit) {
  if (orbit && !orbit->cuver_random.empty()) t.Ease(orbit->cuver_random);
}

}  // namespace

// A point on a split line counts as left or lower, so {0, 2} is in quarter 4.
int ScreenPartOf(Vec2 p) {
  if (p.x > 0) return p.y > kSplitY ? 1 : 2;
  return p.y > kSplitY ? 3 : 4;
}

Vec2 RandomPointIn(int part, float halfWidth) {
  bool right = part == 1 || part == 2, upper = part == 1 || part == 3;
  // A half width of 3 gives x from 0.5 to 2.5 on the right and from -2.5 to -0.5 on the left. The
  // half width must be at least 1 for the bounds to stay in order.
  float x = right ? Random::Range(kEdgeMargin, halfWidth - kEdgeMargin)
                  : Random::Range(kEdgeMargin - halfWidth, -kEdgeMargin);
  float y = upper ? Random::Range(kUpperMinY, kUpperMaxY) : Random::Range(kLowerMinY, kLowerMaxY);
  return {x, y};
}

void Enemy::StartMoving() { Begin(false); }
void Enemy::StartLocalMoving() { Begin(true); }

// _Orbit must be set before this is called.
void Enemy::Begin(bool local) {
  Orbit& orbit = *_Orbit;
  auto& links = EnemyLinks::Get();
  GeneralData* hub = GeneralData::instance.get();
  if (ShowWarning && hub && !hub->ListWarningPrefabs.empty()) {
    {
      Object& w = Pool::Spawn(hub->ListWarningPrefabs[0], {0, 0}, 0);
      // Kept so that SetEnemyInsideScreen or OnDisable can return the marker to the pool.
      warningGameobject = w;
      const auto& points = orbit.MainOrbit.waypoints;
      // The sign takes the path's first segment; with fewer than two points it keeps its own.
      if (warning* sign = w.Get<warning>(); sign && points.size() >= 2) {
        sign->Point1 = points[0].xy();
        sign->Point2 = points[1].xy();
      }
    }
  }
  FollowSettings how{.speedBased = orbit.MainOrbit.speedBased, .face = orbit.RotateToPath, .local = local};
  // The end of the main path starts the further ones. _Orbit is read again at that moment, as it
  // may have gone since.
  followOrbit(*this, transform(), orbit.MainOrbit, how, [this] {
    if (!_Orbit || _Orbit->AdditonOrbit.empty()) {
      DeSpawnGameobject();
    } else {
      ContinueMoveInOrbit(0);
    }
  });
  if (BulletIsChild && hub && hub->ParentBulletPrefab) {
    {
      Object& p = Pool::Spawn(hub->ParentBulletPrefab, transform().position(), transform().rotation());
      p.transform().SetLocalScale({1, 1});
      tr_parentBullet = p.transform();
      if (links.startParentBullet) links.startParentBullet(p, orbit);
    }
  }
}

void Enemy::StartMoveSkipMainOrbit() { ContinueMoveInOrbit(0); }

// Each path starts the next when it ends. With two further paths the index runs 0, 1, 2, and 2
// ends the chain in DeSpawnGameobject.
void Enemy::ContinueMoveInOrbit(int index) {
  Orbit* orbit = _Orbit.get();
  if (!orbit || index >= static_cast<int>(orbit->AdditonOrbit.size())) {
    DeSpawnGameobject();
    return;
  }
  // Further paths keep the main path's speed flag and the world's coordinates.
  const PathRecord& path = orbit->AdditonOrbit[index];
  FollowSettings how{.speedBased = orbit->MainOrbit.speedBased, .face = path.orientation != 0, .local = false};
  followOrbit(*this, transform(), path, how, [this, index] { ContinueMoveInOrbit(index + 1); });
}

// Decides what follows the last path. Random flight is checked first and wins over the rest;
// otherwise the enemy is pooled unless its orbit keeps it, and a kept one may dive at the player
// or, as a spider, get its own call.
void Enemy::DeSpawnGameobject() {
  auto& links = EnemyLinks::Get();
  if (isLocalScreenSpeed) {
    delegateMoveDone.Invoke();
  } else if (transform().parent()) {
    transform().SetParent(nullptr, true);
  }
  if (DestroyAfterMoveDone) object().Destroy();
  Orbit* orbit = _Orbit.get();
  if (orbit && orbit->FlyRandom) {
    // The timer runs beside the random moves, which would otherwise go on without end.
    if (Duration > 0) StartRoutine(Escape(Duration));
    MoveRandom();
    return;
  }
  if (!orbit || !orbit->DontDestroyObject) {
    // A later hit then pays nothing. Leaving this way gives no score or gold and counts no kill.
    died = true;
    if (links.releaseLaserLink) links.releaseLaserLink(object());
    SpawnItemType = 0;
    Pool::Despawn(object());
    return;
  }
  if (orbit->Suicide) SuicideToPlayer();
  if (Spider && links.spiderActive) links.spiderActive(object());
}

void Enemy::MoveRandom() {
  int here = ScreenPartOf(transform().position());
  int others[3], n = 0;
  // Leaves the current quarter out, so each move crosses into another: from quarter 2 the choices
  // are 1, 3 and 4.
  for (int part = 1; part <= 4; ++part)
    if (part != here) others[n++] = part;
  Vec2 target = RandomPointIn(others[Random::Range(0, 3)], BattleLinks::ScreenRange().x);
  float speed = Random::Range(minMoveSpeed, maxMoveSpeed);
  Tween move = Tween::Move(transform(), target, speed).BySpeed();
  EaseWith(move, _Orbit.get());
  // Each move starts the next, until Escape or OnDisable kills the tween.
  move.OnDone(*this, [this] { MoveRandom(); });
}

Routine Enemy::Escape(float seconds) {
  co_await Seconds(seconds);
  // The random move has to stop first, or it would compete with the escape for the same position.
  Tween::Kill(transform());
  Vec2 p = transform().position();
  // Leaves by the nearer side: x -1 heads for -7, while x 0 or more heads for 7.
  Vec2 exit{p.x < 0 ? -kEscapeX : kEscapeX, Random::Range(0.f, kEscapeMaxY)};
  Tween away = Tween::Move(transform(), exit, kEscapeSpeed).BySpeed();
  EaseWith(away, _Orbit.get());
  away.OnDone(*this, [this] {
    SpawnItemType = 0;
    Pool::Despawn(object());
  });
}

void Enemy::SuicideToPlayer() {
  Vec2 p0 = transform().position();
  HealthManager* player = EnemyLinks::Player();
  Vec2 p1 = player ? player->transform().position()
                   : Vec2{Random::Range(kDiveFallbackMinX, kDiveFallbackMaxX), kDiveFallbackY};
  Vec2 along = p1 - p0;
  // The dive runs on past the player by the screen range's y: from {0, 4} through {0, -4} with a
  // range of 5 it ends at {0, -9}. A zero distance has no direction, so the end is then the
  // origin.
  Vec2 p2 = along.LengthSquared() > 0 ? p1 + along.Normalized() * BattleLinks::ScreenRange().y : Vec2{0, 0};
  // A dive straight down has an angle of -90, and the added 90 leaves the sprite unrotated.
  transform().SetRotation(std::atan2(along.y, along.x) * kRadToDeg + kDiveTurn);
  float d = _Orbit ? _Orbit->MainOrbit.duration : 0;
  int step = ByDifficulty<int>::InRange(CurrentDifficulty()) ? CurrentDifficulty() : 0;
  // The main path's duration is used as a speed here: 3 at difficulty 2 gives a random speed from
  // 4 to 4.5.
  float low = d + kDiveSpeedStep * static_cast<float>(step);
  float speed = Random::Range(low, low + kDiveSpeedStep);
  Vec2 points[] = {p0, p1, p2};
  Tween::Path(transform(), points, speed, PathKind::Linear).BySpeed().Ease(Easing::Linear).OnDone(*this, [this] {
    SuicideComplete();
  });
}

void Enemy::SuicideComplete() {
  died = true;
  SpawnItemType = 0;
  Pool::Despawn(object());
}

}  // namespace sw
