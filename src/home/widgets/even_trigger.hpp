// Animation events that clips call by name: panels, pooling, random animator values and the time scale.
#pragma once

#include <string>

#include "home/widgets/action_argument.hpp"
#include "platform/engine.hpp"

namespace sw {

// Answers animation events on its object; the animator is the one on the same object.
class EvenTrigger : public Component {
 public:
  // Seconds an animator may pause for, drawn at random.
  static constexpr float kMinPause = 1, kMaxPause = 3.5f;
  static constexpr float kMinSpeed = 0.9f, kMaxSpeed = 1.3f;
  // Random animation variants, 1 to 3.
  static constexpr int kVariants = 3;
  static constexpr int kPercent = 100;
  static constexpr float kPhysicsStep = 0.02f;

  Ref<Animator> _animator;
  Ref<Object> otherGameobject;

  void DisableBlackPanel();
  void EnableBlackPanel();
  void DisableSelfGameobject();
  void AutoDisableGameobject();
  void Despawngameobject();
  void DeSpawnParentGameobject(int n);
  void DisableParentGameobject(int n);
  void EnableOtherGameobject(int p);
  void DisableOtherGameobject(int p);
  void EnableAllButtonLuckyWheel();
  void TransactionToIdle();
  void StartSuper();
  void ActiveLaser();
  void DisableLaser();
  void RandomAnimation();
  void RandomSpeed();
  void PauseAnimatorSeaGull(int p);
  void ResetTimeScale();
  void DisableAnimator();
  // The same events with their number as text, as clips pass it.
  void DeSpawnParentGameobject(const std::string& n) { DeSpawnParentGameobject(ActionInt(n)); }
  void DisableParentGameobject(const std::string& n) { DisableParentGameobject(ActionInt(n)); }
  void EnableOtherGameobject(const std::string& p) { EnableOtherGameobject(ActionInt(p)); }
  void DisableOtherGameobject(const std::string& p) { DisableOtherGameobject(ActionInt(p)); }
  void PauseAnimatorSeaGull(const std::string& p) { PauseAnimatorSeaGull(ActionInt(p)); }

  // The n-th ancestor (0 the object itself), or null above the root.
  Object* Ancestor(int n) const;

  void Describe(Fields& f) override;

 protected:
  void OnWake() override;

 private:
  void ShowOther(int p, bool shown);
  Routine Unpause(float seconds);
};

}  // namespace sw
