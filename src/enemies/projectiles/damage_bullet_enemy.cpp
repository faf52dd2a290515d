/*
 * Registers the component that holds an enemy projectile's damage value.
 */
#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

SW_COMPONENT(DamageBulletEnemy);

}  // namespace sw
