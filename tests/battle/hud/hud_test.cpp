// Pausing stops the fight's clock for as long as it lasts, the skill cooldowns count game time and start once
// per battle, the challenge lock marks, and the floating gem label.
#include <gtest/gtest.h>

#include "battle/flow/run_fixture.hpp"
#include "battle/hud/show_text_animation.hpp"
#include "battle/hud/ui_manager.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "platform/content/pool.hpp"
#include "platform/render/scene/world_text.hpp"
#include "platform/ui/image.hpp"

namespace sw {
namespace {

// Runs the HUD on the run fixture and watches which parts follow game time and which follow real
// time. Hud() builds the object tree while inactive, hands the manager its panel and groups, then
// wakes it, so play mode and challenge links must be set before the call. Frames() keeps the real
// clock moving at a time scale of 0, which lets a test tell a stopped cooldown from a label that
// floats on. The manager's instance, its skill callback and its online time mark are static, so
// the tests reset them by hand.
class HudTest : public test::RunTest {
 protected:
  // The HUD reference is dropped before the base class takes the engine down.
  void TearDown() override {
    UIManager::instance = {};
    RunTest::TearDown();
  }

  // The HUD with its two skill groups; the rank-A group's parent holds the shield and bomb buttons.
  UIManager& Hud() {
    Object& root = World::Get().Create("Hud");
    root.SetActive(false);
    Object& pause = Make("Pause", root, false);
    MakeButton("btnResume", pause);
    MakeButton("btnPause", root);
    Object& bottom = Make("Bottom", root);
    for (const char* b : {"btnShield", "btnBom"}) Make("lockSkill", MakeButton(b, bottom).object(), false);
    // Index 0 is the rank-A group and index 1 the tiny ship's, in the order of the names below.
    // Both have children with the same names, so only the group a child sits in tells them apart.
    std::vector<Object*> groups;
    for (const char* g : {"SkillRankA", "SkillTinyRankB"}) {
      Object& group = Make(g, bottom, false);
      Make("img_iconSkill", group).Add<ui::Image>();
      Make("img_overlaySkill", group).Add<ui::Image>();
      MakeButton("bt_useSkill", group);
      Make("lockSkill", group, false);
      groups.push_back(&group);
    }
    auto& hud = root.Add<UIManager>();
    hud.imgSetting = Ref<Object>(pause);
    hud.containSkillRankA = Ref<Object>(*groups[0]);
    hud.containSkillTinyRankB = Ref<Object>(*groups[1]);
    root.SetActive(true);
    return hud;
  }
};

TEST_F(HudTest, TenSecondsOfPauseChangeNothingInTheFight) {
  EndGameManager& run = Run();
  UIManager& hud = Hud();
  run.onStart();
  hud.ActiveSkillMainShipRankA(0, 4);
  // Half a second in, the 4 s cooldown is under way with its overlay near 0.875, so any progress
  // during the pause would show in the values saved below.
  Frames(30);
  Vec2 shipAt = mainShip->transform().position();
  float fill = hud.img_overlaySkillMainshipRankA->fillAmount;
  float ready = StaticVariable::delayReady;
  double gameTime = Time::time();

  hud.ShowPause();
  EXPECT_TRUE(StaticVariable::isPause);
  EXPECT_TRUE(hud.imgSetting->activeSelf());
  // 600 frames move the real clock on by 10 s. The comparisons are exact, because a stopped game
  // must not drift even slightly.
  Frames(600);
  EXPECT_EQ(Time::scale(), 0.f);
  EXPECT_EQ(mainShip->transform().position(), shipAt);
  EXPECT_EQ(hud.img_overlaySkillMainshipRankA->fillAmount, fill);
  EXPECT_EQ(StaticVariable::delayReady, ready);
  EXPECT_EQ(Time::time(), gameTime);

  hud.Resume();
  EXPECT_FALSE(StaticVariable::isPause);
  EXPECT_FALSE(hud.imgSetting->activeSelf());
  // 2.5 s of game time is enough for the ship to settle at its place and for the ready delay to
  // run out, which shows that both carry on after the pause.
  Frames(150);
  EXPECT_NEAR(mainShip->transform().position().y, -2.5f, 1e-4f);
  EXPECT_EQ(StaticVariable::delayReady, 0.f);
  EXPECT_LT(hud.img_overlaySkillMainshipRankA->fillAmount, fill);
}

TEST_F(HudTest, ASkillCooldownStartsOncePerBattleAndRestartsOnClick) {
  UIManager& hud = Hud();
  hud.ActiveSkillMainShipRankA(0, 1);
  Button& use = *hud.bt_useSkillMainshipRankA;
  EXPECT_TRUE(hud.containSkillRankA->activeSelf());
  EXPECT_FALSE(use.object().activeSelf());
  Frames(30);
  // Armed again (a ship switch): the running cooldown goes on.
  hud.ActiveSkillMainShipRankA(0, 1);
  // 30 frames are half of the 1 s cooldown, so the overlay stands near 0.5. Had the second call
  // restarted it, the overlay would be back near 1.
  EXPECT_NEAR(hud.img_overlaySkillMainshipRankA->fillAmount, 0.5f, 0.03f);
  // 65 frames in total are about 1.08 s, just past the end of the cooldown.
  Frames(35);
  EXPECT_TRUE(use.object().activeSelf());
  EXPECT_EQ(hud.img_overlaySkillMainshipRankA->fillAmount, 0.f);
  int used = 0;
  UIManager::useSkillRankA = [&] { ++used; };
  use.onClick.Invoke();
  // The callback is static and captures a local, so it is removed right after the click.
  UIManager::useSkillRankA = nullptr;
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(use.object().activeSelf());
  EXPECT_EQ(hud.img_overlaySkillMainshipRankA->fillAmount, 1.f);
  // A cooldown of 0 shows the button again on the first frame.
  hud.ActiveSkillTinyShipRankB(0, 0);
  Frames(1);
  EXPECT_TRUE(hud.bt_useSkillTinyRankB->object().activeSelf());
}

TEST_F(HudTest, TheTinySkillLockShowsFourMarksOnlyInAChallenge) {
  for (bool lock : {false, true}) {
    StaticVariable::SetPlaymode(PlayMode::CHALLENGE);
    EndGameLinks::challenge = [&] { return ChallengeState{.IsLockTinyshipSkills = lock}; };
    // The HUD of the first pass is still in the world, so its static reference is dropped before
    // the second one is built.
    UIManager::instance = {};
    UIManager& hud = Hud();
    // The shield and bomb buttons sit beside the skill groups, so the paths start from the parent
    // they share.
    Transform& bottom = *hud.containSkillRankA->transform().parent();
    for (const char* path :
         {"SkillRankA/lockSkill", "SkillTinyRankB/lockSkill", "btnShield/lockSkill", "btnBom/lockSkill"})
      EXPECT_EQ(bottom.Find(path)->object().activeSelf(), lock) << path;
  }
}

TEST_F(HudTest, OnlinePlayTimeIsAddedWhenTheHudGoes) {
  // The mark is the game time up to which play has been counted. At 0, all the game time so far is
  // added: at 3 s, the stored 5 becomes 8. The mark then moves to that rounded time, so the same
  // seconds are not added twice.
  UIManager::onlineRewardMark = 0;
  KZVPrefs::SetInt(UIManager::kOnlineRewardKey, 5);
  UIManager& hud = Hud();
  Frames(180);
  // Switching the HUD off is what stores the time.
  hud.object().SetActive(false);
  EXPECT_EQ(KZVPrefs::GetInt(UIManager::kOnlineRewardKey), 5 + static_cast<int>(std::nearbyint(Time::time())));
  EXPECT_EQ(UIManager::onlineRewardMark, std::nearbyint(Time::time()));
}

TEST_F(HudTest, TheGemLabelFloatsAwayEvenWhilePausedAndGoesBackToThePool) {
  Object& label = World::Get().Create("Label");
  label.SetActive(false);
  auto& text = label.Add<WorldText>();
  auto& anim = label.Add<ShowTextAnimation>();
  anim.textMesh = Ref<WorldText>(text);
  label.SetActive(true);
  Object& spawned = Pool::Spawn(label, {1, 2}, 0);
  auto* live = spawned.Get<ShowTextAnimation>();
  EXPECT_EQ(live->textMesh->color.g, 1.f);
  // Game time stands still from here, so the rise, the growth and the return below must all run on
  // real time.
  Time::SetScale(0);
  live->SetTextValue(7);
  EXPECT_EQ(live->textMesh->text, "+7");
  // After about 1.67 s the label is well above its start at y = 2 and almost twice its size or
  // more. After twice that time it must be gone.
  Frames(100);
  EXPECT_GT(spawned.transform().position().y, 2.5f);
  EXPECT_GT(spawned.transform().localScale().x, 1.9f);
  Frames(100);
  // Passes if the label has left the pool's spawned set or is switched off; either one means it is
  // no longer showing.
  EXPECT_FALSE(Pool::IsSpawned(spawned) && spawned.activeSelf());
}

}  // namespace
}  // namespace sw
