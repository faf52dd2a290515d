// The orthographic game view: a world rectangle shown letterboxed at 9:16 inside the drawable, and the
// conversions between world units, screen pixels and canvas pixels.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

// Screen positions are drawable pixels with y pointing down. Canvas positions are pixels of the 1080 x 1920
// design canvas, y up from its bottom-left corner, which always spans the letterboxed view.
class Camera {
 public:
  static constexpr float kAspect = 9.f / 16.f;  // width over height of the play area
  static constexpr float kDefaultHalfHeight = 5.f;
  static constexpr float kCanvasWidth = 1080.f, kCanvasHeight = 1920.f;

  void SetView(Vec2 centre, float halfHeight) { centre_ = centre, halfHeight_ = halfHeight; }
  void SetDrawable(int width, int height) { drawableW_ = width, drawableH_ = height; }

  Vec2 Centre() const { return centre_; }
  float HalfHeight() const { return halfHeight_; }
  float HalfWidth() const { return halfHeight_ * kAspect; }
  // The 9:16 area inside the drawable, in screen pixels (x, y is its top-left corner); the rest is black bars.
  Rect LetterboxPixels() const;
  // How many drawable pixels one world unit spans.
  float PixelsPerUnit() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  Vec2 WorldToCanvas(Vec2 world) const;
  // The world rectangle in view.
  Rect WorldView() const;

 private:
  Vec2 centre_{};
  float halfHeight_ = kDefaultHalfHeight;
  int drawableW_ = 540, drawableH_ = 960;
};

}  // namespace sw
