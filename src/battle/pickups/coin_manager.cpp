/*
 * Moves coin pieces and lays static coins out in rows. A plain piece gets one random push whenever
 * it is enabled; a static coin skips that push and instead drifts towards a close player frame by
 * frame. The layout gathers its coin places by row when it wakes, and entering the screen area
 * starts a routine that spawns those rows in turn, passing each coin its row number as the start
 * frame of its spin.
 */
#include "battle/pickups/coin_manager.hpp"

#include <algorithm>
#include <cmath>

#include "battle/pickups/pickups_links.hpp"
#include "battle/player/player_client.hpp"

namespace sw {
namespace {

// The burst of a fresh piece: a sideways push of 10 to 29 either way and a vertical one of -15 to 29.
constexpr int kBurstSideMin = 10, kBurstSideMax = 30, kBurstUpMin = -15, kBurstUpMax = 30;
// A static coin drifts to a player closer than this, at 6 / distance units a second held to [3, 10].
constexpr float kStaticPullRange = 2, kStaticPullFactor = 6, kStaticPullMin = 3, kStaticPullMax = 10;
// The coin templates by colour; the game's resources live under the template folders, without "Prefabs/".
constexpr const char* kCoinTemplates[] = {"Prefabs/Items/StaticCoinV1", "Prefabs/Items/StaticCoinV2",
                                          "Prefabs/Items/StaticCoinV3"};
constexpr std::string_view kResourceFolder = "Prefabs/";

}  // namespace

SW_COMPONENT(CoinManager);
SW_COMPONENT(StaticCoin);
SW_COMPONENT(SpawnPointCoin);
SW_COMPONENT(SpawnStaticCoin);

void CoinManager::Describe(Fields& f) { f("realValue", realValue)("rigidbody", rigidbody, kOptional); }

void CoinManager::OnWake() {
  if (!rigidbody) rigidbody = object().Require<Body>();
}

Body& CoinManager::body() { return *rigidbody; }

// Runs on enabling rather than on waking, so a piece that is switched on again bursts again.
void CoinManager::OnEnable() {
  int side = Random::Range(kBurstSideMin, kBurstSideMax);
  if (Random::Range(0, 2) == 0) side = -side;
  body().AddForce({static_cast<float>(side), static_cast<float>(Random::Range(kBurstUpMin, kBurstUpMax))});
}

void StaticCoin::Describe(Fields& f) {
  CoinManager::Describe(f);
  f("m_animator", m_animator, kOptional)("startFrame", startFrame);
}

void StaticCoin::OnWake() {
  CoinManager::OnWake();
  m_transform = transform();
  if (!m_animator) m_animator = Get<Animator>();
}

// Reading the value has a side effect: each call reports one collected coin through the link, so
// call it once per pickup.
int StaticCoin::GetRealValue() {
  if (PickupsLinks::onCollectStaticCoin) PickupsLinks::onCollectStaticCoin();
  return realValue;
}

// The remainder wraps long layouts: row 14 starts at frame 2, a normalized time of about 0.167.
void StaticCoin::StarFrameAnimation(int frame) {
  startFrame = frame % FRAME_COUNT;
  if (m_animator) m_animator->Play(hashCoinRotate, 0, static_cast<float>(startFrame) * normalizedTimePerFrame);
}

void StaticCoin::OnFrame() {
  if (!m_target && PlayerClient::instance) m_target = PlayerClient::instance->transform();
  if (!m_target || !m_target->object().activeInHierarchy()) return;
  Vec2 to = m_target->position() - transform().position();
  distance = to.Length();
  if (distance >= kStaticPullRange || distance <= 0) return;
  // At distance 1 the speed is 6; from 0.6 inwards it stays at 10.
  float speed = std::clamp(kStaticPullFactor / distance, kStaticPullMin, kStaticPullMax);
  // Dividing by the distance turns the offset into a unit direction, so the step length is speed
  // times frame time.
  transform().Translate(to * (speed * Time::delta() / distance));
}

void SpawnStaticCoin::OnWake() {
  prefabCoin.clear();
  for (const char* name : kCoinTemplates)
    prefabCoin.emplace_back(std::string_view(name).substr(kResourceFolder.size()));
  listPoints.clear();
  // Each direct child is one row, and a row without coin places still keeps its slot and its
  // delay.
  for (Transform* row : transform().children()) {
    std::vector<Ref<SpawnPointCoin>>& points = listPoints.emplace_back();
    std::vector<Transform*> stack{row};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      if (SpawnPointCoin* point = t->object().Get<SpawnPointCoin>()) points.push_back(*point);
      // Children are pushed last to first so that the stack pops them in hierarchy order.
      for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
  }
}

void SpawnStaticCoin::OnTriggerEnter(Collider& other) {
  if (other.object().layer() == kScreenAreaLayer) StartRoutine(LayOut());
}

Routine SpawnStaticCoin::LayOut() {
  for (size_t row = 0; row < listPoints.size(); ++row) {
    for (const Ref<SpawnPointCoin>& point : listPoints[row]) {
      if (!point) continue;
      const Template& coin = prefabCoin.at(static_cast<size_t>(point->type));
      Transform& at = point->transform();
      Object& spawned = Pool::Spawn(coin, at.position(), 0, &at);
      if (StaticCoin* staticCoin = spawned.Get<StaticCoin>()) staticCoin->StarFrameAnimation(static_cast<int>(row));
    }
    // At the default speed of 1.2 the wait is about 0.42 seconds, the time the course takes to
    // scroll one row spacing.
    co_await Seconds(SPACE_BETWEEN_COIN / mapSpeed);
  }
}

}  // namespace sw
