#include "foundation/effects/particle_scale.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"

namespace sw {

namespace {

// World units per local unit along x: for an interface object, through its canvas onto the view (on the
// reference canvas that is 1/192, a pixel), else its transform's own scale.
float WorldScaleX(const Transform& t) {
  if (const Canvas* canvas = Canvas::Of(t.object())) {
    const Affine a = canvas->LocalToWorld(t, EventSystem::view());
    return Vec2{a.a, a.b}.Length();
  }
  return t.lossyScale().x;
}

}  // namespace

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
  transform().SetLocalScale(defLocalScale * (WorldScaleX(transform()) / def_canvasScale));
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
