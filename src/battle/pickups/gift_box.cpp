/*
 * Runs a breakable box from its appearance to its gift. Enabling resets the box and starts a
 * routine that sets its health once the base enemy health is known. Entering the screen area opens
 * it to damage and starts its lifetime; a hit lowers health and flashes the sprite, and the hit
 * that uses health up swaps the sprite for the breaking effect. Only in arena mode does breaking
 * also roll a gift, in two stages: first the kind, then the gem amount or the card.
 */
#include "battle/pickups/gift_box.hpp"

#include <chrono>

#include "battle/pickups/item_manager.hpp"
#include "battle/pickups/pickups_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"

namespace sw::KZV::App::GiftBox {
namespace {

constexpr float kLifetime = 35;       // seconds on screen before an untouched box goes
constexpr float kBrokenLifetime = 5;  // seconds the breaking effect shows
constexpr int kHard = 1, kCrazy = 2;
constexpr float kHardFactor = 1.5f, kCrazyFactor = 2;
constexpr int kEndless = 5, kArena = 8;
constexpr int kEndlessHealth = 900, kArenaFactor = 5;
constexpr float kEndlessGrowth = 0.03f;  // per second in the level
constexpr int kSmallGem = 0, kBigGem = 1;
constexpr int kMainShipCards = 10, kTinyShipCards = 8;

int RoundEven(float v) { return RoundToInt(v); }

// A draw from a to b, both included.
int Roll(int a, int b) { return std::uniform_int_distribution<int>(a, b)(GiftBox::BaseGiftBox::random()); }

}  // namespace

SW_COMPONENT(GiftBox);

// One generator shared by all rolls, seeded from the clock at the first one.
std::mt19937& GiftBox::BaseGiftBox::random() {
  static std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

// With r from 0 to 100 there are 101 outcomes: 11 give gems, 40 a ship card, 20 a shield, 10 the
// power item and the remaining 20 nothing.
int GiftBox::BaseGiftBox::GiftFor(int r) {
  if (r <= 10) return GIFT_GEMS;
  if (r <= 50) return GIFT_SHIP_CARD;
  if (r <= 70) return GIFT_SHIELD;
  if (r <= 80) return GIFT_SUPPER_POWER;
  return GIFT_NONE;
}

int GiftBox::BaseGiftBox::GemsFor(int r) {
  if (r <= 35) return 10;
  if (r <= 70) return 20;
  if (r <= 85) return 30;
  if (r <= 95) return 40;
  return 60;
}

// Main ships split into indexes 0 to 4 and 5 to 9, tiny ones into 0 to 5 and 6 to 7. For example a
// = 85, b = 75, pick = 1 gives a tiny ship with range 6 to 7, and 6 + 1 % 2 = 7.
std::pair<int, Ship::ShipCardItem::KindOfShip> GiftBox::BaseGiftBox::CardFor(int a, int b, int pick) {
  using Kind = Ship::ShipCardItem::KindOfShip;
  Kind kind = b >= 70 ? Kind::TINY_SHIP : Kind::MAIN_SHIP;
  bool tiny = kind == Kind::TINY_SHIP;
  // The card index: the low ships for a up to 79, the high ones above; `pick` chooses within the range.
  int low = a <= 79 ? 0 : (tiny ? 6 : 5);
  int high = a <= 79 ? (tiny ? 5 : 4) : (tiny ? kTinyShipCards - 1 : kMainShipCards - 1);
  return {low + pick % (high - low + 1), kind};
}

int GiftBox::BaseGiftBox::GenerateGift() { return GiftFor(Roll(0, 100)); }
int GiftBox::BaseGiftBox::GenerateGems() { return GemsFor(Roll(0, 100)); }
std::pair<int, Ship::ShipCardItem::KindOfShip> GiftBox::BaseGiftBox::GenerateCard() {
  int a = Roll(0, 100), b = Roll(0, 99);
  bool tiny = b >= 70;
  // These sizes must match the ranges in CardFor; a smaller size would leave some cards
  // unreachable, and a larger one would wrap and favour the first ones.
  int size = a <= 79 ? (tiny ? 6 : 5) : (tiny ? 2 : 5);  // how many indexes the roll's range holds
  return CardFor(a, b, Roll(0, size - 1));
}

void GiftBox::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("m_renderers", m_renderers)("InColor", InColor)("OutColor", OutColor);
  f("transitionInDuration", transitionInDuration)("transitionOutDuration", transitionOutDuration);
  f("HealthUp", HealthUp)("m_explosion", m_explosion)("shipCardPrefab", shipCardPrefab, kOptional);
}

void GiftBox::OnWake() { m_collider = object().Require<Collider>(); }

// Undoes what breaking changed, namely the collider, sprite, effect and dead flag, so an enabled
// box starts whole. It takes no damage until it enters the screen area.
void GiftBox::OnEnable() {
  dead = false;
  m_collider->SetEnabled(true);
  insideScreen = false;
  m_renderers->object().SetActive(true);
  m_explosion->SetActive(false);
  StartRoutine(SetHealth());
}

// Arena uses five times the base health and ignores the other factors. Endless ignores the base
// health and grows with time: healthUp 2 after 100 seconds gives 1800 * (3 + 1) = 7200. Other
// modes multiply both values, then apply the difficulty: 100 * 3 on hard gives 450.
int GiftBox::HealthFor(int baseHealth, int healthUp, int playMode, int difficulty, float secondsInLevel) {
  if (playMode == kArena) return baseHealth * kArenaFactor;
  if (playMode == kEndless) {
    int a = healthUp * kEndlessHealth;
    return RoundEven((secondsInLevel * kEndlessGrowth + 1) * static_cast<float>(a));
  }
  int h = baseHealth * healthUp;
  if (difficulty == kHard) h = RoundEven(kHardFactor * static_cast<float>(h));
  if (difficulty == kCrazy) h = RoundEven(kCrazyFactor * static_cast<float>(h));
  return h;
}

Routine GiftBox::SetHealth() {
  // A base of 0 means the value is not there yet; computing early would give 0 health outside
  // endless mode, and such a box ignores hits.
  co_await Until([] { return GeneralData::BaseHealthEnemy != 0; });
  float inLevel = PickupsLinks::secondsInLevel ? PickupsLinks::secondsInLevel() : 0.f;
  health = HealthFor(GeneralData::BaseHealthEnemy, HealthUp, static_cast<int>(StaticVariable::playmode()),
                     StaticVariable::Choose_difficultly, inLevel);
}

void GiftBox::OnTriggerEnter(Collider& other) {
  if (other.object().layer() != kScreenAreaLayer) return;
  insideScreen = true;
  StartRoutine(Lifetime(kLifetime));
}

void GiftBox::OnTriggerExit(Collider& other) {
  // Leaving stops further damage but does not stop the lifetime already running.
  if (other.object().layer() == kScreenAreaLayer) insideScreen = false;
}

Routine GiftBox::Lifetime(float seconds) {
  co_await Seconds(seconds);
  object().Destroy();
}

void GiftBox::DecreaHealth(int damage) {
  // Health of exactly 0 ignores the hit. An overkill leaves it negative, so later hits pass this
  // test and rely on the dead flag below.
  if (!insideScreen || health == 0) return;
  health -= damage;
  // A hit during a running flash does not start another, so two routines never fight over the
  // colour.
  if (!dead && transitionColorDone) StartRoutine(Flash());
  if (health > 0 || dead) return;
  // Set before the gift is dropped, so that one box breaks and pays out once.
  dead = true;
  m_collider->SetEnabled(false);
  m_explosion->SetActive(true);
  m_renderers->object().SetActive(false);
  StartRoutine(Lifetime(kBrokenLifetime));
  if (static_cast<int>(StaticVariable::playmode()) == kArena) DropGift();
}

Routine GiftBox::Flash() {
  transitionColorDone = false;
  // Progress is a fraction of the duration: with 0.2 seconds and frames of 0.05, t takes 0, 0.25,
  // 0.5 and 0.75.
  for (float t = 0; t < 1; t += Time::delta() / transitionInDuration) {
    m_renderers->additive = Color::Lerp(OutColor, InColor, t);
    co_await EndOfFrame();
  }
  for (float t = 0; t < 1; t += Time::delta() / transitionOutDuration) {
    m_renderers->additive = Color::Lerp(InColor, OutColor, t);
    co_await EndOfFrame();
  }
  // The loop ends before drawing t = 1, so the resting colour is set exactly here.
  m_renderers->additive = OutColor;
  transitionColorDone = true;
}

void GiftBox::DropGift() {
  // Without the data hub nothing drops, not even a card, which does not need it.
  if (!GeneralData::instance) return;
  GeneralData& hub = *GeneralData::instance;
  Vec2 at = transform().position();
  switch (BaseGiftBox::GenerateGift()) {
    case BaseGiftBox::GIFT_GEMS:
      // Amounts up to 30 are paid in small pieces, one per 5 gems, and 40 and 60 in big ones, one
      // per 20.
      switch (BaseGiftBox::GenerateGems()) {
        case 10:
          hub.SpawnGems(at, kSmallGem, 2);
          break;
        case 20:
          hub.SpawnGems(at, kSmallGem, 4);
          break;
        case 30:
          hub.SpawnGems(at, kSmallGem, 6);
          break;
        case 40:
          hub.SpawnGems(at, kBigGem, 2);
          break;
        // The remaining amount, 60.
        default:
          hub.SpawnGems(at, kBigGem, 3);
          break;
      }
      break;
    case BaseGiftBox::GIFT_SHIP_CARD: {
      auto [index, kind] = BaseGiftBox::GenerateCard();
      Object& card = Pool::Spawn(shipCardPrefab, at, 0);
      card.Require<Ship::ShipCardItem>().SetSpriteShipCard(index, kind);
      break;
    }
    case BaseGiftBox::GIFT_SHIELD:
      hub.SpawnItems(at, static_cast<int>(ItemManager::ItemType::shield));
      break;
    case BaseGiftBox::GIFT_SUPPER_POWER:
      hub.SpawnItems(at, static_cast<int>(ItemManager::ItemType::superpower));
      break;
    default:
      break;
  }
}

}  // namespace sw::KZV::App::GiftBox
