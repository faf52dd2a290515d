// The service table.
#include "platform/app/engine.hpp"

#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/render/glyph_cache.hpp"

namespace sw {
namespace {
// Keeps one process-wide table of service pointers, which Install replaces whole and the accessors
// read. Services that must be there pass through Need, which throws EngineError on a null pointer.
// Audio, renderer and sprites are returned as they are, so callers test them for null.
Engine::Services gServices;

template <class T>
T& Need(T* p, const char* what) {
  if (!p) throw EngineError(std::string("the engine's ") + what + " is not set up");
  return *p;
}
}  // namespace

PrefStore& Engine::prefs() { return Need(gServices.prefs, "preference store"); }
MainThreadDispatcher& Engine::dispatcher() { return Need(gServices.dispatcher, "main-thread queue"); }
RealTimers& Engine::timers() { return Need(gServices.timers, "timers"); }
Clock& Engine::clock() { return Need(gServices.clock, "clock"); }
Device& Engine::device() { return Need(gServices.device, "device facts"); }
AudioSystem* Engine::audio() { return gServices.audio; }
Renderer* Engine::renderer() { return gServices.renderer; }
SpriteAtlas* Engine::sprites() { return gServices.sprites; }
GlyphCache& Engine::glyphs() { return Need(gServices.glyphs, "glyph cache"); }
const FontFamily& Engine::fonts() {
  const FontFamily& fonts = Need(gServices.fonts, "fonts");
  // Vietnamese is set wholly in its own face, so a word never mixes two.
  if (gServices.device && gServices.device->vietnamese()) {
    // The function returns a reference, so the reordered family needs storage that outlives the
    // call. It is rebuilt on each call made in Vietnamese.
    static FontFamily vietnamese;
    vietnamese = fonts.FallbackFirst();
    return vietnamese;
  }
  return fonts;
}

const std::string& Engine::startNotice() {
  static const std::string none;
  return gServices.startNotice ? *gServices.startNotice : none;
}

// Copies the pointers only: the services stay owned by the caller and must outlive their place in
// the table.
void Engine::Install(const Services& services) { gServices = services; }
const Engine::Services& Engine::installed() { return gServices; }

}  // namespace sw
