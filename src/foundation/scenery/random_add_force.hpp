// A random push on every contact.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Pushes its body on every trigger contact with a force of strength between minForce and maxForce, whose
// sideways part never exceeds minForce, up or down the screen at random.
class RandomAddForce : public Component {
 public:
  void Describe(Fields& f) override { f("_rigibody2d", _rigibody2d)("minForce", minForce)("maxForce", maxForce); }

  // The push for one contact.
  Vec2 DrawForce() const;

  Ref<Body> _rigibody2d;
  float minForce = 0, maxForce = 0;

 private:
  void OnTriggerEnter(Collider&) override { _rigibody2d->AddForce(DrawForce()); }
};

}  // namespace sw
