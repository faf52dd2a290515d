// A particle system written in a template: every module reads from XML and survives instantiation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../render/scene/scene_fixture.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

TEST(ParticleContent, ModulesReadFromATemplateAndCopyIntoEachInstance) {
  test::LoadSceneData();
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::path(::testing::TempDir()) / ("particle-templates-" + std::to_string(::getpid()));
  fs::create_directories(root / "Effects");
  // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
  // its text is complete on disk before LoadFolder runs.
  std::ofstream(root / "Effects" / "sparks.xml") << R"(<object name="Sparks">
  <ParticleSystem order="3">
    <main duration="0.4" looping="false" gravityModifier="0.5" simulationSpace="world" maxParticles="64"
          stopAction="callback">
      <startLifetime mode="random" min="0.2" max="0.6"/>
      <startSpeed mode="curve" multiplier="2"><curve><key time="0" value="1"/><key time="1" value="3"/></curve></startSpeed>
      <startColor mode="random" min="#ff0000" max="#ffff00"/>
    </main>
    <emission>
      <rateOverTime value="0"/>
      <burst time="0" count="12"/>
      <burst time="0.1" count="4" cycles="2" interval="0.05"/>
    </emission>
    <shape type="circle" radius="0.3" arc="180" emitFromEdge="true"/>
    <overLifetime><size mode="curve"><curve><key time="0" value="1"/><key time="1" value="0"/></curve></size></overLifetime>
    <trigger radiusScale="2"><target object="Hit" radius="0.4"/></trigger>
    <renderer blend="additive" renderMode="stretched" lengthScale="3"/>
  </ParticleSystem>
  <object name="Hit" position="0 1"/>
</object>)";
  Templates::LoadFolder(root.string());

  // Checks below read the instance, not the prototype, so a setting that was parsed but not copied
  // would fail them.
  Object& o = Template("Effects/Sparks").Instantiate({1, 0}, 0);
  auto& ps = o.Require<ParticleSystem>();
  EXPECT_EQ(ps.order, 3);
  EXPECT_FLOAT_EQ(ps.main.duration, 0.4f);
  EXPECT_FALSE(ps.main.looping);
  EXPECT_EQ(ps.main.simulationSpace, SimulationSpace::World);
  EXPECT_EQ(ps.main.stopAction, StopAction::Callback);
  EXPECT_EQ(ps.main.startLifetime.mode, MinMaxMode::TwoConstants);
  // The second argument picks the point between the two constants: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
  EXPECT_FLOAT_EQ(ps.main.startLifetime.Evaluate(0, 0.5f), 0.4f);
  // The curve ends at 3 and the multiplier is 2, so the value at time 1 is 6.
  EXPECT_FLOAT_EQ(ps.main.startSpeed.Evaluate(1, 0), 6);
  // A pick of 1 takes the max colour, and #ffff00 is full red and green with no blue. The alpha
  // left out of the text reads as 1.
  EXPECT_EQ(ps.main.startColor.Evaluate(0, 1), (Color{1, 1, 0, 1}));
  ASSERT_EQ(ps.emission.bursts.size(), 2u);
  EXPECT_EQ(ps.emission.bursts[1].cycles, 2);
  EXPECT_EQ(ps.shape.type, ParticleShapeType::Circle);
  EXPECT_TRUE(ps.shape.emitFromEdge);
  EXPECT_FLOAT_EQ(ps.overLifetime.size.Evaluate(1, 0), 0);
  EXPECT_EQ(ps.renderer.blend, BlendMode::Additive);
  EXPECT_EQ(ps.renderer.renderMode, ParticleRenderMode::Stretched);
  // The trigger's target is the instance's own child, not the prototype's.
  ASSERT_NE(ps.Trigger(0), nullptr);
  EXPECT_EQ(ps.Trigger(0)->parent(), &o);
  EXPECT_FLOAT_EQ(ps.trigger.radiusScale, 2);

  // Played on awake: the first frame brings the first burst.
  World::Get().Frame();
  // The rate is 0 and the second burst is due at 0.1 s, six frames in, so the 12 of the first
  // burst stand alone.
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_EQ(ErrorCount(), 0);
}

// A misspelt choice must fail with a message that helps the template's writer: it has to hold both
// the text that was found and the values that would be accepted.
TEST(ParticleContent, AnUnknownChoiceNamesItsValues) {
  test::LoadSceneData();
  fs::path root = fs::path(::testing::TempDir()) / ("particle-bad-" + std::to_string(::getpid()));
  fs::create_directories(root);
  std::ofstream(root / "bad.xml")
      << R"(<object name="Bad"><ParticleSystem><main simulationSpace="galaxy"/></ParticleSystem></object>)";
  // Outside the try on purpose of the check: loading the folder must not throw, and the error has
  // to come when the prototype is asked for.
  Templates::LoadFolder(root.string());
  try {
    Templates::Prototype("Bad");
    // Reached just when Prototype returns normally, which means that the unknown value was
    // accepted.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("galaxy"), std::string::npos) << e.what();
    // The word "custom" appears nowhere in the template, so finding it shows that the message
    // lists the allowed values.
    EXPECT_NE(std::string(e.what()).find("custom"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sw
