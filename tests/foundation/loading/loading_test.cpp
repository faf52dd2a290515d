// The loading scenes on small documents: the boot's choices, the tip, the cover scale, the two-player loading
// handshake, a partner or opponent leaving, the player panels, and the graphics quality sizes.
#include "foundation/loading/loading.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/photon_client.hpp"
#include "platform/animation/animator.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/scene/sorting_layers.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/sprite_catalog.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Drives the Loading component through small XML scenes written to a temporary folder, stepping
// the world one frame at a time. The main fixture replaces the calls in LoadingLinks with lambdas
// that note the call in log or sent, or answer from the fixture's fields. A test therefore sets
// those fields and the target scene, opens a loading scene, steps frames, and compares the log,
// the texts, the pictures and the active scene. Two tests near the end use the game's own bindings
// instead. The links, the target and the world are global, so the order of steps in SetUp and
// TearDown matters.
constexpr const char* kTips = "tip0 tip1 tip2 tip3 tip4 tip5 tip6 tip7";

// A panel of the duel layout, children in the order the loading scene reads them.
std::string DuelPanel(const std::string& name) {
  return "<object name=\"" + name + R"(">
      <object name="Frame"/>
      <object name="AvatarMask"><object name="Ring"><object name="Avatar"><Image/></object></object></object>
      <object name="Name"><Text/></object>
      <object name="Progress"><Text/></object>
      <object name="Ship"><object name="Main"><Image/></object></object>
      <object name="Tiny"><object name="Left"><Image/></object><object name="Right"><Image/></object></object>
      <object name="Vip"><object name="txtVipStatus"><Text/></object><object name="imgIconVIP"><Image/></object></object>
    </object>)";
}

// The tests reach these children by name under Canvas/myInfo and Canvas/oppInfo, so a name changed
// here must change in their paths too.
std::string ArenaPlayer(const std::string& name) {
  std::string out = "<object name=\"" + name + "\">";
  for (const char* t : {"txt_name", "txt_loading", "txtVipStatus"})
    out += std::string("<object name=\"") + t + "\"><Text/></object>";
  for (const char* i : {"img_avatar", "img_mainship", "img_tinyship", "img_item", "imgIconVIP"})
    out += std::string("<object name=\"") + i + "\"><Image/></object>";
  return out + "</object>";
}

// Counts the wakes of the objects that the boot keeps.
class WakeCounter : public Component {
 public:
  // Static, so it adds up over all instances, including those in loading scenes that have already
  // been replaced.
  static inline int wakes = 0;

 protected:
  void OnWake() override { ++wakes; }
};
// Single.xml names the component by this tag on its Services object.
SW_COMPONENT(WakeCounter);

// Data folder, content and recorded calls of one test.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's, so it needs a buffer it may change,
    // and each test gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "sw-loading-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    ASSERT_TRUE(prefs.Open((root / "data").string()).ok);
    // The engine holds plain pointers to these fixture members, so TearDown has to install an
    // empty set before they are destroyed.
    Engine::Install({.prefs = &prefs, .device = &device});
    WriteContent();
    Scenes::LoadFolder((root / "scenes").string());
    // A derived fixture turns the flag off in its constructor, which runs before SetUp, and so
    // keeps the game's bindings.
    if (fakeLinks) Link();
  }
  void TearDown() override {
    // This comes first because a waiting routine can hold a pointer to the fixture, as FetchTime
    // does, and scenes may still call the links while they close.
    World::Get().Shutdown();  // ends the routines still waiting
    Engine::Install({});
    fs::remove_all(root);
  }

  void Write(const std::string& rel, const std::string& text) {
    // Makes the folders on the way, so a path such as scenes/Home.xml works in an empty root.
    // Writing a path again replaces the old text, which the cover test relies on.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }

  void WriteContent() {
    // The text lacks its closing brace until the eight tips are appended. At 192 pixels a unit,
    // "full" is 5.625 by 10 units, exactly the view.
    std::string manifest = R"({"full": {"size": [1080, 1920]}, "square": {"size": [540, 540]},
                              "slim": {"size": [270, 1920]}, "pic": {"size": [96, 96]})";
    for (int i = 0; i < 8; ++i) manifest += ", \"tip" + std::to_string(i) + "\": {\"size\": [1080, 1920]}";
    Write("manifest.json", manifest + "}");
    SpriteCatalog::Main().Load((root / "manifest.json").string());
    Write("sorting_layers.xml", R"(<sortingLayers><layer name="Background"/><layer name="Default"/></sortingLayers>)");
    SortingLayers::Load((root / "sorting_layers.xml").string());
    // Made after the catalog is loaded. The order counts, because the tests look pictures up by
    // index: 0 is pic, 1 is tip0, 2 is tip1, and 3 or more is outside.
    sprites = {SpriteName("pic"), SpriteName("tip0"), SpriteName("tip1")};

    Write("scenes/Home.xml", R"(<scene name="Home"><object name="HomeRoot"/></scene>)");
    Write("scenes/Onboarding.xml", R"(<scene name="Onboarding"><object name="Tutorial"/></scene>)");
    // Big enough to take a few frames to build.
    std::string rocks;
    // With the Battle object that makes 601 objects. At 256 a frame they need three frames: 256,
    // 512, 601.
    for (int i = 0; i < 600; ++i) rocks += "<object name=\"Rock\"/>";
    Write("scenes/level1.xml", "<scene name=\"level1\"><object name=\"Battle\"/>" + rocks + "</scene>");
    // The starting values are markers: a picture still "full" or a text still "old" shows that the
    // loading scene left it alone. Services starts inactive, so its WakeCounter wakes only if the
    // boot switches it on.
    Write("scenes/Single.xml", std::string(R"(<scene name="Single">
  <object name="Loading">
    <Loading loadingGameobject="Picture" loading_sprite="Picture" tips_sprite=")") +
                                   kTips + R"(" txt_tips="Tip" loading_bar="Bar" bootObjects="Services"/>
    <Animator/>
    <object name="Picture"><Sprite image="full"/></object>
    <object name="Tip"><Text text="old"/></object>
    <object name="Bar"><Slider/></object>
  </object>
  <object name="Services" active="false"><DontDestroy/><WakeCounter/></object>
</scene>)");
    // The toast starts inactive, so finding it active later proves that a notice was shown.
    Write("scenes/Duel.xml", R"(<scene name="Duel">
  <object name="Loading">
    <Loading tr_myInfo="Mine" tr_oppinfo="Theirs" toastUI="Toast"/>
    )" + DuelPanel("Mine") + DuelPanel("Theirs") +
                                 R"(
    <object name="Toast" active="false"><object name="txtToastNotify"><Text/></object></object>
  </object>
</scene>)");
    Write("scenes/Arena.xml", R"(<scene name="Arena">
  <object name="Loading">
    <Loading tr_canvas="Canvas"/>
    <object name="Canvas">
      <object name="arenaInfo">
        <object name="txt_arena"><Text/></object><object name="txt_level"><Text/></object>
        <object name="img_arena"><Image/></object><object name="img_level"><Image/></object>
      </object>
      )" + ArenaPlayer("myInfo") + ArenaPlayer("oppInfo") +
                                  R"(
    </object>
  </object>
</scene>)");
    // The label starts inactive and empty here, since in a team it carries the waiting message
    // instead of a tip.
    Write("scenes/Team.xml", std::string(R"(<scene name="Team">
  <object name="Loading">
    <Loading loading_sprite="Picture" tips_sprite=")") +
                                 kTips + R"(" txt_tips="Tip"/>
    <object name="Picture"><Sprite image="full"/></object>
    <object name="Tip" active="false"><Text/></object>
  </object>
</scene>)");
  }

  // Every link records its call; values come from the fields below.
  void Link() {
    using L = LoadingLinks;
    L::playMode = [this] { return static_cast<int>(mode); };
    // Changes the mode as well as noting it, so a later playMode call and the test's own checks
    // see the new value.
    L::setPlayMode = [this](int m) { mode = static_cast<LoadingMode>(m), Log("mode " + std::to_string(m)); };
    L::difficulty = [this] { return difficulty; };
    L::onboardingOn = [this] { return onboardingOn; };
    L::clearRunFlags = [this] { Log("clear flags"); };
    L::clearShipOverrides = [this] { Log("no test ships"); };
    L::addGold = [this](int g) { Log("gold " + std::to_string(g)); };
    L::addGem = [this](int g) { Log("gem " + std::to_string(g)); };
    // Only notes the wish to switch. After a "switch Home" the scene that was open stays open, so
    // tests look for the log line and not for Home as the active scene.
    L::loadSceneName = [this](const std::string& s) { Log("switch " + s); };
    L::initVip = [this] { Log("vip"); };
    L::initLocalisation = [this] { Log("localisation"); };
    L::playHomeMusic = [this] { Log("music"); };
    L::attributionEvent = [this](const std::string& e, const std::string& k, const std::string& v) {
      Log("attribution " + e + " " + k + "=" + v);
    };
    L::localized = [](const std::string& key) { return "[" + key + "]"; };
    L::networkAvailable = [this] { return network; };
    L::fetchServerTime = [this] { return FetchTime(this); };
    L::setLocalizedText = [](Text& text, const std::string& key, bool bold) {
      text.text = "[" + key + "]";
      text.font = bold ? TextFace::Bold : TextFace::Regular;
    };
    // The same three pictures stand for all the tables, whichever one is asked for, so an avatar,
    // a ship and an item with number 2 all show tip1.
    L::spriteTable = [this](LoadingSprites) { return &sprites; };
    // The summoner, arena and level links each give a different tip, which lets the arena test
    // tell which of them filled an image.
    L::summonerIcon = [] { return std::optional<SpriteName>(SpriteName("tip1")); };
    L::arenaSprite = [] { return std::optional<SpriteName>(SpriteName("tip2")); };
    L::levelArenaSprite = [] { return std::optional<SpriteName>(SpriteName("tip3")); };
    // Only arena 0 has a name. Any other number gives none, and the arena test expects an empty
    // text for it.
    L::arenaName = [](int i) { return i == 0 ? std::optional<std::string>("Nebula Pit") : std::nullopt; };
    // Keeps the callback instead of answering, so a test can look at the panel while the picture
    // is still on its way and then deliver it by calling download.
    L::downloadPicture = [this](const std::string& url, std::function<void(std::optional<SpriteName>)> done) {
      Log("download " + url);
      download = std::move(done);
    };
    L::listen = [this](Loading&) { Log("listen"); };
    L::stopListening = [this](Loading&) { Log("stop listening"); };
    L::sendLoading = [this](int p) { sent.push_back(p); };
    L::sendArenaInfo = [this] { Log("arena info"); };
    L::leaveRoom = [this] { Log("leave room"); };
    L::resetPlayers = [this] { Log("reset players"); };
    // Reads the fields at the time of the call, so a test may change me or them while the scene is
    // open and have the next refresh pick it up.
    L::player = [this](bool opponent) { return opponent ? them : me; };
    L::match = [this] { return match; };
  }

  // Stands for the server-time fetch: waits for the test's reply.
  static Routine FetchTime(LoadingTest* t) {
    // The fixture comes in as a plain pointer because a coroutine copies its parameters into its
    // own frame, where they outlast the link's lambda that started it.
    t->Log("fetch time");
    co_await Until([t] { return t->timeReplied; });
    t->Log("time kept");
  }

  void Log(std::string line) { log.push_back(std::move(line)); }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  // Opens a scene as the active one and runs until its start hooks have run.
  Loading& Open(const char* scene) {
    Scenes::Load(scene);
    Frames(2);
    // Each loading scene in this file has a root object called Loading. The reference returned is
    // good until another scene replaces this one, so tests that open a scene again take a new one.
    Object* o = World::Get().FindRoot("Loading");
    EXPECT_NE(o, nullptr);
    return o->Require<Loading>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  // Rounds up to whole frames at 60 a second. Taking 0.001 off first stops a float error from
  // adding a frame: 0.1 s gives about 5.999, so 6 frames and not 7.
  static void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60 - 1e-3f))); }
  static Object& At(const char* path) {
    // FindRoot knows root objects only, so the path is cut at its first slash: "Loading/Tip" finds
    // the root Loading and then Tip below it. A path without a slash is the root itself.
    std::string p = path;
    auto slash = p.find('/');
    Object* rootObject = World::Get().FindRoot(p.substr(0, slash));
    EXPECT_NE(rootObject, nullptr) << path;
    if (slash == std::string::npos) return *rootObject;
    Transform* t = rootObject->transform().Find(p.substr(slash + 1));
    EXPECT_NE(t, nullptr) << path;
    return t->object();
  }
  static std::string TextOf(const char* path) { return At(path).Require<Text>().text; }
  // The sprite an image shows, or "-" when it shows none.
  static std::string PictureOf(const char* path) {
    auto& image = At(path).Require<ui::Image>();
    return image.enabled() ? image.sprite.name() : "-";
  }

  bool fakeLinks = true;  // false: the game's own bindings
  fs::path root;
  PrefStore prefs;
  Device device;
  std::vector<std::string> log;
  LoadingMode mode = LoadingMode::CampaignNormal;
  // Read when a team battle turns into a single-player one: 2 becomes the crazy campaign and 1 the
  // hard one.
  int difficulty = 0;
  bool onboardingOn = true;
  bool network = false;
  bool timeReplied = false;
  // The callback of the latest download, empty until the loading scene has asked for a picture.
  std::function<void(std::optional<SpriteName>)> download;
  // Percentages reported to the other device, in order. A 100 says that this side has really
  // loaded.
  std::vector<int> sent;
  std::vector<SpriteName> sprites;  // three, once the catalog is loaded
  // The avatar, ship and item numbers are indexes into sprites, counted from 0.
  LoadingPlayer me{.avatarUrl = "", .avatarId = 1, .nick = "Ace", .mainShip = 2, .tinyShip = 0, .vipIndex = 0};
  LoadingPlayer them{.avatarUrl = "", .avatarId = 0, .nick = "Rival", .mainShip = 1, .tinyShip = 1, .vipIndex = 3};
  LoadingMatch match;
};

TEST_F(LoadingTest, EveryStartResetsTheRunAndReturnsBattleLeftoversToThePool) {
  Scenes::Load("Home");
  Frames(1);
  // The clock is stopped and the physics step set to an odd value so that the reset at the loading
  // scene's start can be seen.
  Time::SetScale(0);
  Time::SetPhysicsStep(0.001f);
  Object& shot = World::Get().Create("Shot");
  shot.SetTag("bullet_enemy");
  Object& coin = Pool::Spawn(shot, {0, 0}, 0);
  // The tag goes on the spawned copy alone, which gives one pooled leftover and one loose one with
  // different tags.
  coin.SetTag("coin");
  // A tag the clean-up must leave alone, so it shows that not all objects are swept.
  Object& keeper = World::Get().Create("Keeper");
  keeper.SetTag("Player");
  Ref<Object> shotRef(shot);

  Loading::TargetSceneName = "level1";
  // A bare component with none of its references set has to get through its start without an error
  // too.
  World::Get().Create("Loading").Add<Loading>();
  Frames(2);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
  EXPECT_TRUE(Logged("clear flags"));
  EXPECT_FALSE(shotRef);  // not the pool's: destroyed
  // The reference can still be read because the pool keeps the object and only switches it off,
  // unlike the loose shot above.
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_FALSE(Pool::IsSpawned(coin));
  EXPECT_TRUE(keeper.activeInHierarchy());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, FirstBootWithOnboardingSetsUpTheGameAndGoesToTheTutorial) {
  // Switched on beforehand, so that finding it off below proves the boot did it.
  SetDebugLog(true);
  Loading& loading = Open("Single");
  // Comparing the whole log checks the order and also that nothing else was called, such as a
  // server-time fetch or a mode change.
  EXPECT_EQ(log, (std::vector<std::string>{"clear flags", "vip", "localisation", "music",
                                           "attribution af_season af_season_start=1"}));
  EXPECT_FALSE(At("Loading/Tip").activeSelf());
  EXPECT_EQ(At("Loading/Picture").Require<Sprite>().image.name(), "full");  // no tip at the boot
  EXPECT_EQ(device.targetFrameRate(), 60);
  EXPECT_FALSE(device.screenMaySleep());
  EXPECT_FALSE(DebugLogOn());
  EXPECT_EQ(World::Get().FindRoot("Tutorial"), nullptr);  // only the animation event starts the load

  loading.EventTriggerLoading();
  Frames(3);
  EXPECT_EQ(prefs.GetInt("SelectedMainShip"), 1);
  EXPECT_EQ(mode, LoadingMode::Onboarding);
  EXPECT_TRUE(Logged("no test ships"));
  EXPECT_EQ(Scenes::activeName(), "Onboarding");

  // What the boot keeps lives on, made once: later loading scenes leave theirs asleep.
  Object* services = World::Get().FindRoot("Services");
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(&services->scene(), &World::Get().persistentScene());
  // With a target set, the next loading scene is a switch and not a boot. It brings a Services
  // object of its own, which must stay asleep, so the count below remains 1.
  Loading::TargetSceneName = "level1";
  Open("Single");
  EXPECT_EQ(WakeCounter::wakes, 1);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, LaterBootGoesHomeAndOnlyTheBuildWithoutOnboardingAsksTheServerTime) {
  // Marks the tutorial as done, so the boot heads for Home and leaves the first-run ship choice
  // unwritten.
  prefs.SetInt("OnboardingComplete", 1);
  network = true;
  Open("Single").EventTriggerLoading();
  Frames(3);
  EXPECT_EQ(Scenes::activeName(), "Home");
  EXPECT_FALSE(Logged("fetch time"));
  EXPECT_FALSE(prefs.HasKey("SelectedMainShip"));

  // The same boot with onboarding off and the network on fetches the time first, and the fetch
  // holds the load of Home until timeReplied is set.
  onboardingOn = false;
  Open("Single").EventTriggerLoading();
  Frames(5);
  EXPECT_TRUE(Logged("fetch time"));
  EXPECT_EQ(Scenes::activeName(), "Single");  // waits for the reply
  timeReplied = true;
  Frames(3);
  EXPECT_TRUE(Logged("time kept"));
  EXPECT_EQ(Scenes::activeName(), "Home");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, SwitchShowsATipPictureWithItsTextSlowsThePictureAndLoadsTheTarget) {
  Loading::TargetSceneName = "level1";
  std::set<std::string> seen;
  // Tries seeds until all eight tips have come up. The limit of 400 ends the loop if one never
  // does, and the size check after it then fails.
  for (uint64_t seed = 1; seen.size() < 8 && seed < 400; ++seed) {
    Random::Seed(seed);
    Loading& loading = Open("Single");
    std::string tip = At("Loading/Picture").Require<Sprite>().image.name();
    seen.insert(tip);
    // The last character of the name is its number, so "tip3" gives 3.
    int index = tip.back() - '0';
    // Seven text keys serve eight pictures. The last picture, tip7, has no text, so its label
    // keeps "old" and the regular font.
    EXPECT_EQ(TextOf("Loading/Tip"), index < 7 ? "[" + std::string(Loading::kTipKeys[index]) + "]" : "old") << tip;
    EXPECT_EQ(At("Loading/Tip").Require<Text>().font, index < 7 ? TextFace::Bold : TextFace::Regular);
    EXPECT_FLOAT_EQ(loading.Require<Animator>().speed, 0.5f);
    EXPECT_TRUE(At("Loading/Tip").activeSelf());
  }
  EXPECT_EQ(seen.size(), 8u);

  Open("Single").EventTriggerLoading();
  float bar = 0;
  // Stops as soon as the battle is there. The loading scene may vanish in that same frame, so the
  // bar is read only while its root is found, and bar keeps the last value seen.
  for (int i = 0; i < 6 && !World::Get().FindRoot("Battle"); ++i) {
    World::Get().Frame();
    if (Object* o = World::Get().FindRoot("Loading")) {
      EXPECT_GE(o->transform().Find("Bar")->object().Require<Slider>().value, bar);
      bar = o->transform().Find("Bar")->object().Require<Slider>().value;
    }
  }
  EXPECT_GT(bar, 0.5f);
  EXPECT_EQ(Scenes::activeName(), "level1");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, PictureIsScaledToCoverTheView) {
  struct Case {
    const char* sprite;
    float scale;
  };
  // Half sizes in world units at 192 pixels a unit; the view is 5 high and 2.8125 wide (half sizes).
  for (Case c : {Case{"full", 1}, Case{"square", 5 / 1.40625f}, Case{"slim", 2.8125f / 0.703125f}}) {
    Write("scenes/Cover.xml", std::string(R"(<scene name="Cover"><object name="Loading">
      <Loading loadingGameobject="Picture" loading_sprite="Picture"/>
      <object name="Picture"><Sprite image=")") +
                                  c.sprite + R"("/></object></object></scene>)");
    // Reads the folder again so that the scene just rewritten for this case replaces the one from
    // the case before.
    Scenes::LoadFolder((root / "scenes").string());
    Open("Cover");
    EXPECT_NEAR(At("Loading/Picture").transform().localScale().x, c.scale, 1e-4f) << c.sprite;
    EXPECT_NEAR(At("Loading/Picture").transform().localScale().y, c.scale, 1e-4f) << c.sprite;
  }
}

TEST_F(LoadingTest, DuelSimulatesProgressThenActivatesOnlyWhenBothSidesHaveLoaded) {
  mode = LoadingMode::Duel;
  Loading::TargetSceneName = "level1";
  Loading& loading = Open("Duel");
  EXPECT_EQ(log.front(), "listen");
  EXPECT_TRUE(Logged("arena info"));
  EXPECT_EQ(TextOf("Loading/Mine/Name"), "Ace");
  EXPECT_EQ(TextOf("Loading/Theirs/Name"), "Rival");

  loading.OnBattleLoading(100);  // the other device is quicker
  // The label follows the latest report, but the earlier 100 still counts: the battle starts below
  // without another one, and the label ends at 100%.
  loading.OnBattleLoading(37);
  EXPECT_EQ(TextOf("Loading/Theirs/Progress"), "37%");
  Seconds(3.15f);
  // Eleven simulated reports have gone out by now and the real load has not begun. Report i lies
  // in a band of nine, for example 36 to 44 for i = 4, so the first ten can never fall back.
  ASSERT_EQ(sent.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_GE(sent[i], 9 * i);
    EXPECT_LT(sent[i], 9 * i + 9);
  }
  EXPECT_GE(sent[10], sent[9]);
  EXPECT_LT(sent[10], 100);
  EXPECT_EQ(TextOf("Loading/Mine/Progress"), std::to_string(sent[10]) + "%");

  // The real load starts at 3.3 s and reaches 0.9 within three frames of 256 objects.
  int frames = 0;
  while (sent.back() != 100 && frames < 40) Frames(1), ++frames;
  ASSERT_EQ(sent.back(), 100);
  EXPECT_EQ(TextOf("Loading/Mine/Progress"), "100%");
  EXPECT_EQ(TextOf("Loading/Theirs/Progress"), "100%");
  // Both sides are loaded, yet the scene is held a little longer: it is still there 0.25 s after
  // the 100 and gone by 0.35 s.
  Seconds(0.25f);
  EXPECT_NE(World::Get().FindRoot("Loading"), nullptr);
  EXPECT_FALSE(Logged("stop listening"));
  Seconds(0.1f);
  EXPECT_EQ(Scenes::activeName(), "level1");
  EXPECT_TRUE(Logged("stop listening"));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 100), 1);
  EXPECT_EQ(ErrorCount(), 0);
}

// A target that does not exist is reported on standard error and the player is taken home in the ordinary mode,
// from a single-player switch and from a duel, which also leaves its room and never reports itself loaded.
TEST_F(LoadingTest, AnUnknownTargetIsReportedAndGoesHome) {
  struct Case {
    LoadingMode mode;
    const char* scene;
    const char* target;
  };
  const Case cases[] = {{LoadingMode::CampaignNormal, "Single", "MiniLevel"}, {LoadingMode::Duel, "Duel", "Nowhere"}};
  for (const Case& c : cases) {
    log.clear();
    sent.clear();
    mode = c.mode;
    Loading::TargetSceneName = c.target;
    testing::internal::CaptureStderr();
    Loading& loading = Open(c.scene);
    loading.EventTriggerLoading();
    // Long enough to get past the duel's simulated progress, whose real load starts only at 3.3 s.
    Seconds(4);
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("no scene \"" + std::string(c.target) + "\" to load"), std::string::npos) << reported;
    EXPECT_EQ(Scenes::activeName(), "Home") << c.target;
    EXPECT_EQ(mode, LoadingMode::CampaignNormal);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 100), 0);
    EXPECT_EQ(Logged("leave room"), c.mode == LoadingMode::Duel);
  }
  // One error for each of the two cases. They are wanted here, so the error guard is told to
  // expect them.
  EXPECT_EQ(ErrorCount(), 2);
  test::ExpectEngineErrors(2);
}

TEST_F(LoadingTest, OpponentLeavingOrALostConnectionSendsTheDuelHome) {
  struct Case {
    bool left;
    const char* credit;
  };
  // Both ways out show the same message and go home, but only an opponent who leaves credits the
  // stake, here 500 gold.
  for (Case c : {Case{true, "gold 500"}, Case{false, nullptr}}) {
    log.clear();
    mode = LoadingMode::Duel;
    match.stakeGold = 500;
    Loading::TargetSceneName = "level1";
    Loading& loading = Open("Duel");
    Seconds(4);  // loading, held for the other device
    if (c.left)
      loading.OnPlayerLeftRoom();
    else
      loading.OnConnectionNetwork(false);
    EXPECT_EQ(Logged("gold 500"), c.left);
    EXPECT_TRUE(At("Loading/Toast").activeSelf());
    EXPECT_EQ(TextOf("Loading/Toast/txtToastNotify"), "[pvp_title_opponent_has_left]");
    EXPECT_TRUE(Logged("leave room"));
    // The message stays up for about two seconds: no switch after 1.9 s, and one by 2.1 s.
    Seconds(1.9f);
    EXPECT_FALSE(Logged("switch Home"));
    Seconds(0.2f);
    EXPECT_TRUE(Logged("stop listening"));
    EXPECT_TRUE(Logged("reset players"));
    EXPECT_EQ(mode, LoadingMode::CampaignNormal);
    EXPECT_TRUE(Logged("switch Home"));
    // A late "loaded" from the other side must not release the battle that was held ready, now
    // that the player is on the way home.
    loading.OnBattleLoading(100);
    Seconds(1);
    EXPECT_NE(Scenes::activeName(), "level1");
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, TeamPartnerLeavingTurnsTheBattleSinglePlayerAndLoadsOn) {
  struct Case {
    LoadingMode team;
    int difficulty;
    LoadingMode single;
  };
  // The difficulty decides between the campaign modes, while a team boss event turns into the
  // plain boss event.
  for (Case c : {Case{LoadingMode::CampaignTeam, 2, LoadingMode::CampaignCrazy},
                 Case{LoadingMode::CampaignTeam, 1, LoadingMode::CampaignHard},
                 Case{LoadingMode::BossEventTeam, 0, LoadingMode::BossEvent}}) {
    mode = c.team;
    difficulty = c.difficulty;
    Loading::TargetSceneName = "level1";
    Loading& loading = Open("Team");
    EXPECT_TRUE(At("Loading/Tip").activeSelf());
    EXPECT_NE(At("Loading/Picture").Require<Sprite>().image.name(), "full");
    EXPECT_EQ(TextOf("Loading/Tip"), "") << "the waiting text is not a tip";
    loading.OnBattleLoading(42);
    EXPECT_EQ(TextOf("Loading/Tip"), "Waiting other player ...42%");
    // Enough time for this side to load. The partner has reported only 42, so the battle is held
    // until the partner leaves, and then it opens within half a second.
    Seconds(3.5f);
    EXPECT_EQ(Scenes::activeName(), "Team");
    loading.OnPlayerLeftRoom();
    EXPECT_EQ(mode, c.single);
    Seconds(0.5f);
    EXPECT_EQ(Scenes::activeName(), "level1");
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, PlayerPanelsShowNoPictureForANumberOutsideTheRegistry) {
  mode = LoadingMode::Duel;
  // Avatar 7 and ship -1 lie outside the three sprites on either side. The one tiny ship number
  // fills both the left and the right image, and VIP 1 has a text but no icon.
  me = {.avatarUrl = "", .avatarId = 7, .nick = "Ace", .mainShip = -1, .tinyShip = 2, .vipIndex = 1};
  them = {.avatarUrl = "https://example.test/a.png", .avatarId = 0, .nick = "Rival", .mainShip = 1, .vipIndex = 5};
  Loading::TargetSceneName = "level1";
  Loading& loading = Open("Duel");
  EXPECT_EQ(PictureOf("Loading/Mine/AvatarMask/Ring/Avatar"), "-");
  EXPECT_EQ(PictureOf("Loading/Mine/Ship/Main"), "-");
  EXPECT_EQ(PictureOf("Loading/Mine/Tiny/Left"), "tip1");
  EXPECT_EQ(PictureOf("Loading/Mine/Tiny/Right"), "tip1");
  EXPECT_TRUE(At("Loading/Mine/Vip/txtVipStatus").activeSelf());
  EXPECT_EQ(TextOf("Loading/Mine/Vip/txtVipStatus"), "VIP1");
  EXPECT_FALSE(At("Loading/Mine/Vip/imgIconVIP").activeSelf());
  EXPECT_EQ(TextOf("Loading/Theirs/Vip/txtVipStatus"), "VIP5");
  EXPECT_EQ(PictureOf("Loading/Theirs/Vip/imgIconVIP"), "-");  // icon 3 of three
  EXPECT_TRUE(Logged("download https://example.test/a.png"));
  // Avatar 0 would be a valid picture, but a player with a picture address shows nothing until the
  // download answers.
  EXPECT_EQ(PictureOf("Loading/Theirs/AvatarMask/Ring/Avatar"), "-");
  download(SpriteName("tip0"));
  EXPECT_EQ(PictureOf("Loading/Theirs/AvatarMask/Ring/Avatar"), "tip0");

  them.vipIndex = 3;
  them.mainShip = 2;
  // Fills the panels again from the changed fields. The VIP icon is the level less two: 3 gives
  // index 1, tip0, while the 5 above gave index 3, outside the table.
  loading.OnReceiveArenaInfo();
  EXPECT_EQ(PictureOf("Loading/Theirs/Vip/imgIconVIP"), "tip0");
  EXPECT_EQ(PictureOf("Loading/Theirs/Ship/Main"), "tip1");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, ArenaPanelNamesTheArenaAndRoundOrTheSummonWar) {
  struct Case {
    LoadingMatch match;
    const char *arena, *level, *arenaPicture, *levelPicture;
  };
  // Arena levels count from 0, so level 2 reads "ROUND 3". Arena 9 has no name and leaves the text
  // empty, and the summon war shows its own title and icon with no round.
  for (Case c : {Case{{.gameType = 103, .arenaIndex = 0, .arenaLevel = 2}, "Nebula Pit", "ROUND 3", "tip2", "tip3"},
                 Case{{.gameType = 103, .arenaIndex = 9, .arenaLevel = 0}, "", "ROUND 1", "tip2", "tip3"},
                 Case{{.gameType = 106}, "SUMMONER", "", "-", "tip1"}}) {
    mode = LoadingMode::Arena;
    match = c.match;
    me.supportItem = 2;
    them.supportItem = 5;
    Loading::TargetSceneName = "level1";
    Open("Arena");
    EXPECT_EQ(TextOf("Loading/Canvas/arenaInfo/txt_arena"), c.arena);
    EXPECT_EQ(TextOf("Loading/Canvas/arenaInfo/txt_level"), c.level);
    EXPECT_EQ(PictureOf("Loading/Canvas/arenaInfo/img_level"), c.levelPicture);
    // The summon war puts its icon in the level image, so the arena image is compared in the other
    // two cases only.
    if (c.match.gameType != LoadingMatch::kSummonWar) {
      EXPECT_EQ(PictureOf("Loading/Canvas/arenaInfo/img_arena"), c.arenaPicture);
    }
    EXPECT_EQ(TextOf("Loading/Canvas/myInfo/txt_name"), "Ace");
    EXPECT_EQ(PictureOf("Loading/Canvas/myInfo/img_item"), "tip1");
    EXPECT_EQ(PictureOf("Loading/Canvas/oppInfo/img_item"), "-");
    Frames(1);
    EXPECT_EQ(TextOf("Loading/Canvas/myInfo/txt_loading"), std::to_string(sent.back()) + "%");
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LoadingTest, DestroyedLoadingSceneStopsListening) {
  mode = LoadingMode::Duel;
  Loading::TargetSceneName = "level1";
  Open("Duel");
  Seconds(4);
  mode = LoadingMode::CampaignNormal;
  // Another scene replaces the duel while its battle is loaded and held. Destroying the loading
  // scene must end the listening and drop the held battle, which the extra frames below give a
  // chance to appear.
  Scenes::Load("Home");
  Frames(2);
  EXPECT_TRUE(Logged("stop listening"));
  Frames(5);
  EXPECT_EQ(Scenes::activeName(), "Home");  // the held battle never activates
  EXPECT_EQ(ErrorCount(), 0);
}

// With the real bindings: a switch goes through the loading scene of the mode, which resets the run flags and
// loads the target.
TEST(LoadingBindings, SwitchThroughTheLoadingSceneReachesTheTarget) {
  std::string pattern = (fs::temp_directory_path() / "sw-loading-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path root = pattern;
  PrefStore prefs;
  Device device;
  ASSERT_TRUE(prefs.Open((root / "data").string()).ok);
  Engine::Install({.prefs = &prefs, .device = &device});
  fs::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "Loading.xml")
      << R"(<scene name="Loading"><object name="Loading"><Loading/></object></scene>)";
  std::ofstream(root / "scenes" / "level1.xml") << R"(<scene name="level1"><object name="Battle"/></scene>)";
  Scenes::LoadFolder((root / "scenes").string());

  // Both flags are set first so that the checks below can see the loading scene clear them.
  StaticVariable::isPause = true;
  StaticVariable::Requested_RewardVideo = true;
  StaticFuntion::LoadSceneName("level1");
  // The two frames let the switch reach the loading scene and run its start. The target itself
  // loads only after the trigger, which the boot's animation would otherwise send.
  for (int i = 0; i < 2; ++i) World::Get().Frame();
  EXPECT_EQ(Loading::TargetSceneName, "level1");
  EXPECT_EQ(Scenes::activeName(), "Loading");
  EXPECT_FALSE(StaticVariable::isPause);
  EXPECT_FALSE(StaticVariable::Requested_RewardVideo);
  World::Get().FindRoot("Loading")->Require<Loading>().EventTriggerLoading();
  for (int i = 0; i < 2; ++i) World::Get().Frame();
  EXPECT_EQ(Scenes::activeName(), "level1");
  EXPECT_EQ(ErrorCount(), 0);
  World::Get().Shutdown();
  Engine::Install({});
  fs::remove_all(root);
}

// The game's own bindings of the realtime client, with no server: notices reach the loading scene's player panels
// while it lives, and a notice after it is gone reaches nothing.
class RealtimeLoadingTest : public LoadingTest {
 protected:
  RealtimeLoadingTest() { fakeLinks = false; }
  void TearDown() override {
    // The base goes first because it closes the world, so the loading scene can take itself off
    // the client's lists while the client still exists.
    LoadingTest::TearDown();
    PhotonClient::Shutdown();
  }
  // The client is configured with this dispatcher. As a member it is destroyed after TearDown, and
  // so outlives the client's shutdown.
  MainThreadDispatcher dispatcher;
};

TEST_F(RealtimeLoadingTest, NoticesReachTheLoadingSceneUntilItIsGone) {
  PhotonClient::Configure(dispatcher, "127.0.0.1", 1);
  StaticVariable::SetPlaymode(PlayMode::PVP_MODE);
  KZVPlayer::PlayerData().Nick = "Ace";
  KZVPlayer::PlayerData().AvatarUrl.clear();
  KZVPlayer::Opponent().Nick = "Rival";
  Loading::TargetSceneName = "level1";
  Open("Duel");
  EXPECT_EQ(TextOf("Loading/Mine/Name"), "Ace");
  EXPECT_EQ(TextOf("Loading/Theirs/Name"), "Rival");
  PhotonClient& client = PhotonClient::PhotonClientApi();
  client.PvPCallbackTargets.OnBattleLoading(55);
  EXPECT_EQ(TextOf("Loading/Theirs/Progress"), "55%");

  // Leaves the duel mode before Home loads, so that the scene closes as part of an ordinary
  // switch.
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  Scenes::Load("Home");
  Frames(2);
  // Notices sent to lists that are empty by now: they must neither crash nor report an error.
  client.PvPCallbackTargets.OnBattleLoading(77);
  client.PvPFriendsTargets.OnConnectionNetwork(false);
  EXPECT_EQ(client.PvPCallbackTargets.size(), 0u);
  EXPECT_EQ(client.PvPFriendsTargets.size(), 0u);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(QualityResolution, SizesByQualityKeepTheScreensShape) {
  struct Case {
    int quality, width, height;
    std::optional<ScreenSize> size;
  };
  // In these cases quality 3 sets the width to 1080, while 2 and 1 bring it down to 635 and 540
  // and leave a narrower screen alone. The height follows the shape: 1920 * 635 / 1080 is 1128.9,
  // rounded to 1129. Qualities 0 and 4 give no size.
  for (Case c : {Case{3, 720, 1280, ScreenSize{1080, 1920}}, Case{2, 1080, 1920, ScreenSize{635, 1129}},
                 Case{2, 600, 1000, ScreenSize{600, 1000}}, Case{1, 1080, 2160, ScreenSize{540, 1080}},
                 Case{1, 540, 960, ScreenSize{540, 960}}, Case{4, 1080, 1920, std::nullopt},
                 Case{0, 1080, 1920, std::nullopt}}) {
    EXPECT_EQ(QualityResolution(c.quality, c.width, c.height), c.size) << c.quality << " " << c.width;
  }
}

}  // namespace
}  // namespace sw
