// A destructible crate placed in a battle; in the arena a broken box drops a random gift.
#pragma once

#include <random>
#include <utility>

#include "battle/cards/ship_card_item.hpp"
#include "battle/damage/health_manager.hpp"
#include "platform/engine.hpp"

namespace sw::KZV::App::GiftBox {

// Shootable while it is on screen; breaks after enough damage, and removes itself 35 s after it came on screen.
class GiftBox : public HealthManager {
 public:
  // Rolls the gifts of broken boxes, with one generator for the whole run.
  struct BaseGiftBox {
    static constexpr int GIFT_NONE = -99, GIFT_SHIELD = 5, GIFT_SHIP_CARD = 100, GIFT_GEMS = 110,
                         GIFT_SUPPER_POWER = 120;
    static std::mt19937& random();
    // From rolls already drawn (0 to 100, and 0 to 99 for the card's kind), and by drawing them.
    static int GiftFor(int roll);
    static int GemsFor(int roll);
    static std::pair<int, Ship::ShipCardItem::KindOfShip> CardFor(int indexRoll, int kindRoll, int pick);
    static int GenerateGift();
    static int GenerateGems();
    static std::pair<int, Ship::ShipCardItem::KindOfShip> GenerateCard();
  };

  static constexpr int kScreenAreaLayer = 17;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;
  // The box's health for the battle's mode, from the base enemy health.
  static int HealthFor(int baseHealth, int healthUp, int playMode, int difficulty, float secondsInLevel);

  Ref<Sprite> m_renderers;
  Color InColor{1, 0.3f, 0, 1}, OutColor{0, 0, 0, 1};
  float transitionInDuration = 0.02f, transitionOutDuration = 0.18f;  // seconds
  bool transitionColorDone = true;
  bool insideScreen = false;
  bool dead = false;
  Ref<Collider> m_collider;
  int HealthUp = 2;
  Ref<Object> m_explosion;
  Template shipCardPrefab;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine SetHealth();
  Routine Lifetime(float seconds);
  Routine Flash();
  void DropGift();
};

}  // namespace sw::KZV::App::GiftBox
