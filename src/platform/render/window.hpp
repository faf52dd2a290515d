// The game's window and its OpenGL ES 3.0 context: portrait, resizable, high-DPI aware, or fullscreen.
#pragma once

#include <memory>
#include <string>

namespace sw {

struct PixelSize {
  int w = 0, h = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
  std::string title = "Starwake";
  int width = 540, height = 960;  // logical size; the drawable may be larger on high-DPI screens
  bool fullscreen = false;        // the desktop's resolution, borderless
  bool vsync = true;
};

// Owns the SDL window and its GL context. Input is read elsewhere, through NativeHandle().
class Window {
 public:
  // The window, or null with `error` set to one printable line saying why no GL ES 3.0 context could be had.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The SDL_Window, for the input layer.
  void* NativeHandle() const;
  PixelSize DrawableSize() const;
  PixelSize LogicalSize() const;
  void Swap();

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace sw
