// The pull of pickups toward the player: each piece's own pull, and the magnet booster's trigger.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// On the pickups that drift to the player: strongly within 8 units while the magnet booster is in use, gently
// within 1.5 units otherwise.
class MagnetController : public Component {
 public:
  // Units a second toward a player `d` away, 0 when out of reach.
  static float PullSpeed(float d, bool magnetBooster);

  Ref<Transform> m_player, m_transform;
  float distance = 0;

 protected:
  void OnWake() override { m_transform = transform(); }
  void OnEnable() override;
  void OnFrame() override;
};

// The player's magnet object: whatever collider stays in its trigger is dragged toward the player.
class Magnet : public Component {
 public:
  void Describe(Fields& f) override { f("SpeedAttract", SpeedAttract); }

  Ref<Transform> _player;
  float SpeedAttract = 6;  // units a second

 protected:
  void OnWake() override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace sw
