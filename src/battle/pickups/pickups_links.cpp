/*
 * Connects pickups to the player, the reward effect and the ship card display through function
 * hooks, installed during static initialization. When the ship touches something, Pickup picks a
 * branch by the object's tag, reports score and value through whichever hooks are set, and then
 * removes the item. Tags it doesn't know are left untouched for the caller to handle.
 */
#include "battle/pickups/pickups_links.hpp"

#include "battle/cards/card_ship_manager.hpp"
#include "battle/cards/ship_card_item.hpp"
#include "battle/pickups/coin_manager.hpp"
#include "battle/pickups/gold_gem_effect.hpp"
#include "battle/pickups/item_manager.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

constexpr int kCoinScore = 1, kGemScore = 5;

void Score(int amount) {
  if (PickupsLinks::addScore) PickupsLinks::addScore(amount);
}

void PickupSound(bool item) {
  if (!SoundController::instance) return;
  if (item)
    SoundController::instance->GetItem();
  else
    SoundController::instance->GetCoin();
}

// Installed once when the game starts.
const bool connected = [] {
  PlayerLinks::pickup = &PickupsLinks::Pickup;
  PlayerLinks::itemType = [](Object& item) {
    ItemManager* m = item.Get<ItemManager>();
    // -1 lies outside the item codes, so the caller can tell an object without an ItemManager from
    // ship swap 0.
    return m ? static_cast<int>(m->TypeOfItem) : -1;
  };
  PlayerLinks::itemAutoShield = [](Object& item) {
    ItemManager* m = item.Get<ItemManager>();
    return m && m->autoShield;
  };
  FoundationLinks::runRewardEffect = [](Object& effect, Transform& target, int amount, bool gems) {
    GoldGemEffect& fly = effect.Require<GoldGemEffect>();
    // Only the amount of the chosen currency is written; the other keeps its value, which the
    // effect clears when it is disabled.
    fly.destination = target;
    (gems ? fly.totalGemAdded : fly.totalGoldAdded) = amount;
    fly.RunEffect();
  };
  GeneralData::setSpriteShipCard = [](Object& card, int indexCard, int kindOfShip) {
    card.Require<KZV::Ship::ShipCardItem>().SetSpriteShipCard(
        indexCard, static_cast<KZV::Ship::ShipCardItem::KindOfShip>(kindOfShip));
  };
  return true;
}();

}  // namespace

bool PickupsLinks::Pickup(const std::string& tag, Object& item) {
  if (tag == Tags::coin) {
    Score(kCoinScore);
    // The booster doubles the coin's value but not its score: a coin worth 3 adds 6 coins and
    // still 1 point.
    int value = item.Require<CoinManager>().GetRealValue();
    if (StaticVariable::bUsedDoubleCoin) value *= 2;
    if (addCoin) addCoin(value);
    PickupSound(false);
    Pool::Despawn(item);
    return true;
  }
  if (tag == Tags::gem) {
    Score(kGemScore);
    int value = item.Require<CoinManager>().realValue;
    if (vipDoubleGem && vipDoubleGem()) value *= 2;
    if (addGem) addGem(value);
    PickupSound(false);
    // The label hook receives the gem itself, so it must run before the gem goes back to the pool.
    if (showGemLabel) showGemLabel(item, value);
    Pool::Despawn(item);
    return true;
  }
  if (tag == Tags::ShipCard) {
    using KZV::Ship::ShipCardItem;
    ShipCardItem& card = item.Require<ShipCardItem>();
    // A card counts once, or twice with the VIP bonus; a card of neither kind adds nothing but
    // still plays the sound and decays.
    int count = vipDoubleShipCard && vipDoubleShipCard() ? 2 : 1;
    if (card.kindOfShip == ShipCardItem::KindOfShip::MAIN_SHIP)
      KZV::Ship::CardShipManager::SetCardMainShip(card.index, count);
    else if (card.kindOfShip == ShipCardItem::KindOfShip::TINY_SHIP)
      KZV::Ship::CardShipManager::SetCardTinyShip(card.index, count);
    PickupSound(true);
    // The card ends through its own decay instead of a direct despawn here.
    card.OnDecay();
    return true;
  }
  if (tag == Tags::EnergyArena) {
    // Without the arena hook the energy is lost, yet the item is still removed and reported as
    // handled.
    if (addArenaEnergy) addArenaEnergy(item.Require<ItemManager>().valueItem);
    Pool::Despawn(item);
    return true;
  }
  return false;
}

}  // namespace sw
