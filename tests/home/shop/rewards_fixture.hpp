// The reward panels as the home screen holds them: the shop page under the map canvas, the wheel and box
// panels beside it, and their controllers under an always-active object, built from the game's own templates,
// with the ads client and a clock stopped at a known moment.
#pragma once

#include <string>

#include "foundation/services/ads/admob.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/countdown/time_count_down_manager.hpp"
#include "home/lucky_box/lucky_box.hpp"
#include "home/lucky_wheel/lucky_wheel.hpp"
#include "home/navigation/try_spend.hpp"
#include "home/shop/shop_manager.hpp"
#include "platform/animation/animations.hpp"
#include "platform/services/services_fixture.hpp"

namespace sw::test {

class RewardsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    clock.SetLocal(*Clock::Parse("2026-03-02 09:30:00"));
    Animations::LoadFolder(AssetRoot() + "/animations");
    ResetSpendGuard();
  }

  // Builds the screen; preferences set before this are what the panels find when they start.
  void Build() {
    Object& ads = World::Get().Create("Ads");
    admob = &ads.Add<Admob>();
    root = &World::Get().Create("Home");
    root->SetActive(false);
    Object& mapCanvas = World::Get().Create("MapCanvas", &root->transform());
    Template("Home/Shop").Instantiate(&mapCanvas.transform());
    // The achievements page carries the free-gems video button and its timer.
    Template("Home/Quests").Instantiate(&mapCanvas.transform()).SetName("Archievement");
    Template("Home/LuckyWheel").Instantiate(&root->transform()).SetActive(false);
    Template("Home/LuckyBox").Instantiate(&root->transform()).SetActive(false);
    Object& controllers = World::Get().Create("Controllers", &root->transform());
    Template("Home/RewardsLogic").Instantiate(&controllers.transform()).SetName("Rewards");
    root->SetActive(true);
    Frames(2);
    timers = TimeCountDownManager::instance.get();
    shop = ShopManager::instance.get();
    box = LuckyBox::instance.get();
    wheel = LuckyWheel::instance.get();
  }

  Object& At(const std::string& path) const {
    Transform* t = root->transform().Find(path);
    if (!t) throw EngineError("no " + path);
    return t->object();
  }
  std::string TextAt(const std::string& path) const { return At(path).Require<Text>().text; }
  void Open(const std::string& panel) {
    At(panel).SetActive(true);
    Frames(2);
  }
  // Presses a button as a tap would, when it is usable.
  void Press(const std::string& path) {
    At(path).Require<Button>().Press();
    Frames(1);
  }
  bool Usable(const std::string& path) const { return At(path).Require<Button>().interactable; }
  int Pref(const char* key) const { return static_cast<int>(prefs.GetInt(key)); }
  // Moves the clock and the frames on by whole seconds.
  void Wait(int seconds) {
    clock.Advance(seconds);
    Seconds(static_cast<float>(seconds));
  }
  // Waits for the ads client's first video to load.
  void LoadVideo() {
    for (int i = 0; i < 30 && !Admob::RewardVideoLoaded(); ++i) Frames(1);
    ASSERT_TRUE(Admob::RewardVideoLoaded());
  }
  // Watches the video asked for to its end, and closes it.
  void WatchToTheEnd() {
    ServicesTest::Seconds(6);
    Tap("RewardedVideo/Collect");
    Frames(2);
  }

  Object* root = nullptr;
  Admob* admob = nullptr;
  TimeCountDownManager* timers = nullptr;
  ShopManager* shop = nullptr;
  LuckyBox* box = nullptr;
  LuckyWheel* wheel = nullptr;
};

}  // namespace sw::test
