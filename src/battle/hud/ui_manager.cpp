/*
 * Wires the battle HUD on waking: it finds the buttons and images by name, attaches the clicks and
 * installs the calls through which the player side shows or hides the two skill buttons. Showing a
 * skill for the first time, or clicking it, starts a routine that hides the button and drains its
 * overlay until the cooldown is over. Pausing and resuming switch the pause flag, time scale,
 * sound and settings panel together. Separately, disabling the HUD or pausing the application adds
 * the elapsed play time to a stored total.
 */
#include "battle/hud/ui_manager.hpp"

#include <cmath>

#include "battle/flow/end_game_links.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/extension_methods.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/play_mode.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/if_set.hpp"

namespace sw {
namespace {

// The challenge modifier that locks skills, shield and bomb.
bool LockSkills() { return EndGameLinks::challenge && EndGameLinks::challenge().IsLockTinyshipSkills; }

}  // namespace

void UIManager::Describe(Fields& f) {
  f("imgSetting", imgSetting)("LockCanvas", LockCanvas, kOptional);
  f("containSkillRankA", containSkillRankA)("containSkillTinyRankB", containSkillTinyRankB);
}

void UIManager::OnWake() {
  if (!instance) instance = Ref<UIManager>(*this);
  Transform& a = containSkillRankA->transform();
  Transform& b = containSkillTinyRankB->transform();
  bt_useSkillMainshipRankA = Ref<Button>(TransformUtils::GetRecursive<Button>(a, "bt_useSkill"));
  img_iconSkillMainshipRankA = Ref<ui::Image>(TransformUtils::GetRecursive<ui::Image>(a, "img_iconSkill"));
  img_overlaySkillMainshipRankA = Ref<ui::Image>(TransformUtils::GetRecursive<ui::Image>(a, "img_overlaySkill"));
  bt_useSkillTinyRankB = Ref<Button>(TransformUtils::GetRecursive<Button>(b, "bt_useSkill"));
  img_iconSkillTinyRankB = Ref<ui::Image>(TransformUtils::GetRecursive<ui::Image>(b, "img_iconSkill"));
  img_overlaySkillTinyRankB = Ref<ui::Image>(TransformUtils::GetRecursive<ui::Image>(b, "img_overlaySkill"));
  if (bt_useSkillMainshipRankA)
    bt_useSkillMainshipRankA->onClick.AddListener(*this, [this] { SkillRankAClickEvent(); });
  if (bt_useSkillTinyRankB) bt_useSkillTinyRankB->onClick.AddListener(*this, [this] { SkillTinyRankBclickEvent(); });
  if (Button* pause = TransformUtils::GetRecursive<Button>(transform(), "btnPause"))
    pause->onClick.AddListener(*this, [this] { ShowPause(); });
  if (Button* resume = TransformUtils::GetRecursive<Button>(imgSetting->transform(), "btnResume"))
    resume->onClick.AddListener(*this, [this] { Resume(); });
  if (StaticVariable::playmode() == PlayMode::CHALLENGE && LockSkills()) {
    ShowIfSet(TransformUtils::GetRecursive(a, "lockSkill"), true);
    ShowIfSet(TransformUtils::GetRecursive(b, "lockSkill"), true);
    // The shield and bomb locks are looked up from the container's parent, because those buttons
    // do not sit inside the skill container.
    if (Transform* parent = a.parent()) {
      ShowIfSet(TransformUtils::GetRecursive(*parent, "btnShield/lockSkill"), true);
      ShowIfSet(TransformUtils::GetRecursive(*parent, "btnBom/lockSkill"), true);
    }
  }
  // The installed calls go through `instance` instead of capturing this HUD, so they do nothing
  // once it is empty.
  PlayerLinks::activeSkillMainShipRankA = [](int skill, float cooldown) {
    if (instance) instance->ActiveSkillMainShipRankA(skill, cooldown);
  };
  PlayerLinks::activeSkillTinyShipRankB = [](int skill, float cooldown) {
    if (instance) instance->ActiveSkillTinyShipRankB(skill, cooldown);
  };
  PlayerLinks::disableSkillMainShipRankA = [] {
    if (instance) instance->DisableSkillMainShipRankA();
  };
  PlayerLinks::disableSkillTinyShipRankB = [] {
    if (instance) instance->DisableSkillTinyShipRankB();
  };
}

void UIManager::OnDestroy() {
  // Only the HUD that holds `instance` takes the calls down; another one being destroyed must not
  // cut off the live HUD.
  if (instance.get() != this) return;
  instance = {};
  PlayerLinks::activeSkillMainShipRankA = nullptr;
  PlayerLinks::activeSkillTinyShipRankB = nullptr;
  PlayerLinks::disableSkillMainShipRankA = nullptr;
  PlayerLinks::disableSkillTinyShipRankB = nullptr;
}

void UIManager::ShowPause() {
  StaticVariable::isPause = true;
  StaticVariable::isPause = true;
  Time::SetScale(0);
  if (AudioSystem* audio = Engine::audio()) audio->SetPaused(true);
  imgSetting->SetActive(true);
}

void UIManager::Resume() {
  StaticVariable::isPause = false;
  StaticVariable::isPause = false;
  imgSetting->SetActive(false);
  // Time goes back to full speed, whatever the scale was before the pause.
  Time::SetScale(1);
  if (AudioSystem* audio = Engine::audio()) audio->SetPaused(false);
}

// Shows a skill button with its icon and remembers its cooldown. A missing lookup or an unknown
// index leaves the sprites as they are.
void UIManager::Arm(int indexskill, float cooldown, bool rankA) {
  (rankA ? timeCountDownSkillRankA : timeCountDownSkillRankB) = cooldown;
  (rankA ? containSkillRankA : containSkillTinyRankB)->SetActive(true);
  auto& lookup = rankA ? spriteSkillRankAInGame : spriteSkillTinyRankB;
  if (lookup)
    if (std::optional<SpriteName> sprite = lookup(indexskill)) {
      for (ui::Image* image : {(rankA ? img_iconSkillMainshipRankA : img_iconSkillTinyRankB).get(),
                               (rankA ? img_overlaySkillMainshipRankA : img_overlaySkillTinyRankB).get()})
        if (image) image->sprite = *sprite;
      if (Button* b = (rankA ? bt_useSkillMainshipRankA : bt_useSkillTinyRankB).get())
        if (auto* image = b->Get<ui::Image>()) image->sprite = *sprite;
    }
  bool& started = rankA ? startedSkillRankA : startedSkillRankB;
  // Only the first showing starts a countdown. If a skill is armed with 10 seconds and again with
  // 8, the running count of 10 goes on, and the 8 is used from the next click.
  if (started) return;
  started = true;
  if (rankA)
    coro_countdownskillRankA =
        StartRoutine(CountDown(bt_useSkillMainshipRankA, img_overlaySkillMainshipRankA, cooldown));
  else
    coro_countdownskillRankB = StartRoutine(CountDown(bt_useSkillTinyRankB, img_overlaySkillTinyRankB, cooldown));
}

void UIManager::ActiveSkillMainShipRankA(int indexskill, float timecountdown) { Arm(indexskill, timecountdown, true); }
void UIManager::ActiveSkillTinyShipRankB(int indexskill, float timecountdown) { Arm(indexskill, timecountdown, false); }
void UIManager::DisableSkillMainShipRankA() { containSkillRankA->SetActive(false); }
void UIManager::DisableSkillTinyShipRankB() { containSkillTinyRankB->SetActive(false); }

void UIManager::SkillRankAClickEvent() {
  if (useSkillRankA) useSkillRankA();
  // Stopping comes after the skill call, so a countdown which that call may have started through
  // Arm is replaced as well, and two routines never drive the same overlay.
  StopRoutine(coro_countdownskillRankA);
  startedSkillRankA = true;
  coro_countdownskillRankA =
      StartRoutine(CountDown(bt_useSkillMainshipRankA, img_overlaySkillMainshipRankA, timeCountDownSkillRankA));
}

void UIManager::SkillTinyRankBclickEvent() {
  if (useSkillRankB) useSkillRankB();
  StopRoutine(coro_countdownskillRankB);
  startedSkillRankB = true;
  coro_countdownskillRankB =
      StartRoutine(CountDown(bt_useSkillTinyRankB, img_overlaySkillTinyRankB, timeCountDownSkillRankB));
}

// Keeps the button hidden while the overlay shows the share of time left: 2 seconds left of 8 fill
// 0.25. A cooldown of zero or less skips the loop, so nothing is divided by zero and the button
// comes straight back.
Routine UIManager::CountDown(Ref<Button> button, Ref<ui::Image> overlay, float cooldown) {
  if (overlay) overlay->fillAmount = 1;
  if (button) button->object().SetActive(false);
  float t = cooldown;
  while (t > 0) {
    if (overlay) overlay->fillAmount = t / cooldown;
    co_await NextFrame();
    t -= Time::delta();
  }
  if (overlay) overlay->fillAmount = 0;
  if (button) button->object().SetActive(true);
}

// Starts from the shared mark, which outlives this HUD, so time since that mark is counted even if
// another scene set it.
void UIManager::OnEnable() { minusTimer = static_cast<int>(onlineRewardMark); }
void UIManager::OnDisable() { CountOnlineTime(); }
void UIManager::OnApplicationPause(bool paused) {
  if (paused) CountOnlineTime();
}

// Adds the seconds since the last mark, then moves both marks, so a pause followed by a disable
// does not count a second twice. With the mark at 100 and the clock at 130.4, it adds 30 and sets
// the mark to 130.
void UIManager::CountOnlineTime() {
  int now = ClampToInt32(static_cast<int64_t>(std::nearbyint(Time::time())));
  KZVPrefs::SetInt(kOnlineRewardKey, AddClamped(KZVPrefs::GetInt(kOnlineRewardKey), int64_t{now} - minusTimer));
  minusTimer = now;
  onlineRewardMark = now;
}

SW_COMPONENT(UIManager);
SW_ACTION(UIManager, ShowPause);
SW_ACTION(UIManager, Resume);
SW_ACTION(UIManager, SkillRankAClickEvent);
SW_ACTION(UIManager, SkillTinyRankBclickEvent);

}  // namespace sw
