// The lucky-box panel: opens the player's common and epic boxes, shows their random rewards and pays them when
// the display is closed; a free common box comes back a while after the last one is opened.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "foundation/state/pending_prize.hpp"
#include "platform/engine.hpp"

namespace sw {

// Adds common and epic boxes to the wallet and refreshes the box panel's labels; every feature that grants boxes
// calls this.
void grantBoxes(int common, int epic);

// The lucky-box panel's widgets and pictures, set in the panel.
struct LuckyBoxWidgets {
  Ref<Button> btnCommon, btnEpic;
  // The close buttons of the two displays.
  Ref<Button> btnCloseCommon, btnCloseEpic;
  // The panel's own close button.
  Ref<Button> btnClosePanel;
  Ref<Object> ShowCommonReward, ShowEpicReward;
  Ref<Animator> CommonRewardAnimator, EpicRewardAnimator;
  std::vector<Ref<ui::Image>> imgItemCommonRewards, imgItemEpicRewards;
  SpriteName spriteGold;
  std::vector<SpriteName> spriteItems;
  Ref<AudioSource> sound_showreward;
  void Describe(Fields& f);
};

class LuckyBox : public Component, public LuckyBoxWidgets {
 public:
  // One roll of an opened box.
  struct Reward {
    int typeGift = 0;  // 0 gold, 1 item
    int typeItem = 0;  // item number, see kItemPrefs
    int Amount = 0;
  };
  using RewardCommon = Reward;
  using RewardEpic = Reward;

  static constexpr int kCommonRolls = 3;
  static constexpr int kEpicRolls = 5;
  // The preference each item number credits; item 6 only comes from epic boxes.
  static constexpr std::array<const char*, 7> kItemPrefs{"x3upgrade", "double_coin", "magnet",   "double_health",
                                                         "shield",    "bomb",        "commonbox"};
  static constexpr int kCommonBoxItem = 6;
  // The name under which an opened box's contents wait until its display closes.
  static constexpr const char* kPrizePending = "luckybox";
  // Seconds from an opening to its reward sound.
  static constexpr float kShowRewardSoundDelay = 2;

  static inline Ref<LuckyBox> instance;

  // Rolls of one box; `draw(lo, hi)` gives a uniform whole number in [lo, hi).
  template <class Draw>
  static Reward RollCommon(Draw draw, const std::vector<int>& rewardGold);
  template <class Draw>
  static Reward RollEpic(Draw draw, const std::vector<int>& rewardGold);

  void ClaimCommon();
  void ClaimEpic();
  void CloseCommonReward();
  void CloseEpicReward();
  // For features that have just added common boxes: stops the free-box countdown and refreshes both buttons.
  void ResetCommonbox();
  // For features that have just added epic boxes: refreshes both buttons.
  void ResetEpicBox();
  // The end action of the free-box countdown.
  void FreeCommonReady();
  static void SetRewardPrefs(const std::string& key, int amount);
  // What the rolls add to the wallet, as the waiting prize saves them.
  static std::vector<PendingPrize::Grant> Grants(std::span<const Reward> rolls);

  void Describe(Fields& f) override;

  // The panel whose widgets this controller takes over on wake, from the home screen's root.
  std::string panel;
  bool is_openingBox = false;
  std::array<Reward, kCommonRolls> m_rewardCommons{};
  std::array<Reward, kEpicRolls> m_rewardEpics{};
  int amountCommon = 0, amountEpic = 0;
  std::vector<int> rewardGold{1000, 2000, 3000, 5000, 6000};

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct BoxKind;
  static const BoxKind kCommon, kEpic;
  void Open(const BoxKind& box);
  void Close(const BoxKind& box);
  void RefreshCounts();
  void SetBadge();
  void HideFreeBoxTimer();
  void ShowRolls(std::span<const Reward> rolls, const std::vector<Ref<ui::Image>>& images,
                 const std::vector<Ref<Text>>& texts);
  void Pay(std::span<const Reward> rolls);
  Routine PlaySoundLater();
  Routine HideTimerLater();

  int32_t HashDefault = 0;
  Ref<Text> txtCommon, txtEpic;
  std::vector<Ref<Text>> txtAmountItemsCommon, txtAmountItemsEpic;
};

template <class Draw>
LuckyBox::Reward LuckyBox::RollCommon(Draw draw, const std::vector<int>& rewardGold) {
  if (draw(0, 100) < 20) {
    int g = draw(0, 100);
    return {0, 0, rewardGold[g < 50 ? 0 : g < 80 ? 1 : 2]};
  }
  return {1, draw(0, 6), 1};
}

template <class Draw>
LuckyBox::Reward LuckyBox::RollEpic(Draw draw, const std::vector<int>& rewardGold) {
  if (draw(0, 100) < 20) {
    int g = draw(0, 100);
    return {0, 0, rewardGold[g < 70 ? 2 : g < 90 ? 3 : 4]};
  }
  if (draw(0, 100) < 3) return {1, kCommonBoxItem, 1};
  int item = draw(0, 6);
  return {1, item, draw(1, 3)};
}

}  // namespace sw
