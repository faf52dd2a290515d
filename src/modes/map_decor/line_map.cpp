#include "modes/map_decor/line_map.hpp"

#include <cmath>

namespace sw {
namespace {

// Children 0 and 1 and the last two children of the map container carry no planet line: 0 and 1 are the line
// holder and the mini-level nodes, the last the highlight, and the one before it the coming-soon planet.
constexpr int kFirstPlanetChild = 2, kTrailingChildrenWithoutLine = 2;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

SW_COMPONENT(LineMap);

void LineMap::Describe(Fields& f) {
  f("_line", _line)("parrent", parrent)("ContentAllLevel", ContentAllLevel)("litSprite", litSprite);
}

LineMap& LineMap::OnCreateLines(const DataXMl::DataLevel::RootData& data) {
  if (ui::Image* image = _line->Get<ui::Image>()) greyScaleMaterial = {image->sprite, image->color};
  levels.clear();
  for (int i = kFirstPlanetChild; i <= ContentAllLevel->childCount() - 1 - kTrailingChildrenWithoutLine; ++i)
    levels.push_back(ContentAllLevel->child(i));
  maxLine = static_cast<int>(levels.size()) - 1;
  for (int i = 0; i < maxLine; ++i) {
    bool open = At(data.levels, i + 1).unlock == 1;
    CreateLineBetweenPoints(*levels[i], *levels[i + 1], open, false);
  }
  return *this;
}

void LineMap::CreateLineBetweenPoints(Transform& p1, Transform& p2, bool visible, bool isMiniMap) {
  Vec2 a = p1.position(), b = p2.position();
  Vec2 d = b - a;
  Transform& holder = *parrent;
  Object& line = Template(*_line).Instantiate(&holder);
  ui::Image* image = line.Get<ui::Image>();
  if (image) {
    if (visible) {
      image->sprite = litSprite;
      image->color = isMiniMap ? kMiniLevelGreen : greyScaleMaterial.color;
    } else {
      image->sprite = greyScaleMaterial.sprite;
      image->color = greyScaleMaterial.color;
    }
  }
  // Centred between the two points, in the lines' parent's frame.
  RectTransform& rect = line.Get<RectTransform>() ? *line.Get<RectTransform>() : image->rectTransform();
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  rect.sizeDelta = {length * kPixelsPerUnit, kLineThickness};
  Vec2 local = holder.InverseTransformPoint((a + b) * 0.5f);
  Vec2 reference;
  if (RectTransform* parentRect = holder.object().Get<RectTransform>()) {
    Rect r = parentRect->rect();
    reference = {r.x + r.w * rect.anchorMin.x, r.y + r.h * rect.anchorMin.y};
  }
  rect.anchoredPosition = local - reference;
  rect.Apply();
  line.transform().SetLocalRotation(std::atan2(d.y, d.x) * kDegreesPerRadian);
  line.transform().SetLocalScale({1, 1});
  line.SetActive(true);
}

}  // namespace sw
