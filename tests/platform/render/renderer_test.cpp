/*
 * Draws small scenes into a window, reads the pixels back and checks colours at chosen world
 * positions, or counts the draw calls a frame took. The fixture has already begun a frame when a
 * test body starts, so a test submits at once, and Finish ends the frame before it reads the
 * pixels. A test that draws a second frame must call BeginFrame itself. Tests that need a window
 * of their own shape build the window, atlas, glyph cache and renderer locally. Rectangles are x,
 * y, width, height in world units from the bottom left corner, with y up.
 */
#include "platform/render/renderer.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/errors.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/glyph_cache.hpp"
#include "render_fixture.hpp"

namespace sw::test {
namespace {

// Near compares red, green and blue only, so the alpha here never decides a result. Black is also
// what a default frame shows where nothing was drawn.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGrey{128, 128, 128, 255};
constexpr Rgba kRed{255, 0, 0, 255};

TEST_F(RenderTest, AdditiveTintFlashesTowardsWhiteAndBlackChangesNothing) {
  SpriteId grey = Square("grey", kGrey);
  SpriteDraw left = Over(grey, {-2, -1, 2, 2}), right = Over(grey, {0, -1, 2, 2});
  // The additive colour is added to the sprite's own: 128 + 255 is held at 255, so the right
  // square turns white. The left one keeps the default and stays at 128.
  right.additive = Color::White();
  renderer->Submit(left);
  renderer->Submit(right);
  Image image = Finish();
  EXPECT_PRED2(Near, At(image, {-1, 0}), kGrey);
  EXPECT_PRED2(Near, At(image, {1, 0}), kWhite);
}

TEST_F(RenderTest, MultiplyTintAndTranslucency) {
  SpriteId white = Square("white", kWhite);
  SpriteDraw red = Over(white, {-2, -1, 2, 2}), halfBlue = Over(white, {0, -1, 2, 2});
  red.tint = {1, 0, 0, 1};
  // Half alpha over the black background leaves half the blue: 255 * 0.5 is about 128.
  halfBlue.tint = {0, 0, 1, 0.5f};
  renderer->Submit(red);
  renderer->Submit(halfBlue);
  Image image = Finish();
  EXPECT_PRED2(Near, At(image, {-1, 0}), kRed);
  EXPECT_PRED2(Near, At(image, {1, 0}), (Rgba{0, 0, 128, 255}));
}

TEST_F(RenderTest, AdditiveBlendAddsLightAndGreyDesaturates) {
  SpriteId dim = Square("dim", {100, 0, 0, 255});
  SpriteId red = Square("red", kRed);
  // Both copies lie on the same spot, so their light adds up to 100 + 100 = 200. With normal
  // blending the second would cover the first and leave 100.
  SpriteDraw a = Over(dim, {-2, -1, 2, 2}), b = a;
  a.blend = b.blend = BlendMode::Additive;
  SpriteDraw grey = Over(red, {0, -1, 2, 2});
  grey.grey = true;
  renderer->Submit(a);
  renderer->Submit(b);
  renderer->Submit(grey);
  Image image = Finish();
  EXPECT_PRED2(Near, At(image, {-1, 0}), (Rgba{200, 0, 0, 255}));
  // Red weighs 0.299 in the luminance, and 0.299 * 255 is about 76 in every channel.
  EXPECT_PRED2(Near, At(image, {1, 0}), (Rgba{76, 76, 76, 255}));  // red's luminance
}

TEST_F(RenderTest, MaskShowsItsGroupOnlyInsideTheMaskShape) {
  // A mask whose right half is clear: only its left half may show the masked sprite.
  std::vector<uint8_t> px = Solid(8, 8, kWhite);
  // Four bytes a pixel with alpha at offset 3. Columns 4 to 7 become clear, which is world x from
  // 0 to 2 once the mask is stretched over -2 to 2.
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) px[(y * 8 + x) * 4 + 3] = 0;
  SpriteId mask = atlas.Make("mask", px, 8, 8);
  SpriteId red = Square("red", kRed);
  renderer->SubmitMask(Over(mask, {-2, -2, 4, 4}), 1);
  // The red sprite covers the whole view, so wherever it is missing the mask must have cut it, not
  // its own edge.
  SpriteDraw masked = Over(red, View());
  masked.mask = 1;
  renderer->Submit(masked);
  // Lies at y 3 to 4, above the mask's top edge at 2, so it shows only if the mask test is off for
  // sprites without a mask number.
  SpriteDraw free = Over(red, {-1, 3, 2, 1});  // no mask: draws anywhere
  renderer->Submit(free);
  Image image = Finish();
  EXPECT_PRED2(Near, At(image, {-1, 0}), kRed);
  EXPECT_PRED2(Near, At(image, {1, 0}), kBlack);   // the mask's clear half
  EXPECT_PRED2(Near, At(image, {0, -4}), kBlack);  // outside the mask
  EXPECT_PRED2(Near, At(image, {0, 3.5f}), kRed);  // unmasked
}

TEST_F(RenderTest, FillsCoverTheirShare) {
  // The four flags tell which quadrant centres are lit. Radial runs clockwise from the top: 0.25
  // lights the top right and 0.5 the right half. At 0.9 the sweep ends at 324 degrees, past the
  // top left sample at 315, so all four are lit. Horizontal fills from the left and Vertical from
  // the bottom.
  struct Case {
    FillMethod method;
    float amount;
    bool topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {FillMethod::Radial, 0.25f, false, true, false, false},   {FillMethod::Radial, 0.5f, false, true, false, true},
      {FillMethod::Radial, 0.9f, true, true, true, true},       {FillMethod::Radial, 0.f, false, false, false, false},
      {FillMethod::Horizontal, 0.5f, true, false, true, false}, {FillMethod::Vertical, 0.5f, false, false, true, true},
  };
  SpriteId white = Square("white", kWhite);
  for (const Case& c : cases) {
    // Each case needs a cleared frame, or light from the case before would remain. On the first
    // pass this restarts the frame the fixture began, which is still empty.
    renderer->BeginFrame();
    SpriteDraw d = Over(white, {-2, -2, 4, 4});
    d.fill = {c.method, c.amount};
    renderer->Submit(d);
    Image image = Finish();
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    // The sprite is white on black, so a threshold halfway up one channel tells lit from unlit.
    auto lit = [&](Vec2 p) { return At(image, p).r > 128; };
    EXPECT_EQ(lit({-1, 1}), c.topLeft);
    EXPECT_EQ(lit({1, 1}), c.topRight);
    EXPECT_EQ(lit({-1, -1}), c.bottomLeft);
    EXPECT_EQ(lit({1, -1}), c.bottomRight);
  }
  // The quarter ends at the middle of the right edge: just above it is lit, just below is not.
  renderer->BeginFrame();
  SpriteDraw d = Over(white, {-2, -2, 4, 4});
  d.fill = {FillMethod::Radial, 0.25f};
  renderer->Submit(d);
  Image image = Finish();
  EXPECT_GT(At(image, {1.9f, 0.05f}).r, 128);
  EXPECT_LT(At(image, {1.9f, -0.05f}).r, 128);
  // The sweep's starting edge: just left of the top middle must stay dark.
  EXPECT_LT(At(image, {-0.05f, 1.9f}).r, 128);
}

TEST_F(RenderTest, SlicedImageKeepsItsBordersUnstretched) {
  // 64 pixels with a 16-pixel red frame around green: a third of a unit of frame at 192 pixels a unit.
  std::vector<uint8_t> px = Solid(64, 64, {0, 255, 0, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (x < 16 || y < 16 || x >= 48 || y >= 48) px[(y * 64 + x) * 4] = 255, px[(y * 64 + x) * 4 + 1] = 0;
  SpriteId frame = atlas.Make("frame", px, 64, 64, {0.5f, 0.5f}, {16, 16, 16, 16});
  SpriteDraw d = Over(frame, {-2, -2, 4, 4});
  d.mode = ImageMode::Sliced;
  renderer->Submit(d);
  Image image = Finish();
  // 16 / 192 is about 0.083 units. Stretched with the rest of the picture, the frame would be 16 /
  // 64 of 4 units, a full unit wide, so the sample at three borders in, 0.25 units, tells the two
  // apart.
  float border = 16.f / kPixelsPerUnit;
  EXPECT_PRED2(Near, At(image, {-2 + border * 0.5f, 0}), kRed);
  EXPECT_PRED2(Near, At(image, {-2 + border * 3, 0}), (Rgba{0, 255, 0, 255}));  // stretched, this would be frame
  EXPECT_PRED2(Near, At(image, {0, 2 - border * 0.5f}), kRed);
  EXPECT_PRED2(Near, At(image, {0, 0}), (Rgba{0, 255, 0, 255}));
}

TEST_F(RenderTest, ClipRectsCutAndNest) {
  SpriteId red = Square("red", kRed);
  renderer->PushClip({-2, -2, 4, 4});
  renderer->PushClip({0, -5, 5, 10});  // intersects to the right half of the first
  // The clip in force at Submit is the one that counts: both are popped before the frame ends, and
  // this sprite is still cut.
  renderer->Submit(Over(red, View()));
  renderer->PopClip();
  renderer->PopClip();
  renderer->Submit(Over(red, {-0.5f, 4, 1, 0.5f}));  // after the pops nothing is cut
  Image image = Finish();
  EXPECT_PRED2(Near, At(image, {1, 1}), kRed);
  EXPECT_PRED2(Near, At(image, {-1, 1}), kBlack);
  // Inside the second clip but above the first, so it would be red if a nested clip replaced its
  // parent instead of intersecting it.
  EXPECT_PRED2(Near, At(image, {1, 3}), kBlack);
  EXPECT_PRED2(Near, At(image, {0, 4.25f}), kRed);
}

TEST_F(RenderTest, OneAtlasBatchesIntoOneDrawCall) {
  SpriteId a = Square("a", kRed), b = Square("b", kWhite);
  for (int i = 0; i < 100; ++i) {
    // A ten by ten grid from -2 to 1.9 on both axes, wholly in view so that culling cannot lower
    // the count. Blend mode, grey and tint vary from sprite to sprite, and none of them may split
    // the batch.
    SpriteDraw d = Over(i % 2 ? a : b, {-2.f + (i % 10) * 0.4f, -2.f + (i / 10) * 0.4f, 0.3f, 0.3f});
    d.blend = i % 3 ? BlendMode::Normal : BlendMode::Additive;
    d.grey = i % 5 == 0;
    d.tint = {1, 1, 1, 0.5f};
    renderer->Submit(d);
  }
  std::vector<Vec2> points = {{-2, 3}, {0, 3.5f}, {2, 3}};
  // Lines must join the sprites' batch too, or the count below would be 2.
  renderer->SubmitLine({points, 0.1f});
  renderer->EndFrame();
  EXPECT_EQ(renderer->drawCalls(), 1);

  // A clip or a mask test starts a new batch.
  renderer->BeginFrame();
  renderer->Submit(Over(a, {0, 0, 1, 1}));
  renderer->PushClip({0, 0, 1, 1});
  renderer->Submit(Over(a, {0, 0, 1, 1}));
  renderer->PopClip();
  SpriteDraw masked = Over(a, {0, 0, 1, 1});
  // No mask shape is submitted for this number, so nothing needs to show. The changed mask test
  // alone has to start the third batch, after the plain and the clipped one.
  masked.mask = 3;
  renderer->Submit(masked);
  renderer->EndFrame();
  EXPECT_EQ(renderer->drawCalls(), 3);
}

// A page slid off the screen costs no draw call, a picture that reaches into the view by a sliver still draws,
// and the culled draws leave the batching of the rest alone.
TEST_F(RenderTest, ImagesWhollyOutsideTheViewCostNothing) {
  SpriteId a = Square("a", kRed);
  Rect view = View();
  renderer->Submit(Over(a, {view.x + view.w + 0.5f, 0, 1, 1}));  // right of the view
  renderer->Submit(Over(a, {view.x - 3, view.y - 3, 2, 2}));     // below and left
  renderer->PushClip({0, 0, 1, 1});
  // The clip changes around a culled sprite, and that must not leave an empty batch behind that
  // still counts as a draw call.
  renderer->Submit(Over(a, {view.x + view.w + 2, 0, 1, 1}));
  renderer->PopClip();
  renderer->EndFrame();
  EXPECT_EQ(renderer->drawCalls(), 0);

  renderer->BeginFrame();
  SpriteDraw turned = Over(a, {view.x + view.w + 0.2f, 0, 1, 1});
  // The centre is 0.6 beyond the right edge. Unturned, the half width of 0.5 would not reach the
  // view; turned by 45 degrees the half diagonal is 0.707, so a corner comes in by about 0.107.
  // Culling by the unrotated size would lose it.
  turned.world = Affine::Pose({view.x + view.w + 0.6f, 0}, 45, {1, 1});  // its corner reaches in
  renderer->Submit(turned);
  renderer->Submit(Over(a, {view.x - 0.95f, 0, 1, 1}));  // 0.05 of it in view
  Image image = Finish();
  EXPECT_EQ(renderer->drawCalls(), 1);
  EXPECT_PRED2(Near, At(image, {view.x + 0.02f, 0.5f}), kRed);
  EXPECT_PRED2(Near, At(image, {view.x + view.w - 0.02f, 0}), kRed);
}

TEST_F(RenderTest, ImagesAddedAfterAPageWentUpStillDraw) {
  renderer->Submit(Over(Square("first", kRed), {-2, -1, 1, 1}));
  renderer->EndFrame();
  // Packed into the same page after its upload: only the changed rows go up again.
  renderer->BeginFrame();
  SpriteId later = Square("later", {0, 0, 255, 255});
  renderer->Submit(Over(later, {1, -1, 1, 1}));
  Image image = Finish();
  // Both images must share the first page. On a page of its own the later one would get a fresh
  // upload, and the partial update would go untested.
  EXPECT_EQ(atlas.Placement(later).page, 0);
  EXPECT_PRED2(Near, At(image, {1.5f, -0.5f}), (Rgba{0, 0, 255, 255}));
}

TEST_F(RenderTest, LinesRunTheirGradientAtTheirWidth) {
  std::vector<Vec2> points = {{-2, 0}, {0, 0}, {2, 1}};
  LineDraw line{points, 0.4f, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
  renderer->SubmitLine(line);
  Image image = Finish();
  // The end sample lies on the second segment, which climbs 1 over 2 units, so x 1.9 gives y 0.95.
  Rgba start = At(image, {-1.9f, 0}), end = At(image, {1.9f, 0.95f});
  EXPECT_GT(start.r, 200);
  EXPECT_LT(start.b, 60);
  EXPECT_GT(end.b, 200);
  EXPECT_LT(end.r, 60);
  // The width is the full one, so a 0.4 line reaches 0.2 to each side: 0.15 is inside and 0.3
  // outside. The colour is compared with the centre line at the same x because the gradient
  // changes along the line, not across it.
  EXPECT_PRED2(Near, At(image, {-1, 0.15f}), (At(image, {-1, 0})));  // inside the width
  EXPECT_PRED2(Near, At(image, {-1, 0.3f}), kBlack);                 // outside it
  Rect bounds = LineBounds(points, 0.4f);
  EXPECT_TRUE(bounds.Contains({-2, -0.2f}) && bounds.Contains({2, 1.2f}));
}

TEST_F(RenderTest, ScreenshotsRoundTripThroughPng) {
  // Restarts the fixture's frame with a blue background, so the file holds a second known colour
  // to look for outside the square.
  renderer->BeginFrame(Color{0, 0, 1, 1});
  renderer->Submit(Over(Square("red", kRed), {-1, -1, 2, 2}));
  Image shot = Finish();
  // The process id keeps test processes running side by side from overwriting each other's file.
  auto path = (std::filesystem::temp_directory_path() / ("starwake_shot_" + std::to_string(getpid()) + ".png"));
  renderer->SavePng(path.string());
  Image loaded = LoadPng(path.string());
  std::filesystem::remove(path);
  ASSERT_EQ(loaded.w, shot.w);
  ASSERT_EQ(loaded.h, shot.h);
  // PNG is lossless, so the bytes must match exactly and no tolerance applies.
  EXPECT_EQ(loaded.rgba, shot.rgba);
  EXPECT_PRED2(Near, At(loaded, {0, 0}), kRed);
  EXPECT_PRED2(Near, At(loaded, {2, 4}), (Rgba{0, 0, 255, 255}));
  EXPECT_THROW(SavePng("/nonexistent-folder/x.png", shot), EngineError);
}

TEST(Letterbox, BarsStayBlackOutsideTheNineBySixteenView) {
  std::string error;
  WindowOptions options;
  // A wide window gets bars left and right. The view is 540 * 9 / 16 = 303.75 pixels wide, rounded
  // to 304, and starts at (960 - 304) / 2 = 328.
  options.width = 960, options.height = 540;
  auto window = Window::Create(options, error);
  ASSERT_TRUE(window) << error;
  SpriteAtlas atlas("");
  GlyphCache glyphs;
  Renderer renderer(*window, atlas, glyphs);
  renderer.BeginFrame(Color::White());
  // A sprite far wider than the view is still cut at its edge.
  SpriteDraw wide;
  wide.sprite = renderer.WhiteSprite();
  wide.size = {40, 1};
  wide.tint = {1, 0, 0, 1};
  renderer.Submit(wide);
  renderer.EndFrame();
  Image image = renderer.ReadPixels();
  ASSERT_EQ(image.w, 960);
  Rect box = renderer.View().LetterboxPixels();
  EXPECT_FLOAT_EQ(box.h, 540);
  EXPECT_FLOAT_EQ(box.w, 304);
  EXPECT_FLOAT_EQ(box.x, 328);
  auto at = [&](int x, int y) { return Rgba{image.At(x, y)[0], image.At(x, y)[1], image.At(x, y)[2], 255}; };
  // The clear colour is white, so black here shows that clearing stops at the view as well.
  EXPECT_PRED2(Near, at(10, 10), kBlack);
  EXPECT_PRED2(Near, at(950, 270), kBlack);
  EXPECT_PRED2(Near, at(480, 10), kWhite);
  EXPECT_PRED2(Near, at(480, 270), kRed);
  // Eight pixels left of the view's edge at 328, on the sprite's own row; the sample at 335 is
  // just inside. Together they pin the cut to the letterbox.
  EXPECT_PRED2(Near, at(320, 270), kBlack);
  EXPECT_PRED2(Near, at(335, 270), kRed);
}

TEST(Camera, MapsWorldScreenAndCanvasAlike) {
  struct Case {
    int w, h;
  };
  // One window of exactly 9:16, one wider with bars at the sides, and one taller with bars above
  // and below.
  for (Case c : {Case{540, 960}, Case{1920, 1080}, Case{1000, 3000}}) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    Camera camera;
    camera.SetDrawable(c.w, c.h);
    // Centre (1, 2) and half height 5, so the top is at 2 + 5 = 7 and the left edge at 1 - 2.8125
    // = -1.8125.
    camera.SetView({1, 2}, 5);
    Rect box = camera.LetterboxPixels();
    EXPECT_NEAR(box.w / box.h, 9.f / 16.f, 0.01f);
    // The view's corners are the letterbox's corners and the canvas's corners, to the pixel the letterbox
    // is rounded to.
    float pixel = 1.f / camera.PixelsPerUnit();
    Vec2 topLeft = camera.ScreenToWorld({box.x, box.y});
    EXPECT_NEAR(topLeft.x, 1 - 5 * 9.f / 16.f, pixel);
    EXPECT_NEAR(topLeft.y, 7, pixel);
    // The canvas is 1920 high with its origin at the bottom left and y up, so (0, 1920) is the top
    // left corner.
    Vec2 canvasTopLeft = camera.CanvasToWorld({0, 1920});
    EXPECT_NEAR(canvasTopLeft.x, topLeft.x, pixel);
    EXPECT_NEAR(canvasTopLeft.y, topLeft.y, pixel);
    Vec2 p{2.5f, -1.25f};
    Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    Vec2 canvas = camera.WorldToCanvas(p);
    EXPECT_NEAR(camera.CanvasToWorld(canvas).x, p.x, 1e-3f);
    // 192 canvas pixels to a unit at the default half-height.
    EXPECT_NEAR((camera.WorldToCanvas({1, 0}) - camera.WorldToCanvas({0, 0})).x, 192, 1e-3f);
  }
}

TEST(Window, WithoutVideoFailsWithOneClearLine) {
  const char* was = std::getenv("SDL_VIDEODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::string previous = was ? was : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(Window::Create({}, error));
  // Put back before the checks, so a failure here cannot leave the bad driver name to later tests
  // in the process.
  setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  EXPECT_TRUE(error.starts_with("Starwake needs OpenGL ES 3.0: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(SortKey, OrdersByLayerThenOrderThenSubmission) {
  // Each pair sets the lesser fields against the expected order, so a field that outweighed the
  // one before it would fail. Negative layers and orders must sort below zero.
  EXPECT_LT(SortKey(-1, 100, 9), SortKey(0, -100, 0));
  EXPECT_LT(SortKey(0, -5, 9), SortKey(0, 3, 0));
  EXPECT_LT(SortKey(2, 3, 1), SortKey(2, 3, 2));
  // Wrapped to 16 bits, -40000 would become 25536 and sort above -32767.
  EXPECT_LT(SortKey(-40000, 0, 0), SortKey(-32768 + 1, 0, 0));  // clamped, still in order
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

TEST_F(RenderTest, ALowerResolutionDrawsOffScreenAndFillsTheWindow) {
  // Closes the frame the fixture began, so the resolution changes between frames and not inside
  // one.
  renderer->EndFrame();
  PixelSize full = window->DrawableSize();
  PixelSize low{full.w / 4, full.h / 4};
  renderer->SetResolution(low);
  EXPECT_EQ(renderer->Resolution(), low);
  renderer->BeginFrame();
  // Masks need the off-screen frame's own stencil.
  std::vector<uint8_t> px = Solid(8, 8, kWhite);
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) px[(y * 8 + x) * 4 + 3] = 0;
  SpriteId mask = atlas.Make("lowmask", px, 8, 8);
  renderer->SubmitMask(Over(mask, {-2, -2, 4, 4}), 1);
  SpriteDraw masked = Over(Square("lowred", kRed), View());
  masked.mask = 1;
  renderer->Submit(masked);
  Image image = Finish();
  ASSERT_EQ(image.w, full.w);
  ASSERT_EQ(image.h, full.h);
  // The image read back has the window's size while the renderer's camera maps to the low
  // resolution. A copy of the camera set to the full size finds the right pixels, which the
  // fixture's At would not.
  Camera onWindow = renderer->View();
  onWindow.SetDrawable(full.w, full.h);
  auto at = [&](Vec2 world) {
    Vec2 p = onWindow.WorldToScreen(world);
    const uint8_t* c = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return Rgba{c[0], c[1], c[2], c[3]};
  };
  EXPECT_PRED2(Near, at({-1, 0}), kRed);
  EXPECT_PRED2(Near, at({1, 0}), kBlack);

  // An empty size goes back to drawing at the window's own resolution.
  renderer->SetResolution({});
  EXPECT_EQ(renderer->Resolution(), full);
  renderer->BeginFrame();
}

// A lower resolution draws the 9:16 play area, whatever height it is given, and scales it into the letterbox of a
// window of any shape: a square of the world stays square, at the letterbox's scale, between black bars.
TEST(LowerResolution, KeepsThePlayAreaNineBySixteenInAWindowOfAnyShape) {
  struct Case {
    int w, h;
  } windows[] = {{960, 540}, {600, 600}, {400, 1000}};
  for (const Case& c : windows) {
    std::string error;
    auto window = Window::Create({.width = c.w, .height = c.h}, error);
    ASSERT_TRUE(window) << error;
    SpriteAtlas atlas{""};
    GlyphCache glyphs;
    Renderer renderer(*window, atlas, glyphs);
    // The width decides and the height follows from it: 270 * 16 / 9 = 480, whatever height was
    // asked for.
    renderer.SetResolution({270, 100});
    EXPECT_EQ(renderer.Resolution(), (PixelSize{270, 480}));
    renderer.BeginFrame(Color{0, 0, 1, 1});
    SpriteDraw square;
    square.sprite = atlas.Make("red", Solid(8, 8, kRed), 8, 8);
    square.world = Affine::Pose({0, 0}, 0, {1, 1});
    square.size = {2, 2};
    renderer.Submit(square);
    renderer.EndFrame();
    Image image = renderer.ReadPixels();
    ASSERT_EQ(image.w, window->DrawableSize().w);
    // The bounds start inside out, so the first matching pixel sets both ends. If no pixel
    // matches, the measured width is negative and the checks fail.
    int left = image.w, right = -1, top = image.h, bottom = -1, blueLeft = image.w, blueRight = -1;
    for (int y = 0; y < image.h; ++y)
      for (int x = 0; x < image.w; ++x) {
        const uint8_t* p = image.At(x, y);
        // The thresholds leave out pixels blended at the edges by the scaling, which is part of
        // why the checks below allow a few pixels.
        if (p[0] > 200 && p[2] < 60)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        if (p[2] > 200 && p[0] < 60) blueLeft = std::min(blueLeft, x), blueRight = std::max(blueRight, x);
      }
    // A fresh camera works out the letterbox from the image size alone, independent of the
    // renderer under test.
    Camera frame;
    frame.SetDrawable(image.w, image.h);
    Rect box = frame.LetterboxPixels();
    // For 960x540 this is 540 / 5 = 108 pixels. The same side is expected across and down, so a
    // stretched picture fails one of the two checks.
    const float side = box.h / 5;  // two units of the ten in view
    EXPECT_NEAR(right - left + 1, side, 2.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(bottom - top + 1, side, 2.5f) << c.w << "x" << c.h;
    // Both bounds are inclusive, hence the + 1: pixels 426 to 533 give (426 + 533 + 1) / 2 = 480,
    // the middle of a 960 window.
    EXPECT_NEAR((left + right + 1) * 0.5f, box.Center().x, 1.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(blueRight - blueLeft + 1, box.w, 2.5f) << c.w << "x" << c.h;  // black bars beside it
  }
}

}  // namespace
}  // namespace sw::test
