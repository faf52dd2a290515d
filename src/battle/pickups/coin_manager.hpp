// Gold and gem pieces, and the static coins laid out along a mini level's course.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

// A gold or gem piece that bursts out of a destroyed enemy; its worth is set per template.
class CoinManager : public Component {
 public:
  void Describe(Fields& f) override;
  virtual int GetRealValue() { return realValue; }

  int realValue = 1;
  Ref<Body> rigidbody;

 protected:
  void OnWake() override;
  void OnEnable() override;
  Body& body();
};

// A mini level's coin: it does not burst, spins in step with its row and drifts to a nearby player.
class StaticCoin : public CoinManager {
 public:
  static constexpr int FRAME_COUNT = 12;
  static constexpr float normalizedTimePerFrame = 0.08333f;

  void Describe(Fields& f) override;
  // Also counts the coin for the mini level.
  int GetRealValue() override;
  // Starts the spin `startFrame` frames in (modulo the 12 frames of the spin).
  void StarFrameAnimation(int startFrame);

  Ref<Animator> m_animator;
  int32_t hashCoinRotate = AnimationHash("CoinRotate");
  int startFrame = 0;
  Ref<Transform> m_target, m_transform;
  float distance = 0;

 protected:
  void OnWake() override;
  void OnEnable() override {}
  void OnFrame() override;
};

// Marks one coin place of a static coin layout; the type is the index of the coin template.
class SpawnPointCoin : public Component {
 public:
  enum class CoinType { YELLOW = 0, GREEN = 1, RED = 2 };
  void Describe(Fields& f) override { f("type", type); }
  CoinType type = CoinType::YELLOW;
};

// A mini level's coin layout: when it comes into the screen area it lays its rows of coins out one by one, at the
// course's scrolling speed.
class SpawnStaticCoin : public Component {
 public:
  static constexpr float SPACE_BETWEEN_COIN = 0.5f;  // world units between rows
  static constexpr int kScreenAreaLayer = 17;

  void Describe(Fields& f) override { f("mapSpeed", mapSpeed); }

  std::vector<Template> prefabCoin;
  std::vector<std::vector<Ref<SpawnPointCoin>>> listPoints;
  float mapSpeed = 1.2f;  // units a second

 protected:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LayOut();
};

}  // namespace sw
