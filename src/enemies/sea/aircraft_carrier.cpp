/*
 * Parks the aircraft found among the carrier's children, then sends two groups of them off along
 * take-off paths. Each enable empties the group lists and starts setAircraftToPoint, which fills
 * them, places the aircraft and starts one launch routine for each of the two groups. A launched
 * aircraft remains a child of the carrier until its path ends, when EnemyChildTakeoffDone detaches
 * it and starts its own movement. The child count taken at wake separates the carrier's own parts
 * from its aircraft throughout.
 */
#include "enemies/sea/aircraft_carrier.hpp"

#include <algorithm>

#include "battle/enemy/enemy.hpp"
#include "foundation/scenery/orbit.hpp"
#include "platform/render/scene/sorting_group.hpp"

namespace sw {

namespace {

void SetOrder(Object& aircraft, int order) {
  if (SortingGroup* group = aircraft.Get<SortingGroup>()) group->order = order;
}

void SwitchCollider(Object& o, bool on) {
  if (Collider* c = o.Get<Collider>()) c->SetEnabled(on);
}

}  // namespace

void AircraftCarrier::Describe(Fields& f) {
  f("pointOfAircraft1", pointOfAircraft1)("pointOfAircraft2", pointOfAircraft2)("pointOfAircraft3", pointOfAircraft3);
  f("defScaleChild", defScaleChild)("orbitTakeOff1/path", orbitTakeOff1)("orbitTakeOff2/path", orbitTakeOff2);
}

void AircraftCarrier::OnWake() {
  // Counts the carrier's own children before aircraft come aboard. With 4 of them, every child
  // from index 4 up is treated as an aircraft, so own parts must not be added or removed later.
  def_childCount = transform().childCount();
  listChildEnemy1.clear();
  listChildEnemy2.clear();
  listChildEnemy3.clear();
}

void AircraftCarrier::OnEnable() {
  // A carrier back from the pool starts with an empty deck: nothing of its last trip is launched again.
  listChildEnemy1.clear();
  listChildEnemy2.clear();
  listChildEnemy3.clear();
  StartRoutine(setAircraftToPoint());
}

void AircraftCarrier::OnDisable() {
  // Aircraft still on board go back to the pool rather than waiting in the pooled carrier for its next trip.
  for (int i = transform().childCount() - 1; i >= def_childCount; --i) {
    Object& aircraft = transform().child(i).object();
    aircraft.transform().SetParent(nullptr);
    Pool::Despawn(aircraft);
  }
}

std::vector<Ref<Transform>>* AircraftCarrier::List(int group) {
  switch (group) {
    case 1:
      return &listChildEnemy1;
    case 2:
      return &listChildEnemy2;
    case 3:
      return &listChildEnemy3;
    default:
      return nullptr;
  }
}

Routine AircraftCarrier::setAircraftToPoint() {
  // Leaves time for the aircraft to be put on board; one that arrives after the loop below is
  // neither parked nor launched.
  co_await Seconds(kParkDelay);
  for (int i = def_childCount; i < transform().childCount(); ++i) {
    Transform& child = transform().child(i);
    Enemy* enemy = child.object().Get<Enemy>();
    if (!enemy) continue;
    // An idChild outside 1 to 3 has no list, so that aircraft gets no deck spot and no launch.
    if (auto* list = List(enemy->idChild)) list->emplace_back(child);
    if (Object* engine = enemy->engineEffect.get()) {
      engine->SetActive(false);
      enemy->delegateStopAttack.Invoke();
    }
    SetOrder(child.object(), kParkedOrder);
  }
  const Ref<Transform>* points[] = {&pointOfAircraft1, &pointOfAircraft2, &pointOfAircraft3};
  for (int g = 1; g <= 3; ++g) {
    Transform* spots = points[g - 1]->get();
    for (int k = 0; k < static_cast<int>(List(g)->size()); ++k) {
      Transform* aircraft = (*List(g))[static_cast<size_t>(k)].get();
      // An aircraft without a deck spot of its own stays where it came aboard.
      if (!aircraft || !spots || k >= spots->childCount()) continue;
      const Transform& spot = spots->child(k);
      aircraft->SetLocalPosition(spot.localPosition());
      aircraft->SetLocalRotation(spot.localRotation());
      aircraft->SetLocalScale(defScaleChild);
      // A parked aircraft cannot be touched; its collider comes back on when the take-off is done.
      SwitchCollider(aircraft->object(), false);
    }
  }
  StartRoutine(Ie_AitrCraftTakeOff(1));
  StartRoutine(Ie_AitrCraftTakeOff(2));
}

Routine AircraftCarrier::Ie_AitrCraftTakeOff(int group) {
  // Drawn once for the group, so its take-offs are evenly spaced: with a first wait of 7 seconds
  // and a gap of 0.4, they come at 7, 7.4 and 7.8 seconds. An aircraft that has gone meanwhile
  // still uses up its gap.
  float gap = Random::Range(kGapMin, kGapMax);
  std::vector<Ref<Transform>>& list = *List(group);
  std::ranges::reverse(list);  // the last parked leaves first
  co_await Seconds(Random::Range(kLaunchMin, kLaunchMax));
  const std::vector<PathRecord>& paths = group == 1 ? orbitTakeOff1 : orbitTakeOff2;
  for (size_t i = 0; i < list.size(); ++i) {
    Transform* aircraft = list[i].get();
    // The random index relies on the integer range leaving out its upper bound, since paths.size()
    // is one past the last path.
    if (aircraft && !paths.empty())
      EnemyChildStartTakeOff(*aircraft, paths[static_cast<size_t>(Random::Range(0, static_cast<int>(paths.size())))]);
    co_await Seconds(gap);
  }
}

void AircraftCarrier::EnemyChildStartTakeOff(Transform& aircraft, const PathRecord& path) {
  Enemy* enemy = aircraft.object().Get<Enemy>();
  if (enemy && enemy->engineEffect) enemy->engineEffect->SetActive(true);
  // The delay is taken off the growing time: with a path duration of 2 seconds, growth lasts 1.8
  // and ends 2 seconds in.
  Tween::Scale(aircraft, {1, 1}, path.duration - kGrowDelay).Delay(kGrowDelay).Ease(Easing::Linear);
  // Works on a copy, so the take-off resolution does not change the carrier's stored path.
  PathRecord takeOff = path;
  takeOff.resolution = kTakeOffResolution;
  // The path is followed in local space because the aircraft is still the carrier's child and the
  // carrier keeps moving.
  FollowSettings how{.speedBased = path.speedBased, .face = true, .local = true};
  // The callback holds a Ref and tests it, as the aircraft may be gone before the path ends.
  Ref<Transform> flying(aircraft);
  followOrbit(*this, aircraft, takeOff, how, [this, flying] {
    if (flying) EnemyChildTakeoffDone(*flying);
  });
}

void AircraftCarrier::EnemyChildTakeoffDone(Transform& aircraft) {
  Tween::Kill(aircraft);
  // Once detached, the aircraft is out of reach of OnDisable, which would otherwise send it to the
  // pool with the carrier.
  aircraft.SetParent(nullptr);
  SwitchCollider(aircraft.object(), true);
  Enemy* enemy = aircraft.object().Get<Enemy>();
  // Without waypoints the aircraft stays where its take-off ended; front() on an empty list would
  // be undefined.
  if (enemy && enemy->_Orbit && !enemy->_Orbit->MainOrbit.waypoints.empty())
    aircraft.SetPosition(enemy->_Orbit->MainOrbit.waypoints.front().xy());
  SetOrder(aircraft.object(), kFlyingOrder);
  if (enemy && enemy->_Orbit) enemy->StartMoving();
}

SW_COMPONENT(AircraftCarrier);

}  // namespace sw
