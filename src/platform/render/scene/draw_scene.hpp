#pragma once

#include <vector>

#include "platform/render/glyph_cache.hpp"
#include "platform/render/scene/draw_fields.hpp"

namespace sw {

class Drawable;
class Renderer;
class SpriteAtlas;
class SpriteMask;

// The draw pass that the app runs each display frame: the main camera's view and background, then every active
// and enabled drawable in sorting order (sorting layer, sorting group, order in layer, creation), each asked to
// submit its draws to the renderer.
class DrawScene {
 public:
  // All four must outlive the pass; `fonts` are the faces world texts are set in.
  DrawScene(Renderer& renderer, SpriteAtlas& sprites, GlyphCache& glyphs, FontFamily fonts);

  // Draws one display frame, from BeginFrame to EndFrame; the caller then reads pixels or swaps. Bodies are
  // drawn as far between their last two steps as the world stands between physics steps.
  // `frameAlpha` is how far the display frame lies between the last logic frame and the next.
  void Draw(float frameAlpha = 1);
  // Draw calls that the last frame took.
  int drawCalls() const { return drawCalls_; }

  // The pass now drawing, for drawables that need the atlas, the fonts or masks. Throws outside Draw.
  static DrawScene& Current();
  Renderer& renderer() { return renderer_; }
  SpriteAtlas& sprites() { return sprites_; }
  GlyphCache& glyphs() { return glyphs_; }
  const FontFamily& fonts() const { return fonts_; }
  // The faces for the language being shown (Vietnamese reads best set wholly in its own face).
  void SetFonts(const FontFamily& fonts) { fonts_ = fonts; }

  // Writes the masks that reach `drawable` if they are not already in place, and returns the mask group it
  // draws with: 0 for none, or -1 when none of it can show (inside masks of which none reach it).
  int MaskFor(const Drawable& drawable, MaskInteraction interaction);

  // The active and enabled drawables, in drawing order.
  static void CollectSorted(std::vector<Drawable*>& out);

 private:
  Renderer& renderer_;
  SpriteAtlas& sprites_;
  GlyphCache& glyphs_;
  FontFamily fonts_;
  std::vector<Drawable*> order_;
  std::vector<const SpriteMask*> reaching_, written_;  // masks for the drawable at hand, and those in the stencil
  float alpha_ = 1;
  int drawCalls_ = 0;
};

}  // namespace sw
