// This frame's touches and keys, built from the queued events in the world's input phase.
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

// Injected fingers are numbered apart from the mouse and the touch screen's.
constexpr int kFirstInjectedFinger = 1000;

// An injected finger: down at `from`, `moves` frames of sliding to `to`, then up.
struct Gesture {
  // Stays the same for the whole gesture, so the queued move and lift find the touch that the down
  // made.
  int finger;
  Vec2 from, to;
  int moves;
  // Frames already queued: 0 is the down, 1 to `moves` are slides, and `moves` + 1 is the lift.
  int step = 0;
};

// One instance backs every static method of Input. Only Update changes touches, key flags and
// text; the other methods queue events or gestures, or read.
struct State {
  // Kept in arrival order. An event that has to wait also holds back everything behind it, so
  // order is kept across fingers and keys.
  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  // Lasts from key down to key up, while `pressed` and `released` are cleared at the start of each
  // update.
  bool held[static_cast<int>(Key::Count)] = {};
  bool pressed[static_cast<int>(Key::Count)] = {};
  bool released[static_cast<int>(Key::Count)] = {};
  std::string text;
  const Device* device = nullptr;  // not owned
  std::vector<Gesture> gestures;
  int nextFinger = kFirstInjectedFinger;
  bool installed = false;
};

State& S() {
  static State state;
  return state;
}

// The pointer goes into the `touches` vector, so it holds only until a touch is added or erased.
Touch* Find(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; }

// Applies one event; false when it must wait for the next frame so that no phase is lost (a finger that goes
// down and up within one frame still shows as began, then as ended).
bool Apply(const InputEvent& e) {
  State& s = S();
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::FingerDown: {
      // If the finger's last touch is already over, the new down waits: the next update erases
      // that touch first, and the down then starts a fresh one.
      if (Touch* t = Find(e.finger)) return !Over(*t);  // a second down of a held finger means nothing
      s.touches.push_back({e.finger, e.position, {}, e.position, TouchPhase::Began});
      return true;
    }
    case Kind::FingerMove: {
      Touch* t = Find(e.finger);
      // A finger with no touch, such as one already cancelled and erased, has its late moves and
      // lifts used up without effect.
      if (!t) return true;
      if (Over(*t)) return false;
      // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that began this frame keeps Began even if it also slid, so hooks don't miss the
      // start.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    case Kind::FingerUp:
    case Kind::FingerCancel: {
      Touch* t = Find(e.finger);
      if (!t) return true;
      if (t->phase == TouchPhase::Began || Over(*t)) return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = e.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Cancelled;
      return true;
    }
    case Kind::KeyDown: {
      int k = static_cast<int>(e.key);
      // A press right after a release of the same key waits a frame, otherwise both flags would be
      // set at once.
      if (s.released[k]) return false;
      // Repeated downs of a held key don't count as new presses.
      if (!s.held[k]) s.pressed[k] = true;
      s.held[k] = true;
      return true;
    }
    case Kind::KeyUp: {
      int k = static_cast<int>(e.key);
      if (s.pressed[k]) return false;
      if (s.held[k]) s.released[k] = true;
      s.held[k] = false;
      return true;
    }
    case Kind::Text:
      s.text += e.text;
      return true;
  }
  return true;
}

// Queues one event per gesture and frame. With `moves` = 3 that is a down, slides to 1/3, 2/3 and
// 3/3 of the way, then the lift: five frames. A tap has `moves` = 0 and takes two.
void AdvanceGestures() {
  State& s = S();
  for (Gesture& g : s.gestures) {
    InputEvent e;
    e.finger = g.finger;
    if (g.step == 0) {
      e.kind = InputEvent::Kind::FingerDown, e.position = g.from;
    } else if (g.step <= g.moves) {
      e.kind = InputEvent::Kind::FingerMove;
      e.position = Vec2::Lerp(g.from, g.to, static_cast<float>(g.step) / static_cast<float>(g.moves));
    } else {
      e.kind = InputEvent::Kind::FingerUp, e.position = g.to;
    }
    ++g.step;
    s.queue.push_back(std::move(e));
  }
  // The lift goes out at step `moves` + 1 and the step is then raised once more, so a gesture
  // leaves just after its lift was queued.
  std::erase_if(s.gestures, [](const Gesture& g) { return g.step > g.moves + 1; });
}

}  // namespace

void Input::Install() {
  if (S().installed) return;
  S().installed = true;
  World::Get().OnPhase(Phase::Input, [] { Update(); });
}

void Input::Feed(InputEvent event) { S().queue.push_back(std::move(event)); }

// The cancels go through the queue like other events. A touch that has already ended is erased
// before they are applied, so its cancel does nothing.
void Input::CancelAll() {
  for (const Touch& t : S().touches) {
    InputEvent e;
    e.kind = InputEvent::Kind::FingerCancel, e.finger = t.fingerId, e.position = t.position;
    S().queue.push_back(std::move(e));
  }
}

// Last frame's state has to be cleared before events are applied: ended touches go, the rest
// become stationary, and key edges and text are reset. Gestures are queued before the loop, so
// their events can count in this same frame.
void Input::Update() {
  State& s = S();
  std::erase_if(s.touches, Over);
  for (Touch& t : s.touches) t.phase = TouchPhase::Stationary, t.deltaPosition = {};
  std::fill(std::begin(s.pressed), std::end(s.pressed), false);
  std::fill(std::begin(s.released), std::end(s.released), false);
  s.text.clear();
  AdvanceGestures();
  // Stops at the first event that must wait. Down, up, down of one finger, queued together, take
  // three updates: Began, then Ended, then a new Began.
  size_t done = 0;
  while (done < s.queue.size() && Apply(s.queue[done])) ++done;
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<long>(done));
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// The reference is good until the next update, which may erase or add touches.
const Touch& Input::GetTouch(int index) { return At(S().touches, index); }
const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

bool Input::GetKey(Key key) { return S().held[static_cast<int>(key)]; }
bool Input::GetKeyDown(Key key) { return S().pressed[static_cast<int>(key)]; }
bool Input::GetKeyUp(Key key) { return S().released[static_cast<int>(key)]; }
const std::string& Input::typedText() { return S().text; }

Vec3 Input::tilt() { return S().device ? S().device->tilt() : Vec3{}; }
void Input::UseDevice(const Device* device) { S().device = device; }

void Input::InjectTap(Vec2 screen) { S().gestures.push_back({S().nextFinger++, screen, screen, 0}); }

void Input::InjectDrag(Vec2 from, Vec2 to, float seconds) {
  // At least one slide, so even zero seconds gives down, move and lift. A drag ten frames long
  // makes 10 slides and spans 12 frames.
  int moves = std::max(1, RoundToInt(seconds / Time::kFrameSeconds));
  S().gestures.push_back({S().nextFinger++, from, to, moves});
}

// True from the moment of injection until the update that queues the last lift.
bool Input::injecting() { return !S().gestures.empty(); }

}  // namespace sw
