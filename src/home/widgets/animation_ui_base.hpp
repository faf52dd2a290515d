// The home screen's small tweens: an eased value over normalised time, applied to a target, driven by the
// process-wide frame hook or by hand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.hpp"

namespace KZV::UIHome::Animation {

// One animation: eases its time through a curve and applies the value; the base kind hands it to updateAction.
class AnimationUIBase : public std::enable_shared_from_this<AnimationUIBase> {
 public:
  AnimationUIBase(sw::AnimationCurve curve, float duration, float delay);
  virtual ~AnimationUIBase() = default;

  // Normalised time; a start delay is held as a negative value.
  float elapsedTime = 0;
  // Seconds for the time to run from 0 to 1.
  float duration = 0;
  sw::AnimationCurve curve;
  std::function<void(float)> updateAction;
  std::function<void()> completeAction;

  // One frame of its own clock.
  virtual void UpdateOnBehaviour();
  // Applies an eased value to the target.
  virtual void UpdateAnimationMethod(float value);
  // Sets the start value, resets the time and joins the frame hook.
  virtual AnimationUIBase& Play();
  AnimationUIBase& Stop();
  AnimationUIBase& onUpdate(std::function<void(float)> action);
  AnimationUIBase& onComplete(std::function<void()> action);
  // Evaluates the curve at `time` and applies it, leaving the clock alone.
  void UpdateManual(float time);
  bool playing() const { return playing_; }

 protected:
  // Resets the time and joins the frame hook, for the kinds' Play after their start values.
  void Start();

 private:
  bool playing_ = false;
};

// A straight interpolation between two values of any type that scales and adds.
template <class T>
T LerpUnclamped(T start, T end, float v) {
  return start + (end - start) * v;
}

class AnimationUICrossAlpha : public AnimationUIBase {
 public:
  AnimationUICrossAlpha(sw::Ref<sw::CanvasGroup> group, sw::AnimationCurve curve, float duration, float startAlpha,
                        float endAlpha, float delay);
  sw::Ref<sw::CanvasGroup> grpCanvas;
  float startAlpha = 0, endAlpha = 1;
  void UpdateAnimationMethod(float value) override;
  AnimationUIBase& Play() override;
};

class AnimationUIScale : public AnimationUIBase {
 public:
  AnimationUIScale(sw::Ref<sw::Transform> transform, sw::AnimationCurve curve, float duration, sw::Vec2 startScale,
                   sw::Vec2 endScale, float delay);
  sw::Ref<sw::Transform> m_transform;
  sw::Vec2 startScale, endScale;
  void UpdateAnimationMethod(float value) override;
  AnimationUIBase& Play() override;
};

// Squashes and stretches: x follows the value, y moves the other way about the scale it was built with.
class AnimationUIScaleXY : public AnimationUIBase {
 public:
  AnimationUIScaleXY(sw::Ref<sw::Transform> transform, sw::AnimationCurve curve, float duration, float delay);
  sw::Ref<sw::Transform> m_transform;
  sw::Vec2 _scale, defScale;
  void UpdateAnimationMethod(float value) override;
};

class AnimationUIMove : public AnimationUIBase {
 public:
  AnimationUIMove(sw::Ref<sw::Transform> transform, sw::AnimationCurve curve, float duration, sw::Vec2 startPosition,
                  sw::Vec2 endPosition, float delay);
  sw::Ref<sw::Transform> m_transform;
  sw::Vec2 startPosition, endPosition;
  void UpdateAnimationMethod(float value) override;
  AnimationUIBase& Play() override;
};

class AnimationUIMovePath : public AnimationUIBase {
 public:
  AnimationUIMovePath(sw::Ref<sw::Transform> transform, sw::AnimationCurve curve, float duration, float delay,
                      std::vector<sw::Vec2> points);
  sw::Ref<sw::Transform> m_transform;
  std::vector<sw::Vec2> paths;
  void UpdateAnimationMethod(float value) override;
  AnimationUIBase& Play() override;
};

// A plain number from startValue to endValue handed to updateAction.
class AnimationUIFloat : public AnimationUIBase {
 public:
  AnimationUIFloat(sw::AnimationCurve curve, float duration, float delay);
  float startValue = 0, endValue = 1;
  void UpdateAnimationMethod(float value) override;
  AnimationUIFloat& onUpdate(std::function<void(float)> action);
  AnimationUIFloat& Restart(float startValue, float endValue, float duration);
};

}  // namespace KZV::UIHome::Animation
