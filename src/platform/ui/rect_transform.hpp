// Places a widget in its parent's rectangle by anchors, pivot, anchored position and size delta, and drives the
// object's transform to match: a widget's local frame has its origin at its pivot, in its canvas's pixels.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sw {

class RectTransform : public Component {
 public:
  // Fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right).
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  // Fraction of its own rectangle that sits on the anchored position, and that it scales and turns about.
  Vec2 pivot{0.5f, 0.5f};
  // Pixels from the anchors' reference point to the pivot.
  Vec2 anchoredPosition;
  // Pixels added to the span of the anchors: the size itself when both anchors meet.
  Vec2 sizeDelta{100, 100};

  void Describe(Fields& f) override;

  // Its rectangle in its own local frame, so the pivot is at the origin.
  Rect rect() const;
  Vec2 size() const;
  // Its rectangle in the parent's local frame.
  Rect rectInParent() const;
  // The same, for a parent whose own rectangle (`rect()`) is known.
  Rect RectIn(const Rect& parent) const;
  // Its size, for a parent whose own rectangle is known.
  Vec2 SizeIn(const Rect& parent) const;
  // The rect transform of the parent object, if it has one.
  RectTransform* parentRect() const;

  // Writes the local position that the anchors call for; the canvas does it for all widgets before it draws or
  // is touched.
  void Apply();
  // Apply, for a parent whose own rectangle is known; returns this one's rectangle, for its children.
  Rect ApplyIn(const Rect& parent);
  void SetAnchoredPosition(Vec2 p) { anchoredPosition = p, Apply(); }
  void SetSizeDelta(Vec2 s) { sizeDelta = s, Apply(); }
  // Anchors at the parent's corners, filling it less `inset` pixels on every side.
  void Stretch(float inset = 0);

 protected:
  void OnEnable() override { Apply(); }

 private:
  Rect ParentRectOrNone(bool& has) const;
};

}  // namespace sw
