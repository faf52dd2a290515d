#include "battle/player/player_links.hpp"

#include "platform/core/time.hpp"

namespace sw {

bool PlayerLinks::Damage(Object& target, int damage) {
  // Nothing is dealt while the fight stands still.
  if (Time::scale() <= 0 || !dealDamage) return false;
  return dealDamage(target, damage);
}

void PlayerLinks::Explosion(const std::string& name, Vec2 at) {
  if (spawnExplosion) spawnExplosion(name, at);
}

void PlayerLinks::Sound(const std::string& key) {
  if (playSound) playSound(key);
}

}  // namespace sw
