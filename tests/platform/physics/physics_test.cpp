// Colliders and bodies on objects: who hears a contact, switching off inside and outside a step, colliders that
// follow their transforms, bodies carried by their parents and drawn between steps, and queries.
#include "platform/physics/physics.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/templates.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"

namespace sw {
namespace {

std::string& Heard() {
  static std::string heard;
  return heard;
}
std::string Take() {
  std::string out = Heard();
  Heard().clear();
  return out;
}

// Writes every contact hook as "Object:enter Other".
class Listener : public Component {
 public:
  std::function<void(Collider&)> onEnter;

 protected:
  void Note(const char* what, Collider& other) {
    Heard() += (Heard().empty() ? "" : " ") + name() + ":" + what + " " + other.name();
  }
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
};

// A live world that runs one physics step a frame, with no gravity.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetPhysicsStep(Time::kFrameSeconds);
    Physics::SetGravity({0, 0});
  }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }
  Object& Make(const char* name, Vec2 at, Transform* parent = nullptr) {
    Object& o = world.Create(name, parent);
    o.transform().SetPosition(at);
    o.Add<Listener>();
    return o;
  }
  World& world = World::Get();
};

TEST_F(PhysicsTest, ContactsReachTheColliderAndItsBodyAndSwitchingOffExitsAtOnce) {
  Object& ship = Make("Ship", {0, 0});
  ship.Add<Body>();
  Object& hull = Make("Hull", {0, 0}, &ship.transform());
  hull.Add<CircleCollider>().radius = 0.5f;
  Object& rock = Make("Rock", {0.8f, 0});
  auto& box = rock.Add<BoxCollider>();
  EXPECT_EQ(Take(), "");
  world.Frame();
  EXPECT_EQ(Take(), "Hull:enter Rock Ship:enter Rock Rock:enter Hull");
  world.Frame();
  EXPECT_EQ(Take(), "Hull:stay Rock Ship:stay Rock Rock:stay Hull");

  box.SetEnabled(false);
  EXPECT_EQ(Take(), "Hull:exit Rock Ship:exit Rock Rock:exit Hull");
  EXPECT_FALSE(box.enabledInWorld());
  world.Frame();
  EXPECT_EQ(Take(), "");
  box.SetEnabled(true);
  EXPECT_EQ(Take(), "");  // already overlapping: enter comes with the next step
  world.Frame();
  EXPECT_EQ(Take(), "Hull:enter Rock Ship:enter Rock Rock:enter Hull");

  // Deactivating the object: its own components are off by then, the other side still hears the exit.
  rock.SetActive(false);
  EXPECT_EQ(Take(), "Hull:exit Rock Ship:exit Rock");
  rock.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "Hull:enter Rock Ship:enter Rock Rock:enter Hull");
}

// The first hook of an enter switches the other collider off: exits go out there and then, and the enter goes
// no further.
TEST_F(PhysicsTest, SwitchingOffFromAContactHookStopsThatContact) {
  Object& ship = Make("Ship", {0, 0});
  ship.Add<Body>();
  Object& hull = Make("Hull", {0, 0}, &ship.transform());
  hull.Add<CircleCollider>();
  Object& mine = Make("Mine", {0.5f, 0});
  auto& fuse = mine.Add<CircleCollider>();
  hull.Get<Listener>()->onEnter = [&](Collider&) { fuse.SetEnabled(false); };
  world.Frame();
  EXPECT_EQ(Take(), "Hull:enter Mine Hull:exit Mine Ship:exit Mine Mine:exit Hull");
  world.Frame();
  EXPECT_EQ(Take(), "");
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsHoweverTheyMove) {
  Object& rig = world.Create("Rig");
  Object& arm = Make("Arm", {0, 0}, &rig.transform());
  arm.Add<BoxCollider>().size = {1, 0.2f};
  Object& target = Make("Target", {0, 2});
  target.Add<CircleCollider>().radius = 0.1f;
  world.Frame();
  EXPECT_EQ(Take(), "");
  rig.transform().SetLocalRotation(90);  // the arm now reaches up to 0.5
  world.Frame();
  EXPECT_EQ(Take(), "");
  rig.transform().SetLocalScale({4, 1});  // scaled along its own x, which points up: reaches 2
  world.Frame();
  EXPECT_EQ(Take(), "Arm:enter Target Target:enter Arm");
  rig.transform().SetLocalPosition({1, 0});
  world.Frame();
  EXPECT_EQ(Take(), "Arm:exit Target Target:exit Arm");
  arm.Get<BoxCollider>()->offset = {0.5f, 1};  // the arm's x points up, scaled 4; its y points left
  world.Frame();
  EXPECT_EQ(Take(), "Arm:enter Target Target:enter Arm");
}

TEST_F(PhysicsTest, BodiesRideTheirParentsAreDrawnBetweenStepsAndStopWhenDeactivated) {
  Object& carrier = world.Create("Carrier");
  Object& drone = world.Create("Drone", &carrier.transform());
  Body& body = drone.Add<Body>();
  body.SetVelocity({0, 6});
  body.SetAngularVelocity(90);
  float step = Time::physicsStep();
  for (int i = 0; i < 10; ++i) {
    carrier.transform().Translate({0.5f, 0});
    world.Frame();
  }
  EXPECT_NEAR(drone.transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(drone.transform().position().y, 6 * 10 * step, 1e-4f);
  EXPECT_NEAR(drone.transform().rotation(), 90 * 10 * step, 1e-3f);
  Vec2 halfway = body.DrawPosition(0.5f);
  EXPECT_NEAR(halfway.y, 6 * 9.5f * step, 1e-4f);
  carrier.transform().Translate({1, 0});  // moved since the step: drawn where it is
  EXPECT_NEAR(body.DrawPosition(0.5f).x, 6, 1e-4f);

  drone.SetActive(false);
  EXPECT_EQ(body.velocity(), Vec2(0, 0));
  EXPECT_EQ(body.angularVelocity(), 0);
  body.SetVelocity({0, 1});
  body.Sleep();
  EXPECT_EQ(body.velocity(), Vec2(0, 0));
  EXPECT_TRUE(body.sleeping());
}

TEST_F(PhysicsTest, QueriesReturnCollidersByLayer) {
  LayerMatrix layers;
  layers.SetName(4, "Enemy");
  layers.SetName(5, "EnemyBullet");
  Physics::SetLayers(layers);
  Object& near = Make("Near", {0, 2});
  near.SetLayer(5);
  near.Add<CircleCollider>();
  Object& far = Make("Far", {0, 5});
  far.SetLayer(4);
  auto& capsule = far.Add<CapsuleCollider>();
  capsule.size = {2, 0.5f};
  capsule.horizontal = true;
  world.Frame();  // queries see shapes as the last step left them
  PhysicsHit hits[4];
  ASSERT_EQ(Physics::Raycast({0, 0}, {0, 1}, 10, hits), 2);
  EXPECT_EQ(hits[0].collider, near.Get<Collider>());
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_EQ(hits[1].collider, far.Get<Collider>());
  EXPECT_NEAR(hits[1].distance, 4.75f, 1e-4f);  // a capsule lying down, 0.5 tall
  ASSERT_EQ(Physics::CircleCast({0, 0}, 0.5f, {0, 1}, 10, hits, Physics::Mask({"enemy"})), 1);
  EXPECT_NEAR(hits[0].distance, 4.25f, 1e-4f);
  ASSERT_EQ(Physics::BoxCast({0, 10}, {1, 1}, 45, {0, -1}, 10, hits), 2);
  EXPECT_EQ(hits[0].collider, far.Get<Collider>());
  Collider* found[4];
  EXPECT_EQ(Physics::OverlapCircle({0, 3.5f}, 1.3f, found), 2);
  ASSERT_EQ(Physics::OverlapCircle({0, 3.5f}, 1.3f, found, Physics::Mask({"EnemyBullet"})), 1);
  EXPECT_EQ(found[0], near.Get<Collider>());
  EXPECT_THROW(Physics::Mask({"Ghost"}), EngineError);
}

// Colliders and bodies as content writes them: every field reads, and the copy touches things at once.
TEST_F(PhysicsTest, ContentWritesCollidersAndBodies) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("physics-templates-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "wasp.xml") << R"(<object name="Wasp">
  <CircleCollider radius="0.28" offset="0 0.1"/>
  <Body mass="2" inertia="3" linearDrag="0.5" angularDrag="0.25" gravityScale="0"/>
  <object name="Wing" position="0.5 0"><CapsuleCollider size="1 0.2" horizontal="true"/></object>
  <object name="Tail" position="0 -0.5"><BoxCollider size="0.2 0.4" offset="0 -0.1"/></object>
</object>)";
  Templates::LoadFolder(folder.string());
  fs::remove_all(folder);
  Object& wasp = Template("Wasp").Instantiate({0, 0}, 0);
  Make("Probe", {0, 0.3f}).Add<CircleCollider>().radius = 0.05f;
  auto& circle = *wasp.Get<CircleCollider>();
  EXPECT_EQ(circle.radius, 0.28f);
  EXPECT_EQ(circle.offset, Vec2(0, 0.1f));
  auto& body = *wasp.Get<Body>();
  EXPECT_EQ(body.mass(), 2);
  EXPECT_EQ(body.linearDrag(), 0.5f);
  EXPECT_EQ(body.angularDrag(), 0.25f);
  EXPECT_EQ(body.gravityScale(), 0);
  auto& wing = *wasp.transform().Find("Wing")->object().Get<CapsuleCollider>();
  EXPECT_TRUE(wing.horizontal);
  EXPECT_EQ(wing.size, Vec2(1, 0.2f));
  EXPECT_EQ(wasp.transform().Find("Tail")->object().Get<BoxCollider>()->offset, Vec2(0, -0.1f));
  EXPECT_EQ(wing.attachedBody(), &body);
  EXPECT_TRUE(wing.isTrigger());
  world.Frame();
  EXPECT_EQ(Take(), "Probe:enter Wasp");
}

// A detector under a body, switched on over an enemy after its parent has been away: by the parent coming
// back, by the detector itself, and after the parent moved while it was away. A pair known before the parent left is
// forgotten with it.
TEST_F(PhysicsTest, ADetectorBackWithItsParentEntersWhatItOverlaps) {
  Object& line = Make("Line", {0, 0});
  line.Add<Body>().SetGravityScale(0);
  Object& detector = Make("Detector", {0, 0}, &line.transform());
  detector.Add<CircleCollider>().radius = 2;
  Object& enemy = Make("Enemy", {1, 0});
  enemy.Add<CircleCollider>().radius = 0.3f;
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");

  line.SetActive(false);
  EXPECT_EQ(Take(), "Enemy:exit Detector");
  world.Frame();
  line.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");

  // Away and back between two steps, and from inside a contact hook.
  line.SetActive(false);
  line.SetActive(true);
  EXPECT_EQ(Take(), "Enemy:exit Detector");
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");
  enemy.Get<Listener>()->onEnter = [&](Collider&) {
    line.SetActive(false);
    line.SetActive(true);
  };
  line.SetActive(false);
  line.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(),
            "Enemy:exit Detector Detector:enter Enemy Line:enter Enemy Enemy:enter Detector Enemy:exit Detector");
  enemy.Get<Listener>()->onEnter = nullptr;
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");

  line.SetActive(false);
  detector.SetActive(false);
  line.SetActive(true);
  world.Frame();
  Take();
  detector.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");

  line.SetActive(false);
  line.transform().SetPosition({10, 0});
  world.Frame();
  Take();
  line.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "");
  line.transform().SetPosition({0, 0});
  world.Frame();
  EXPECT_EQ(Take(), "Detector:enter Enemy Line:enter Enemy Enemy:enter Detector");

  // Switching on a detector that never went off is nothing: its enter was at the first step back, stay follows.
  detector.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "Detector:stay Enemy Line:stay Enemy Enemy:stay Detector");
}

// A radius written in code after the collider joined the world, on an active object and on one switched on later:
// contacts are found at steps, so the next step is the first that can see it.
TEST_F(PhysicsTest, ARadiusSetAfterAddTakesEffectAtTheNextStep) {
  Object& probe = Make("Probe", {0, 0});
  auto& circle = probe.Add<CircleCollider>();
  Object& enemy = Make("Enemy", {3, 0});
  enemy.Add<CircleCollider>().radius = 0.3f;
  world.Frame();
  EXPECT_EQ(Take(), "");
  circle.radius = 3;
  world.Frame();
  EXPECT_EQ(Take(), "Probe:enter Enemy Enemy:enter Probe");
  circle.radius = 1;
  world.Frame();
  EXPECT_EQ(Take(), "Probe:exit Enemy Enemy:exit Probe");
  probe.SetActive(false);
  circle.radius = 3;
  probe.SetActive(true);
  world.Frame();
  EXPECT_EQ(Take(), "Probe:enter Enemy Enemy:enter Probe");
}

}  // namespace
}  // namespace sw
