/*
 * Starts a constant-speed tween on each enable and runs the chosen action when it arrives.
 * Disabling kills the tween, so a reused object begins its next move without the old one still
 * pulling at it.
 */
#include "foundation/scenery/simple_move.hpp"

#include "foundation/state/static_variable.hpp"

namespace sw {

void SimpleMove::Describe(Fields& f) {
  f("actionMoveDone", actionMoveDone)("movetype", movetype)("speedMove", speedMove)("targetPos", targetPos);
  f("callback", callback, kOptional);
}

// The listener is heard on arrival if actionMoveDone is callback; the other actions do not invoke
// it.
void SimpleMove::SetMoveDone(std::function<void()> listener) { callback.AddListener(*this, std::move(listener)); }

void SimpleMove::OnEnable() {
  float speed = speedMove;
  int d = StaticVariable::Choose_difficultly;
  // In a mini level, difficulty 1 moves at 0.8 whatever speedMove says; a difficulty outside 0 to
  // 2 keeps speedMove. The range test also guards the array index.
  if (StaticVariable::playmode() == PlayMode::MINI_LEVEL && d >= 0 && d < 3) speed = kMiniLevelSpeeds[d];
  // A movetype value outside the enum leaves the object where it is, and no arrival follows.
  if (movetype != MoveType::world && movetype != MoveType::local) return;
  Tween move = Tween::Move(transform(), targetPos.xy(), speed).BySpeed().Ease(Easing::Linear);
  if (movetype == MoveType::local) move.Local();
  move.OnDone(*this, [this] { Arrive(); });
}

void SimpleMove::Arrive() {
  switch (actionMoveDone) {
    case MoveDoneActionType::disable:
      object().SetActive(false);
      break;
    case MoveDoneActionType::despawn:
      Pool::Despawn(object());
      break;
    case MoveDoneActionType::destroy:
      object().Destroy();
      break;
    case MoveDoneActionType::callback:
      callback.Invoke();
      break;
    case MoveDoneActionType::none:
      break;
  }
}

void SimpleMove::OnDisable() { Tween::Kill(transform()); }

SW_COMPONENT(SimpleMove);

}  // namespace sw
