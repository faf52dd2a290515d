// Column and grid layouts.
#include "platform/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

constexpr const char* const kGridConstraints[] = {"flexible", "fixedColumnCount", "fixedRowCount"};
template <>
struct FieldTraits<GridConstraint> {
  static const FieldType& Type() { return detail::ChoiceField<GridConstraint>(kGridConstraints); }
};

namespace {
// How far a block of `used` pixels moves right and down inside `inner`, by the group's alignment.
Vec2 AlignIn(const LayoutGroup& group, const Rect& inner, Vec2 used) {
  // The nine values run row by row, so the remainder by 3 is the column and the quotient the row.
  // MiddleRight is 5: across 1, down 0.5, which moves an 80 x 40 block in a 200 x 100 area by 120
  // and 30.
  int a = static_cast<int>(group.childAlignment);
  float across = static_cast<float>(a % 3) * 0.5f, down = static_cast<float>(a / 3) * 0.5f;
  return {(inner.w - used.x) * across, (inner.h - used.y) * down};
}
}  // namespace

SW_COMPONENT(VerticalLayoutGroup);
SW_COMPONENT(GridLayoutGroup);

void Padding::Describe(Fields& f) { f("left", left)("right", right)("top", top)("bottom", bottom); }

void LayoutGroup::DescribeGroup(Fields& f) { f("padding", padding)("childAlignment", childAlignment); }

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
  out.clear();
  for (Transform* t : transform().children())
    if (auto* r = t->object().Get<RectTransform>(); r && t->object().activeSelf()) out.push_back(r);
}

Rect LayoutGroup::Inner(const Rect* own) const {
  Rect r = own ? *own : Rect{};
  return {r.x + padding.left, r.y + padding.bottom, r.w - padding.left - padding.right,
          r.h - padding.top - padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size, const Rect* own) const {
  // Anchored at the group's top-left corner, so the position is independent of the group's size.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // Offsets count down from the top while y grows upward, hence the minus. With padding 10 left
  // and 20 top, topLeft (0, 50), size 100 x 40 and a centred pivot, the position is (60, -90).
  child.anchoredPosition = {padding.left + topLeft.x + size.x * child.pivot.x,
                            -(padding.top + topLeft.y + size.y * (1 - child.pivot.y))};
  if (own) child.ApplyIn(*own);
}

void VerticalLayoutGroup::Describe(Fields& f) {
  DescribeGroup(f);
  f("spacing", spacing)("stretchWidth", stretchWidth);
}

void VerticalLayoutGroup::Arrange(const Rect* own) {
  static std::vector<RectTransform*> kids;  // reused: layout runs every frame, and never inside itself
  Children(kids);
  if (kids.empty()) return;
  static std::vector<Vec2> sizes;
  sizes.clear();
  // Sized in the group's rectangle, as a child's own size() would work it out up the hierarchy.
  const Rect inner = Inner(own), parent = own ? *own : Rect{};
  // The early return above keeps size() - 1 from wrapping below zero. Heights 40 and 60 with
  // spacing 10 make 110.
  float height = spacing * static_cast<float>(kids.size() - 1);
  for (auto* k : kids) height += sizes.emplace_back(k->SizeIn(parent)).y;
  float y = AlignIn(*this, inner, {0, height}).y;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 size{stretchWidth ? inner.w : sizes[i].x, sizes[i].y};
    // Aligned across child by child, since widths may differ; a stretched child fills the inner
    // width and gets offset 0.
    Place(*kids[i], {AlignIn(*this, inner, {size.x, 0}).x, y}, size, own);
    y += size.y + spacing;
  }
}

void GridLayoutGroup::Describe(Fields& f) {
  DescribeGroup(f);
  f("cellSize", cellSize)("spacing", spacing)("constraint", constraint)("constraintCount", constraintCount);
}

int GridLayoutGroup::Columns(int count, const Rect& inner) const {
  int n = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return n;
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (count + n - 1) / n);
    case GridConstraint::Flexible:
      break;
  }
  // A row of n columns has only n - 1 gaps, so one extra gap is added to the width: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  float fit = (inner.w + spacing.x) / (cellSize.x + spacing.x);
  // The small addition keeps an exact fit from being rounded down a column; a group narrower than
  // a cell still gets one.
  return std::max(1, static_cast<int>(std::floor(fit + 1e-4f)));
}

void GridLayoutGroup::Arrange(const Rect* own) {
  static std::vector<RectTransform*> kids;  // reused: layout runs every frame, and never inside itself
  Children(kids);
  if (kids.empty()) return;
  int count = static_cast<int>(kids.size());
  const Rect inner = Inner(own);
  // Columns beyond the number of children would widen the block and shift its alignment.
  int columns = std::min(Columns(count, inner), count);
  int rows = (count + columns - 1) / columns;
  Vec2 used{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  Vec2 start = AlignIn(*this, inner, used);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1, counting from 0.
    float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    Place(*kids[i], {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize,
          own);
  }
}

}  // namespace sw
