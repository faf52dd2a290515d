/*
 * Carries units and ships through a black hole as a chain of tweens, where each stage starts the
 * next from its OnDone. Touching an enemy only pulls that unit in and counts it. Touching the
 * player locks the controls and runs PullPlayer, Collapse, ChangeWorld, WayOut and NextWave in
 * that order, ending with the hole destroying itself. What PullPlayer switches off, the later
 * stages switch on again, using the collider and parent remembered on the way in. Children beyond
 * the hole's own count as prey.
 */
#include "enemies/hazards/black_hole_manager.hpp"

#include <vector>

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/enemy/gun_child_enemy.hpp"
#include "battle/flow/end_game_manager.hpp"
#include "battle/hud/ui_manager.hpp"
#include "battle/level/level_manager.hpp"
#include "battle/player/player_client.hpp"
#include "battle/player/player_touch_control.hpp"
#include "battle/support/support_ship.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {

// The active objects with a tag, gathered before any of them is touched: clearing one may change the world.
std::vector<Ref<Object>> Tagged(const char* tag) {
  std::vector<Ref<Object>> found;
  World::Get().ForEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.CompareTag(tag)) found.emplace_back(o);
  });
  return found;
}

// The unit that an "enemy" object belongs to: a breakable part goes wherever its owner goes, so that a pooled
// unit never comes back without its gun. A part names its owner; an object with an Enemy of its own is its own
// unit even on a carrier; anything else goes with the nearest Enemy above it, however deep it sits in the unit,
// short of the hole that is already pulling it in.
Object& OwnerOf(Object& o, const Transform& hole) {
  if (const GunChildEnemy* part = o.Get<GunChildEnemy>(); part && part->pr_enemy) return part->pr_enemy->object();
  if (o.Get<Enemy>()) return o;
  for (Transform* up = o.transform().parent(); up && up != &hole; up = up->parent())
    if (up->object().Get<Enemy>()) return up->object();
  return o;
}

SupportShip* ActiveSupportShip() {
  SupportShip* ship = SupportShip::instance.get();
  return ship && ship->object().activeInHierarchy() ? ship : nullptr;
}

Object* MainShip() {
  // The container is preferred, and the PlayerClient's own object is the fallback; the result is
  // null when neither exists, which callers check.
  if (EndGameManager* run = EndGameManager::instance.get(); run && run->ContainMainShip)
    return run->ContainMainShip.get();
  return PlayerClient::instance ? &PlayerClient::instance->object() : nullptr;
}

Object* TinyShips() {
  EndGameManager* run = EndGameManager::instance.get();
  return run ? run->ContainTinyShip.get() : nullptr;
}

void ShowLock(bool shown) {
  if (UIManager* ui = UIManager::instance.get(); ui && ui->LockCanvas) ui->LockCanvas->SetActive(shown);
}

void SwitchCollider(Object& o, bool on) {
  if (Collider* c = o.Get<Collider>()) c->SetEnabled(on);
}

}  // namespace

void BlackHoleManager::Describe(Fields& f) {
  f("timeAttractor", timeAttractor)("curveAttractor", curveAttractor)("CoreBlackHole", CoreBlackHole);
  f("EffectBlackHole", EffectBlackHole)("EffectChangeMap", EffectChangeMap);
}

// The hole's own children are counted before anything is pulled in. A child at this index or above
// is taken for something swallowed, which relies on newcomers being added after the hole's own.
void BlackHoleManager::OnWake() { defTotalChild = transform().childCount(); }

void BlackHoleManager::OnEnable() {
  if (EffectBlackHole) EffectBlackHole->SetActive(true);
  if (EffectChangeMap) EffectChangeMap->SetActive(false);
  if (CoreBlackHole) CoreBlackHole->SetLocalScale({kCoreStartScale, kCoreStartScale});
}

// With 3 own children and 5 in all, indexes 4 and 3 are destroyed; counting down keeps the
// remaining indexes valid. Whatever must outlive the hole has to be given another parent before
// this runs.
void BlackHoleManager::OnDisable() {
  // Whatever is still on its way in goes with the hole.
  for (int i = transform().childCount() - 1; i >= defTotalChild; --i) transform().child(i).object().Destroy();
}

// With no curve set, the tween keeps its default ease.
Tween BlackHoleManager::Eased(Tween t) {
  if (!curveAttractor.empty()) t.Ease(curveAttractor);
  return t;
}

void BlackHoleManager::OnTriggerEnter(Collider& other) {
  Object& o = other.object();
  if (o.CompareTag(Tags::enemy)) {
    Object& owner = OwnerOf(o, transform());
    if (owner.transform().parent() == &transform()) return;  // already on its way in
    other.SetEnabled(false);
    // When a part is what touched, its owner's collider goes off too, so the owner does not set
    // off a second pull during the frame before it becomes a child of the hole.
    if (&owner != &o) SwitchCollider(owner, false);
    StartRoutine(PullNextFrame(Ref<Object>(owner)));
  } else if (o.CompareTag(Tags::player)) {
    other.SetEnabled(false);
    // Kept so that NextWave can switch on this very collider, which need not sit on the object
    // that MainShip returns.
    playerCollider_ = other;
    PullPlayer();
  } else if (o.CompareTag(Tags::SupportShip)) {
    other.SetEnabled(false);
    PullSupportShip(o);
  }
}

Routine BlackHoleManager::PullNextFrame(Ref<Object> enemy) {
  co_await NextFrame();
  // The unit may have died or gone back to the pool during the frame of waiting, so it is checked
  // again.
  if (enemy && enemy->activeInHierarchy()) PullEnemy(*enemy);
}

void BlackHoleManager::PullEnemy(Object& enemy) {
  Transform& t = enemy.transform();
  // Ends the unit's own path, which would otherwise go on moving it against the pull.
  Tween::Kill(t);
  t.SetParent(&transform());
  Eased(Tween::Scale(t, 0.f, timeAttractor));
  // Local zero is the hole's centre, because the unit has just become its child; it follows along
  // if the hole is still moving.
  Eased(Tween::Move(t, {0, 0}, timeAttractor).Local()).OnDone(*this, [&enemy] {
    // Detached before going to the pool, since OnDisable destroys the swallowed children that are
    // still attached.
    enemy.transform().SetParent(nullptr);
    Enemy* e = enemy.Get<Enemy>();
    if (e && !e->Immortal)
      if (auto& count = EnemyLinks::Get().countKill) count();
    Pool::Despawn(enemy);
  });
}

void BlackHoleManager::PullSupportShip(Object& ship) {
  if (SupportShip* s = ship.Get<SupportShip>()) {
    s->StopFire();
    s->StopMove();
    s->StartProtectShip();
  }
  Transform& t = ship.transform();
  Tween::Kill(t);
  // Half the usual time: 0.25 seconds at the default pull of 0.5.
  Eased(Tween::Scale(t, 0.f, timeAttractor / 2));
  Eased(Tween::Move(t, {0, 0}, timeAttractor / 2).Local());
}

void BlackHoleManager::PullPlayer() {
  Object* main = MainShip();
  // Checked before anything is locked or stopped, so without a ship the battle goes on as it was.
  if (!main) return;
  Tween::Kill(main->transform());
  LevelManager* level = LevelManager::instance.get();
  if (level) level->SkipWaveInBlackHole = false;
  if (PlayerClient* ship = PlayerClient::instance.get()) {
    ship->UsingShield = true;
    ship->StopFire();
  }
  ShowLock(true);
  if (level) level->StopAllRoutines();  // no wave spawner and no rescue box runs on
  if (PlayerTouchControl* steer = main->Get<PlayerTouchControl>()) {
    steer->OffSlowMotion();
    steer->SetEnabled(false);
  }
  // An empty reference stands for a ship at the top of the scene; WayOut then passes null and puts
  // it back there.
  shipParent_ = main->transform().parent() ? Ref<Transform>(*main->transform().parent()) : Ref<Transform>();
  main->transform().SetParent(&transform());
  if (Object* tiny = TinyShips()) Eased(Tween::Scale(tiny->transform(), {kShipScale, kShipScale}, timeAttractor));
  Eased(Tween::Scale(main->transform(), {kShipScale, kShipScale}, timeAttractor));
  // Only the move carries the next step. The scalings run for the same timeAttractor, so the ships
  // are at a tenth of their size when Collapse begins.
  Eased(Tween::Move(main->transform(), {0, 0}, timeAttractor).Local()).OnDone(*this, [this] { Collapse(); });
}

void BlackHoleManager::Collapse() {
  // Without a core there is nothing to grow, so the world changes at once.
  if (!CoreBlackHole) return ChangeWorld();
  Tween::Scale(*CoreBlackHole, kCollapseScale, kCollapseSeconds).Ease(Easing::InSine).OnDone(*this, [this] {
    ChangeWorld();
  });
}

void BlackHoleManager::ChangeWorld() {
  // Comes before the backgrounds swap, and also takes the units still on their way in, which are
  // detached from the hole there.
  ClearScreen();
  if (EffectBlackHole) EffectBlackHole->SetActive(false);
  Tween::Kill(transform());  // the hole's path ends here
  if (LevelManager* level = LevelManager::instance.get()) {
    // Read before the swap, so it tells which world is being left. Coming from the main world it
    // is false, which shows Bg_BlackHole and hides Bg_Main; on the way back it is true and both
    // are reversed.
    bool inside = level->Bg_BlackHole && level->Bg_BlackHole->activeSelf();
    if (level->Bg_BlackHole) level->Bg_BlackHole->SetActive(!inside);
    if (level->Bg_Main) level->Bg_Main->SetActive(inside);
  }
  if (EffectChangeMap) {
    EffectChangeMap->transform().SetPosition({0, 0});
    EffectChangeMap->SetActive(true);
  }
  // With a core, WayOut comes 1.5 + 0.7 = 2.2 seconds from now, and the support ship is hidden at
  // zero scale by the code below in the meantime.
  if (CoreBlackHole)
    Tween::Scale(*CoreBlackHole, 0.f, kShrinkSeconds).Delay(kChangeDelay).Ease(Easing::OutSine).OnDone(*this, [this] {
      WayOut();
    });
  else
    WayOut();
  if (SupportShip* s = ActiveSupportShip()) {
    s->transform().SetParent(nullptr);
    s->StopFire();
    s->StopMove();
    s->StartProtectShip();
    s->transform().SetLocalScale({0, 0});
    Tween::Kill(s->transform());
  }
}

void BlackHoleManager::WayOut() {
  ShowLock(false);
  if (EffectChangeMap) EffectChangeMap->SetActive(false);
  Object* main = MainShip();
  // With no ship to throw out, the waves must still go on, so the last stage is called directly.
  if (!main) return NextWave();
  // This also takes the ship out of the hole's children, which would be destroyed together with
  // the hole in NextWave.
  main->transform().SetParent(shipParent_.get());
  if (Object* tiny = TinyShips()) Tween::Scale(tiny->transform(), 1.f, kWayOutSeconds).Ease(Easing::Linear);
  Tween::Scale(main->transform(), 1.f, kWayOutSeconds).Ease(Easing::Linear);
  // Not a local move: the ship flies to the middle of the world, wherever its parent sits.
  Tween::Move(main->transform(), {0, 0}, kWayOutSeconds).Ease(Easing::OutSine);
  // The rotation alone leads on to NextWave. It lasts as long as the scaling and the move, so
  // changing one duration means changing all three.
  Tween::Rotate(main->transform(), kWayOutTurn, kWayOutSeconds).Ease(Easing::OutSine).OnDone(*this, [this] {
    NextWave();
  });
  if (SupportShip* s = ActiveSupportShip()) {
    Transform& t = s->transform();
    t.SetParent(nullptr);
    t.SetLocalScale({0, 0});
    Tween::Scale(t, 1.f, kWayOutSeconds).Ease(Easing::Linear);
    Tween::Move(t, {Random::Range(-kSupportSpreadX, kSupportSpreadX), kSupportY}, kWayOutSeconds).Ease(Easing::OutSine);
    Tween::Rotate(t, kWayOutTurn, kWayOutSeconds).Ease(Easing::OutSine);
  }
}

void BlackHoleManager::NextWave() {
  LevelManager* level = LevelManager::instance.get();
  // Read after the swap, so here it means the world just entered, the opposite of the flag of the
  // same name in ChangeWorld.
  bool inside = level && level->Bg_BlackHole && level->Bg_BlackHole->activeSelf();
  if (SupportShip* s = ActiveSupportShip()) {
    // Ends the tweens and sets full size and no rotation outright, so the ship is right whichever
    // of its tweens was still short of its end.
    Tween::Kill(s->transform());
    s->transform().SetLocalScale({1, 1});
    s->transform().SetRotation(0);
    s->StartFire();
    s->StartMove();
    // In the black hole's world protection is started without a time; back in the main world it is
    // given for 3 seconds.
    if (inside)
      s->StartProtectShip();
    else
      s->ProtectShipInTime(kSupportProtectSeconds);
    SwitchCollider(s->object(), true);
  }
  if (Collider* c = playerCollider_.get()) c->SetEnabled(true);
  if (PlayerClient* ship = PlayerClient::instance.get()) {
    ship->UsingShield = false;
    ship->ContinueFire();
  }
  if (Object* tiny = TinyShips()) Tween::Kill(tiny->transform());
  if (Object* main = MainShip()) {
    Tween::Kill(main->transform());
    main->transform().SetRotation(0);
    if (PlayerTouchControl* steer = main->Get<PlayerTouchControl>()) steer->SetEnabled(true);
  }
  if (level) {
    // One is left out for this hole, which ClearScreen counts as well and whose own end is
    // reported separately. With 5 units cleared and this hole counted, cntEnemy is 6, so a total
    // of 20 becomes 25. Nothing is added on the way back to the main world.
    if (inside) level->SetTotalEnemyKilled(level->totalEnemyKilled() + cntEnemy - 1);
    // The hole itself is the one still active, until it is destroyed below.
    level->totalEnemyActive = 1;
  }
  // The hole's Enemy reports its end as it goes, and the runner spawns the next wave.
  object().Destroy();
}

void BlackHoleManager::ClearScreen() {
  auto& links = EnemyLinks::Get();
  for (Ref<Object>& ref : Tagged(Tags::enemy)) {
    Object* o = ref.get();
    // An earlier turn of the loop may have destroyed or put away this object together with its
    // unit.
    if (!o || !o->activeInHierarchy()) continue;
    if (&OwnerOf(*o, transform()) != o) continue;  // a part leaves with its unit
    Enemy* e = o->Get<Enemy>();
    // The same rule as in PullEnemy: an immortal unit leaves without counting as a kill, yet
    // cntEnemy below counts it all the same.
    if (e && !e->Immortal && links.countKill) links.countKill();
    Tween::Kill(o->transform());
    o->transform().SetParent(nullptr);
    Pool::Despawn(*o);
    ++cntEnemy;
  }
  // Shots, blasts and coins go back to the pool; a beam or flare that is part of a ship or an enemy stays with it.
  for (const char* tag : {Tags::bullet_enemy, Tags::bullet_player, Tags::Explosion, Tags::coin})
    for (Ref<Object>& ref : Tagged(tag))
      if (Object* o = ref.get(); o && o->activeInHierarchy() && (Pool::IsSpawned(*o) || !o->transform().parent()))
        Pool::Despawn(*o);
  for (Ref<Object>& ref : Tagged(Tags::Blackhole)) {
    ++cntEnemy;
    // This hole is counted but spared, since it still has to run the remaining stages.
    if (Object* o = ref.get(); o && o != &object()) o->Destroy();
  }
}

SW_COMPONENT(BlackHoleManager);

}  // namespace sw
