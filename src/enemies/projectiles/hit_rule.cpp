/*
 * Turns a contact into damage to a ship. HitShip refuses while time stands still, asks HitTarget
 * which ship the rule means and passes the damage on; its result tells the caller whether the shot
 * was spent.
 */
#include "enemies/projectiles/hit_rule.hpp"

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

HealthManager* HitTarget(TargetRule rule, const Collider& touched, Vec2 from) {
  const Object& o = touched.object();
  switch (rule) {
    case TargetRule::Standard:
      if (o.CompareTag(Tags::player)) return EnemyLinks::Player();
      if (o.CompareTag(Tags::SupportShip)) return EnemyLinks::SupportShip();
      return nullptr;
    case TargetRule::PlayerOnly:
      return o.CompareTag(Tags::player) ? EnemyLinks::Player() : nullptr;
    case TargetRule::AnyContact:
      return EnemyLinks::Player();
    case TargetRule::NearestShip: {
      HealthManager* player = EnemyLinks::Player();
      HealthManager* support = EnemyLinks::SupportShip();
      // A tie goes to the support ship: with both ships 3 units from `from`, it is the one
      // returned. It is also the target when there is no player's ship.
      if (support && support->object().activeInHierarchy() &&
          (!player || Vec2::Distance(from, support->transform().position()) <=
                          Vec2::Distance(from, player->transform().position())))
        return support;
      return player;
    }
  }
  return nullptr;
}

bool HitShip(TargetRule rule, const Collider& touched, Vec2 from, int damage) {
  if (Time::scale() <= 0) return false;
  HealthManager* target = HitTarget(rule, touched, from);
  if (!target) return false;
  target->DecreaHealth(damage);
  return true;
}

// n is tested first, so 0 never reaches the modulo. With n = 5, frames 0, 5 and 10 count; the
// count is the game's, not the contact's.
bool EveryNthFrame(int n) { return n > 0 && Time::frame() % static_cast<uint64_t>(n) == 0; }

}  // namespace sw
