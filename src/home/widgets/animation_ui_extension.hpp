// Entry points that build one of the home screen's animations and, except the "on create" ones, start it.
#pragma once

#include <memory>
#include <vector>

#include "home/widgets/animation_ui_base.hpp"

namespace KZV::UIHome::Animation {

// Builders; the started ones need AnimationUIManager::SetUp to have run.
class AnimationUIExtension {
 public:
  // Chain onUpdate on the result before the next manager frame: this kind throws EngineError when
  // it has a value to apply and no action.
  static std::shared_ptr<AnimationUIBase> DOAnimation(const sw::AnimationCurve& curve, float duration, float delay = 0);
  // The transform already has startScale when this returns.
  static std::shared_ptr<AnimationUIScale> DOScale(sw::Transform& transform, const sw::AnimationCurve& curve,
                                                   float duration, sw::Vec2 startScale, sw::Vec2 endScale,
                                                   float delay = 0);
  // Takes the transform's scale at the time of the call as its base, so let an earlier squash
  // finish first.
  static std::shared_ptr<AnimationUIScaleXY> DOScaleXY(sw::Transform& transform, const sw::AnimationCurve& curve,
                                                       float duration, float delay = 0);
  // The group's alpha is startAlpha on return, whatever it was before; the blend itself does not
  // limit values to 0 to 1.
  static std::shared_ptr<AnimationUICrossAlpha> DOCrossAlpha(sw::CanvasGroup& group, const sw::AnimationCurve& curve,
                                                             float duration, float startAlpha, float endAlpha,
                                                             float delay = 0);
  // Both ends are given by the caller; the transform's current position is not read and is
  // overwritten at once.
  static std::shared_ptr<AnimationUIMove> DOMove(sw::Transform& transform, const sw::AnimationCurve& curve,
                                                 float duration, sw::Vec2 startPosition, sw::Vec2 endPosition,
                                                 float delay = 0);
  // The transform jumps to the first point at once; with an empty list that jump is skipped.
  static std::shared_ptr<AnimationUIMovePath> DOMovePath(sw::Transform& transform, const sw::AnimationCurve& curve,
                                                         float duration, float delay, std::vector<sw::Vec2> points);
  // Not started: the owner drives these with UpdateManual.
  static std::shared_ptr<AnimationUIScale> DOScaleOnCreate(sw::Transform& transform, const sw::AnimationCurve& curve,
                                                           sw::Vec2 startScale, sw::Vec2 endScale);
  // Restart can also put this one on the frame hook, replacing the duration given here, and then
  // SetUp must have run. Without an update action its steps do nothing, where the base kind
  // throws.
  static std::shared_ptr<AnimationUIFloat> DOFloatOnCreate(const sw::AnimationCurve& curve, float duration,
                                                           float delay = 0);
};

}  // namespace KZV::UIHome::Animation
