/*
 * Owns the playing animations through shared pointers and steps them in the order they were added.
 * Play and Stop reach the list through instance(), so SetUp has to run before either.
 */
#include "home/widgets/animation_ui_manager.hpp"

#include <algorithm>

#include "home/widgets/animation_ui_base.hpp"

namespace KZV::UIHome::Animation {

AnimationUIManager& AnimationUIManager::SetUp() {
  sw::Object& o = sw::World::Get().Create("AnimationUIManager");
  auto& manager = o.Add<AnimationUIManager>();
  instance_ = sw::Ref<AnimationUIManager>(&manager);
  sw::World::Get().MarkPersistent(o);
  return manager;
}

void AnimationUIManager::Add(std::shared_ptr<AnimationUIBase> animation) {
  if (std::find(updateEvent.begin(), updateEvent.end(), animation) == updateEvent.end())
    updateEvent.push_back(std::move(animation));
}

void AnimationUIManager::Remove(const AnimationUIBase* animation) {
  std::erase_if(updateEvent, [&](const auto& a) { return a.get() == animation; });
}

void AnimationUIManager::OnFrame() {
  // A copy, since an animation leaves the list as it completes and a callback may start another.
  auto frame = updateEvent;
  // Membership is checked again because an earlier callback may have stopped a later animation;
  // one added during this pass waits for the next frame.
  for (auto& a : frame)
    if (std::find(updateEvent.begin(), updateEvent.end(), a) != updateEvent.end()) a->UpdateOnBehaviour();
}

void AnimationUIManager::OnDestroy() {
  // Clears the pointer only if it names this manager, so destroying an older one leaves a newer
  // registration alone.
  if (instance_.get() == this) instance_ = {};
}

}  // namespace KZV::UIHome::Animation
