#include "platform/render/scene/draw_pose.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/body.hpp"

namespace sw {

namespace {
float gFrameAlpha = 1;
}

void SetFrameAlpha(float alpha) { gFrameAlpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }

Affine DrawPose(const Transform& transform, float alpha) {
  Affine pose = transform.World();
  for (const Transform* t = &transform; t; t = t->parent()) {
    const Body* body = t->object().Get<Body>();
    if (!body || !body->isActiveAndEnabled()) continue;
    // Everything the body carries shifts with it by the same amount.
    Vec2 shift = body->DrawPosition(alpha) - t->position();
    pose.tx += shift.x;
    pose.ty += shift.y;
    return pose;
  }
  Transform::DrawSample& s = transform.drawSample();
  Vec2 now = pose.Translation();
  uint64_t frame = Time::frame();
  uint32_t activation = transform.object().activations();
  if (frame != s.frame) {
    // One logic frame on: move between the last two. More than one (a slow display), or a fresh activation:
    // draw it where it is.
    bool follows = frame == s.frame + 1 && activation == s.activation;
    s.previous = follows ? s.current : now;
    s.current = now;
    s.frame = frame;
    s.activation = activation;
  } else if (activation != s.activation || now != s.current) {
    s.previous = s.current = now;  // moved outside the logic frames: by a script, or a tool
    s.activation = activation;
  }
  pose.tx = s.previous.x + (s.current.x - s.previous.x) * gFrameAlpha;
  pose.ty = s.previous.y + (s.current.y - s.previous.y) * gFrameAlpha;
  return pose;
}

}  // namespace sw
