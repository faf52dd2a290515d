#include "platform/render/scene/draw_pose.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/body.hpp"

namespace sw {

Affine DrawPose(const Transform& transform, float alpha) {
  Affine pose = transform.World();
  for (const Transform* t = &transform; t; t = t->parent()) {
    const Body* body = t->object().Get<Body>();
    if (!body || !body->isActiveAndEnabled()) continue;
    // Everything the body carries shifts with it by the same amount.
    Vec2 shift = body->DrawPosition(alpha) - t->position();
    pose.tx += shift.x;
    pose.ty += shift.y;
    break;
  }
  return pose;
}

}  // namespace sw
