// Particles as the player sees them, drawn by the scene's pass on an offscreen GL context.
#include <gtest/gtest.h>

#include "../render/render_fixture.hpp"
#include "../render/scene/scene_fixture.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {
namespace {

using test::Near;
using test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

class ParticleDraw : public test::RenderTest {
 protected:
  void SetUp() override {
    test::LoadSceneData();
    RenderTest::SetUp();
    Square("white", {255, 255, 255, 255});
    Square("red", kRed);
    pass = std::make_unique<DrawScene>(*renderer, atlas, *glyphs, glyphs->LoadFamily(test::kSystemFontFolders));
  }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }

  // One red particle of `size` world units, flying right at `speed`, from an emitter at `at`.
  ParticleSystem& Emitter(Vec2 at, float size, float speed) {
    Object& o = World::Get().Create("emitter");
    o.transform().SetPosition(at);
    o.transform().SetRotation(-90);  // up points right
    o.SetActive(false);
    auto& ps = o.Add<ParticleSystem>();
    ps.shape.enabled = false;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{.time = 0, .count = 1}};
    ps.main.startSize = size;
    ps.main.startSpeed = speed;
    ps.main.startColor = Color{1, 0, 0, 1};
    ps.main.simulationSpace = SimulationSpace::World;
    ps.renderer.sprite = SpriteName("white");
    o.SetActive(true);
    return ps;
  }
  Image Frame() {
    pass->Draw();
    return renderer->ReadPixels();
  }

  std::unique_ptr<DrawScene> pass;
};

// A system inside a screen canvas is laid out in the canvas's pixels: a 200-pixel particle 270 pixels right of
// the canvas's centre shows there on the view, at that size, and nowhere near the world's origin.
TEST_F(ParticleDraw, ASystemInAScreenCanvasDrawsInTheCanvasPixels) {
  Object& canvas = World::Get().Create("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  Object& o = World::Get().Create("sparks", &canvas.transform());
  auto& rt = o.Add<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
  rt.anchoredPosition = {270, 0};
  rt.sizeDelta = {0, 0};
  o.SetActive(false);
  auto& ps = o.Add<ParticleSystem>();
  ps.shape.enabled = false;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {{.time = 0, .count = 1}};
  ps.main.startSize = 200;  // pixels of the reference canvas
  ps.main.startSpeed = 0;
  ps.main.startColor = Color{1, 0, 0, 1};
  ps.main.simulationSpace = SimulationSpace::Local;
  ps.renderer.sprite = SpriteName("white");
  ps.order = 1;  // above the canvas, whose layer it shares
  o.SetActive(true);
  World::Get().Frame();
  Frame();  // the first draw lays the canvas out

  Image image = Frame();
  const Camera& view = renderer->View();
  EXPECT_PRED2(Near, At(image, view.CanvasToWorld({810, 960})), kRed);
  EXPECT_PRED2(Near, At(image, view.CanvasToWorld({810 + 80, 960 - 80})), kRed);
  EXPECT_PRED2(Near, At(image, view.CanvasToWorld({810 + 130, 960})), kBlack);
  EXPECT_PRED2(Near, At(image, view.CanvasToWorld({540, 960})), kBlack);
}

TEST_F(ParticleDraw, WorldParticlesStayWhereBornAndStretchedOnesLieAlongTheirFlight) {
  auto& still = Emitter({-2, 2}, 1, 0);
  auto& streak = Emitter({0, -2}, 0.4f, 0.001f);
  streak.renderer.renderMode = ParticleRenderMode::Stretched;
  streak.renderer.lengthScale = 6;  // 2.4 units along its flight, 0.4 across
  World::Get().Frame();
  still.transform().SetPosition({2, 2});  // the emitter leaves its particle behind

  Image image = Frame();
  EXPECT_PRED2(Near, At(image, {-2, 2}), kRed);
  EXPECT_PRED2(Near, At(image, {2, 2}), kBlack);
  EXPECT_PRED2(Near, At(image, {1, -2}), kRed);
  EXPECT_PRED2(Near, At(image, {-1, -2}), kRed);
  EXPECT_PRED2(Near, At(image, {0, -1.5f}), kBlack);
}

TEST_F(ParticleDraw, TheTextureSheetShowsItsFramesInTurnOverALifeAndTheColourFollowsItsGradient) {
  auto& ps = Emitter({0, 0}, 1, 0);
  ps.main.startColor = Color::White();
  ps.main.startLifetime = 1;
  ps.textureSheet.frames = {SpriteName("white"), SpriteName("red")};
  ps.overLifetime.color =
      MinMaxGradient::Of(Gradient({{0, Color::White()}, {0.5f, Color::White()}, {1, Color::Black()}}));
  World::Get().Frame();
  EXPECT_PRED2(Near, At(Frame(), {0, 0}), (Rgba{255, 255, 255, 255}));
  for (int i = 0; i < 45; ++i) World::Get().Frame();  // three quarters of its life
  EXPECT_PRED2(Near, At(Frame(), {0, 0}), (Rgba{128, 0, 0, 255}));
}

}  // namespace
}  // namespace sw
