// Gives a pooled object a fixed lifetime.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Each time it is enabled, leaves its parent (keeping its place), plays its sound if it has one and returns to
// the pool `lifeTime` seconds later.
class AutoDespawn : public Component {
 public:
  void Describe(Fields& f) override { f("lifeTime", lifeTime)("audioSource", audioSource, kOptional); }

  float lifeTime = 1;  // seconds
  Ref<AudioSource> audioSource;

 private:
  void OnEnable() override;
  Routine Living();
};

}  // namespace sw
