/*
 * Holds the shared steps of an enemy's fly-up, called in the order Wait, Lie, Rise, Land. The
 * caller reads its drawing order before Wait replaces it and hands it back to Land. Nothing here
 * keeps state or time: the caller polls InSight and hangs Land on the tween that Rise returns.
 */
#include "enemies/later/fly_up.hpp"

#include "battle/enemy/enemy.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/render/scene/sorting_group.hpp"

namespace sw::FlyUp {

void Wait(Component& self, Enemy* enemy) {
  if (enemy)
    if (Transform* bar = enemy->healthbar.get()) bar->object().SetActive(false);
  SetOrder(self, kWaitingOrder);
}

void Lie(Transform& self, Vec3 size) {
  self.SetLocalScale(size.xy());
  self.SetRotation(0);
}

bool InSight(const Transform& self) {
  Vec2 p = self.position();
  return p.y < GeneralData::ScreenRangeY && std::fabs(p.x) < GeneralData::ScreenRangeX;
}

Tween Rise(Transform& self, float spin) {
  Tween::Kill(self);  // its path ends here
  self.SetParent(nullptr);
  // Asked the shortest way, whole turns leave it facing as it was: it rises without a visible spin.
  Tween::Rotate(self, spin, kRiseSeconds).Ease(Easing::InOutSine);
  // Grows from whatever scale Lie set, over the same 2.5 s as the move, so full size and full
  // height come together.
  Tween::Scale(self, 1.f, kRiseSeconds).Ease(Easing::Linear);
  Vec2 p = self.position();
  Vec2 to{p.x + Random::Range(-kDrift, kDrift), p.y + kRise};
  return Tween::Move(self, to, kRiseSeconds).Ease(Easing::Linear);
}

void Land(Component& self, Enemy* enemy, int order) {
  // Ends what is left of the rise before MoveRandom takes over the movement.
  Tween::Kill(self.transform());
  Arm(self, enemy, true);
  SetOrder(self, order);
  if (enemy) enemy->MoveRandom();
}

void Arm(Component& self, Enemy* enemy, bool on) {
  if (enemy)
    if (Collider* c = enemy->m_collider.get()) c->SetEnabled(on);
  if (EnemyRotateToPlayer* turn = self.Get<EnemyRotateToPlayer>()) turn->SetEnabled(on);
}

void SetOrder(Component& self, int order) {
  if (SortingGroup* g = self.Get<SortingGroup>()) g->order = order;
}

int Order(Component& self) {
  SortingGroup* g = self.Get<SortingGroup>();
  // Zero stands for no sorting group; SetOrder then does nothing with it.
  return g ? g->order : 0;
}

}  // namespace sw::FlyUp
