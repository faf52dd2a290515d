// Small behaviours that home-screen objects carry: platform visibility, dialogs closed with their panel,
// hit tests only while shown, and particle effects played by animation events.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class ParticleSystem;

// Shows its object on creation only on the platforms it is meant for; this build counts as Android.
class AutoShowHideGameobjectPlatform : public Component {
 public:
  bool ShowIn_Android = true, ShowIn_IOS = true, ShowIn_Editor = true;
  void Describe(Fields& f) override;

 protected:
  void OnWake() override;
};

// Hides the dialogs that belong to its object when the object is hidden.
class AutoTurnOffDialog : public Component {
 public:
  Ref<Object> DialogRequireStarUnlock, Dialog2;
  void Describe(Fields& f) override;

 protected:
  void OnDisable() override;
};

// A point counts as a hit on its object only while the object is shown.
class IgnoreUiRaycastWhenInactive : public Component {
 public:
  bool IsRaycastLocationValid() const { return object().activeInHierarchy(); }
};

// Plays its right (0) or left (1) particle system when an animation event asks.
class AddEventAnimator : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particles;
  void playEffectRight();
  void playEffectLeft();
  void Describe(Fields& f) override;
};

}  // namespace sw
