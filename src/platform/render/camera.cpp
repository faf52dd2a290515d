/*
 * Converts between world units, screen pixels and canvas pixels for a view fitted inside the
 * drawable. Screen conversions go through the letterbox and flip y, while canvas ones depend only
 * on the view's centre and half height.
 */
#include "platform/render/camera.hpp"

#include <cmath>

namespace sw {

Rect Camera::LetterboxPixels() const {
  float w = static_cast<float>(drawableW_), h = static_cast<float>(drawableH_);
  if (w <= 0 || h <= 0) return {};
  // Round to whole pixels so the viewport and the scissor agree exactly.
  if (w / h > kAspect) {
    // A 1920 x 1080 drawable gives 607.5, rounded to 608, with the left edge at 656.
    float inner = std::round(h * kAspect);
    return {std::floor((w - inner) * 0.5f), 0, inner, h};
  }
  float inner = std::round(w / kAspect);
  return {0, std::floor((h - inner) * 0.5f), w, inner};
}

float Camera::PixelsPerUnit() const { return LetterboxPixels().h / (2.f * halfHeight_); }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  Rect box = LetterboxPixels();
  float ppu = PixelsPerUnit();
  // An empty drawable has a zero letterbox and so no scale; returning the centre avoids dividing
  // by zero.
  if (ppu <= 0) return centre_;
  Vec2 fromCentre{pixel.x - box.Center().x, box.Center().y - pixel.y};
  return centre_ + fromCentre / ppu;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  Rect box = LetterboxPixels();
  Vec2 d = (world - centre_) * PixelsPerUnit();
  return {box.Center().x + d.x, box.Center().y - d.y};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  // The canvas height spans the full view height: at half height 5, canvas point (540, 1920) lies
  // 5 units above the centre.
  float unitsPerCanvasPixel = 2.f * halfHeight_ / kCanvasHeight;
  return centre_ + (canvas - Vec2{kCanvasWidth, kCanvasHeight} * 0.5f) * unitsPerCanvasPixel;
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  float canvasPixelsPerUnit = kCanvasHeight / (2.f * halfHeight_);
  return (world - centre_) * canvasPixelsPerUnit + Vec2{kCanvasWidth, kCanvasHeight} * 0.5f;
}

Rect Camera::WorldView() const {
  return {centre_.x - HalfWidth(), centre_.y - halfHeight_, 2.f * HalfWidth(), 2.f * halfHeight_};
}

}  // namespace sw
