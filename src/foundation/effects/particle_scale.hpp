// Keeps real particle systems at the size of what carries them.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Sizes a particle effect to its surroundings: inside the interface it grows and shrinks with the canvas scale
// (authored at 1/192, a pixel to a unit of the canvas); elsewhere it takes its object's world scale.
class SyncParticleScale : public Component {
 public:
  static constexpr float def_canvasScale = 0.0052083335f;  // 1/192

  bool isUIobject = false;
  Vec2 defLocalScale{1, 1};

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine ScaleAtFrameEnd();
};

// Copies a chosen transform's local scale onto its own, a frame after it is enabled.
class ParticleScaleWithParent : public Component {
 public:
  void Describe(Fields& f) override { f("parent", parent); }

  Ref<Transform> parent;

 private:
  void OnEnable() override;
  Routine CopyNextFrame();
};

}  // namespace sw
