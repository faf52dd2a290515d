/*
 * Keeps ship-card counts in the preference store under a prefix plus the ship's index, such as
 * "cardmainship3". Both families share one path for changes, which differs only in its keys and
 * its refresh hook. Nothing is cached, so each read goes to the store.
 */
#include "battle/cards/card_ship_manager.hpp"

#include <algorithm>
#include <limits>

#include "battle/cards/cards_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "platform/engine.hpp"

namespace sw::KZV::Ship {
namespace {

std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

int Read(const std::string& key) { return static_cast<int>(Engine::prefs().GetInt(key)); }

void Add(const char* prefix, const char* generalKey, int index, int delta, const std::function<void(int)>& refresh) {
  std::string key = Key(prefix, index);
  int c = Read(key);
  // A 64-bit sum, so a large take cannot wrap.
  long long sum = static_cast<long long>(c) + delta;
  // With 3 cards and a delta of -5 the sum is -2: the ship's count becomes 0 and -2 goes to the
  // family's general pool.
  if (sum < 0) {
    Engine::prefs().SetInt(key, 0);
    StaticFuntion::SetItemPrefs(generalKey, static_cast<int>(sum));
  } else {
    Engine::prefs().SetInt(key, std::min<long long>(sum, std::numeric_limits<int>::max()));
  }
  // Runs after the store is written, so a refreshed row can read the new count; an empty hook is
  // skipped.
  if (refresh) refresh(index);
}

}  // namespace

void CardShipManager::SetCardMainShip(int index, int delta) {
  Add(KEY_CARD_MAINSHIP, KEY_GENERAL_CARD_MAINSHIP, index, delta, CardsLinks::refreshMainShipCards);
}
void CardShipManager::SetCardTinyShip(int index, int delta) {
  Add(KEY_CARD_TINYSHIP, KEY_GENERAL_CARD_TINYSHIP, index, delta, CardsLinks::refreshTinyShipCards);
}
int CardShipManager::GetCardMainShip(int index) { return Read(Key(KEY_CARD_MAINSHIP, index)); }
int CardShipManager::GetCardTinyShip(int index) { return Read(Key(KEY_CARD_TINYSHIP, index)); }

}  // namespace sw::KZV::Ship
