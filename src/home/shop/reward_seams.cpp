#include "home/shop/reward_seams.hpp"

#include <fmt/format.h>

#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"
#include "platform/engine.hpp"

namespace sw::reward_seams {

namespace {

// A sprite by catalog name, or none when the catalog lacks it.
SpriteName Optional(const std::string& name) {
  try {
    return SpriteName(name);
  } catch (const EngineError&) {
    return {};
  }
}

}  // namespace

void ShowBadge(Badge, bool) {}

bool Spend(Currency currency, int price) {
  if (currency == Currency::Gold) {
    if (StaticFuntion::GetGold() < price) return false;
    StaticFuntion::SetGold(-price);
  } else {
    if (StaticFuntion::GetGem() < price) return false;
    StaticFuntion::SetGem(-price);
  }
  return true;
}

void CountDailyQuest(std::string_view, int) {}

SpriteName MainShipCard(int index) { return Optional(fmt::format("cards/main_card{}", index + 1)); }
SpriteName TinyShipCard(int index) { return Optional(fmt::format("cards/tiny_card{}", index + 1)); }
SpriteName GeneralMainShipCard() { return Optional("cards/main_card_general"); }
SpriteName GeneralTinyShipCard() { return Optional("cards/tiny_card_general"); }

void ShowDim(bool shown) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (wallet && wallet->BlackPanel) wallet->BlackPanel->SetActive(shown);
}

void ClickSound() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}

}  // namespace sw::reward_seams
