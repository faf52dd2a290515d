// An offscreen window with an empty atlas, the game's fonts and a renderer, and ways to look at what it drew.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/glyph_cache.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_atlas.hpp"
#include "platform/render/window.hpp"

namespace sw::test {

// The folders the font packages install to; the game passes its baked fonts folder instead.
inline const std::vector<std::string> kSystemFontFolders = {"/usr/share/fonts/truetype/play",
                                                            "/usr/share/fonts/opentype/inter"};

struct Rgba {
  int r, g, b, a;
};

// A sprite of one straight-alpha colour.
inline std::vector<uint8_t> Solid(int w, int h, Rgba c) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(c.r), px[i + 1] = static_cast<uint8_t>(c.g);
    px[i + 2] = static_cast<uint8_t>(c.b), px[i + 3] = static_cast<uint8_t>(c.a);
  }
  return px;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Create({}, error);
    ASSERT_TRUE(window) << error;
    glyphs = std::make_unique<GlyphCache>();
    renderer = std::make_unique<Renderer>(*window, atlas, *glyphs);
    renderer->BeginFrame();
  }

  // A sprite exactly one world unit square, in one colour.
  SpriteId Square(const std::string& name, Rgba c) { return atlas.Make(name, Solid(8, 8, c), 8, 8); }

  // A draw of `sprite` stretched over the world rectangle.
  static SpriteDraw Over(SpriteId sprite, Rect world) {
    SpriteDraw d;
    d.sprite = sprite;
    d.world = Affine::Pose(world.Center(), 0, {1, 1});
    d.size = {world.w, world.h};
    return d;
  }

  // The world rectangle in view.
  Rect View() { return renderer->View().WorldView(); }

  // The drawn colour at a world position.
  Rgba At(const Image& image, Vec2 world) {
    Vec2 p = renderer->View().WorldToScreen(world);
    int x = Clamp(static_cast<int>(p.x), 0, image.w - 1), y = Clamp(static_cast<int>(p.y), 0, image.h - 1);
    const uint8_t* c = image.At(x, y);
    return {c[0], c[1], c[2], c[3]};
  }

  Image Finish() {
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  std::unique_ptr<Window> window;
  SpriteAtlas atlas{""};
  std::unique_ptr<GlyphCache> glyphs;
  std::unique_ptr<Renderer> renderer;
};

// Within a few steps per channel, for blending's rounding.
inline bool Near(Rgba got, Rgba want) {
  constexpr int tolerance = 4;
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace sw::test
