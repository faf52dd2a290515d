/*
 * Draws a beam between two enemies that may not be spawned at the same time. The level runner and
 * dying enemies reach it through two installed callbacks, one that fills in the start enemy and
 * indices and starts the placing routine, and one that releases the link. The routine polls the
 * wave's spawn list until the end enemy is in it, fits the beam once, then watches for that enemy
 * to go.
 */
#include "enemies/projectiles/laser_connect.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/level/level_links.hpp"
#include "foundation/data/wave_level.hpp"

namespace sw {

namespace {

bool Active(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

const bool kLinked = [] {
  LaserConnect::InstallLinks();
  return true;
}();

}  // namespace

void LaserConnect::InstallLinks() {
  LevelLinks::startLaserLink = [](Object& link, Object& enemy, int orbitConnect, int indexInOrbit,
                                  DataXMl::WaveData& wave) {
    LaserConnect* connect = link.Get<LaserConnect>();
    if (!connect) return;
    connect->StartObject = enemy;
    connect->OrbitConnect = orbitConnect;
    connect->IndexInOrbit = indexInOrbit;
    connect->StartCoroutineSetPos(wave);
  };
  EnemyLinks::Get().releaseLaserLink = [](Object& enemy) {
    // Walks a copy of the children, because Release unparents the link and so changes the enemy's
    // own list.
    for (Transform* child : std::vector<Transform*>(enemy.transform().children()))
      if (LaserConnect* connect = child->object().Get<LaserConnect>()) connect->Release();
  };
}

void LaserConnect::Describe(Fields& f) {
  f("StartObject", StartObject, kOptional)("EndObject", EndObject, kOptional);
  f("OrbitConnect", OrbitConnect)("IndexInOrbit", IndexInOrbit);
}

// Installed once more by every link as it wakes, before the level runner asks for the call.
void LaserConnect::OnWake() { InstallLinks(); }

void LaserConnect::OnEnable() {
  // A link woken again with the enemy it hung from, when the pool reuses that enemy, belongs to no new pair: it
  // goes back to the pool rather than stay as a stray beam.
  bool revived = transform().parent() != nullptr;
  transform().SetParent(nullptr);
  if (revived) Pool::Despawn(object());
}

void LaserConnect::StartCoroutineSetPos(DataXMl::WaveData& wave) {
  // An index outside the wave's groups gives null. SetPosLaser then never finds an end enemy and
  // releases the link once the start enemy is inactive.
  _orbitdata = OrbitConnect >= 0 && OrbitConnect < static_cast<int>(wave.orbits.size())
                   ? &wave.orbits[static_cast<size_t>(OrbitConnect)]
                   : nullptr;
  StartRoutine(SetPosLaser());
}

void LaserConnect::Release() {
  transform().SetParent(nullptr);
  Pool::Despawn(object());
}

Routine LaserConnect::SetPosLaser() {
  for (;;) {
    // The list grows as enemies spawn, so an IndexInOrbit of 2 has to wait for a third entry.
    if (_orbitdata && IndexInOrbit >= 0 && IndexInOrbit < static_cast<int>(_orbitdata->enemyInOrbit.size())) break;
    if (!Active(StartObject)) {
      Release();
      co_return;
    }
    co_await NextFrame();
  }
  EndObject = _orbitdata->enemyInOrbit[static_cast<size_t>(IndexInOrbit)];
  if (Active(StartObject) && Active(EndObject)) {
    Vec2 from = StartObject->transform().position(), to = EndObject->transform().position();
    transform().SetParent(&StartObject->transform(), false);
    transform().SetLocalPosition({0, 0});
    // The beam runs along its local y axis, so y scale is its length and the angle is turned back
    // by 90 degrees. From (0, 0) to (0, 3) gives length 3 and rotation 0; to (4, 0) gives length 4
    // and rotation -90.
    transform().SetLocalScale({1, Vec2::Distance(from, to)});
    transform().SetRotation(std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg - 90);
  }
  for (;;) {
    if (!Active(EndObject)) {
      Release();
      co_return;
    }
    co_await NextFrame();
  }
}

// Both ends are dropped so that a pooled link holds no enemy of its last pair.
void LaserConnect::OnDisable() {
  StopAllRoutines();
  StartObject.reset();
  EndObject.reset();
}

SW_COMPONENT(LaserConnect);

}  // namespace sw
