// Touch phases across frames, keys, and the SDL translation of the mouse and Escape.
#include "platform/input/input.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

InputEvent Finger(InputEvent::Kind kind, int finger, Vec2 at) {
  InputEvent e;
  e.kind = kind, e.finger = finger, e.position = at;
  return e;
}

// Runs the frames itself and notes the finger's phase after each one. Events fed beforehand are
// taken up from the first of these frames on. A finger that is not found is noted as 255.
std::vector<TouchPhase> PhasesOver(int frames, int finger) {
  std::vector<TouchPhase> out;
  for (int i = 0; i < frames; ++i) {
    World::Get().Frame();
    const Touch* t = Input::FindTouch(finger);
    out.push_back(t ? t->phase : static_cast<TouchPhase>(255));
  }
  return out;
}

using enum TouchPhase;
// Must stay equal to the value PhasesOver writes for a missing finger.
constexpr auto kGone = static_cast<TouchPhase>(255);

TEST(Touches, PhasesAreNeverLostEvenWhenDownAndUpShareAFrame) {
  Input::Install();
  using K = InputEvent::Kind;
  Input::Feed(Finger(K::FingerDown, 0, {10, 10}));
  Input::Feed(Finger(K::FingerMove, 0, {14, 10}));  // still began: it moved within its first frame
  Input::Feed(Finger(K::FingerUp, 0, {14, 10}));    // waits a frame
  // Frame one takes the press and the move and shows Began, frame two takes the held-back lift and
  // shows Ended, and by frame three the touch is gone.
  EXPECT_EQ(PhasesOver(3, 0), (std::vector{Began, Ended, kGone}));

  Input::Feed(Finger(K::FingerDown, 2, {100, 100}));
  World::Get().Frame();
  Input::Feed(Finger(K::FingerDown, 3, {300, 300}));
  Input::Feed(Finger(K::FingerMove, 2, {110, 90}));
  World::Get().Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);  // in the order they began
  EXPECT_EQ(Input::GetTouch(0).phase, Moved);
  // The change since the previous frame: from (100, 100) to (110, 90) gives (10, -10).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -10}));
  EXPECT_EQ(Input::GetTouch(1).phase, Began);
  Input::Feed(Finger(K::FingerCancel, 2, {110, 90}));
  EXPECT_EQ(PhasesOver(2, 2), (std::vector{Cancelled, kGone}));
  // With finger 2 gone, finger 3 has moved up to index 0. Nothing was fed for it, so it rests, and
  // index 1 is now past the end.
  EXPECT_EQ(Input::GetTouch(0).phase, Stationary);
  EXPECT_THROW(Input::GetTouch(1), EngineError);
  Input::CancelAll();  // focus lost with finger 3 still down
  EXPECT_EQ(PhasesOver(2, 3), (std::vector{Cancelled, kGone}));
}

TEST(Touches, InjectedDragSlidesOverItsFramesThenLifts) {
  Input::Install();
  Input::InjectDrag({0, 0}, {100, 0}, 4 * Time::kFrameSeconds);
  std::vector<float> xs;
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 6; ++i) {
    World::Get().Frame();
    // An assertion that ends the test, because GetTouch throws for an index with no touch.
    ASSERT_EQ(Input::touchCount(), 1);
    xs.push_back(Input::GetTouch(0).position.x);
    phases.push_back(Input::GetTouch(0).phase);
  }
  // The drag covers 100 pixels in 4 frames, so 25 a frame. It begins at 0 in a frame of its own,
  // moves in the next four and lifts in a sixth without moving, so a 4-frame drag holds a touch
  // for 6 frames.
  EXPECT_EQ(xs, (std::vector<float>{0, 25, 50, 75, 100, 100}));
  EXPECT_EQ(phases, (std::vector{Began, Moved, Moved, Moved, Moved, Ended}));
  World::Get().Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::injecting());
}

// Shares its name with the key type. Key::Back still finds the type, since lookup before the two
// colons ignores functions.
SDL_Event Key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

TEST(Keys, EscapeIsTheBackKeyPressedForOneFrame) {
  Input::Install();
  InputEvent out;
  ASSERT_TRUE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), {540, 960}, {540, 960}, out));
  EXPECT_EQ(out.key, Key::Back);
  // Press and release are both fed before a frame runs, as with a tap shorter than a frame.
  Input::Feed(out);
  ASSERT_TRUE(TranslateSdlEvent(Key(SDL_KEYUP, SDLK_ESCAPE), {540, 960}, {540, 960}, out));
  Input::Feed(out);
  World::Get().Frame();
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_TRUE(Input::GetKey(Key::Back));
  World::Get().Frame();  // the release waited, so the press was seen
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  // A key without a mapping gives false, so out must not be read after this call.
  EXPECT_FALSE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_F13), {540, 960}, {540, 960}, out));
  ASSERT_TRUE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDLK_LEFT), {540, 960}, {540, 960}, out));
  EXPECT_EQ(out.key, Key::Left);
}

TEST(Mouse, LeftButtonIsFingerZeroInDrawablePixels) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100, e.button.y = 50;
  InputEvent out;
  ASSERT_TRUE(TranslateSdlEvent(e, {540, 960}, {1080, 1920}, out));  // a high-DPI drawable twice the window
  EXPECT_EQ(out.kind, InputEvent::Kind::FingerDown);
  EXPECT_EQ(out.finger, 0);
  // The drawable is 1080/540 = 2 times the window across and 1920/960 = 2 times down, so (100, 50)
  // becomes (200, 100).
  EXPECT_EQ(out.position, (Vec2{200, 100}));
  e.button.which = SDL_TOUCH_MOUSEID;  // the copy a touch screen makes of its own fingers
  EXPECT_FALSE(TranslateSdlEvent(e, {540, 960}, {1080, 1920}, out));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  EXPECT_FALSE(TranslateSdlEvent(motion, {540, 960}, {540, 960}, out));  // hovering is no finger
  // SDL reports the held buttons of a motion event as a bit mask; with the left bit set, the same
  // motion counts as a drag.
  motion.motion.state = SDL_BUTTON_LMASK;
  EXPECT_TRUE(TranslateSdlEvent(motion, {540, 960}, {540, 960}, out));
  EXPECT_EQ(out.kind, InputEvent::Kind::FingerMove);
}

}  // namespace
}  // namespace sw
