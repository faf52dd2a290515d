#include "foundation/scenery/simple_move.hpp"

#include "foundation/effects/battle_links.hpp"

namespace sw {

void SimpleMove::Describe(Fields& f) {
  f("actionMoveDone", actionMoveDone)("movetype", movetype)("speedMove", speedMove)("targetPos", targetPos);
  f("callback", callback);
}

void SimpleMove::SetMoveDone(std::function<void()> listener) { callback.AddListener(*this, std::move(listener)); }

void SimpleMove::OnEnable() {
  auto& links = BattleLinks::Get();
  float speed = speedMove;
  if (links.playMode && links.playMode() == kPlayModeMiniLevel && links.difficulty) {
    int d = links.difficulty();
    if (d >= 0 && d < 3) speed = kMiniLevelSpeeds[d];
  }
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
