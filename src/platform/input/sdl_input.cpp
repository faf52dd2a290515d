// The translation from SDL's events to the input layer's own.
#include <SDL.h>

#include "platform/input/input_event.hpp"

namespace sw {
namespace {

// None stands for a key the game doesn't read, and the caller drops the event on it.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::None;
  }
}

// Drawable pixels per window unit on each axis: a 400-wide window with 800 pixels gives 2, so a
// click at x 100 lands at 200. A window size of zero gives 1 instead of dividing by zero.
Vec2 Scale(Vec2 windowSize, Vec2 drawableSize) {
  return {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.f,
          windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.f};
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& e, Vec2 windowSize, Vec2 drawableSize, InputEvent& out) {
  using Kind = InputEvent::Kind;
  Vec2 scale = Scale(windowSize, drawableSize);
  // Clears what an earlier event left. Mouse events rely on this too, since they never set
  // `finger` and so keep its default of 0.
  out = {};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touch screens also send made-up mouse events; their fingers arrive on their own.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp;
      out.position = {e.button.x * scale.x, e.button.y * scale.y};
      return true;
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is held; plain hovering has no finger to move.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return false;
      out.kind = Kind::FingerMove;
      out.position = {e.motion.x * scale.x, e.motion.y * scale.y};
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The masked id plus one falls between 1 and 512, clear of the mouse's 0 and of injected
      // fingers, which start at 1000.
      out.kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown
                 : e.type == SDL_FINGERUP ? Kind::FingerUp
                                          : Kind::FingerMove;
      // Finger ids of the touch screen start above the mouse's 0.
      out.finger = 1 + static_cast<int>(e.tfinger.fingerId & 0x1ff);
      // Normalised, so the window scale plays no part: 0.5 on an 800-pixel width is 400.
      out.position = {e.tfinger.x * drawableSize.x, e.tfinger.y * drawableSize.y};
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.key = KeyOf(e.key.keysym.sym);
      if (out.key == Key::None) return false;
      // Key repeats pass through as further downs; the input layer ignores them while the key is
      // held.
      out.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
      return true;
    case SDL_TEXTINPUT:
      out.kind = Kind::Text;
      out.text = e.text.text;
      return true;
    default:
      return false;
  }
}

}  // namespace sw
