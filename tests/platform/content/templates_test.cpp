// Templates, cloning, the pool and scene loading, on small documents written by each test.
#include "platform/content/templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../core/test_support.hpp"
#include "platform/content/event.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;
using test::Joined;
using test::Log;

// Covers the kinds of field a template can bind: a template by name, a list of child references, a
// plain number and a reference to an object. Its methods write to the shared log, so tests can
// read what ran and in what order.
class Gun : public Component {
 public:
  void Describe(Fields& f) override {
    f("bullet", bullet, kOptional)("firePoints", firePoints)("rest", rest)("owner", owner, kOptional);
  }
  void Fire() { Log().push_back("fire:" + name()); }
  void Reload() { Log().push_back("reload:" + name()); }
  Template bullet;
  std::vector<Ref<Transform>> firePoints;
  float rest = 3;
  Ref<Object> owner;

 protected:
  // Logs the position as well, which shows whether the object had been placed before it woke.
  void OnWake() override { Log().push_back("wake:" + name() + "@" + std::to_string(transform().position().x)); }
};
// Registration makes the class usable as an element name in content and its two methods usable as
// actions of an event; unregistered names are refused, as the bad content test shows.
SW_COMPONENT(Gun);
SW_ACTION(Gun, Fire);
SW_ACTION(Gun, Reload);

// A part with a plain record (no short form), a curve and a gradient (which have one).
class Glow : public Component {
 public:
  struct Pulse {
    float period = 1;
    void Describe(Fields& f) { f("period", period); }
  };
  void Describe(Fields& f) override { f("pulse", pulse)("width", width)("tint", tint); }
  Pulse pulse;
  AnimationCurve width;
  Gradient tint;
};
SW_COMPONENT(Glow);

// Its reference lacks kOptional, so a template that leaves target unset is refused with an error.
class Turret : public Component {
 public:
  void Describe(Fields& f) override { f("target", target); }
  Ref<Transform> target;
};
SW_COMPONENT(Turret);

// Its event is written as action names separated by semicolons and run in that order.
class Clicker : public Component {
 public:
  void Describe(Fields& f) override { f("onClick", onClick); }
  Event onClick;
};
SW_COMPONENT(Clicker);

// A scratch folder that lasts as long as the variable, so it is removed even when a failed ASSERT
// leaves the test early.
struct Folder {
  fs::path root = fs::temp_directory_path() / ("sw-content-" + std::to_string(::getpid()));
  Folder() { fs::create_directories(root); }
  ~Folder() { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    // Makes the parent folders first, because opening a file for writing does not create them.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

// Provides a base, a template that extends it and a separate bullet. A template's name is its
// folder plus the object's name, so Small is Enemies/Small although its file is base.xml, and one
// file may hold several under a templates element.
void WriteBasics(Folder& f) {
  f.Write("templates/Enemies/base.xml", R"(<templates>
  <object name="Small" tag="Enemy">
    <Gun rest="2" firePoints="Left"/>
    <object name="Left" position="-0.2 -0.3"/>
  </object>
</templates>)");
  // Wasp restates Left to move it, adds Right, and gives Gun new references while leaving rest to
  // the base.
  f.Write("templates/Enemies/wasp.xml", R"(<object name="Wasp" base="Enemies/Small">
  <Gun bullet="Bullets/Orb" firePoints="Left Right" owner="."/>
  <object name="Right" position="0.2 -0.3"/>
  <object name="Left" position="-0.25 -0.3"/>
</object>)");
  f.Write("templates/Bullets/orb.xml", R"(<object name="Orb"><Clicker onClick="Reload; Fire"/><Gun/></object>)");
}

TEST(Templates, BaseIsExtendedNamesIgnoreCaseAndReferencesBindToChildren) {
  Folder f;
  WriteBasics(f);
  Templates::LoadFolder((f.root / "templates").string());
  Template wasp("enemies/WASP");
  Object& o = wasp.Instantiate({3, 4}, 0);
  EXPECT_EQ(o.tag(), "Enemy");
  Gun& gun = o.Require<Gun>();
  EXPECT_FLOAT_EQ(gun.rest, 2);  // from the base
  EXPECT_EQ(gun.bullet.name(), "Bullets/Orb");
  ASSERT_EQ(gun.firePoints.size(), 2u);
  EXPECT_EQ(gun.firePoints[0]->object().Path(), "Wasp/Left");
  // The copy stands at x = 3 and Left at -0.25 within it, which makes 2.75; the base's -0.2 would
  // give 2.8.
  EXPECT_NEAR(gun.firePoints[0]->position().x, 3 - 0.25f, 1e-5);  // the derived override of Left
  EXPECT_EQ(gun.owner.get(), &o);
  // The restated Left was merged into the inherited one, so there are two children and not three.
  EXPECT_EQ(o.transform().childCount(), 2);
  EXPECT_EQ(Joined(), "wake:Wasp@3.000000");  // woken with its position already set
  // Each copy's references point into itself.
  Object& second = wasp.Instantiate({0, 0}, 0);
  // If references were copied as they stand, this one would still point into the prototype or the
  // first copy.
  EXPECT_EQ(second.Require<Gun>().firePoints[1]->object().parent(), &second);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Templates, RestatingAComponentKeepsTheReferencesItDoesNotSet) {
  Folder f;
  WriteBasics(f);
  f.Write("templates/Enemies/hornet.xml", R"(<object name="Hornet" base="Enemies/Small">
  <Gun rest="1"/>
</object>)");
  Templates::LoadFolder((f.root / "templates").string());
  Object& o = Template("Enemies/Hornet").Instantiate();
  Gun& gun = o.Require<Gun>();
  EXPECT_FLOAT_EQ(gun.rest, 1);
  ASSERT_EQ(gun.firePoints.size(), 1u);  // set by the base, untouched here
  EXPECT_EQ(gun.firePoints[0]->object().Path(), "Hornet/Left");
}

// A path is looked up from the root of the template that wrote it: a part's fire finds the part's own picture
// whether the part stands alone, extends another or sits inside a bigger template, even where that template has a
// picture of the same name nearer its root; the bigger template's own paths into the part start from its root.
TEST(Templates, PathsResolveFromTheRootOfTheTemplateThatWroteThem) {
  Folder f;
  f.Write("templates/Parts/block.xml", R"(<object name="Block">
  <object name="Art"/>
  <object name="Burn"><Turret target="Art"/></object>
</object>)");
  f.Write("templates/Parts/heavy.xml", R"(<object name="Heavy" base="Parts/Block"/>)");
  f.Write("templates/Parts/station.xml", R"(<object name="Station">
  <object name="Art"/>
  <object name="Left" base="Parts/Block"/>
  <object name="Right" base="Parts/Heavy">
    <object name="Burn"><Turret target="Left/Art"/></object>
  </object>
</object>)");
  f.Write("templates/Parts/holder.xml",
          R"(<object name="Holder"><object name="Station" base="Parts/Station"/></object>)");
  Templates::LoadFolder((f.root / "templates").string());
  // Finds the Turret on the given child and returns the full path of the object it aims at, so two
  // pictures both called Art can be told apart.
  auto target = [](Object& o, const char* burn) {
    return o.transform().Find(burn)->object().Require<Turret>().target->object().Path();
  };
  Object& block = Template("Parts/Block").Instantiate();
  EXPECT_EQ(target(block, "Burn"), "Block/Art");
  Object& station = Template("Parts/Station").Instantiate();
  // Station has an Art of its own, yet the inherited path was written in Block and so stays within
  // Left.
  EXPECT_EQ(target(station, "Left/Burn"), "Station/Left/Art");
  // Station itself rewrote this target, so Left/Art counts from Station's root, not from Right,
  // whose own Art the inherited path would have found.
  EXPECT_EQ(target(station, "Right/Burn"), "Station/Left/Art");
  Object& holder = Template("Parts/Holder").Instantiate();
  // One more level of nesting must change neither result, apart from the Holder in front.
  EXPECT_EQ(target(holder, "Station/Left/Burn"), "Holder/Station/Left/Art");
  EXPECT_EQ(target(holder, "Station/Right/Burn"), "Holder/Station/Left/Art");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Templates, EventsCallRegisteredActionsInTheCopy) {
  Folder f;
  WriteBasics(f);
  Templates::LoadFolder((f.root / "templates").string());
  Object& orb = Template("Bullets/Orb").Instantiate();
  // Reading the log empties it, so this drops the wake entry and leaves just the actions to
  // compare.
  Joined();
  orb.Require<Clicker>().onClick.Invoke();
  EXPECT_EQ(Joined(), "reload:Orb fire:Orb");  // two actions of one class and signature, each its own
}

TEST(Templates, CurvesAndGradientsHaveAShortFormAsAttributes) {
  Folder f;
  f.Write("templates/Fx/glow.xml", R"(<object name="Glow"><Glow width="0.05" tint="#ff000080"/></object>)");
  Templates::LoadFolder((f.root / "templates").string());
  Glow& glow = Template("Fx/Glow").Instantiate().Require<Glow>();
  // A single number stands for a curve that is flat, so the time asked for makes no difference; a
  // single colour does the same for the gradient.
  EXPECT_FLOAT_EQ(glow.width.Evaluate(0.7f), 0.05f);
  Color c = glow.tint.Evaluate(0.3f);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  // Alpha is hex 80, 128 / 255 or about 0.502, hence the tolerance.
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

TEST(Templates, BadContentNamesFileAndLine) {
  struct Case {
    const char* text;
    int line;
    const char* expected;
  };
  // Each text puts its mistake on a known line, some of them after a blank line, so that reporting
  // the line of the enclosing object would not pass.
  const Case cases[] = {
      {"<object name=\"A\">\n  <Nope/>\n</object>", 2, "unknown component \"Nope\""},
      {"<object name=\"A\">\n\n  <Gun speed=\"1\"/>\n</object>", 3, "unknown field \"speed\""},
      {"<object name=\"A\">\n  <Gun firePoints=\"Missing\"/>\n</object>", 2, "no object \"Missing\""},
      {"<object name=\"A\">\n  <Gun bullet=\"Bullets/None\" firePoints=\"\"/>\n</object>", 2, "unknown template"},
      {"<object name=\"A\">\n  <Turret/>\n</object>", 2, "required reference"},
      {"<object name=\"A\">\n  <Gun rest=\"slow\" firePoints=\"\"/>\n</object>", 2, "expected a number"},
      {"<object name=\"A\" base=\"Nowhere\"/>", 1, "unknown template \"Nowhere\""},
      {"<object name=\"A\" colour=\"red\"/>", 1, "unknown object attribute"},
      {"<object name=\"A\">\n  <Clicker onClick=\"Explode\"/>\n</object>", 2, "unknown action"},
      {"<object name=\"A\">\n  <Glow pulse=\"2\"/>\n</object>", 2, "written as a child element"},
      {"<object name=\"A\">\n  <Glow tint=\"pink\"/>\n</object>", 2, "colour"},
  };
  int i = 0;
  for (const Case& c : cases) {
    Folder f;
    std::string name = "Case" + std::to_string(i++);
    std::string text = c.text;
    // Gives each case a template name of its own. The three characters replaced are A and its
    // quotes, and no line is added, so the expected line numbers hold.
    text.replace(text.find("\"A\""), 3, "\"" + name + "\"");
    f.Write("templates/Bad/" + name + ".xml", text);
    // Stands outside the try block: loading the folder must accept the bad file, and the error
    // belongs to the first request for the template.
    Templates::LoadFolder((f.root / "templates").string());
    try {
      Templates::Prototype("Bad/" + name);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      // The path starts at the loaded folder's own name, not at the scratch folder above it.
      EXPECT_EQ(e.file(), "templates/Bad/" + name + ".xml");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(Pool, ReusesCopiesIgnoresSecondDespawnAndDestroysStrangers) {
  Folder f;
  WriteBasics(f);
  Templates::LoadFolder((f.root / "templates").string());
  Template orb("Bullets/Orb");
  int setups = 0;
  // The callback is the moment to fill in a copy: it exists but is still inactive, so what is set
  // here is in place before it wakes.
  Object& a = Pool::Spawn(orb, {1, 0}, 90, nullptr, [&](Object& o) {
    ++setups;
    EXPECT_FALSE(o.activeInHierarchy());  // set-up runs before wake and enable
  });
  EXPECT_EQ(setups, 1);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_NEAR(a.transform().rotation(), 90, 1e-4);
  Pool::Despawn(a);
  // The second call must change nothing. A copy put back twice could be handed to two callers at
  // once.
  Pool::Despawn(a);
  EXPECT_FALSE(a.activeInHierarchy());
  Object& b = Pool::Spawn(orb, {2, 0}, 0);
  // The same address shows that the despawned copy was used again rather than a new one made.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Pool::spawnedCount(), 1u);

  // A member destroyed behind the pool's back is not handed out again.
  b.Destroy();
  // Destruction is carried out by the frame; after it the pool must notice that its copy has gone.
  World::Get().Frame();
  Object& c = Pool::Spawn(orb, {0, 0}, 0);
  EXPECT_TRUE(c.activeInHierarchy());
  Pool::DespawnAll();
  EXPECT_EQ(Pool::spawnedCount(), 0u);

  Object& stranger = World::Get().Create("Stranger");
  Ref<Object> ref(stranger);
  // The pool did not make this object and has no template to keep it under, so despawning destroys
  // it, and the reference turns false after the frame.
  Pool::Despawn(stranger);
  World::Get().Frame();
  EXPECT_FALSE(ref);

  // A live object serves as a template, disabled components and all.
  Object& live = World::Get().Create("Live");
  live.Add<Gun>().rest = 9;
  // Whether a component is enabled is state outside its described fields, and the copy must take
  // it over as well.
  live.Add<Clicker>().SetEnabled(false);
  Object& copy = Pool::Spawn(live, {0, 0}, 0);
  EXPECT_FLOAT_EQ(copy.Require<Gun>().rest, 9);
  EXPECT_FALSE(copy.Require<Clicker>().enabled());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Pool, ALiveTemplateThatIsDestroyedTakesItsCopiesWithIt) {
  World& world = World::Get();
  Object* first = &world.Create("First");
  // Kept for comparing after the object is gone; it is not read through.
  const void* address = first;
  Object& early = Pool::Spawn(*first, {0, 0}, 0);
  Object& late = Pool::Spawn(*first, {0, 0}, 0);
  Ref<Object> earlyRef(early), lateRef(late);
  // Leaves one copy idle in the pool and one in use, the two states a copy can be in when its
  // source is destroyed.
  Pool::Despawn(early);
  first->Destroy();
  world.Frame();
  Pool::Despawn(late);  // its source has gone: nothing could take it again
  world.Frame();
  EXPECT_FALSE(lateRef);

  // A new object made where the old one was is a different template.
  Object* second = nullptr;
  // Creates up to 256 objects in the hope that the allocator hands out the old address again. The
  // test needs this coincidence and skips itself when it does not happen.
  for (int i = 0; i < 256 && !second; ++i)
    if (Object& o = world.Create("Second"); &o == address) second = &o;
  if (!second) GTEST_SKIP() << "this allocator never reuses the address";
  // A pool that told live templates apart by address alone would return the idle copy of First
  // here.
  EXPECT_EQ(Pool::Spawn(*second, {0, 0}, 0).name(), "Second");
  world.Frame();
  EXPECT_FALSE(earlyRef);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Scenes, AsyncLoadReportsProgressHoldsActivationAndSwitches) {
  Folder f;
  WriteBasics(f);
  std::string objects;
  // 600 objects are more than one frame's share of the work, so the load is still under way after
  // the first frame.
  for (int i = 0; i < 600; ++i) objects += "<object name=\"Rock" + std::to_string(i) + "\"/>\n";
  f.Write("scenes/Level1.xml",
          "<scene name=\"level1\">\n<object name=\"Boss\" base=\"Enemies/Wasp\"/>\n" + objects + "</scene>");
  Templates::LoadFolder((f.root / "templates").string());
  Scenes::LoadFolder((f.root / "scenes").string());
  World& world = World::Get();
  Object& old = world.Create("OldThing");
  Ref<Object> oldRef(old);

  auto load = Scenes::LoadAsync("LEVEL1");
  // With activation held back, the new scene is built in full but stays out of the world, and the
  // old objects live on.
  load->allowActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    world.Frame();
    progress.push_back(load->progress());
  }
  EXPECT_LT(progress[0], 0.9f);
  EXPECT_GT(progress[0], 0.f);
  // 0.9 means built and waiting; the last tenth is reached by activation, so a loop waiting for 1
  // would not end while activation is held.
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(oldRef);
  EXPECT_EQ(world.FindRoot("Boss"), nullptr);  // built but not live

  load->allowActivation = true;
  // One frame makes the whole switch: the old objects are gone, the new ones are live and the load
  // is done.
  world.Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_FALSE(oldRef);
  EXPECT_NE(world.FindRoot("Boss"), nullptr);
  // The name comes from the scene element, not from the spelling used in the request or the file
  // name.
  EXPECT_EQ(Scenes::activeName(), "level1");

  auto abandoned = Scenes::LoadAsync("level1");
  world.Frame();
  // Abandoned after one frame, with the load still unfinished. Two more frames show that it
  // neither completes nor replaces the active scene.
  abandoned->Abandon();
  world.Frame();
  world.Frame();
  EXPECT_FALSE(abandoned->isDone());
  EXPECT_EQ(Scenes::activeName(), "level1");
  EXPECT_EQ(ErrorCount(), 0);
}

// The build list numbers the scenes it names, in its order and whatever their case, skipping comments and blank
// lines; a scene it does not name has no number, and a list naming a missing scene or one twice is refused.
TEST(Scenes, TheBuildListGivesScenesTheirIndex) {
  Folder f;
  for (const char* name : {"Boot", "Menu", "Arena", "Sandbox"})
    f.Write(std::string("scenes/") + name + ".xml", std::string("<scene name=\"") + name + "\"/>");
  // The comment line and the blank line take no number, and the note after Menu is cut off,
  // leaving boot 0, Menu 1 and ARENA 2.
  f.Write("scenes/build_list.txt", "# the boot first\nboot\n\n  Menu  # the menu\nARENA\n");
  Scenes::LoadFolder((f.root / "scenes").string());
  World& world = World::Get();
  // Visited in another order than the list's, so an index counted from the order of loading would
  // fail; Sandbox is a scene without a number and gets -1.
  const std::pair<const char*, int> numbered[] = {{"Arena", 2}, {"Boot", 0}, {"Menu", 1}, {"Sandbox", -1}};
  for (auto [name, index] : numbered) {
    Scenes::Load(name);
    // Load takes effect with the next frame, so the active scene is asked for after it.
    world.Frame();
    EXPECT_EQ(world.activeScene().buildIndex(), index) << name;
  }
  // The first list names a scene without a file; the second repeats Boot in another case, which
  // still counts as the same scene. Both are refused when the folder is loaded, before a scene is
  // requested.
  for (const char* list : {"Boot\nMissing\n", "Boot\nMenu\nboot\n"}) {
    f.Write("scenes/build_list.txt", list);
    EXPECT_THROW(Scenes::LoadFolder((f.root / "scenes").string()), ContentError) << list;
  }
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
