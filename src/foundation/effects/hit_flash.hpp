// A hit flash: some sprites' additive tint rises to a peak colour and falls back to rest.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class Sprite;

// The one flash of the game, for enemies, breakable parts and gift boxes alike. A flash never restarts or stacks
// on a running one. Its routine belongs to the component that starts it and stops with that component's object;
// Rest puts the sprites back at once.
class HitFlash {
 public:
  // Starts a flash on `owner` unless one runs; true when it started.
  bool Start(Component& owner);
  // Ends any flash at the resting colour.
  void Rest();
  bool done() const { return done_; }
  // Sets every sprite's additive tint.
  void Paint(Color c) const;

  std::vector<Ref<Sprite>> renderers;
  Color InColor{1, 0.3f, 0, 1};         // peak
  Color OutColor = Color::Black();      // rest: adds nothing
  float transitionInDuration = 0.02f;   // seconds
  float transitionOutDuration = 0.18f;  // seconds

 private:
  Routine Flash();
  Routine Fall();
  RoutineHandle running_;
  Component* owner_ = nullptr;
  bool done_ = true;
};

}  // namespace sw
