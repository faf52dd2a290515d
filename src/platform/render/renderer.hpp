// Draws a frame with one batched premultiplied-alpha shader: sprites, masks, clips, text and lines.
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/draw_commands.hpp"
#include "platform/render/image.hpp"
#include "platform/render/window.hpp"

namespace sw {

class Window;
class SpriteAtlas;
class GlyphCache;

// Owns the GL objects of one window. A frame is BeginFrame, submissions in drawing order, EndFrame, then
// ReadPixels or SavePng if wanted, then Window::Swap. Consecutive submissions that share an atlas page, clip
// and mask batch into one draw call whatever their blend, tint or material.
class Renderer {
 public:
  // The atlas and glyph cache must outlive the renderer. Throws EngineError if the shader cannot be built.
  Renderer(Window& window, SpriteAtlas& sprites, GlyphCache& glyphs);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The view; BeginFrame fits it to the drawable's current size.
  Camera& View();
  // A white sprite in the atlas, for flat colour.
  SpriteId WhiteSprite() const;

  // Draws the play area of later frames this many pixels wide (a lower width is cheaper), 9:16 whatever the
  // height given, and scales it into the window's letterbox, so no window shape stretches it; an empty size
  // draws at the window's own.
  void SetResolution(PixelSize size);
  // The size frames are drawn at: that play area, or the window's drawable.
  PixelSize Resolution() const;

  // Clears the letterboxed view to `clear` and the bars to black, and forgets last frame's masks.
  void BeginFrame(Color clear = Color::Black());
  void Submit(const SpriteDraw& draw);
  // Writes mask group `group` (1..255) where the sprite's alpha is above the cutoff; nothing is drawn. Later
  // draws of that group show only there. A later mask overwrites an earlier one where they overlap.
  void SubmitMask(const SpriteDraw& shape, int group, float alphaCutoff = 0.01f);
  void SubmitText(const TextDraw& draw);
  void SubmitLine(const LineDraw& draw);
  // Cuts later draws to a world rectangle until popped; nested clips intersect (scroll views).
  void PushClip(Rect world);
  void PopClip();
  void EndFrame();

  // Draw calls issued since BeginFrame.
  int drawCalls() const;
  // The drawable as drawn so far this frame, rows top first, opaque.
  Image ReadPixels() const;
  // Throws EngineError when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sw
