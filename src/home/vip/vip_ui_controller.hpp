// The home screen's VIP panel (five level cards picked with five buttons) and the daily VIP gift pop-up.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "foundation/state/singleton.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {
class Button;
class RectTransform;
class Text;
}  // namespace sw

namespace KZV::App::VIP {

// Preference keys of the VIP feature.
struct VIPConstantKeys {
  static constexpr const char* LASTDATE_VIP_DAILY_BONUS = "lastdate_vip_daily_bonus";
};

// The VIP panel's controller; it sits on an always-active object so that the gift is offered once a home visit.
class VipUIController : public sw::Singleton<VipUIController> {
 public:
  static constexpr const char* prefixYellowBold = "<color=yellow><b>";
  static constexpr const char* suffixYellowBold = "</b></color>";
  static constexpr const char* prefixYellow = "<color=yellow>";
  static constexpr const char* suffixYellow = "</color>";
  static constexpr const char* prefixLime = "<color=lime>";
  static constexpr const char* suffixLime = "</color>";
  static constexpr const char* STATUS_FORM = "<color=yellow>VIP{0}</color> <color=orange>DAILY REWARD</color>";
  static constexpr float kGiftDelay = 0.5f;  // seconds between the server's answer and the pop-up
  static constexpr const char* kPanelName = "VIPContent";

  std::vector<sw::Ref<sw::Object>> VipStatusContains;
  std::vector<sw::Ref<sw::Button>> VipButtonContains;
  sw::Ref<sw::RectTransform> Selected;
  sw::Ref<sw::Text> txtHeader;
  std::vector<sw::SpriteName> symbolRequires;
  sw::Ref<sw::Transform> tfVIPDailyBonus;
  std::vector<sw::SpriteName> FrameVIPsprites, IconVIPsprites;
  std::vector<sw::Ref<sw::RectTransform>> VipIconContains;

  void Describe(sw::Fields& f) override;

  void ShowVipStatus(int index);
  void ClaimRewardVIP();
  sw::Routine ShowDailyBonusVIP();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void FindPanel();
  void FillCards();
  // The server's answer to the time request of the daily gift: kept on the component, which the waiting
  // routine belongs to, rather than in state shared with the callback.
  bool timeOk_ = false;
  std::chrono::local_seconds timeAnswer_{};
};

}  // namespace KZV::App::VIP
