/*
 * Charges a purchase once by comparing it with the last spend that went through, before the
 * balance is even read.
 */
#include "home/navigation/try_spend.hpp"

#include <optional>

#include "foundation/state/static_funtion.hpp"
#include "home/navigation/click_events.hpp"

namespace sw {
namespace {

// The last spend that went through, to tell a double tap from a second purchase.
struct LastSpend {
  Currency currency = Currency::Gold;
  int price = 0;
  double at = 0;  // unscaled seconds
};
std::optional<LastSpend>& Last() {
  static std::optional<LastSpend> last;
  return last;
}

}  // namespace

bool TrySpend(Currency currency, int price) {
  if (price < 0) return false;
  double now = Time::unscaledTime();
  auto& last = Last();
  // The same price again after 0.2 seconds is refused; after 0.4 it is charged. Refusals do not
  // move the stored time, so repeated taps cannot extend the wait.
  if (last && last->currency == currency && last->price == price && now - last->at < kDoubleTapSeconds) return false;
  bool gold = currency == Currency::Gold;
  int balance = gold ? StaticFuntion::GetGold() : StaticFuntion::GetGem();
  if (balance < price) {
    if (ClickEvents* nav = ClickEvents::_instance()) gold ? nav->ShowDialogGotoTabGold() : nav->ShowDialogGotoTabGem();
    return false;
  }
  // The setters take a change, not a new balance: a price of 500 passes -500.
  gold ? StaticFuntion::SetGold(-price) : StaticFuntion::SetGem(-price);
  last = LastSpend{currency, price, now};
  return true;
}

void ResetSpendGuard() { Last().reset(); }

}  // namespace sw
