#include "foundation/effects/particle_scale.hpp"

namespace sw {

void SyncParticleScale::OnWake() {
  isUIobject = Get<RectTransform>() != nullptr;
  defLocalScale = transform().localScale();
}

void SyncParticleScale::OnEnable() {
  if (isUIobject) {
    StartRoutine(ScaleAtFrameEnd());
  } else {
    transform().SetLocalScale(transform().lossyScale());
  }
}

Routine SyncParticleScale::ScaleAtFrameEnd() {
  co_await EndOfFrame();
  transform().SetLocalScale(defLocalScale * (transform().lossyScale().x / def_canvasScale));
}

void SyncParticleScale::OnDisable() {
  if (!isUIobject) return;
  transform().SetLocalScale(defLocalScale);
  StopAllRoutines();
}

void ParticleScaleWithParent::OnEnable() { StartRoutine(CopyNextFrame()); }

Routine ParticleScaleWithParent::CopyNextFrame() {
  co_await NextFrame();
  transform().SetLocalScale(parent->localScale());
}

SW_COMPONENT(SyncParticleScale);
SW_COMPONENT(ParticleScaleWithParent);

}  // namespace sw
