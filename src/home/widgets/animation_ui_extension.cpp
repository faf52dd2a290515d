/*
 * Builds animations as shared pointers and, for most builders, passes them through Started, which
 * plays them before returning. While one plays, the manager's list owns it too, so a caller may
 * drop the returned pointer and the animation still finishes. The "on create" builders skip
 * Started, touch neither target nor manager, and leave the returned pointer as the sole owner.
 */
#include "home/widgets/animation_ui_extension.hpp"

namespace KZV::UIHome::Animation {

using sw::Ref;
using sw::Vec2;

namespace {
// Play is virtual, so a kind with start values writes them to its target here. The shared_ptr must
// exist before this call, because Play registers through shared_from_this. The concrete type is
// kept for the caller, where Play itself would return only a base reference.
template <class A>
std::shared_ptr<A> Started(std::shared_ptr<A> animation) {
  animation->Play();
  return animation;
}
}  // namespace

std::shared_ptr<AnimationUIBase> AnimationUIExtension::DOAnimation(const sw::AnimationCurve& curve, float duration,
                                                                   float delay) {
  // Starting before an update action is set works because Play applies no value for the base kind;
  // the first value comes with a manager frame.
  return Started(std::make_shared<AnimationUIBase>(curve, duration, delay));
}

std::shared_ptr<AnimationUIScale> AnimationUIExtension::DOScale(sw::Transform& t, const sw::AnimationCurve& curve,
                                                                float duration, Vec2 s0, Vec2 s1, float delay) {
  return Started(std::make_shared<AnimationUIScale>(Ref<sw::Transform>(&t), curve, duration, s0, s1, delay));
}

std::shared_ptr<AnimationUIScaleXY> AnimationUIExtension::DOScaleXY(sw::Transform& t, const sw::AnimationCurve& curve,
                                                                    float duration, float delay) {
  // This kind has no start value to write, so the transform keeps its scale until the first frame
  // step.
  return Started(std::make_shared<AnimationUIScaleXY>(Ref<sw::Transform>(&t), curve, duration, delay));
}

std::shared_ptr<AnimationUICrossAlpha> AnimationUIExtension::DOCrossAlpha(sw::CanvasGroup& g,
                                                                          const sw::AnimationCurve& curve,
                                                                          float duration, float a0, float a1,
                                                                          float delay) {
  return Started(std::make_shared<AnimationUICrossAlpha>(Ref<sw::CanvasGroup>(&g), curve, duration, a0, a1, delay));
}

std::shared_ptr<AnimationUIMove> AnimationUIExtension::DOMove(sw::Transform& t, const sw::AnimationCurve& curve,
                                                              float duration, Vec2 p0, Vec2 p1, float delay) {
  return Started(std::make_shared<AnimationUIMove>(Ref<sw::Transform>(&t), curve, duration, p0, p1, delay));
}

std::shared_ptr<AnimationUIMovePath> AnimationUIExtension::DOMovePath(sw::Transform& t, const sw::AnimationCurve& curve,
                                                                      float duration, float delay,
                                                                      std::vector<Vec2> points) {
  return Started(
      std::make_shared<AnimationUIMovePath>(Ref<sw::Transform>(&t), curve, duration, delay, std::move(points)));
}

std::shared_ptr<AnimationUIScale> AnimationUIExtension::DOScaleOnCreate(sw::Transform& t,
                                                                        const sw::AnimationCurve& curve, Vec2 s0,
                                                                        Vec2 s1) {
  // The zero duration does not matter to UpdateManual, which evaluates the curve at the time it is
  // given. If played, the scale would reach its end in a single step.
  return std::make_shared<AnimationUIScale>(Ref<sw::Transform>(&t), curve, 0.f, s0, s1, 0.f);
}

std::shared_ptr<AnimationUIFloat> AnimationUIExtension::DOFloatOnCreate(const sw::AnimationCurve& curve, float duration,
                                                                        float delay) {
  // The range stays at the defaults of 0 to 1 until Restart or the owner sets startValue and
  // endValue.
  return std::make_shared<AnimationUIFloat>(curve, duration, delay);
}

}  // namespace KZV::UIHome::Animation
