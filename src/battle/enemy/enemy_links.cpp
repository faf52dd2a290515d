#include "battle/enemy/enemy_links.hpp"

namespace sw {

EnemyLinks& EnemyLinks::Get() {
  static EnemyLinks links;
  return links;
}

HealthManager* EnemyLinks::Player() {
  auto& player = Get().player;
  return player ? player() : nullptr;
}

HealthManager* EnemyLinks::SupportShip() {
  auto& support = Get().supportShip;
  return support ? support() : nullptr;
}

void EnemyLinks::Explosion(const std::string& name, Vec2 at) {
  if (auto& spawn = Get().spawnExplosion) spawn(name, at);
}

}  // namespace sw
