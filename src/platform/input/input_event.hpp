// What the app hands the input layer: one plain record per finger, key or typed-text event of the machine.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.hpp"

union SDL_Event;

namespace sw {

// Keys the game reads. Escape (and a phone's back button) is the back key.
enum class Key : uint8_t { None, Back, Left, Right, Up, Down, Enter, Backspace, Count };

// One event of the machine, already in the game's terms.
struct InputEvent {
  enum class Kind : uint8_t { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, Text };
  Kind kind = Kind::FingerDown;
  int finger = 0;  // the mouse is finger 0
  Vec2 position;   // drawable pixels, y down
  Key key = Key::None;
  std::string text;  // UTF-8, for Text
};

// Translates one SDL event into `out`; false for events the game does not read. Window coordinates are scaled
// to drawable pixels by drawable / window size; touch-screen coordinates come normalised and are scaled by the
// drawable size alone.
bool TranslateSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize, InputEvent& out);

}  // namespace sw
