/*
 * Computes the area a line may cover and the packed key that orders draws.
 */
#include "platform/render/draw_commands.hpp"

#include <algorithm>

namespace sw {

Rect LineBounds(std::span<const Vec2> points, float width) {
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points)
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  // Mitred joins reach further than half the width, up to the mitre limit.
  float reach = width * 0.5f * (points.size() > 2 ? kLineMitreLimit : 1.f);
  return {lo.x - reach, lo.y - reach, hi.x - lo.x + 2 * reach, hi.y - lo.y + 2 * reach};
}

uint64_t SortKey(int layer, int order, uint32_t submission) {
  constexpr int kBias = 1 << 15;
  // The bias keeps negatives below positives once unsigned: -1 becomes 32767 and 0 becomes 32768.
  auto field = [](int v) { return static_cast<uint64_t>(Clamp(v, -kBias, kBias - 1) + kBias); };
  return (field(layer) << 48) | (field(order) << 32) | submission;
}

}  // namespace sw
