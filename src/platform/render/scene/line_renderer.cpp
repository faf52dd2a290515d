/*
 * Submits a component's points as one line draw, in world space whether they are stored that way
 * or relative to the object.
 */
#include "platform/render/scene/line_renderer.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"

namespace sw {

SW_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& f) {
  f("point", points, kChild)("useWorldSpace", useWorldSpace)("width", width)("startColor", startColor)(
      "endColor", endColor)("blend", blend);
  DescribeSorting(f);
}

// The span views either points or the scratch world_, so a later call can overwrite what an
// earlier one returned.
std::span<const Vec2> LineRenderer::WorldPoints(const Affine& pose) const {
  if (useWorldSpace) return points;
  world_.clear();
  for (Vec2 p : points) world_.push_back(pose.Apply(p));
  return world_;
}

Rect LineRenderer::bounds() const {
  if (points.empty()) {
    Vec2 at = transform().position();
    return {at.x, at.y, 0, 0};
  }
  // This pose can differ from the drawn one; DrawPose here could also disturb the transform's draw
  // sample.
  return LineBounds(WorldPoints(transform().World()), width);
}

void LineRenderer::Draw(DrawContext& ctx) {
  // A single point has no segment to draw.
  if (points.size() < 2) return;
  LineDraw d;
  d.points = WorldPoints(DrawPose(transform(), ctx.alpha));
  d.width = width;
  d.start = startColor;
  d.end = endColor;
  d.blend = blend;
  ctx.renderer.SubmitLine(d);
}

}  // namespace sw
