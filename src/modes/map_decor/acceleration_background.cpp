#include "modes/map_decor/acceleration_background.hpp"

#include <algorithm>

namespace sw {
namespace {

// A phone held upright reads about half a gravity toward its back; that pose is the rest position.
constexpr float kUprightTilt = 0.5f;

}  // namespace

SW_COMPONENT(AccelerationBackground);

void AccelerationBackground::Describe(Fields& f) { f("speed", speed)("limitPos", limitPos); }

void AccelerationBackground::OnWake() {
  Transform& t = object().transform();
  for (int i = 0; i < kLayers && i < t.childCount(); ++i)
    if (RectTransform* layer = t.child(i).object().Get<RectTransform>()) tfBackgrounds[i] = *layer;
}

void AccelerationBackground::OnFrame() {
  Vec3 a = Input::tilt();
  dir = {a.x, -(a.z + kUprightTilt), 0};
  float share = std::clamp(speed, 0.f, 1.f);
  for (int i = 0; i < kLayers; ++i) {
    if (!tfBackgrounds[i]) continue;
    RectTransform& layer = *tfBackgrounds[i];
    m_vector2 = {limitPos * static_cast<float>(i + 1) * dir.x, limitPos * static_cast<float>(i) * dir.y};
    layer.SetAnchoredPosition(layer.anchoredPosition + (m_vector2 - layer.anchoredPosition) * share);
  }
}

}  // namespace sw
