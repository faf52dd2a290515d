// Moves an object to a target at a steady speed, then does one thing on arrival.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Sets off each time it is enabled toward `targetPos`, in the world's or the parent's coordinates, and on
// arrival disables, despawns or destroys its object or calls its listeners. Disabling it first cancels the move
// and its arrival.
class SimpleMove : public Component {
 public:
  enum class MoveType { world = 0, local = 1 };
  enum class MoveDoneActionType { none = 0, disable = 1, despawn = 2, destroy = 3, callback = 4 };

  void Describe(Fields& f) override;

  // Speeds of a mini level by difficulty, world units a second.
  static constexpr float kMiniLevelSpeeds[] = {0.7f, 0.8f, 0.9f};

  void SetMoveDone(std::function<void()> listener);

  MoveDoneActionType actionMoveDone = MoveDoneActionType::none;
  MoveType movetype = MoveType::world;
  float speedMove = 1;  // world units a second
  Vec3 targetPos;
  Event callback;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Arrive();
};

}  // namespace sw
