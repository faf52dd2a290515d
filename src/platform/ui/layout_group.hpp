// Arranges the active children of a widget: in a column (vertical) or in cells of a grid. The group overrides
// each child's anchors and position, and in a grid its size too.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/scene/draw_fields.hpp"

namespace sw {

class RectTransform;

// Pixels kept free inside the group's edges.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  void Describe(Fields& f);
};

// Where the arranged block sits inside the group when it does not fill it.
enum class ChildAlignment : uint8_t {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight
};
inline constexpr const char* const kChildAlignments[] = {"upperLeft",  "upperCentre",  "upperRight",
                                                         "middleLeft", "middleCentre", "middleRight",
                                                         "lowerLeft",  "lowerCentre",  "lowerRight"};
template <>
struct FieldTraits<ChildAlignment> {
  static const FieldType& Type() { return detail::ChoiceField<ChildAlignment>(kChildAlignments); }
};

// The shared part of the layouts: padding, alignment, and placing a child.
class LayoutGroup : public Component {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  // Sets the children's anchors, position and size and places them in `own`, the group's own rectangle (its
  // rect transform's `rect()`); without a rect transform, `own` is null and the children get their fields only.
  // The canvas calls it as it lays out, parents first, handing the rectangle down so that nothing is worked
  // out up the hierarchy again.
  virtual void Arrange(const Rect* own) = 0;

 protected:
  void DescribeGroup(Fields& f);
  // The children that take part: active, with a rect transform.
  void Children(std::vector<RectTransform*>& out) const;
  // Puts a child's rectangle at `topLeft` (pixels right and down from the padded inner area's top-left corner)
  // with `size`, and places it in `own` (when the group has a rectangle).
  void Place(RectTransform& child, Vec2 topLeft, Vec2 size, const Rect* own) const;
  // The group's own rectangle (an empty one at the origin for none) less its padding.
  Rect Inner(const Rect* own) const;
};

// Stacks its children from the top down, each keeping its height.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Whether children take the inner width instead of keeping their own.
  bool stretchWidth = false;

  void Describe(Fields& f) override;
  void Arrange(const Rect* own) override;
};

// Whether the grid fits as many columns as its width holds, or a fixed number of columns or rows.
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

// Puts its children in equal cells, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Describe(Fields& f) override;
  void Arrange(const Rect* own) override;
  // Columns for `count` children under the constraint and the width of the inner area `inner`.
  int Columns(int count, const Rect& inner) const;
};

}  // namespace sw
