// The running engine's services, one of each per process, for game code to reach: saved preferences, the
// main-thread queue, real-time timers, the injected clock, device facts, sound and, in a windowed run, the
// renderer. The runtime sets them up before the first scene loads; using one before then throws.
#pragma once

#include <string>

namespace sw {

class PrefStore;
class MainThreadDispatcher;
class RealTimers;
class Clock;
class Device;
class AudioSystem;
class Renderer;
class SpriteAtlas;
class GlyphCache;
struct FontFamily;

class Engine {
 public:
  static PrefStore& prefs();
  static MainThreadDispatcher& dispatcher();
  static RealTimers& timers();
  static Clock& clock();
  static Device& device();
  // Null when there is no sound device: sources then stay silent.
  static AudioSystem* audio();
  // Null in a run without a window.
  static Renderer* renderer();
  static SpriteAtlas* sprites();
  // Fonts and glyphs exist in every run, so text can be measured and laid out without a window.
  static GlyphCache& glyphs();
  static const FontFamily& fonts();

  // What start-up wants the player told, such as a damaged save set aside; empty when nothing.
  static const std::string& startNotice();

  struct Services {
    PrefStore* prefs = nullptr;
    MainThreadDispatcher* dispatcher = nullptr;
    RealTimers* timers = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;
    AudioSystem* audio = nullptr;
    Renderer* renderer = nullptr;
    SpriteAtlas* sprites = nullptr;
    GlyphCache* glyphs = nullptr;
    const FontFamily* fonts = nullptr;
    const std::string* startNotice = nullptr;
  };
  // Used by the runtime and by tests.
  static void Install(const Services& services);
  static const Services& installed();
};

}  // namespace sw
