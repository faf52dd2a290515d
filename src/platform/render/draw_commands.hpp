// The plain data that callers hand the renderer: sprites, masks, text and lines.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/math.hpp"
#include "platform/render/sprite_atlas.hpp"

namespace sw {

class TextLayout;

// Normal blending covers what is below by the sprite's alpha; additive adds its light on top.
enum class BlendMode : uint8_t { Normal, Additive };
// A sliced image keeps its sprite's borders unscaled and stretches the middle.
enum class ImageMode : uint8_t { Simple, Sliced };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

struct Fill {
  FillMethod method = FillMethod::None;
  float amount = 1;  // 0..1
};

// A sprite drawn as a quad (or a few, when sliced or filled). Fill applies to simple images only.
struct SpriteDraw {
  SpriteId sprite;
  Affine world;                     // local units are world units; the sprite spans `size` around its pivot
  Vec2 size{0, 0};                  // world units; zero means the sprite's own size
  Color tint = Color::White();      // multiplies the texels
  Color additive = Color::Black();  // rgb added to the texels, weighted by their alpha; black changes nothing
  BlendMode blend = BlendMode::Normal;
  bool grey = false;  // desaturated before the tint
  ImageMode mode = ImageMode::Simple;
  Fill fill;
  int mask = 0;  // 1..255: shows only where that mask group was written this frame; 0: everywhere
};

// A laid-out text block. `world` maps the layout's canvas pixels (y up, box bottom-left at 0) to the world.
struct TextDraw {
  const TextLayout* layout = nullptr;
  Affine world;
  Color tint = Color::White();
  BlendMode blend = BlendMode::Normal;
  int mask = 0;
};

// A polyline of constant width whose colour runs from `start` to `end` along its length.
struct LineDraw {
  std::span<const Vec2> points;  // world units
  float width = 0.05f;           // world units
  Color start = Color::White(), end = Color::White();
  BlendMode blend = BlendMode::Normal;
  int mask = 0;
};

// How far a sharp line join may reach, in half widths; sharper joins are cut short.
inline constexpr float kLineMitreLimit = 4.f;

// The world rectangle a line covers, its width included.
Rect LineBounds(std::span<const Vec2> points, float width);

// The order callers sort draws by before submitting them: sorting layer, then order within the layer, then
// submission. Layer and order are clamped to 16 bits each.
uint64_t SortKey(int layer, int order, uint32_t submission);

}  // namespace sw
