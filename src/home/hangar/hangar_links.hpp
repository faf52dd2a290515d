// What the hangar needs of home-screen features built beside it: spending through the go-to-shop check, opening
// the shop's card tab, and the upgrade counters of quests and achievements. Their owners set these entries once;
// an empty entry is skipped, and an empty spend check pays only what the wallet covers.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace sw::KZV::UIHome {

enum class Currency { Gold, Gem };

struct HangarLinks {
  // True when the wallet covers the price (and then nothing is charged yet); otherwise opens the go-to-shop
  // dialog of that currency and gives false.
  static inline std::function<bool(Currency currency, int price)> trySpend;
  // Opens the shop on its ship-card tab.
  static inline std::function<void()> openShopCardTab;
  // Progress by key for the achievements and the daily quests.
  static inline std::function<void(const std::string&key, int amount)> achievement, dailyQuest;

  // The spend check: the link, or the wallet alone when it is not set.
  static bool TrySpend(Currency currency, int price);

  template <class F, class... Args>
  static void Call(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
  }
};

}  // namespace sw::KZV::UIHome
