#include "platform/render/window.hpp"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>

namespace sw {

namespace {
struct DestroyWindow {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct DeleteContext {
  void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};
}  // namespace

// Members go in reverse: the context, then the window.
struct Window::State {
  std::unique_ptr<SDL_Window, DestroyWindow> window;
  std::unique_ptr<void, DeleteContext> context;
};

namespace {
constexpr int kGlMajor = 3, kGlMinor = 0;
constexpr int kStencilBits = 8;  // masks write their group into the stencil
constexpr const char* kEsVersionPrefix = "OpenGL ES ";

std::string NoGl(const std::string& why) {
  std::string line = "Starwake needs OpenGL ES 3.0: " + why;
  // One line, whatever the driver says.
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

// The context must really be ES 3.0 or later: some drivers hand out an older one when asked for 3.0.
bool IsEs3(const char* version) {
  size_t prefix = std::strlen(kEsVersionPrefix);
  return version && std::strncmp(version, kEsVersionPrefix, prefix) == 0 && version[prefix] >= '3' &&
         version[prefix] <= '9';
}
// Video and the GL driver stay up for the rest of the process once started: unloading the driver loses what it
// allocated, and the next window would only load it again.
bool HoldVideo(std::string& error) {
  static bool held = false;
  if (held) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = NoGl(std::string("no video: ") + SDL_GetError());
    return false;
  }
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    error = NoGl(std::string("no GL library: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  held = true;
  return true;
}
}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
  // ES through EGL, so the GLES library we link speaks to the same driver as the context.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // On X11 too: GLX may offer no ES profile (a virtual display has none) where EGL does.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (!HoldVideo(error)) return nullptr;
  auto state = std::make_unique<State>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
  if (!state->window) {
    error = NoGl(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  state->context.reset(SDL_GL_CreateContext(state->window.get()));
  if (!state->context) {
    error = NoGl(SDL_GetError());
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!IsEs3(version)) {
    error = NoGl(std::string("the driver offers ") + (version ? version : "no version"));
    return nullptr;
  }
  // Adaptive vsync first, plain vsync where the driver lacks it.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

void* Window::NativeHandle() const { return state_->window.get(); }

PixelSize Window::DrawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(state_->window.get(), &s.w, &s.h);
  return s;
}

PixelSize Window::LogicalSize() const {
  PixelSize s;
  SDL_GetWindowSize(state_->window.get(), &s.w, &s.h);
  return s;
}

void Window::Swap() { SDL_GL_SwapWindow(state_->window.get()); }

}  // namespace sw
