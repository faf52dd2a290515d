// The touches, keys, typed text and tilt of this frame. The app feeds events as they arrive; the world's input
// phase turns them into this frame's state, so every hook of a frame sees the same touches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/input/input_event.hpp"

namespace sw {

class Device;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen this frame.
struct Touch {
  int fingerId = 0;
  Vec2 position;       // drawable pixels, y down
  Vec2 deltaPosition;  // since last frame
  Vec2 startPosition;  // where it began
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Registers the update in the world's input phase; later calls do nothing.
  static void Install();
  // Queues a machine event for the next update.
  static void Feed(InputEvent event);
  // Cancels every finger that is down, at the next update: the app calls it when the window loses focus, since
  // the lifts will not arrive.
  static void CancelAll();
  // Applies what was queued; the input phase calls it once a frame.
  static void Update();

  static int touchCount();
  // Touches in the order they began. Throws EngineError for a bad index.
  static const Touch& GetTouch(int index);
  static const Touch* FindTouch(int fingerId);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool BackPressed() { return GetKeyDown(Key::Back); }
  // Text typed this frame, UTF-8.
  static const std::string& typedText();

  // The device's tilt, in units of gravity, from the facts the app hands over; zero without them.
  static Vec3 tilt();
  static void UseDevice(const Device* device);

  // Play scripts: a finger that goes down at a point and lifts the next frame, and one that slides from `from`
  // to `to` over `seconds` of frames. Points are drawable pixels.
  static void InjectTap(Vec2 screen);
  static void InjectDrag(Vec2 from, Vec2 to, float seconds);
  // Whether injected gestures are still under way.
  static bool injecting();
};

}  // namespace sw
