/*
 * Small components that act on a single callback or named action and work only on references set
 * in the scene, skipping those left empty.
 */
#include "home/widgets/panel_behaviours.hpp"

#include "platform/particles/particle_system.hpp"

namespace sw {

void AutoShowHideGameobjectPlatform::Describe(Fields& f) {
  f("ShowIn_Android", ShowIn_Android)("ShowIn_IOS", ShowIn_IOS)("ShowIn_Editor", ShowIn_Editor);
}

void AutoShowHideGameobjectPlatform::OnWake() {
  // Only the Android flag decides; the other two are stored without effect here. SetActive is
  // skipped when the object already has the wanted state.
  if (object().activeSelf() != ShowIn_Android) object().SetActive(ShowIn_Android);
}

void AutoTurnOffDialog::Describe(Fields& f) {
  f("DialogRequireStarUnlock", DialogRequireStarUnlock)("Dialog2", Dialog2, kOptional);
}

void AutoTurnOffDialog::OnDisable() {
  if (DialogRequireStarUnlock) DialogRequireStarUnlock->SetActive(false);
  if (Dialog2) Dialog2->SetActive(false);
}

void AddEventAnimator::Describe(Fields& f) { f("particles", particles); }

void AddEventAnimator::playEffectRight() {
  if (!particles.empty() && particles[0]) particles[0]->Play();
}

void AddEventAnimator::playEffectLeft() {
  // A list with one entry has no left effect, so the event does nothing.
  if (particles.size() > 1 && particles[1]) particles[1]->Play();
}

SW_COMPONENT(AutoShowHideGameobjectPlatform);
SW_COMPONENT(AutoTurnOffDialog);
SW_COMPONENT(IgnoreUiRaycastWhenInactive);
SW_COMPONENT(AddEventAnimator);
SW_ACTION(AddEventAnimator, playEffectRight);
SW_ACTION(AddEventAnimator, playEffectLeft);

}  // namespace sw
