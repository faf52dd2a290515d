/*
 * Publishes the scene's badge holder through a static reference and opens the power hint shortly
 * after start. The two StaticVariable flags link both components: Notify reads them to decide
 * whether to open the dialog, and the dialog changes them as soon as it is enabled, so the hint
 * does not open again until they are set back.
 */
#include "home/widgets/notify.hpp"

#include "foundation/state/static_variable.hpp"
#include "home/navigation/home_links.hpp"
#include "home/widgets/sprite_kzv_manager.hpp"

namespace sw {

void Notify::Describe(Fields& f) {
  f("notify_Daily", notify_Daily, kOptional)("notify_Spin", notify_Spin, kOptional)(
      "notify_OnlineReward", notify_OnlineReward, kOptional)("notify_LuckyBox", notify_LuckyBox, kOptional)(
      "notify_tab_Dailyquest", notify_tab_Dailyquest, kOptional)(
      "notify_tab_Archievement", notify_tab_Archievement, kOptional)("notify_Archievement", notify_Archievement,
                                                                     kOptional)("notify_Shop", notify_Shop, kOptional)(
      "notify_tab_pack", notify_tab_pack, kOptional)("notify_ShipUpgrade", notify_ShipUpgrade, kOptional)(
      "notify_tab_Mainship", notify_tab_Mainship, kOptional)("notify_tab_Tinyship", notify_tab_Tinyship, kOptional)(
      "DialogNotEnoughPower", DialogNotEnoughPower, kOptional);
}

// The latest one to wake replaces any earlier instance.
void Notify::OnWake() { instance_ = Ref<Notify>(this); }

void Notify::OnStart() { StartRoutine(Opening()); }

void Notify::OnDestroy() {
  // If another Notify has already taken over, its registration must survive this one's
  // destruction.
  if (instance_.get() == this) instance_ = {};
}

Routine Notify::Opening() {
  co_await Seconds(kHintDelay);
  if (StaticVariable::bNotEnoughPower && !StaticVariable::showNotEnoughPower && DialogNotEnoughPower)
    DialogNotEnoughPower->SetActive(true);
}

void NotEnoughPower::Describe(Fields& f) { f("imgMainShip", imgMainShip)("imgTinyShip", imgTinyShip); }

void NotEnoughPower::OnEnable() {
  // Marked before the sprites are looked up, so the hint counts as shown even when there is no
  // sprite registry and the images stay as they are.
  StaticVariable::showNotEnoughPower = true;
  StaticVariable::bNotEnoughPower = false;
  PrefStore& prefs = Engine::prefs();
  int mainShip = static_cast<int>(prefs.GetInt("SelectedMainShip"));
  int tinyShip = static_cast<int>(prefs.GetInt("SelectedTinyShip"));
  KZV::SpriteKZVManager* sprites = KZV::SpriteKZVManager::instance();
  if (!sprites) return;
  if (imgMainShip) imgMainShip->sprite = KZV::SpriteKZVManager::At(sprites->spriteMainShip, mainShip);
  // Each tiny ship image shows the same selected ship.
  for (auto& image : imgTinyShip)
    if (image) image->sprite = KZV::SpriteKZVManager::At(sprites->spriteTinyShip, tinyShip);
}

void NotEnoughPower::Close() {
  object().SetActive(false);
  CallLink(HomeLinks::showHandUpgrade);
}

SW_COMPONENT(Notify);
SW_COMPONENT(NotEnoughPower);
SW_ACTION(NotEnoughPower, Close);

}  // namespace sw
