// The ship-card inventory: one count per ship and a general pool per ship family, in the preference store.
#pragma once

#include <string>

namespace sw::KZV::Ship {

// Adds and reads ship cards; a take larger than a ship's count takes the shortfall from the family's pool.
struct CardShipManager {
  static constexpr const char* KEY_CARD_MAINSHIP = "cardmainship";
  static constexpr const char* KEY_CARD_TINYSHIP = "cardtinyship";
  static constexpr const char* KEY_GENERAL_CARD_MAINSHIP = "general_card_mainship";
  static constexpr const char* KEY_GENERAL_CARD_TINYSHIP = "general_card_tinyship";

  static void SetCardMainShip(int index, int delta);
  static void SetCardTinyShip(int index, int delta);
  static int GetCardMainShip(int index);
  static int GetCardTinyShip(int index);
};

}  // namespace sw::KZV::Ship
