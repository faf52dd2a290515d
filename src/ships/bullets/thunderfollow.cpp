/*
 * Lays a bolt between two transforms every frame by turning it, stretching it to their distance
 * and, unless it is super, moving it to the begin point. When either end is missing or inactive, a
 * normal bolt despawns and a super one keeps its last shape.
 */
#include "ships/bullets/thunderfollow.hpp"

#include <cmath>
#include <numbers>

#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"

namespace sw::KZV::Ship::Bullet {

void thunderfollow::Describe(Fields& f) { f("super", super); }

void thunderfollow::OnFrame() {
  bool gone = !begin || !target || !begin->object().activeInHierarchy() || !target->object().activeInHierarchy();
  if (gone) {
    if (!super) Pool::Despawn(object());
    return;
  }
  Vec2 from = begin->position(), to = target->position();
  Vec2 d = to - from;
  // Rotation 0 points the up axis up the screen; turn it along begin -> target.
  transform().SetRotation(std::atan2(-d.x, d.y) * 180.f / std::numbers::pi_v<float>);
  float length = d.Length();
  // A link of exactly 2 units still counts as short, so a normal bolt is 0.5 wide there and 0.7
  // beyond it.
  float width = super ? (length > kLongLink ? kSuperWide : kSuperNarrow) : (length > kLongLink ? kWide : kNarrow);
  transform().SetLocalScale({width, length});
  if (!super) transform().SetPosition(from);
}

SW_COMPONENT(thunderfollow);

}  // namespace sw::KZV::Ship::Bullet
