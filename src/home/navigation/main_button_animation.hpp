// The home screen's bottom bar (map, ships, quests, shop) and the three layouts of the pre-battle ship panel.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// One per home scene; slides pages in and out by animator states chosen from the previous and the new button.
class MainButtonAnimation : public Component {
 public:
  static MainButtonAnimation* _instance() { return instance_.get(); }

  static constexpr int kMap = 1, kShips = 2, kQuests = 3, kShop = 4;
  // The one past the last campaign level.
  static constexpr int kComingSoonLevel = 53;
  // First-time guide sequences started by the bar and the pre-battle panel.
  static constexpr int kGuideShips = 6, kGuideQuests = 8, kGuideShop = 9, kGuidePreBattle = 10;
  // Seconds of one physics step.
  static constexpr float kPhysicsStep = 0.02f;

  // Press bar button 1 to 4.
  void MainButtonClick2(int buttonindex);
  // The same from content: the argument is the button number as text.
  void MainButtonClick(const std::string& buttonindex);
  void BattleCampaignClick();
  void BattleEndless();
  void BossFight();
  void backseleteclevel();

  // The bar and page states for a press from `from` to `to` (1 to 4); empty where nothing plays.
  struct Transition {
    const char* bar = nullptr;
    const char* ships = nullptr;
    const char* quests = nullptr;
    const char* shop = nullptr;
  };
  static Transition TransitionFor(int from, int to);

  void Describe(Fields& f) override;

  Ref<Object> Map, ShipUpgrade, Archievement, Shop;
  Ref<Animator> _mainbuttonAnimator;
  Ref<Object> containSelectShip;
  Ref<Object> popupRequirePassLevel;

  int lastclick = kMap, currentclick = kMap;
  Ref<Animator> ShipUpgrade_animator, Archievement_animator, Shop_animator;
  std::vector<Ref<Object>> containComponentCampaign, containComponentEndless, containComponentBossEvent;
  Ref<Text> txt_levelcampaign;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void HidePreBattle();
  void ShowLayout(const std::vector<Ref<Object>>& shown);
  void ShowPreBattle(const std::vector<Ref<Object>>& layout);

  static inline Ref<MainButtonAnimation> instance_;
};

}  // namespace sw
