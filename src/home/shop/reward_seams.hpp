// Calls from the shop, the boxes and the wheel into home-screen features that are built beside them: the badges,
// the go-to-shop dialogs, the daily quests and the card pictures. Each is one function here, so the reward
// panels reach those features through a single place.
#pragma once

#include <string_view>

#include "platform/render/scene/sprite_name.hpp"

namespace sw::reward_seams {

// The badges the reward panels set.
enum class Badge { Spin, LuckyBox, Shop, TabPack };
enum class Currency { Gold, Gem };

void ShowBadge(Badge badge, bool shown);
// Takes `price` of the currency when the wallet holds it and says so; otherwise opens the dialog that leads to
// the shop's tab of that currency, takes nothing and says false.
bool Spend(Currency currency, int price);
// Adds to a daily quest's progress by its key.
void CountDailyQuest(std::string_view questKey, int value);
// The card picture of a main or tiny ship (0-based), or of the general cards; empty while none is drawn.
SpriteName MainShipCard(int index);
SpriteName TinyShipCard(int index);
SpriteName GeneralMainShipCard();
SpriteName GeneralTinyShipCard();
// Shows or hides the home screen's dimming panel.
void ShowDim(bool shown);
// The buttons' click sound.
void ClickSound();

}  // namespace sw::reward_seams
