// The home screen's red-dot badges, which the panels switch, and the not-enough-power hint after a lost battle.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// One per home scene; holds the badge objects that other panels show or hide.
class Notify : public Component {
 public:
  static Notify* instance() { return instance_.get(); }
  // Seconds after opening before the hint may show.
  static constexpr float kHintDelay = 0.5f;

  void Describe(Fields& f) override;

  Ref<Object> notify_Daily, notify_Spin, notify_OnlineReward, notify_LuckyBox, notify_tab_Dailyquest,
      notify_tab_Archievement, notify_Archievement, notify_Shop, notify_tab_pack, notify_ShipUpgrade,
      notify_tab_Mainship, notify_tab_Tinyship;
  Ref<Object> DialogNotEnoughPower;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine Opening();

  static inline Ref<Notify> instance_;
};

// The hint dialog: shows the selected ships and points the player to upgrading.
class NotEnoughPower : public Component {
 public:
  void Close();

  void Describe(Fields& f) override;

  Ref<ui::Image> imgMainShip;
  std::vector<Ref<ui::Image>> imgTinyShip;

 protected:
  void OnEnable() override;
};

}  // namespace sw
