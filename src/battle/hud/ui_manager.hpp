// The battle HUD: pause and resume, the two rank-skill buttons with their cooldown overlays, the challenge's
// skill locks, the input blocker, and the online play time that the home screen's reward counts.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Button;
namespace ui {
class Image;
}

// The HUD controller of a battle scene.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;
  // The home screen's mark, seconds of game time, up to which play time has been counted.
  static inline double onlineRewardMark = 0;
  static constexpr const char* kOnlineRewardKey = "onlinerewardtimer";
  // The sprite registry's rank-A and tiny rank-B skill icons by skill index; nothing while it has none.
  static inline std::function<std::optional<SpriteName>(int)> spriteSkillRankAInGame, spriteSkillTinyRankB;
  // Runs the skill on the active main or tiny ship.
  static inline std::function<void()> useSkillRankA, useSkillRankB;

  void Describe(Fields& f) override;

  void ShowPause();
  void Resume();
  void ActiveSkillMainShipRankA(int indexskill, float timecountdown);
  void DisableSkillMainShipRankA();
  void ActiveSkillTinyShipRankB(int indexskill, float timecountdown);
  void DisableSkillTinyShipRankB();
  void SkillRankAClickEvent();
  void SkillTinyRankBclickEvent();

  Ref<Object> imgSetting, LockCanvas;
  Ref<Object> containSkillRankA, containSkillTinyRankB;
  Ref<Button> bt_useSkillMainshipRankA, bt_useSkillTinyRankB;
  Ref<ui::Image> img_iconSkillMainshipRankA, img_overlaySkillMainshipRankA;
  Ref<ui::Image> img_iconSkillTinyRankB, img_overlaySkillTinyRankB;
  float timeCountDownSkillRankA = 0, timeCountDownSkillRankB = 0;
  RoutineHandle coro_countdownskillRankA, coro_countdownskillRankB;
  bool startedSkillRankA = false, startedSkillRankB = false;
  int minusTimer = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Arm(int indexskill, float cooldown, bool rankA);
  void CountOnlineTime();
  Routine CountDown(Ref<Button> button, Ref<ui::Image> overlay, float cooldown);
};

}  // namespace sw
