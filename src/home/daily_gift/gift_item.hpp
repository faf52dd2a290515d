// One cell of the daily-gift calendar: its day, background, two rewards and its waiting or collected mark.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class DailyBonus;
class Text;
struct DailyGiftDay;
namespace ui {
class Image;
}

class GiftItem : public Component {
 public:
  // status: 0 not yet, 1 waiting, 2 collected.
  void SetInfo(DailyBonus& controller, const DailyGiftDay& day, int status, int dayNumber, bool firstStart);
  void Closewindow();

  void Describe(Fields& f) override;

  Ref<Object> AlreadyCollectedItem, CanCollected;
  Ref<Object> DailyWindow;
  Ref<Text> titleDay, txt_reward_1, txt_reward_2;
  // The gems that every claim pays on top of the day's rewards, so that the cell shows all it pays.
  Ref<Text> txt_bonus;
  Ref<ui::Image> imgBackgroundItem, imgReward_1, imgReward_2;
  bool bFirstStart = false;

 private:
  Ref<DailyBonus> controller;
};

}  // namespace sw
