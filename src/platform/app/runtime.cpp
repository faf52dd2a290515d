// Start-up, the frame loop and shut-down.
#include "platform/app/runtime.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/animation/animations.hpp"
#include "platform/app/engine.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/content/scenes.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/asset_paths.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/layers.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/random.hpp"
#include "platform/core/real_timers.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_event.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/glyph_cache.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/render/scene/sorting_layers.hpp"
#include "platform/render/scene/sprite_catalog.hpp"
#include "platform/render/sprite_atlas.hpp"
#include "platform/render/window.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/event_system.hpp"

namespace sw {
namespace fs = std::filesystem;

namespace {
// Builds the services in Start, publishes them through Engine, and drives the world in fixed steps
// from Run. Real time gathers in an accumulator that Run spends one frame length at a time, and
// what is left over tells Draw how far it is between two steps. Failures that Start catches or
// detects are kept in error_ and make it return false. Stop takes everything down in a fixed order
// and does its work once, whether called directly or by the destructor.
constexpr double kMaxCatchUpSeconds = 0.25;  // after a stall, drop time rather than run a burst of frames

// Whether a sound device could exist: a sound server's socket or a sound card. Opening the device with neither
// makes the sound libraries print pages of complaints before they give up; silence says it better.
bool SoundMayExist() {
  // Either variable counts as sound by itself, since the driver or server it names need not show
  // up as a local socket or card.
  if (std::getenv("SDL_AUDIODRIVER")) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
    for (const char* name : {"pulse/native", "pipewire-0"})
      if (fs::exists(fs::path(run) / name)) return true;
  return fs::exists("/dev/snd");
}
}  // namespace

namespace {
std::vector<std::pair<Runtime::Hook, Runtime::Hook>>& Hooks() {
  // Local to the function so that it exists even when a static initialiser in another source file
  // adds a hook first.
  static std::vector<std::pair<Runtime::Hook, Runtime::Hook>> hooks;
  return hooks;
}
}  // namespace

bool Runtime::AddStartHook(Hook start, Hook stop) {
  Hooks().emplace_back(std::move(start), std::move(stop));
  return true;
}

// Members are destroyed in reverse order, so each may depend on those above it: timers holds the
// dispatcher, and the renderer and draw scene are built from the window, atlas, glyphs and fonts.
// Keep that order when adding one.
struct Runtime::Systems {
  PrefStore prefs;
  MainThreadDispatcher dispatcher;
  RealTimers timers{dispatcher};
  Clock clock;
  Device device;
  std::unique_ptr<AudioSystem> audio;
  GlyphCache glyphs;
  FontFamily fonts;
  std::unique_ptr<Window> window;
  std::unique_ptr<SpriteAtlas> sprites;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<DrawScene> draw;
};

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With only HOME=/home/p the result is
  // /home/p/.local/share/starwake; with neither variable it is a folder under the temporary
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "starwake").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "starwake").string();
  return (fs::temp_directory_path() / "starwake").string();
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), systems_(std::make_unique<Systems>()) {}

// The systems of the runtime that is running, if any.
Runtime::Systems*& Runtime::LiveSystems() {
  static Systems* live = nullptr;
  return live;
}

Runtime::~Runtime() { Stop(); }

bool Runtime::Start() {
  startedAt_ = std::chrono::steady_clock::now();
  Systems& s = *systems_;
  try {
    assetRoot_ = AssetRoot();
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  std::error_code ec;
  // The error code keeps a failure here from throwing; whether start-up goes on is decided by the
  // result of opening the store just below.
  fs::create_directories(options_.dataDir, ec);
  auto opened = s.prefs.Open(options_.dataDir);
  if (!opened.ok) {
    error_ = opened.message;
    return false;
  }
  if (opened.startedFresh) notice_ = opened.message;

  RemoteConfig::Shared().UseDataFolder(options_.dataDir);
  Analytics::Shared().UseDataFolder(options_.dataDir);
  s.device.ChooseLanguage(options_.language);
  // A seed of 0 means none was chosen, and the clock supplies one; any other value is passed on
  // unchanged, which makes a run's seed repeatable.
  Random::Seed(options_.seed ? options_.seed
                             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // The audio system is made even for a silent run, with no output, so Engine::audio() is not null
  // once the services are installed.
  s.audio =
      std::make_unique<AudioSystem>(options_.silent || !SoundMayExist() ? AudioOutput::None : AudioOutput::Device);
  s.audio->SetSoundFolder((fs::path(assetRoot_) / "sound").string());

  try {
    std::vector<std::string> fontFolders{(fs::path(assetRoot_) / "fonts").string()};
    s.fonts = s.glyphs.LoadFamily(fontFolders);
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
  // A headless run leaves the window, sprites, renderer and draw scene null; FitView, Draw and
  // drawCalls test for that.
  if (!options_.headless) {
    WindowOptions wo;
    wo.fullscreen = options_.fullscreen;
    std::string why;
    s.window = Window::Create(wo, why);
    if (!s.window) {
      error_ = why;
      return false;
    }
    s.sprites = std::make_unique<SpriteAtlas>((fs::path(assetRoot_) / "sprites").string());
    s.renderer = std::make_unique<Renderer>(*s.window, *s.sprites, s.glyphs);
    s.draw = std::make_unique<DrawScene>(*s.renderer, *s.sprites, s.glyphs, s.fonts);
  }
  Input::Install();
  Input::UseDevice(&s.device);
  EventSystem::Install();
  FitView();

  // These are plain pointers into this runtime's members, null where a headless run made nothing.
  // They are in place before the start hooks run, so hooks may use the Engine accessors.
  Engine::Install({.prefs = &s.prefs,
                   .dispatcher = &s.dispatcher,
                   .timers = &s.timers,
                   .clock = &s.clock,
                   .device = &s.device,
                   .audio = s.audio.get(),
                   .renderer = s.renderer.get(),
                   .sprites = s.sprites.get(),
                   .glyphs = &s.glyphs,
                   .fonts = &s.fonts,
                   .startNotice = &notice_});

  // The world outlives every runtime of the process, so its phases reach the running one through LiveSystems.
  static const bool kPhasesAdded = [] {
    // Runs once per process, so a second runtime does not add the same callbacks again. Between
    // runtimes LiveSystems is null and both callbacks do nothing.
    World& world = World::Get();
    world.OnPhase(Phase::Input, [] {
      if (LiveSystems()) LiveSystems()->dispatcher.RunDue();
    });
    world.OnPhase(Phase::Commit, [] {
      if (LiveSystems()) LiveSystems()->prefs.CommitFrame();
    });
    return true;
  }();
  (void)kPhasesAdded;
  LiveSystems() = systems_.get();

  try {
    LayerMatrix layers = LayerMatrix::Load((fs::path(assetRoot_) / "data" / "physics_layers.xml").string());
    std::vector<std::string> names;
    for (int i = 0; i < Layers::kCount; ++i) names.push_back(layers.Name(i));
    Layers::SetNames(std::move(names));
    Physics::SetLayers(layers);
    SortingLayers::Load((fs::path(assetRoot_) / "data" / "sorting_layers.xml").string());
    SpriteCatalog::Main().Load((fs::path(assetRoot_) / "sprites" / "manifest.json").string());
    // Only the animations folder may be absent; the other loads are always attempted, and an
    // exception from one of them ends start-up.
    if (fs::exists(fs::path(assetRoot_) / "animations"))
      Animations::LoadFolder((fs::path(assetRoot_) / "animations").string());
    Templates::LoadFolder((fs::path(assetRoot_) / "templates").string());
    Scenes::LoadFolder((fs::path(assetRoot_) / "scenes").string());
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
  for (auto& [start, stop] : Hooks())
    if (start) start(*this);
  // Set only after the start hooks have run. Stop looks at it before calling the stop hooks, so a
  // start that failed earlier does not run them.
  started_ = true;
  return true;
}

void Runtime::Boot() {
  // A missing scene or a failed load is reported rather than thrown, so the caller gets control
  // back either way.
  if (!Scenes::Exists(options_.firstScene)) {
    ReportError("boot", "no scene \"" + options_.firstScene + "\"");
    return;
  }
  try {
    Scenes::Load(options_.firstScene);
  } catch (const std::exception& e) {
    ReportError("boot", e.what());
  }
}

void Runtime::Step() {
  World::Get().Frame();
  ++frames_;
}

// Touches are read through the same view the game is drawn in: the drawable's size, or the reference canvas
// when there is no window.
void Runtime::FitView() {
  Systems& s = *systems_;
  Camera view;
  if (s.window) {
    auto size = s.window->DrawableSize();
    auto drawn = s.renderer->Resolution();
    // The device is told the resolution the renderer draws at, while the view is fitted to the
    // window's drawable size; the two may differ.
    s.device.SetRenderSize({static_cast<float>(drawn.w), static_cast<float>(drawn.h)});
    view = s.renderer->View();
    view.SetDrawable(size.w, size.h);
  } else {
    s.device.SetRenderSize({Camera::kCanvasWidth, Camera::kCanvasHeight});
    view.SetDrawable(static_cast<int>(Camera::kCanvasWidth), static_cast<int>(Camera::kCanvasHeight));
  }
  EventSystem::SetView(view);
}

void Runtime::Draw(float alpha) {
  Systems& s = *systems_;
  // The window, renderer and draw scene are made together, so this one test covers all three.
  if (!s.renderer) return;
  // Fitted again before each picture, so a resized window is drawn and touched through the new
  // size.
  FitView();
  s.draw->SetFonts(s.device.vietnamese() ? s.fonts.FallbackFirst() : s.fonts);
  s.draw->Draw(alpha);
  if (afterDraw) afterDraw();
  s.window->Swap();
  // A negative value means that no picture has been timed yet, so only the first swap is measured,
  // counted from the beginning of Start.
  if (firstPictureSeconds_ < 0)
    firstPictureSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

int Runtime::drawCalls() const { return systems_->draw ? systems_->draw->drawCalls() : 0; }

void Runtime::PumpEvents() {
  SDL_Event e;
  World& world = World::Get();
  Systems& s = *systems_;
  while (SDL_PollEvent(&e)) {
    // Without a window there is no size to map touches with, so input is skipped, but quit events
    // below still count.
    if (s.window) {
      auto logical = s.window->LogicalSize();
      auto drawable = s.window->DrawableSize();
      InputEvent input;
      if (TranslateSdlEvent(e, {static_cast<float>(logical.w), static_cast<float>(logical.h)},
                            {static_cast<float>(drawable.w), static_cast<float>(drawable.h)}, input))
        Input::Feed(input);
    }
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        // Minimising is the application pause; losing focus is not, and no resume comes without a pause.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused_) {
          // The flag pairs the broadcasts: a second minimise sends nothing, and a restore or
          // maximise is passed on only after a pause.
          paused_ = true;
          world.BroadcastApplicationPause(true);
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                   paused_) {
          paused_ = false;
          world.BroadcastApplicationPause(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          world.BroadcastApplicationFocus(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Input::CancelAll();  // the lifts will not arrive
          world.BroadcastApplicationFocus(false);
        }
        break;
      default:
        break;
    }
  }
}

int Runtime::Run(long maxFrames) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double accumulator = 0;
  while (!quit_ && (maxFrames < 0 || frames_ < maxFrames)) {
    PumpEvents();
    auto now = clock::now();
    // A stall of 3 seconds adds only 0.25, so the game falls behind real time instead of stepping
    // through the whole gap.
    accumulator += std::min(std::chrono::duration<double>(now - last).count(), kMaxCatchUpSeconds);
    last = now;
    // A headless run ignores the clock: each pass holds exactly one frame's time, so it takes one
    // step, leaves 0 and goes on as fast as the machine allows.
    if (options_.headless) accumulator = Time::kFrameSeconds;
    // The limit is tested again for each step: with maxFrames 10 and 9 frames done, time enough
    // for three steps still runs just one.
    while (accumulator >= Time::kFrameSeconds && !quit_ && (maxFrames < 0 || frames_ < maxFrames)) {
      Step();
      accumulator -= Time::kFrameSeconds;
    }
    // The time left over, as a share of a frame: half a frame unspent gives 0.5.
    Draw(static_cast<float>(accumulator / Time::kFrameSeconds));
    if (options_.headless) continue;
  }
  // The exit code is 1 if any error was counted, even when the loop itself ended normally.
  return ErrorCount() == 0 ? 0 : 1;
}

void Runtime::Stop() {
  // Makes a second call harmless, as when the destructor follows an explicit Stop.
  if (stopped_ || !systems_) return;
  stopped_ = true;
  if (started_) {
    auto& hooks = Hooks();
    // Stop hooks run in reverse, so a module added later is stopped before those it was added
    // after.
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
      if (it->second) it->second(*this);
  }
  // The world goes first, while LiveSystems and the Engine table are still set, so code that runs
  // during its shutdown can still reach the services. The preferences close after it for the same
  // reason.
  World::Get().Shutdown();
  // Cleared only when it points at this runtime, so stopping one that never went live leaves
  // another's pointer alone.
  if (LiveSystems() == systems_.get()) LiveSystems() = nullptr;
  systems_->prefs.Close();
  // From here the accessors that require a service throw, and the optional ones return null.
  Engine::Install({});
  // Users go before what they use: the draw scene refers to the renderer, and the renderer to the
  // atlas and the window.
  systems_->draw.reset();
  systems_->renderer.reset();
  systems_->sprites.reset();
  systems_->window.reset();
}

}  // namespace sw
