/*
 * Gives animation events and buttons a set of named actions on the object they sit on: hiding or
 * despawning it or an ancestor, switching a second object by chance, and setting animator
 * parameters and speed. OnWake fetches the animator that the animator actions share. Actions with
 * a number come in as text through overloads, and the registrations at the end make the methods
 * callable by name.
 */
#include "home/widgets/even_trigger.hpp"

#include "foundation/state/static_funtion.hpp"
#include "home/navigation/home_links.hpp"

namespace sw {

void EvenTrigger::Describe(Fields& f) { f("otherGameobject", otherGameobject, kOptional); }

// Looked up once; the animator actions use it without a check, so they belong on an object that
// has an Animator.
void EvenTrigger::OnWake() { _animator = Ref<Animator>(Get<Animator>()); }

namespace {
// Does nothing when the shared StaticFuntion instance or its panel is absent.
void ShowBlackPanel(bool shown) {
  if (StaticFuntion* s = StaticFuntion::_instance(); s && s->BlackPanel) s->BlackPanel->SetActive(shown);
}
}  // namespace

void EvenTrigger::DisableBlackPanel() { ShowBlackPanel(false); }
void EvenTrigger::EnableBlackPanel() { ShowBlackPanel(true); }
void EvenTrigger::DisableSelfGameobject() { object().SetActive(false); }
// Does the same as DisableSelfGameobject; both names are registered, so callers may depend on
// either.
void EvenTrigger::AutoDisableGameobject() { object().SetActive(false); }
void EvenTrigger::Despawngameobject() { Pool::Despawn(object()); }

// Climbs n parents: 0 gives the object itself, 2 its grandparent. Climbing past the root gives
// null, on which the callers do nothing; a negative n gives the object itself.
Object* EvenTrigger::Ancestor(int n) const {
  Object* o = &object();
  for (int i = 0; i < n && o; ++i) o = o->parent();
  return o;
}

void EvenTrigger::DeSpawnParentGameobject(int n) {
  if (Object* o = Ancestor(n)) Pool::Despawn(*o);
}

void EvenTrigger::DisableParentGameobject(int n) {
  if (Object* o = Ancestor(n)) o->SetActive(false);
}

// The draw is compared with p - 1, so p = 1 never fires and p = 100 fires 99 times in 100.
void EvenTrigger::ShowOther(int p, bool shown) {
  if (otherGameobject && Random::Range(0, kPercent) < p - 1) otherGameobject->SetActive(shown);
}

void EvenTrigger::EnableOtherGameobject(int p) { ShowOther(p, true); }
void EvenTrigger::DisableOtherGameobject(int p) { ShowOther(p, false); }
void EvenTrigger::EnableAllButtonLuckyWheel() { CallLink(HomeLinks::endWheelSpin); }
void EvenTrigger::TransactionToIdle() { _animator->SetBool("idle", true); }
void EvenTrigger::StartSuper() { _animator->SetBool("super", true); }
void EvenTrigger::ActiveLaser() { _animator->SetBool("active", true); }
void EvenTrigger::DisableLaser() { _animator->SetBool("active", false); }
// The upper bound of a whole-number draw is excluded, so the + 1 lets kVariants itself come up.
void EvenTrigger::RandomAnimation() { _animator->SetInteger("random", Random::Range(1, kVariants + 1)); }
void EvenTrigger::RandomSpeed() { _animator->speed = Random::Range(kMinSpeed, kMaxSpeed); }

// Compares with p itself, unlike ShowOther: p = 30 pauses on draws 0 to 29, and p = 0 never
// pauses.
void EvenTrigger::PauseAnimatorSeaGull(int p) {
  if (Random::Range(0, kPercent) >= p) return;
  _animator->speed = 0;
  StartRoutine(Unpause(Random::Range(kMinPause, kMaxPause)));
}

Routine EvenTrigger::Unpause(float seconds) {
  co_await Seconds(seconds);
  // The animator may have gone during the wait, hence the check. Speed returns to 1, not to a
  // value RandomSpeed chose earlier.
  if (_animator) _animator->speed = 1;
}

// Both settings are shared by the whole game, so this reaches well beyond the object it is called
// on.
void EvenTrigger::ResetTimeScale() {
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
}

void EvenTrigger::DisableAnimator() { _animator->SetEnabled(false); }

SW_COMPONENT(EvenTrigger);
// A new action without a number needs a line in this group to be callable by name.
SW_ACTION(EvenTrigger, DisableBlackPanel);
SW_ACTION(EvenTrigger, EnableBlackPanel);
SW_ACTION(EvenTrigger, DisableSelfGameobject);
SW_ACTION(EvenTrigger, AutoDisableGameobject);
SW_ACTION(EvenTrigger, Despawngameobject);
SW_ACTION(EvenTrigger, EnableAllButtonLuckyWheel);
SW_ACTION(EvenTrigger, TransactionToIdle);
SW_ACTION(EvenTrigger, StartSuper);
SW_ACTION(EvenTrigger, ActiveLaser);
SW_ACTION(EvenTrigger, DisableLaser);
SW_ACTION(EvenTrigger, RandomAnimation);
SW_ACTION(EvenTrigger, RandomSpeed);
SW_ACTION(EvenTrigger, ResetTimeScale);
SW_ACTION(EvenTrigger, DisableAnimator);

// The events with a number take it as text; the registry picks their text overloads.
SW_ACTION(EvenTrigger, DeSpawnParentGameobject);
SW_ACTION(EvenTrigger, DisableParentGameobject);
SW_ACTION(EvenTrigger, EnableOtherGameobject);
SW_ACTION(EvenTrigger, DisableOtherGameobject);
SW_ACTION(EvenTrigger, PauseAnimatorSeaGull);

}  // namespace sw
