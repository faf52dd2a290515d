// The part health of bosses 4 and 6: every breakable part and each body carries one.
#pragma once

#include <optional>
#include <vector>

#include "battle/damage/health_manager.hpp"
#include "foundation/effects/hit_flash.hpp"

namespace sw::Boss4::Manager {

// What a part's health tells the weapon or body beside it.
class IBoss4 {
 public:
  virtual ~IBoss4() = default;
  virtual void OnDestroyWeapon() = 0;
  virtual void OnFire() = 0;
  virtual void OnStopFire() = 0;
};

// A part's health with its bar and hit flash; when it runs out the part breaks once, shakes the camera, burns,
// drops an item and gold and tells its listener. Each boss states its start health, the call that tells the
// listener, its break shake, what its break does between the blast and the item, and the flash's defaults.
class BossPartHealth : public HealthManager {
 public:
  static constexpr float kEndlessBase = 18000;  // health
  static constexpr float kHardFactor = 1.5f, kCrazyFactor = 2.5f;
  static constexpr int kItemChance = 10;  // in 100

  // A camera shake: seconds, magnitude, power.
  struct Shake {
    float duration, magnitude, power;
  };

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;
  void registerListener(IBoss4* listener) { WeaponListesner = listener; }
  bool transitionColorDone() const { return flash_.done(); }

  IBoss4* WeaponListesner = nullptr;  // set by the weapon or body beside it when it wakes
  std::vector<Ref<Sprite>> _renderer;
  Color InColor{1, 0.3f, 0, 1}, OutColor = Color::Black();
  float transitionInDuration = 0.1f, transitionOutDuration = 0.2f;  // seconds
  int BaseHealth = 0;
  float StartHealth = 0;
  Ref<Transform> healthBar_tranform;
  bool isHurt = true;
  bool bSpawnHealth = false;
  Ref<Object> _burnEffect;
  float ratioHealth = 1;

  // The endless start health at `secondsIntoLevel`, and the campaign's cut and difficulty factor.
  int EndlessHealth(float secondsIntoLevel) const;
  int CutHealth() const;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override;
  virtual int CalculateHealth() = 0;
  virtual void TellListener() = 0;
  // What the break does between its blast and its item; nothing unless a boss adds to it.
  virtual void AfterBlast() {}
  // Boss 4's start rule: endless by time, arena three times the authored health, else the campaign cut.
  int EndlessArenaOrCut() const;

  // The break's shake; without one the camera's own settings.
  std::optional<Shake> breakShake;

 private:
  void DestroyEffect();
  void SpawnRandomItem();
  HitFlash flash_;
};

// The part health of boss 4: endless by time, arena three times the authored health, else the campaign cut.
class Boss4_HealthManager : public BossPartHealth {
 protected:
  int CalculateHealth() override { return EndlessArenaOrCut(); }
  void TellListener() override { WeaponListesner->OnDestroyWeapon(); }
};

// The part health of boss 6: the campaign cut everywhere, replaced by the endless rule in the endless mode;
// a quicker, yellower flash.
class Boss6_HealthManager : public BossPartHealth {
 public:
  Boss6_HealthManager() {
    InColor = {1, 0.4f, 0, 1};
    transitionInDuration = 0.02f;
    transitionOutDuration = 0.15f;
  }

 protected:
  int CalculateHealth() override;
  void TellListener() override { WeaponListesner->OnStopFire(); }
};

}  // namespace sw::Boss4::Manager
