// The frame hook that drives the home screen's self-clocked animations.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.hpp"

namespace KZV::UIHome::Animation {

class AnimationUIBase;

// One per process; calls each registered animation's frame once a frame.
class AnimationUIManager : public sw::Component {
 public:
  static AnimationUIManager* instance() { return instance_.get(); }
  // Makes the "AnimationUIManager" object that survives scene changes and registers it.
  static AnimationUIManager& SetUp();

  // Registered animations; an animation is held here while it plays.
  std::vector<std::shared_ptr<AnimationUIBase>> updateEvent;

  void Add(std::shared_ptr<AnimationUIBase> animation);
  void Remove(const AnimationUIBase* animation);

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static inline sw::Ref<AnimationUIManager> instance_;
};

}  // namespace KZV::UIHome::Animation
