/*
 * Fills one calendar cell from a day's record and then tells the panel how the cell stands.
 * SetInfo writes the labels and pictures first, then switches on the status: a waiting cell hands
 * itself to the panel through SetReward, while other statuses call InactiveEffect. On a first
 * start those other statuses also close the daily window.
 */
#include "home/daily_gift/gift_item.hpp"

#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/daily_gift/daily_bonus.hpp"

namespace sw {

namespace {

constexpr const char* kDayKey = "daily_gift_day";

// An unknown key, an unset image or an absent wallet leaves the picture the cell already had.
void Picture(ui::Image* image, const std::string& key) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (!image || !wallet) return;
  if (std::optional<SpriteName> sprite = wallet->GetSpriteByName(key)) image->sprite = *sprite;
}

}  // namespace

void GiftItem::Describe(Fields& f) {
  f("AlreadyCollectedItem", AlreadyCollectedItem)("CanCollected", CanCollected)("DailyWindow", DailyWindow, kOptional);
  f("titleDay", titleDay)("txt_reward_1", txt_reward_1)("txt_reward_2", txt_reward_2);
  f("txt_bonus", txt_bonus, kOptional);
  f("imgBackgroundItem", imgBackgroundItem)("imgReward_1", imgReward_1)("imgReward_2", imgReward_2);
}

void GiftItem::SetInfo(DailyBonus& owner, const DailyGiftDay& day, int status, int dayNumber, bool firstStart) {
  controller = owner;
  // Must come before the status switch, because Closewindow does nothing while the window is
  // unset.
  if (!DailyWindow) DailyWindow = owner.dailyBonusView;
  titleDay->text = LocalizeString::GetLocalizeStringByKey(kDayKey, "Day") + " " + std::to_string(dayNumber);
  if (day.background >= 0 && day.background < static_cast<int>(owner.Sprite_Background.size()))
    imgBackgroundItem->sprite = owner.Sprite_Background[day.background];
  Picture(imgReward_1.get(), day.itemKey);
  Picture(imgReward_2.get(), day.currency);
  txt_reward_1->text = std::to_string(day.itemAmount);
  txt_reward_2->text = std::to_string(day.currencyAmount);
  if (txt_bonus) txt_bonus->text = "+" + std::to_string(DailyBonus::kBonusGems);
  // The amount's parent is shown from 2 upwards; an amount of 1 leaves it as the page has it.
  if (day.itemAmount > 1 && txt_reward_1->transform().parent())
    txt_reward_1->transform().parent()->object().SetActive(true);
  bFirstStart = firstStart;
  switch (status) {
    case 2:
      if (bFirstStart) Closewindow();
      AlreadyCollectedItem->SetActive(true);
      owner.InactiveEffect();
      break;
    case 1:
      CanCollected->SetActive(true);
      owner.SetReward(*this);
      break;
    default:
      owner.InactiveEffect();
      if (bFirstStart) Closewindow();
      break;
  }
}

void GiftItem::Closewindow() {
  if (DailyWindow) DailyWindow->SetActive(false);
}

SW_COMPONENT(GiftItem);
SW_ACTION(GiftItem, Closewindow);

}  // namespace sw
