// How the daily panels pay: gold and gems fly from a widget to the wallet's counter, boxes go to their counters
// and refresh the lucky boxes and their badge.
#pragma once

namespace sw {

class Transform;

struct RewardPay {
  static constexpr const char* kCommonBox = "commonbox";
  static constexpr const char* kEpicBox = "epicbox";
  static constexpr const char* kBadgeLuckyBox = "notify_LuckyBox";

  // Credits `amount` at once and flies it from `from` to the counter, which shows it as it lands; without the
  // home wallet or its flying effect nothing flies.
  static void Gold(const Transform* from, int amount);
  static void Gems(const Transform* from, int amount);
  static void CommonBoxes(int count);
  static void EpicBoxes(int count);
  // The click sound, when click sounds are on.
  static void Click();
};

}  // namespace sw
