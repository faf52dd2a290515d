/*
 * Carries a tween from Play to completion: Start rewinds the clock and registers with
 * AnimationUIManager, whose frame calls come back through UpdateOnBehaviour. That step passes the
 * eased curve value to the virtual UpdateAnimationMethod, where each kind turns it into an alpha,
 * scale, position or number. Play and Stop need the manager to exist, and a played animation must
 * be owned by a shared_ptr because registration uses shared_from_this. UpdateManual goes straight
 * to the apply step and needs neither.
 */
#include "home/widgets/animation_ui_base.hpp"

#include "home/widgets/animation_ui_manager.hpp"
#include "home/widgets/preset_curves.hpp"

namespace KZV::UIHome::Animation {

using sw::Vec2;

AnimationUIBase::AnimationUIBase(sw::AnimationCurve c, float d, float delay)
    : elapsedTime(-delay), duration(d), curve(std::move(c)) {}

// With a duration of 0.5 and frames of 0.125 s the clock moves by 0.25, so the fourth call after
// Start reaches 1 and the fifth completes. A duration of 0 or less gets there in one step.
void AnimationUIBase::UpdateOnBehaviour() {
  if (elapsedTime < 1) {
    elapsedTime += duration > 0 ? sw::Time::delta() / duration : 1;
    // The time is not clamped here: a step of 0.25 from 0.875 hands the curve 1.125.
    UpdateAnimationMethod(curve.Evaluate(elapsedTime));
    return;
  }
  // The completion comes the frame after the end value was applied.
  auto keep = shared_from_this();
  // Stopping comes first so that completeAction sees playing() as false and may call Play again
  // without losing the new registration; keep holds the object alive until the callback returns.
  Stop();
  if (completeAction) completeAction();
}

void AnimationUIBase::UpdateAnimationMethod(float value) {
  if (!updateAction) throw sw::EngineError("an animation has no update action");
  updateAction(value);
}

// Calling this while already registered just rewinds the clock, since Add ignores duplicates.
void AnimationUIBase::Start() {
  elapsedTime = 0;
  AnimationUIManager* manager = AnimationUIManager::instance();
  if (!manager) throw sw::EngineError("an animation played before AnimationUIManager::SetUp");
  manager->Add(shared_from_this());
  playing_ = true;
}

AnimationUIBase& AnimationUIBase::Play() {
  Start();
  return *this;
}

// Leaves the target at its last applied value and does not run completeAction.
AnimationUIBase& AnimationUIBase::Stop() {
  AnimationUIManager* manager = AnimationUIManager::instance();
  if (!manager) throw sw::EngineError("an animation stopped before AnimationUIManager::SetUp");
  manager->Remove(this);
  playing_ = false;
  return *this;
}

AnimationUIBase& AnimationUIBase::onUpdate(std::function<void(float)> action) {
  updateAction = std::move(action);
  return *this;
}

AnimationUIBase& AnimationUIBase::onComplete(std::function<void()> action) {
  completeAction = std::move(action);
  return *this;
}

void AnimationUIBase::UpdateManual(float time) { UpdateAnimationMethod(curve.Evaluate(time)); }

AnimationUICrossAlpha::AnimationUICrossAlpha(sw::Ref<sw::CanvasGroup> group, sw::AnimationCurve c, float d, float a0,
                                             float a1, float delay)
    : AnimationUIBase(std::move(c), d, delay), grpCanvas(std::move(group)), startAlpha(a0), endAlpha(a1) {}

// With no target the step does nothing, yet the clock still runs on to completion.
void AnimationUICrossAlpha::UpdateAnimationMethod(float v) {
  if (grpCanvas) grpCanvas->alpha = LerpUnclamped(startAlpha, endAlpha, v);
}

AnimationUIBase& AnimationUICrossAlpha::Play() {
  if (grpCanvas) grpCanvas->alpha = startAlpha;
  Start();
  return *this;
}

AnimationUIScale::AnimationUIScale(sw::Ref<sw::Transform> t, sw::AnimationCurve c, float d, Vec2 s0, Vec2 s1,
                                   float delay)
    : AnimationUIBase(std::move(c), d, delay), m_transform(std::move(t)), startScale(s0), endScale(s1) {}

void AnimationUIScale::UpdateAnimationMethod(float v) {
  // An overshooting curve carries through: from 1 to 2, a value of 1.5 gives 2.5.
  if (m_transform) m_transform->SetLocalScale(LerpUnclamped(startScale, endScale, v));
}

AnimationUIBase& AnimationUIScale::Play() {
  if (m_transform) m_transform->SetLocalScale(startScale);
  Start();
  return *this;
}

AnimationUIScaleXY::AnimationUIScaleXY(sw::Ref<sw::Transform> t, sw::AnimationCurve c, float d, float delay)
    : AnimationUIBase(std::move(c), d, delay), m_transform(std::move(t)) {
  // The base scale is read once, here, so building this during another squash takes the distorted
  // scale as its base.
  if (m_transform) defScale = _scale = m_transform->localScale();
}

// With a defScale of (1, 1), a value of 1.25 gives (1.25, 0.75) and a value of 1 gives (1, 1).
void AnimationUIScaleXY::UpdateAnimationMethod(float v) {
  // The y term subtracts the value itself, not the scaled value: kept as the squash has always looked.
  _scale = {defScale.x * v, 2 * defScale.y - v};
  if (m_transform) m_transform->SetLocalScale(_scale);
}

AnimationUIMove::AnimationUIMove(sw::Ref<sw::Transform> t, sw::AnimationCurve c, float d, Vec2 p0, Vec2 p1, float delay)
    : AnimationUIBase(std::move(c), d, delay), m_transform(std::move(t)), startPosition(p0), endPosition(p1) {}

void AnimationUIMove::UpdateAnimationMethod(float v) {
  if (m_transform) m_transform->SetPosition(LerpUnclamped(startPosition, endPosition, v));
}

AnimationUIBase& AnimationUIMove::Play() {
  if (m_transform) m_transform->SetPosition(startPosition);
  Start();
  return *this;
}

AnimationUIMovePath::AnimationUIMovePath(sw::Ref<sw::Transform> t, sw::AnimationCurve c, float d, float delay,
                                         std::vector<Vec2> points)
    : AnimationUIBase(std::move(c), d, delay), m_transform(std::move(t)), paths(std::move(points)) {}

void AnimationUIMovePath::UpdateAnimationMethod(float v) {
  if (m_transform) m_transform->SetPosition(PresetCurves::GetBrizerRecusive(paths, v));
}

AnimationUIBase& AnimationUIMovePath::Play() {
  // front() on an empty vector is undefined, hence the second check.
  if (m_transform && !paths.empty()) m_transform->SetPosition(paths.front());
  Start();
  return *this;
}

AnimationUIFloat::AnimationUIFloat(sw::AnimationCurve c, float d, float delay)
    : AnimationUIBase(std::move(c), d, delay) {}

void AnimationUIFloat::UpdateAnimationMethod(float v) {
  if (updateAction) updateAction(LerpUnclamped(startValue, endValue, v));
}

// Hides the base version to return the float kind, so that Restart can still be chained after it.
AnimationUIFloat& AnimationUIFloat::onUpdate(std::function<void(float)> action) {
  updateAction = std::move(action);
  return *this;
}

AnimationUIFloat& AnimationUIFloat::Restart(float start, float end, float d) {
  Stop();
  startValue = start;
  endValue = end;
  duration = d;
  Play();
  return *this;
}

}  // namespace KZV::UIHome::Animation
