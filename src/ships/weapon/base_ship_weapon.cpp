#include "ships/weapon/base_ship_weapon.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kBoosterStep = 0.5f;
}

void BaseShipWeapon::Describe(Fields& f) {
  BaseMainShip::Describe(f);
  f("baseBulletPrefabs", baseBulletPrefabs)("firePoints", firePoints)("spawnEffects", spawnEffects)(
      "superEffect", superEffect, kOptional)("testSkillrankB", testSkillrankB);
}

void BaseShipWeapon::OnWake() {
  BaseMainShip::OnWake();
  testSkillrankB = false;
  getAllComponents();
}

void BaseShipWeapon::OnEnable() {
  BaseMainShip::OnEnable();
  StartFire();
  UpgradeWeapon(booster);
}

void BaseShipWeapon::OnDisable() {
  StopAllRoutines();
  StopSuper();
}

bool BaseShipWeapon::AdditionAllowed() const {
  return testSkillrankB || StaticVariable::playmode() == PlayMode::TRIAL ||
         StaticVariable::playmode() == PlayMode::ARENA || currentrankShip > TypeRankShip::C;
}

void BaseShipWeapon::StartFire() {
  corouWeaponFire = StartRoutine(ieWeaponFire());
  if (AdditionAllowed()) corouWeaponAddition = StartRoutine(ieSkillRankB());
}

void BaseShipWeapon::PauseFire() {
  StopAllRoutines();
  StopSuper();
}

void BaseShipWeapon::StartSuper() {
  isSuper = true;
  if (superEffect) superEffect->SetActive(true);
  StopRoutine(corouWeaponFire);
  StopRoutine(corouWeaponAddition);
  corouWeaponSuper = StartRoutine(ieWeaponSuper());
}

void BaseShipWeapon::StopSuper() {
  isSuper = false;
  if (superEffect) superEffect->SetActive(false);
}

void BaseShipWeapon::UpgradeWeapon(int b) {
  booster = b;
  baseDamageShip =
      static_cast<int>((static_cast<float>(b) * kBoosterStep + 1.f) * static_cast<float>(baseDamageStatic));
}

}  // namespace sw::KZV::Ship::MainShip
