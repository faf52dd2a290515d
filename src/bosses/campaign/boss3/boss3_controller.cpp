/*
 * Drives the fight as a chain of states. Enabling the component runs the entry, which ends in the
 * first CheckState; after that the weapon parts report through CheckAllGun, which sets iState and
 * calls CheckState again. An iState of n runs State n+1, so entering state 4 runs State5, which
 * lets DecreaHealth take damage. Travel moves tf_parent, while health and the kick's rotation
 * belong to this object.
 */
#include "bosses/campaign/boss3/boss3_controller.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss3/boss3_pods.hpp"
#include "bosses/campaign/boss3/boss3_weapons.hpp"
#include "bosses/campaign/common/boss_defeat.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "enemies/ground/container_enemy_controller.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(Boss3Controller);

namespace {

void Shake() {
  if (CameraShake* camera = CameraShake::instance.get()) camera->Shake();
}

// Whether a weapon may be started: it is there and its object is active.
template <class T>
bool Ready(const Ref<T>& weapon) {
  return weapon && weapon->object().activeSelf();
}

}  // namespace

void Boss3Controller::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("m_containerEnenmy", m_containerEnenmy)("m_gun1s", m_gun1s)("m_cannon1", m_cannon1)("m_cannon2", m_cannon2);
  f("m_cannon3_array", m_cannon3_array)("tf_parent", tf_parent)("tf_mainContainer", tf_mainContainer);
  f("WeaponCountState1", WeaponCountState1)("WeaponCountState2", WeaponCountState2)("m_collider", m_collider);
  f("ExplosionPoints", ExplosionPoints)("ExplosionBossDie", ExplosionBossDie)("WarningBoss", WarningBoss);
}

// The result is truncated: a cut health of 35000 gives 52500 on difficulty 1 and 77000 on 2, and
// other values keep the cut. Boss3HealthManager calls this too, so a change here also moves the
// health of the weapon parts.
int Boss3Controller::DifficultyHealth(int cutHealth, int difficulty) {
  switch (difficulty) {
    case 1:
      return static_cast<int>(static_cast<float>(cutHealth) * kHardFactor);
    case 2:
      return static_cast<int>(static_cast<float>(cutHealth) * kCrazyFactor);
    default:
      return cutHealth;
  }
}

// kEndlessBase comes to 10800, so a factor of 2 gives 21600.
int Boss3Controller::EndlessHealth(float secondsIntoLevel) {
  return RoundToInt(BossEndless::Factor(secondsIntoLevel) * kEndlessBase);
}

void Boss3Controller::OnWake() {
  m_rigid = Ref<Body>(Get<Body>());
  m_transform = Ref<Transform>(&transform());
  CollisionSignalAnimator = Ref<Animator>(Get<Animator>());
  if (transform().childCount() > 0) CollisionSignal = Ref<Object>(&transform().child(0).object());
  hashCollision = AnimationHash("Collision");
  health = BossUtil::adjustHealthGun(kBaseHealth, StaticVariable::Selected_Level, CurrentDifficulty());
}

void Boss3Controller::OnStart() {
  defaultAngle = transform().rotation();
  // Scales the value OnWake stored, so it must run after OnWake and just once. In the endless mode
  // the next line replaces the result.
  health = DifficultyHealth(health, CurrentDifficulty());
  if (StaticVariable::playmode() == PlayMode::ENDLESS) health = EndlessHealth(BossEndless::SecondsIntoLevel());
}

void Boss3Controller::OnEnable() { StartRoutine(Appear()); }

// Ends within 0.1 units of the target, or at once when tf_parent is empty. The descent from about
// y 5.1 to 2.6 at 0.5 units a second takes about 5 s.
Routine Boss3Controller::MoveParentTo(Vec2 to, float speed) {
  while (tf_parent) {
    Transform& root = *tf_parent;
    if (Vec2::Distance(root.position(), to) <= kArrived) co_return;
    root.SetPosition(MoveTowards(root.position(), to, speed * Time::delta()));
    co_await NextFrame();
  }
}

Routine Boss3Controller::Appear() {
  if (WarningBoss) WarningBoss->SetActive(true);
  co_await Seconds(kEntryDelay);
  co_await MoveParentTo(kHoldPoint, kEntrySpeed);
  CheckState();
}

void Boss3Controller::CheckState() {
  switch (iState) {
    case 0:
      State1();
      break;
    case 1:
      State2();
      break;
    case 2:
      State3();
      break;
    case 3:
      State4();
      break;
    case 4:
      State5();
      break;
    default:
      break;
  }
}

void Boss3Controller::CheckAllGun(int group) {
  switch (group) {
    case 1:
      if (--WeaponCountState1 == 0) {
        iState = 1;
        CheckState();
      }
      break;
    case 2:
    case 3:
      // Groups 2, 3 and 4 share one count. With 4 weapons left, a loss in group 3 leaves 3 and
      // sets iState to 3; if the same loss takes the count from 1 to 0, iState goes straight to 4
      // and the group's own state is skipped.
      iState = --WeaponCountState2 == 0 ? 4 : group;
      CheckState();
      break;
    case 4:
      if (--WeaponCountState2 == 0) {
        iState = 4;
        CheckState();
      }
      break;
    default:
      break;
  }
}

void Boss3Controller::State1() {
  ienumSpawnEnemy = StartRoutine(SpawnSmallEnemy());
  for (size_t i = 0; i < 2 && i < m_gun1s.size(); ++i)
    if (Ready(m_gun1s[i])) m_gun1s[i]->StartFire();
}

Routine Boss3Controller::SpawnSmallEnemy() {
  for (;;) {
    if (m_containerEnenmy) m_containerEnenmy->SpawnEnemy();
    co_await Seconds(kEscortEvery);
  }
}

void Boss3Controller::State2() {
  if (m_containerEnenmy) m_containerEnenmy->StopSpawnEnemys();
  // Without this the endless 20 s loop would call SpawnEnemy again.
  StopRoutine(ienumSpawnEnemy);
  StartRoutine(MoveNextState());
}

Routine Boss3Controller::MoveNextState() {
  co_await MoveParentTo(kLowPoint, kDescentSpeed);
  if (MainCannon1Boss3* cannon = m_cannon1.get()) {
    cannon->SetEnabled(true);
    if (Collider* c = cannon->Get<Collider>()) c->SetEnabled(true);
  }
  co_await Seconds(kCannon1Delay);
  if (m_cannon1) m_cannon1->StartFire();
  // Cannon 2 follows 10 s after cannon 1's start, unless State3 stops it through this handle.
  ienumActiveCannon2 = StartRoutine(activeCannon2());
  ActiveCannon3();
}

Routine Boss3Controller::activeCannon2() {
  co_await Seconds(kCannon2Delay);
  if (m_cannon2) m_cannon2->StartFire();
}

void Boss3Controller::ActiveCannon3() { StartRoutine(ienumCannon3Fire()); }

// Starts at most one pod a swing. The flag begins true, so the container must first pass -1.2,
// which starts pod 1, and then 1.2, which starts pod 0. The flag flips even if the pod isn't
// ready, so a lost pod doesn't hold up the other's turn.
Routine Boss3Controller::ienumCannon3Fire() {
  bool right = true;
  for (;;) {
    co_await Seconds(kSwingCheck);
    if (!tf_mainContainer) continue;
    const float x = tf_mainContainer->localPosition().x;
    if (x < -kSwingX && right) {
      right = false;
      if (m_cannon3_array.size() > 1 && Ready(m_cannon3_array[1])) m_cannon3_array[1]->StartFire();
    } else if (x > kSwingX && !right) {
      right = true;
      if (!m_cannon3_array.empty() && Ready(m_cannon3_array[0])) m_cannon3_array[0]->StartFire();
    }
  }
}

void Boss3Controller::State3() {
  // A cannon 2 still in its 10 s wait must not get a plain StartFire after nextStateFire.
  StopRoutine(ienumActiveCannon2);
  if (m_cannon2) m_cannon2->nextStateFire();
  for (const Ref<ContainerCannon3Boss3>& pod : m_cannon3_array)
    if (pod) pod->nextState();
}

void Boss3Controller::State4() {
  for (const Ref<ContainerCannon3Boss3>& pod : m_cannon3_array)
    if (pod) pod->nextStateFinal();
}

void Boss3Controller::State5() {
  isHurt = true;
  if (m_collider) m_collider->SetEnabled(true);
}

void Boss3Controller::AddForceEffect() {
  if (Body* body = m_rigid.get())
    body->AddTorque(tf_mainContainer && tf_mainContainer->position().x < 0 ? -kKickTorque : kKickTorque);
  // The newest kick restarts the one-second wait, and two return routines never turn the body at
  // once.
  StopRoutine(coroutineAddForce);
  coroutineAddForce = StartRoutine(ReturnDefaultState());
}

Routine Boss3Controller::ReturnDefaultState() {
  co_await Seconds(kReturnWait);
  bForce = true;
  while (NormalizeAngle(transform().rotation() - defaultAngle) > kRestTolerance) {
    // A paused battle (time scale 0) holds the body where it is.
    if (Time::scale() > 0) transform().SetRotation(MoveTowardsAngle(transform().rotation(), defaultAngle, kReturnStep));
    co_await NextFrame();
  }
  bForce = false;
}

void Boss3Controller::DecreaHealth(int damage) {
  if (iState != 4 || !isHurt) return;
  if (Time::frame() % 2 == 0)
    if (const auto& gold = EnemyLinks::Get().spawnGold) gold(transform().position(), 0, 0, kHitGoldMax);
  health -= damage;
  if (CollisionSignal && !CollisionSignal->activeSelf() && CollisionSignalAnimator)
    CollisionSignalAnimator->Play(hashCollision, 0, 0);
  if (health > 0) return;
  // Cleared before the death routine starts, so hits during the blasts return at the top and can't
  // start a second death.
  isHurt = false;
  StartRoutine(ienumDead());
}

// Ten blasts 0.3 s apart put the final explosion at 3 s; the gold and the credit come 1.4 s later.
Routine Boss3Controller::ienumDead() {
  for (int i = 0; i < kDeathBlasts; ++i) {
    Shake();
    if (ExplosionPoints && ExplosionPoints->childCount() > 0) {
      const int at = Random::Range(0, ExplosionPoints->childCount());
      EnemyLinks::Explosion(Tags::Explosion_Medium, ExplosionPoints->child(at).position());
    }
    co_await Seconds(kDeathBlastGap);
  }
  Pool::Spawn(ExplosionBossDie, transform().position(), 0);
  co_await Seconds(kDeathFinalWait);
  const Vec2 at = transform().position();
  if (const auto& gold = EnemyLinks::Get().spawnGold) {
    struct Drop {
      int min0, max0, min1, max1, min2, max2;
    };
    // One row a difficulty, with a lower and upper bound for each gold kind 0, 1 and 2: difficulty
    // 1 passes 12 and 17 for kind 0. A difficulty outside the rows pays no gold here but still
    // reaches the credit below.
    static constexpr ByDifficulty<Drop> kDrops{{10, 15, 5, 8, 2, 6}, {12, 17, 6, 10, 3, 7}, {15, 20, 8, 12, 5, 9}};
    const int d = CurrentDifficulty();
    if (ByDifficulty<Drop>::InRange(d)) {
      const Drop& drop = kDrops.At(d);
      gold(at, 0, drop.min0, drop.max0);
      gold(at, 1, drop.min1, drop.max1);
      gold(at, 2, drop.min2, drop.max2);
    }
  }
  if (tf_parent) BossDefeat::Credit(tf_parent->object(), kKillScore);
}

}  // namespace sw
