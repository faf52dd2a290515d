// The one way home-screen purchases pay: spend through the wallet, or offer the shop when the money is short.
#pragma once

namespace sw {

enum class Currency { Gold, Gem };

// Seconds of real time within which a second identical spend counts as the same tap.
inline constexpr float kDoubleTapSeconds = 0.35f;

// Spends `price` of `currency` and returns true. When the balance is short it charges nothing, opens the
// go-to-shop gold or gem dialog and returns false. A second identical call within kDoubleTapSeconds (a double
// tap) charges nothing and returns false; a negative price is refused.
bool TrySpend(Currency currency, int price);

// Forgets the last spend, so the next one is never taken for a double tap (tests, scene changes).
void ResetSpendGuard();

}  // namespace sw
