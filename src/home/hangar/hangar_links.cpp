/*
 * Asks the linked spend check, or without one compares the wallet's gold or gems with the price,
 * charging nothing.
 */
#include "home/hangar/hangar_links.hpp"

#include "foundation/state/static_funtion.hpp"

namespace sw::KZV::UIHome {

bool HangarLinks::TrySpend(Currency currency, int price) {
  if (trySpend) return trySpend(currency, price);
  int held = currency == Currency::Gold ? StaticFuntion::GetGold() : StaticFuntion::GetGem();
  return held >= price;
}

}  // namespace sw::KZV::UIHome
