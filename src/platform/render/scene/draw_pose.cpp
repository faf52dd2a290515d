#include "platform/render/scene/draw_pose.hpp"

#include "platform/core/transform.hpp"

namespace sw {

Affine DrawPose(const Transform& transform, float /*alpha*/) { return transform.World(); }

}  // namespace sw
