// The player's ship in a battle: its health, the lists of main and tiny ships with the active pair, damage,
// death, the booster level, the 5 s super power, ship switches, pickups and the support items (shield, bomb,
// help box).
#pragma once

#include <functional>
#include <vector>

#include "battle/damage/health_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {
class Button;
class CircleCollider;
class ParticleSystem;
namespace ui {
class Image;
}
}  // namespace sw

namespace sw::KZV::Ship::MainShip {
class BaseShipWeapon;
}
namespace sw::KZV::Ship::TinyShip {
class BaseTinyShip;
}

namespace sw {

// The local player (or the team mate's mirrored copy) and everything that its ship carries. Of the damage
// contract's fields it uses only `healthbar`, whose horizontal scale shows the health fraction.
class PlayerClient : public HealthManager {
 public:
  static inline Ref<PlayerClient> instance, instanceOtherPlayer;
  static constexpr int kMaxBooster = 5;
  static constexpr float kSuperSeconds = 5;

  void Describe(Fields& f) override;

  // Health.
  void setHealth(int full);
  void DecreaHealth(int damage) override;
  void AddHealth(int amount);
  void ReviveHealth(int percent);
  // Ships and weapons.
  void SwitchMainShip(int index);
  void SwitchTinyShip(int index);
  void UpdateDamageMainShip(int index, int level);
  void UpdateDamageTinyShip(int index, int level);
  void UpBoosterWeapon();
  void UpgradeClick();
  void StartSuperPower();
  void StopSpawnBulletMainShip();
  void StopSpawnBulletTinyShip();
  void StopFire();
  void ContinueFire();
  void DelayAction(float seconds, std::function<void()> action);
  // The action of an item by its kind (the pickups' `TypeOfItem`).
  void ApplyItem(int typeOfItem, bool autoShield);
  // Support items.
  void CheckShieldBomb();
  void ActiveShield();
  void ActiveShieldRevive(float seconds);
  void ActiveShieldEffect(float seconds);
  // The training's shield, raised while the lesson holds the ship still: it keeps a shield from the button that
  // runs under it, and the button's shield ending under it leaves the ship covered.
  void ActiveShieldTrain();
  void BreakShieldTrain();
  void ActiveBomb();
  void ActiveBombEffect();
  void SetFreeShield();
  void SetFreeBomb();
  void AddHelpBox();
  void UsingHelpBox();

  // The active weapon and the escorts.
  KZV::Ship::MainShip::BaseShipWeapon* ActiveWeapon() const;
  KZV::Ship::MainShip::BaseShipWeapon* Weapon(int index) const;
  KZV::Ship::TinyShip::BaseTinyShip* TinyShip(int index) const;

  bool isOtherPlayer = false;
  Ref<Transform> ContentMainShip, ContentTinyShip;
  std::vector<Ref<Object>> listMainShip, listTinyShip;
  int currentHealth = 0;
  float StartHealth = 0;
  float percentHealth = 1;
  int CurrentMainShip = 0;
  Ref<Object> ShieldObj, MagnetObj, ShieldTraining;
  bool UsingShield = false;
  bool trainingShieldUp = false;  // the training's shield is raised
  Ref<Object> superBomb;
  Ref<Button> btn_Shield, btn_Bomb, btn_HelpBox;
  int totalShield = 0, totalBomb = 0, totalHelpBox = 0, pickedupShield = 0, pickedupBomb = 0;
  Ref<Transform> UpgradeBar;
  RoutineHandle coroutineShield, coroutineCountDownHelpBox;
  Ref<ui::Image> imgCountdownShield, imgCountdownSuper, imgCountdownBomb, imgCountdownHelpBox;
  Ref<Object> Effect_AddHealth;
  bool is_died = false;
  int currentBooster = 0;
  Ref<Object> HitEffectAnimator;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void CheckSupportItem();
  // The battle HUD's shield and bomb buttons and its health bar, when the scene has not set them: the HUD and the
  // ships are separate roots of a battle scene.
  void TakeHudButtons();
  void ActiveShip();
  void OnPlayerDead();
  void ScaleBar(float fraction);
  void ShowBooster();
  Routine ShieldTimer(float requested);
  Routine SuperCountdown();
  // The 3 s lock of a support button: the fill empties, then the button works again while charges remain.
  Routine ButtonLock(Ref<ui::Image> fill, Ref<Button> button, int PlayerClient::*charges);
  Routine Delayed(float seconds, std::function<void()> action);
  void SetButton(Button* button, int count);
  // A tutorial charge: the button also takes touches on its image again.
  void SetFreeButton(Button* button, int count);
  RoutineHandle coroutineSuper, coroutineBomb;
};

}  // namespace sw
