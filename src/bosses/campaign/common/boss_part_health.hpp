// The part health of bosses 4 and 6: every breakable part and each body carries one.
#pragma once

#include <vector>

#include "bosses/campaign/common/boss_part.hpp"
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
// listener, its rule (the break's shake, its own step between the blast and the item) and the flash's defaults.
class BossPartHealth : public BossPart {
 public:
  static constexpr float kEndlessBase = 18000;  // health
  static constexpr ByDifficulty<float> kFactor{1, 1.5f, 2.5f};
  static constexpr int kItemChance = 10;  // in 100
  // The break of bosses 4 and 6: the camera's own shake, the burn, the blast, the item and the gold.
  static const BossPartRule kRule;
  // That rule, for the bosses that build theirs on it.
  static BossPartRule PartBreakRule();

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;
  void registerListener(IBoss4* listener) { WeaponListesner = listener; }
  bool transitionColorDone() const { return flash_.done(); }

  IBoss4* WeaponListesner = nullptr;  // set by the weapon or body beside it when it wakes
  std::vector<Ref<Sprite>> _renderer;
  Color InColor{1, 0.3f, 0, 1}, OutColor = Color::Black();
  float transitionInDuration = 0.1f, transitionOutDuration = 0.2f;  // seconds
  int BaseHealth = 0;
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
  // Boss 4's start rule: endless by time, arena three times the authored health, else the campaign cut.
  int EndlessArenaOrCut() const;

  const BossPartRule& Rule() const override { return kRule; }
  bool TakesHits() const override { return isHurt; }
  void OnArm() override { isHurt = true; }
  void Flash() override;
  bool Latch() override;
  // Without a listener the part only stops taking damage: no effects, no drop, and its bar stays.
  void Broke() override;
  void Item(Vec2 at) override;
  Object* Burn() const override { return _burnEffect.get(); }

 private:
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
// a quicker, yellower flash, and a bar kept level as the body turns about.
class Boss6_HealthManager : public BossPartHealth {
 public:
  static const BossPartRule kRule;

  Boss6_HealthManager() {
    InColor = {1, 0.4f, 0, 1};
    transitionInDuration = 0.02f;
    transitionOutDuration = 0.15f;
  }

 protected:
  int CalculateHealth() override;
  void TellListener() override { WeaponListesner->OnStopFire(); }
  const BossPartRule& Rule() const override { return kRule; }
};

}  // namespace sw::Boss4::Manager
