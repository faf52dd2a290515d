/*
 * Forwards the reward panels' calls to home-screen singletons that are looked up again on each
 * call. When the singleton is absent the call does nothing, or returns an empty picture, so
 * callers need no null check of their own. Spend differs: it hands the price to TrySpend and
 * passes its answer back.
 */
#include "home/shop/reward_seams.hpp"

#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/navigation/try_spend.hpp"
#include "home/quests/daily_quest_manager.hpp"
#include "home/widgets/notify.hpp"
#include "home/widgets/sprite_kzv_manager.hpp"
#include "platform/engine.hpp"

namespace sw::reward_seams {

namespace {

const SpriteName kNone;

const KZV::SpriteKZVManager* Sprites() { return KZV::SpriteKZVManager::instance(); }

}  // namespace

void ShowBadge(Badge badge, bool shown) {
  Notify* notify = Notify::instance();
  if (!notify) return;
  // Indexed by the Badge value, so the entries must keep the enum's order: Badge::Shop is 2 and
  // picks notify_Shop.
  Ref<Object> Notify::*const badges[] = {&Notify::notify_Spin, &Notify::notify_LuckyBox, &Notify::notify_Shop,
                                         &Notify::notify_tab_pack};
  if (Ref<Object>& dot = notify->*badges[static_cast<int>(badge)]) dot->SetActive(shown);
}

bool Spend(Currency currency, int price) {
  // Inside this namespace plain Currency is the panels' own enum; the sw:: prefix selects the one
  // TrySpend takes.
  return TrySpend(currency == Currency::Gold ? sw::Currency::Gold : sw::Currency::Gem, price);
}

void CountDailyQuest(std::string_view questKey, int value) {
  if (DailyQuestManager::instance) DailyQuestManager::instance->SetConquest(questKey, value);
}

SpriteName MainShipCard(int index) {
  return Sprites() ? KZV::SpriteKZVManager::At(Sprites()->spriteCardMainShip, index) : kNone;
}
SpriteName TinyShipCard(int index) {
  return Sprites() ? KZV::SpriteKZVManager::At(Sprites()->spriteCardTinyShip, index) : kNone;
}
SpriteName GeneralMainShipCard() { return Sprites() ? Sprites()->spriteUniCardMainShip : kNone; }
SpriteName GeneralTinyShipCard() { return Sprites() ? Sprites()->spriteUniCardTinyShip : kNone; }

void ShowDim(bool shown) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (wallet && wallet->BlackPanel) wallet->BlackPanel->SetActive(shown);
}

void ClickSound() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}

}  // namespace sw::reward_seams
