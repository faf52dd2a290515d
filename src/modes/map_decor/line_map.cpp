#include "modes/map_decor/line_map.hpp"

#include <cmath>

namespace sw {
namespace {

// Children 0 and 1 and the last two children of the map container carry no planet line: 0 and 1 are the line
// holder and the mini-level nodes, the last the highlight, and the one before it the coming-soon planet.
constexpr int kFirstPlanetChild = 2, kTrailingChildrenWithoutLine = 2;
constexpr float kDegreesPerRadian = 57.29578f;

// The grey-scale look: the colour's brightness, weighted as the eye sees it.
Color Desaturated(Color c) {
  float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {grey, grey, grey, c.a};
}

}  // namespace

SW_COMPONENT(LineMap);

void LineMap::Describe(Fields& f) {
  f("_line", _line)("parrent", parrent)("ContentAllLevel", ContentAllLevel, kOptional)("litSprite", litSprite);
}

LineMap& LineMap::OnCreateLines(const DataXMl::DataLevel::RootData& data) {
  if (ui::Image* image = _line->Get<ui::Image>()) {
    templateColor_ = image->color;
    greyScaleMaterial = {image->sprite, Desaturated(image->color)};
  }
  // The map container is the line holder's parent unless the scene names another.
  if (!ContentAllLevel && object().transform().parent()) ContentAllLevel = *object().transform().parent();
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

void LineMap::LayOut(Transform& widget) {
  std::vector<Transform*> chain;
  for (Transform* t = &widget; t; t = t->parent()) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (RectTransform* rect = (*it)->object().Get<RectTransform>()) rect->Apply();
}

void LineMap::CreateLineBetweenPoints(Transform& p1, Transform& p2, bool visible, bool isMiniMap) {
  LayOut(p1);
  LayOut(p2);
  Transform& holder = *parrent;
  LayOut(holder);
  // Both ends in the lines' parent's frame: canvas pixels, 192 to a world unit.
  Vec2 a = holder.InverseTransformPoint(p1.position()), b = holder.InverseTransformPoint(p2.position());
  Vec2 d = b - a;
  Object& line = Template(*_line).Instantiate(&holder);
  ui::Image* image = line.Get<ui::Image>();
  if (image) {
    if (visible) {
      image->sprite = litSprite;
      image->color = isMiniMap ? kMiniLevelGreen : templateColor_;
    } else {
      image->sprite = greyScaleMaterial.sprite;
      image->color = greyScaleMaterial.color;
    }
  }
  RectTransform& rect = line.Get<RectTransform>() ? *line.Get<RectTransform>() : image->rectTransform();
  rect.sizeDelta = {std::sqrt(d.x * d.x + d.y * d.y), kLineThickness};
  Vec2 reference;
  if (RectTransform* parentRect = holder.object().Get<RectTransform>()) {
    Rect r = parentRect->rect();
    reference = {r.x + r.w * rect.anchorMin.x, r.y + r.h * rect.anchorMin.y};
  }
  rect.anchoredPosition = (a + b) * 0.5f - reference;
  rect.Apply();
  line.transform().SetLocalRotation(std::atan2(d.y, d.x) * kDegreesPerRadian);
  line.transform().SetLocalScale({1, 1});
  line.SetActive(true);
}

}  // namespace sw
