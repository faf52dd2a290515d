#include "platform/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/errors.hpp"
#include "platform/render/atlas_page.hpp"
#include "platform/render/glyph_cache.hpp"
#include "platform/render/sprite_atlas.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/window.hpp"

namespace sw {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aAdditive;
layout(location = 4) in vec4 aFlags;
uniform vec4 uView;
out vec2 vUv;
out vec4 vTint;
out vec3 vAdditive;
out vec3 vFlags;
void main() {
  vUv = aUv;
  vTint = aTint;
  vAdditive = aAdditive.rgb;
  vFlags = aFlags.xyz;
  gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
}
)";

// Texels and tints are premultiplied. An additive draw keeps its colour and gives up its alpha, so the one
// blend function (one, one minus source alpha) adds it; normal and additive draws share a batch that way.
// High precision: half floats cannot address every texel of a 2048-pixel page. A batch binds one sprite page
// and one glyph page, so images and the texts on them share draw calls; both are sampled outside any branch.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
uniform float uCutoff;
in vec2 vUv;
in vec4 vTint;
in vec3 vAdditive;
in vec3 vFlags;
out vec4 oColor;
void main() {
  vec4 sprite = texture(uTexture, vUv);
  vec4 glyph = texture(uGlyphs, vUv);
  vec4 texel = vFlags.z > 0.5 ? glyph : sprite;
  if (vFlags.y > 0.5) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
  vec4 c = texel * vTint;
  if (c.a <= uCutoff) discard;
  c.rgb += vAdditive * c.a;
  c.a *= 1.0 - vFlags.x;
  oColor = c;
}
)";

constexpr float kNoCutoff = -1.f;  // every fragment passes
constexpr int kWhitePixels = 4;    // side of the white sprite; the middle texel is never filtered
constexpr size_t kMaxBatchVertices = 1 << 16;
constexpr size_t kMostSpriteVertices = 36;  // a sliced image
constexpr const char* kWhiteName = "~white";

struct Vertex {
  float x, y, u, v;
  uint8_t tint[4];      // premultiplied
  uint8_t additive[4];  // rgb; alpha unused
  uint8_t flags[4];     // additive blend, grey, glyph page, unused
};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); }

// The colours every vertex of one draw shares.
struct Paint {
  uint8_t tint[4];
  uint8_t additive[4];
  uint8_t flags[4];

  Paint(Color tint, Color add, BlendMode blend, bool grey, bool glyph = false)
      : tint{Byte(tint.r * tint.a), Byte(tint.g * tint.a), Byte(tint.b * tint.a), Byte(tint.a)},
        additive{Byte(add.r), Byte(add.g), Byte(add.b), 0},
        flags{static_cast<uint8_t>(blend == BlendMode::Additive ? 255 : 0), static_cast<uint8_t>(grey ? 255 : 0),
              static_cast<uint8_t>(glyph ? 255 : 0), 0} {}
};

// What a batch shares: a sprite page and a glyph page (0 while none of its draws needs one yet), the clip and
// the mask. A draw joins the batch when these agree and the page it needs is the batch's or still free.
struct BatchKey {
  GLuint texture = 0;             // sprite page
  GLuint glyphTexture = 0;        // glyph page
  int scissor[4] = {0, 0, 0, 0};  // GL pixels, y up from the drawable's bottom
  int stencilGroup = 0;           // 0: no mask test
  bool writesMask = false;
  float cutoff = kNoCutoff;

  bool Joins(const BatchKey& o) const {
    auto fits = [](GLuint mine, GLuint theirs) { return !mine || !theirs || mine == theirs; };
    return fits(texture, o.texture) && fits(glyphTexture, o.glyphTexture) &&
           std::equal(scissor, scissor + 4, o.scissor) && stencilGroup == o.stencilGroup &&
           writesMask == o.writesMask && cutoff == o.cutoff;
  }
};

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw EngineError(std::string("the sprite shader does not compile: ") + log);
  }
  return shader;
}

// The 9:16 play area inside a drawable of `size`, in its pixels, y down.
Rect LetterboxOf(PixelSize size) {
  Camera frame;
  frame.SetDrawable(size.w, size.h);
  return frame.LetterboxPixels();
}

}  // namespace

struct Renderer::State {
  Window& window;
  SpriteAtlas& atlas;
  GlyphCache& glyphs;
  Camera camera;
  SpriteId white;
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  GLint viewUniform = -1, cutoffUniform = -1;
  std::vector<GLuint> spriteTextures, glyphTextures;  // by page
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Vec2> linePoints;  // kept between lines so drawing them allocates nothing once warm
  BatchKey current;
  bool hasBatch = false;
  int drawCalls = 0;
  Rect view;  // the world in view this frame
  int drawableH = 0;
  int letterbox[4] = {0, 0, 0, 0};
  std::vector<std::array<int, 4>> clips;  // GL scissor rects, innermost last
  // A chosen render resolution: frames are drawn into `target` at that size and stretched onto the window.
  PixelSize resolution;
  GLuint target = 0, targetColour = 0, targetStencil = 0;
  PixelSize targetSize;

  State(Window& w, SpriteAtlas& a, GlyphCache& g) : window(w), atlas(a), glyphs(g) {}

  ~State() {
    for (auto* textures : {&spriteTextures, &glyphTextures})
      for (GLuint t : *textures)
        if (t) glDeleteTextures(1, &t);
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (program) glDeleteProgram(program);
    DropTarget();
  }

  void DropTarget() {
    if (target) glDeleteFramebuffers(1, &target);
    if (targetColour) glDeleteTextures(1, &targetColour);
    if (targetStencil) glDeleteRenderbuffers(1, &targetStencil);
    target = targetColour = targetStencil = 0;
    targetSize = {};
  }

  // Binds the off-screen frame of `size`, made or remade as needed; false when the driver refuses it.
  bool BindTarget(PixelSize size) {
    if (target && targetSize == size) {
      glBindFramebuffer(GL_FRAMEBUFFER, target);
      return true;
    }
    DropTarget();
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGenTextures(1, &targetColour);
    glBindTexture(GL_TEXTURE_2D, targetColour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.w, size.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetColour, 0);
    glGenRenderbuffers(1, &targetStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, targetStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.w, size.h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, targetStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      DropTarget();
      return false;
    }
    targetSize = size;
    return true;
  }

  // Scales the off-screen play area into the window's letterbox, between black bars, when this frame was drawn
  // into it; both are 9:16, so nothing is stretched whatever the window's shape.
  void Present() {
    if (!drawingToTarget) return;
    drawingToTarget = false;
    PixelSize window = this->window.DrawableSize();
    Rect box = LetterboxOf(window);
    int x = static_cast<int>(box.x), w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    int y = window.h - static_cast<int>(box.y) - h;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, window.w, window.h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, targetSize.w, targetSize.h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  bool drawingToTarget = false;

  void Build() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw EngineError("the sprite shader does not link");
    viewUniform = glGetUniformLocation(program, "uView");
    cutoffUniform = glGetUniformLocation(program, "uCutoff");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(program, "uGlyphs"), 1);

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, tint)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, additive)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, flags)));
  }

  // The GL texture of a page, with the rows that changed since last time uploaded again.
  GLuint Texture(std::vector<GLuint>& textures, int index, AtlasPage& page) {
    if (static_cast<int>(textures.size()) <= index) textures.resize(index + 1, 0);
    GLuint& texture = textures[index];
    int size = page.size();
    if (!texture) {
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
    }
    PageRows rows = page.TakeChangedRows();
    if (rows.count > 0) {
      // The current batch may hold draws from this page; they see the new rows too, which only add images.
      glBindTexture(GL_TEXTURE_2D, texture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, size, rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
                      page.pixels().data() + static_cast<size_t>(rows.first) * size * 4);
    }
    return texture;
  }

  GLuint SpriteTexture(int page) { return Texture(spriteTextures, page, atlas.Page(page)); }
  GLuint GlyphTexture(int page) { return Texture(glyphTextures, page, glyphs.Page(page)); }

  // Makes room for `vertexCount` more vertices in a batch of this key, flushing first if the key cannot join.
  void Use(const BatchKey& key, size_t vertexCount) {
    if (hasBatch && current.Joins(key) && vertices.size() + vertexCount <= kMaxBatchVertices) {
      if (key.texture) current.texture = key.texture;
      if (key.glyphTexture) current.glyphTexture = key.glyphTexture;
      return;
    }
    if (hasBatch) Flush();
    current = key;
    hasBatch = true;
  }

  BatchKey KeyFor(GLuint texture, int mask, GLuint glyphTexture = 0) const {
    BatchKey key;
    key.texture = texture;
    key.glyphTexture = glyphTexture;
    const int* s = clips.empty() ? letterbox : clips.back().data();
    std::copy(s, s + 4, key.scissor);
    key.stencilGroup = Clamp(mask, 0, 255);
    return key;
  }

  void Flush() {
    if (!hasBatch || indices.empty()) {
      vertices.clear(), indices.clear();
      return;
    }
    // A page that no draw of the batch samples is bound to the other unit too, never sampled by itself.
    GLuint sprites = current.texture ? current.texture : current.glyphTexture;
    GLuint glyphPage = current.glyphTexture ? current.glyphTexture : current.texture;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphPage);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sprites);
    glScissor(current.scissor[0], current.scissor[1], current.scissor[2], current.scissor[3]);
    glUniform1f(cutoffUniform, current.cutoff);
    if (current.writesMask) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_ALWAYS, current.stencilGroup, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else if (current.stencilGroup > 0) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_EQUAL, current.stencilGroup, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
    // Orphan the buffers so the driver need not wait for the previous batch.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    if (current.writesMask) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    vertices.clear(), indices.clear();
  }

  uint32_t Add(Vec2 world, float u, float v, const Paint& paint) {
    Vertex vx{world.x, world.y, u, v, {}, {}, {}};
    std::copy(paint.tint, paint.tint + 4, vx.tint);
    std::copy(paint.additive, paint.additive + 4, vx.additive);
    std::copy(paint.flags, paint.flags + 4, vx.flags);
    vertices.push_back(vx);
    return static_cast<uint32_t>(vertices.size() - 1);
  }

  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

  // Whether a local rectangle lies wholly outside the view, where the viewport would cut all of it: a page slid
  // off the screen then costs no draw calls.
  bool OutOfView(const Affine& m, float x0, float y0, float x1, float y1) const {
    Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& c : corners) {
      left = std::min(left, c.x), right = std::max(right, c.x);
      bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return right < view.x || left > view.x + view.w || top < view.y || bottom > view.y + view.h;
  }

  // A local rectangle [x0, x1] x [y0, y1] with its texture corners; vb is v at y0, vt at y1.
  void Rectangle(const Affine& m, float x0, float y0, float x1, float y1, float u0, float vb, float u1, float vt,
                 const Paint& paint) {
    if (x1 <= x0 || y1 <= y0) return;
    uint32_t a = Add(m.Apply({x0, y0}), u0, vb, paint);
    uint32_t b = Add(m.Apply({x1, y0}), u1, vb, paint);
    uint32_t c = Add(m.Apply({x1, y1}), u1, vt, paint);
    uint32_t d = Add(m.Apply({x0, y1}), u0, vt, paint);
    Quad(a, b, c, d);
  }

  void Sprite(const SpriteDraw& draw, const BatchKey& baseKey) {
    const SpriteInfo& info = atlas.Info(draw.sprite);
    const AtlasPlacement& place = atlas.Placement(draw.sprite);
    Vec2 size = draw.size.x > 0 || draw.size.y > 0 ? draw.size : info.worldSize;
    float x0 = -info.pivot.x * size.x, y0 = -info.pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    if (OutOfView(draw.world, x0, y0, x1, y1)) return;
    BatchKey key = baseKey;
    key.texture = SpriteTexture(place.page);
    Use(key, kMostSpriteVertices);
    Paint paint(draw.tint, draw.additive, draw.blend, draw.grey);
    float u0 = place.uv.x, u1 = place.uv.x + place.uv.w;
    float vt = place.uv.y, vb = place.uv.y + place.uv.h;  // page rows run top first
    if (draw.mode == ImageMode::Sliced) {
      Sliced(draw.world, info, {x0, y0, size.x, size.y}, {u0, vb, u1 - u0, vt - vb}, paint);
      return;
    }
    float amount = Clamp01(draw.fill.amount);
    switch (draw.fill.method) {
      case FillMethod::None:
        Rectangle(draw.world, x0, y0, x1, y1, u0, vb, u1, vt, paint);
        break;
      case FillMethod::Horizontal:
        Rectangle(draw.world, x0, y0, Lerp(x0, x1, amount), y1, u0, vb, Lerp(u0, u1, amount), vt, paint);
        break;
      case FillMethod::Vertical:
        Rectangle(draw.world, x0, y0, x1, Lerp(y0, y1, amount), u0, vb, u1, Lerp(vb, vt, amount), paint);
        break;
      case FillMethod::Radial:
        Radial(draw.world, {x0, y0, size.x, size.y}, {u0, vb, u1 - u0, vt - vb}, amount, paint);
        break;
    }
  }

  // Nine quads: the corners keep the sprite's border size (192 pixels to a unit), shrunk evenly where the
  // image is smaller than its borders; the edges stretch one way and the middle both.
  void Sliced(const Affine& m, const SpriteInfo& info, Rect local, Rect uv, const Paint& paint) {
    const SliceBorder& b = info.border;
    float sx = std::min(1.f, b.left + b.right > 0 ? local.w * kPixelsPerUnit / (b.left + b.right) : 1.f);
    float sy = std::min(1.f, b.bottom + b.top > 0 ? local.h * kPixelsPerUnit / (b.bottom + b.top) : 1.f);
    float du = uv.w / static_cast<float>(info.pixelW), dv = uv.h / static_cast<float>(info.pixelH);
    float xs[4] = {local.x, local.x + b.left * sx / kPixelsPerUnit, local.x + local.w - b.right * sx / kPixelsPerUnit,
                   local.x + local.w};
    float ys[4] = {local.y, local.y + b.bottom * sy / kPixelsPerUnit, local.y + local.h - b.top * sy / kPixelsPerUnit,
                   local.y + local.h};
    float us[4] = {uv.x, uv.x + b.left * du, uv.x + uv.w - b.right * du, uv.x + uv.w};
    float vs[4] = {uv.y, uv.y + b.bottom * dv, uv.y + uv.h - b.top * dv, uv.y + uv.h};  // uv.h is negative
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        Rectangle(m, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1], paint);
  }

  // A fan from the centre, clockwise from straight up, over `amount` of a full turn. Angles are taken in the
  // image's own 0..1 square, so a quarter always ends at the middle of the right edge.
  void Radial(const Affine& m, Rect local, Rect uv, float amount, const Paint& paint) {
    if (amount <= 0) return;
    auto vertex = [&](Vec2 st) {
      return Add(m.Apply({local.x + st.x * local.w, local.y + st.y * local.h}), uv.x + st.x * uv.w, uv.y + st.y * uv.h,
                 paint);
    };
    if (amount >= 1) {
      Quad(vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1}));
      return;
    }
    // The outline, clockwise from the top middle, with the turn at which each corner is reached.
    static constexpr Vec2 kCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    static constexpr float kCornerTurns[] = {0.125f, 0.375f, 0.625f, 0.875f};
    float angle = amount * 2.f * kPi;
    Vec2 dir{std::sin(angle), std::cos(angle)};
    float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    Vec2 endPoint = Vec2{0.5f, 0.5f} + dir * reach;
    uint32_t centre = vertex({0.5f, 0.5f});
    uint32_t previous = vertex({0.5f, 1.f});
    for (int i = 0; i < 4 && kCornerTurns[i] < amount; ++i) {
      uint32_t corner = vertex(kCorners[i]);
      indices.insert(indices.end(), {centre, previous, corner});
      previous = corner;
    }
    uint32_t last = vertex(endPoint);
    indices.insert(indices.end(), {centre, previous, last});
  }

  void Text(const TextDraw& draw, int mask) {
    if (!draw.layout) return;
    for (const GlyphQuad& q : draw.layout->Quads()) {
      if (OutOfView(draw.world, q.rect.x, q.rect.y, q.rect.x + q.rect.w, q.rect.y + q.rect.h)) continue;
      Use(KeyFor(0, mask, GlyphTexture(q.page)), 4);
      Paint paint(q.color * draw.tint, Color::Black(), draw.blend, false, true);
      Rectangle(draw.world, q.rect.x, q.rect.y, q.rect.x + q.rect.w, q.rect.y + q.rect.h, q.uv.x, q.uv.y + q.uv.h,
                q.uv.x + q.uv.w, q.uv.y, paint);
    }
  }

  void Line(const LineDraw& draw) {
    // Repeated points would give no direction; drop them.
    std::vector<Vec2>& points = linePoints;
    points.clear();
    for (Vec2 p : draw.points)
      if (points.empty() || (p - points.back()).LengthSquared() > 1e-12f) points.push_back(p);
    if (points.size() < 2 || draw.width <= 0) return;
    const AtlasPlacement& place = atlas.Placement(white);
    Use(KeyFor(SpriteTexture(place.page), draw.mask), points.size() * 2);
    float u = place.uv.x + place.uv.w * 0.5f, v = place.uv.y + place.uv.h * 0.5f;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    float half = draw.width * 0.5f, run = 0;
    auto normal = [&](size_t segment) {
      Vec2 d = (points[segment + 1] - points[segment]).Normalized();
      return Vec2{-d.y, d.x};
    };
    uint32_t previousLeft = 0, previousRight = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      if (i > 0) run += Vec2::Distance(points[i - 1], points[i]);
      Vec2 offset;
      if (i == 0) {
        offset = normal(0) * half;
      } else if (i + 1 == points.size()) {
        offset = normal(i - 1) * half;
      } else {
        // The mitre: along the mean normal, long enough to keep both segments' width.
        Vec2 n0 = normal(i - 1), n1 = normal(i), mean = (n0 + n1).Normalized();
        float along = Vec2::Dot(mean, n1);
        offset = along > 1e-3f ? mean * std::min(half / along, half * kLineMitreLimit) : n1 * half;
      }
      Paint paint(Color::Lerp(draw.start, draw.end, total > 0 ? run / total : 0), Color::Black(), draw.blend, false);
      uint32_t left = Add(points[i] + offset, u, v, paint);
      uint32_t right = Add(points[i] - offset, u, v, paint);
      if (i > 0) Quad(previousRight, right, left, previousLeft);
      previousLeft = left, previousRight = right;
    }
  }

  // A world rectangle as a GL scissor rect, cut to the innermost clip or the letterbox.
  std::array<int, 4> Scissor(Rect world) const {
    Vec2 a = camera.WorldToScreen(world.Min()), b = camera.WorldToScreen(world.Max());
    float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);  // screen y points down
    int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
    int y0 = drawableH - static_cast<int>(std::lround(bottom)), y1 = drawableH - static_cast<int>(std::lround(top));
    const int* outer = clips.empty() ? letterbox : clips.back().data();
    x0 = std::max(x0, outer[0]), y0 = std::max(y0, outer[1]);
    x1 = std::min(x1, outer[0] + outer[2]), y1 = std::min(y1, outer[1] + outer[3]);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
};

Renderer::Renderer(Window& window, SpriteAtlas& sprites, GlyphCache& glyphs)
    : state_(std::make_unique<State>(window, sprites, glyphs)) {
  state_->Build();
  state_->white = sprites.Find(kWhiteName);
  if (!state_->white.valid()) {
    std::vector<uint8_t> white(kWhitePixels * kWhitePixels * 4, 255);
    state_->white = sprites.Make(kWhiteName, white, kWhitePixels, kWhitePixels);
  }
}

Renderer::~Renderer() = default;

Camera& Renderer::View() { return state_->camera; }
SpriteId Renderer::WhiteSprite() const { return state_->white; }

void Renderer::SetResolution(PixelSize size) {
  constexpr int kLargest = 4096;  // within every GL ES 3.0 driver's render-buffer limit
  if (size.w <= 0 || size.h <= 0) {
    state_->resolution = {};
    return;
  }
  // The play area at the chosen width: its height follows from 9:16, not from the shape the screen had then.
  const float width = std::min(static_cast<float>(size.w), std::floor(kLargest * Camera::kAspect));
  state_->resolution = {static_cast<int>(width), static_cast<int>(std::round(width / Camera::kAspect))};
}

PixelSize Renderer::Resolution() const {
  return state_->resolution.w > 0 ? state_->resolution : state_->window.DrawableSize();
}

void Renderer::BeginFrame(Color clear) {
  State& s = *state_;
  PixelSize size = s.window.DrawableSize();
  s.drawingToTarget = false;
  Rect box = LetterboxOf(size);
  PixelSize playArea{static_cast<int>(box.w), static_cast<int>(box.h)};
  if (s.resolution.w > 0 && !(s.resolution == playArea) && s.BindTarget(s.resolution)) {
    s.drawingToTarget = true;
    size = s.resolution;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  s.camera.SetDrawable(size.w, size.h);
  s.drawableH = size.h;
  box = s.camera.LetterboxPixels();
  int x = static_cast<int>(box.x), w = static_cast<int>(box.w), h = static_cast<int>(box.h);
  int y = size.h - static_cast<int>(box.y) - h;
  s.letterbox[0] = x, s.letterbox[1] = y, s.letterbox[2] = w, s.letterbox[3] = h;
  s.clips.clear();
  s.vertices.clear(), s.indices.clear();
  s.hasBatch = false;
  s.drawCalls = 0;

  glUseProgram(s.program);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);

  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.w, size.h);
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(x, y, w, h);

  Rect view = s.camera.WorldView();
  s.view = view;
  float sx = 2.f / view.w, sy = 2.f / view.h;
  glUniform4f(s.viewUniform, sx, sy, -1.f - view.x * sx, -1.f - view.y * sy);
}

void Renderer::Submit(const SpriteDraw& draw) { state_->Sprite(draw, state_->KeyFor(0, draw.mask)); }

void Renderer::SubmitMask(const SpriteDraw& shape, int group, float alphaCutoff) {
  if (group < 1 || group > 255) throw EngineError("mask group " + std::to_string(group) + " outside 1..255");
  BatchKey key = state_->KeyFor(0, group);
  key.writesMask = true;
  key.cutoff = alphaCutoff;
  state_->Sprite(shape, key);
}

void Renderer::SubmitText(const TextDraw& draw) { state_->Text(draw, draw.mask); }
void Renderer::SubmitLine(const LineDraw& draw) { state_->Line(draw); }

void Renderer::PushClip(Rect world) { state_->clips.push_back(state_->Scissor(world)); }

void Renderer::PopClip() {
  if (!state_->clips.empty()) state_->clips.pop_back();
}

void Renderer::EndFrame() {
  state_->Flush();
  state_->Present();
}

int Renderer::drawCalls() const { return state_->drawCalls; }

Image Renderer::ReadPixels() const {
  state_->Flush();
  PixelSize size = state_->drawingToTarget ? state_->targetSize : state_->window.DrawableSize();
  Image image{size.w, size.h, std::vector<uint8_t>(static_cast<size_t>(size.w) * size.h * 4)};
  std::vector<uint8_t> bottomUp(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.w, size.h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  size_t row = static_cast<size_t>(size.w) * 4;
  for (int y = 0; y < size.h; ++y) {
    std::copy_n(&bottomUp[(size.h - 1 - y) * row], row, &image.rgba[y * row]);
    for (size_t x = 3; x < row; x += 4) image.rgba[y * row + x] = 255;
  }
  return image;
}

void Renderer::SavePng(const std::string& path) const { sw::SavePng(path, ReadPixels()); }

}  // namespace sw
