// The lucky-wheel panel: a wheel of 12 rewards that turns to a segment drawn by fixed weights, paid by a ticket,
// the free spin, a rewarded video or gold, and pays the reward it lands on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/spin_reward_data.hpp"
#include "foundation/services/ads/admob.hpp"
#include "platform/engine.hpp"

namespace sw {

// The wheel panel's widgets, sounds and ease curve, set in the panel.
struct LuckyWheelWidgets {
  Ref<Transform> mainWheel;
  Ref<Button> backtoMain, start_spin, bt_watchvideo, bt_spin_gold, bt_freespin;
  AnimationCurve cuver;
  Ref<Object> reward;
  Ref<Transform> contentRewards;
  Ref<Object> Led_gameobject;
  Ref<AudioSource> spin_sound, claim_reward;
  void Describe(Fields& f);
};

class LuckyWheel : public Component, public LuckyWheelWidgets, public Admob::IAdmobInterface {
 public:
  static constexpr float baseAngle = -3600;  // ten turns clockwise, in degrees
  static constexpr int totalPart = 12;
  static constexpr int anglePart = 30;  // degrees per segment
  static constexpr int kGoldSpinPrice = 2500;
  static constexpr float kSpinSeconds = 5;
  static constexpr float kMinPitch = 0.3f, kMaxPitch = 1;
  static constexpr const char* kVideoKey = "LuckyWheel";
  // What a spin saves as waiting: the prize until the turn ends, and a free or video spin's countdown until the
  // release.
  static constexpr const char* kPrizePending = "wheel";
  static constexpr const char* kReleasePending = "wheel_release";
  // Segment weights out of 100, turned into running sums on start.
  static constexpr std::array<int, totalPart> kWeights{3, 1, 10, 10, 12, 12, 10, 10, 10, 10, 10, 2};

  static inline Ref<LuckyWheel> instance;
  // The current spin is the free spin / was paid by a video.
  static inline bool start_free_spin = false;
  static inline bool spin_watch_video = false;

  // The segment a draw in [0, 100) selects: the first whose running sum is above it.
  static int SegmentForDraw(const std::array<int, totalPart>& runningSums, int draw);
  // The segment under the pointer with the wheel at `zDegrees` (any angle; read as 0 to 360).
  static int SegmentForAngle(float zDegrees);

  void ClickStartSpin();
  void SpinUsingGold();
  void FreeSpin();
  void startWatch();
  void onRewardedVideo() override;
  // Makes the main spin button usable when a ticket, the free spin or a loaded video spin can pay.
  void CheckTicketSpin();
  // Releases the panel once the reward display is dismissed.
  void EnableAllButton();
  void EnableWatchFree();
  void EnableFreeSpin();
  void CheckTimeCountDown();
  void StartSpin();
  void ClaimReward();
  // Pays a prize and shows it on the reward display; the prize waiting for the spin is paid with it.
  void SetRewardClaim(const std::string& type, int total);
  // The panel came back: a turn still running is brought to its end.
  void CancelTurn();

  void Describe(Fields& f) override;

  // The panel whose widgets this controller takes over on wake, from the home screen's root.
  std::string panel;
  bool is_rotating = false;
  bool is_spining = false;
  std::array<int, totalPart> Probability_LuckyWheel = kWeights;
  DataXMl::SpinRewardData::RootData DataRewards;
  std::vector<Ref<Transform>> ItemRewardWheel;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetButtons(bool usable);
  // Saves the start of the spin's countdown slot as waiting for the release.
  static void HoldCountdown(int slot);
  void SetSpinBadge(bool shown);
  void CountSpin();
  Routine SoundRamp();
  Tween turn_;
};

}  // namespace sw
