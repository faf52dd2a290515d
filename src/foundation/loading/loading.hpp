// The component of the four loading scenes: the boot, and every scene switch after it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/loading/loading_links.hpp"
#include "platform/core/component.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Animator;
class SceneLoad;
class Slider;
class Sprite;
class Text;
class Transform;
namespace ui {
class Image;
}

// A screen size in pixels.
struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};
// The render size that a graphics quality (1 low, 2 medium, 3 high) asks for on a screen of this size; none for
// any other quality.
std::optional<ScreenSize> QualityResolution(int quality, int width, int height);

// Resets the run state that must not leak between scenes, performs the first-start set-up, sends the boot to
// onboarding or home, loads the target scene behind a loading picture with a tip, and in online modes shows both
// players and holds the battle back until the other device has loaded too.
class Loading : public Component {
 public:
  // The scene that the next loading scene loads; empty at process start, which makes the first one the boot.
  static inline std::string TargetSceneName;

  // The arena panel's parts.
  struct InfoUIArena {
    Ref<Text> txt_arena, txt_level;
    Ref<ui::Image> img_arena, img_level;
  };
  // One player panel's parts in the arena layout.
  struct PlayerInfoUI {
    Ref<Text> txt_name;
    Ref<ui::Image> img_avatar, img_mainship, img_tinyship, img_item;
    Ref<Text> txt_loading, txt_vipStatus;
    Ref<ui::Image> img_vipIcon;
  };

  void Describe(Fields& f) override;

  // Starts the loading routine; the loading picture's animation event calls it.
  void EventTriggerLoading();
  // Applies the stored graphics quality to the window's resolution.
  void SetDefResoluiton();

  // Realtime notices, on the main thread.
  void OnBattleLoading(int percent);
  void OnPlayerLeftRoom();
  void OnReceiveArenaInfo();
  void OnConnectionNetwork(bool tillConnected);

  // Scene-set parts.
  Ref<Object> loadingGameobject;
  Ref<Sprite> loading_sprite;
  std::vector<SpriteName> tips_sprite;
  Ref<Text> txt_tips;
  Ref<Transform> tr_canvas;
  Ref<Transform> tr_myInfo, tr_oppinfo;
  Ref<Object> toastUI;
  // Follows the load: the picture's opening animation fills its first half, the scene load the rest.
  Ref<Slider> loading_bar;
  // Kept across scenes from the boot on by their DontDestroy (the sound player, the ads client, the remote
  // configuration); made inactive in the scene and brought to life by the boot alone, since each creation counts
  // as a new play.
  Ref<Object> bootObjects;

  // Run-time state.
  std::shared_ptr<SceneLoad> _asyn;
  bool is_OtherLoadingDone = false;
  Ref<Text> my_loading_process_txt, other_loading_process_txt;
  InfoUIArena infoUIArena;
  PlayerInfoUI myinfo, oppinfo;

  // The tip text keys, by tip picture index.
  static constexpr const char* kTipKeys[] = {"dialog_tips_daily_gift",  "dialog_tips_online_reward", "dialog_tips_shop",
                                             "dialog_tips_spinner",     "dialog_tips_upgrade",       "dialog_tips_task",
                                             "dialog_tips_item_support"};
  static constexpr float kPhysicsStep = 0.02f;  // seconds
  static constexpr float kLoadedProgress = 0.9f;
  static constexpr float kHandshakeDelay = 0.3f;  // seconds between both sides loaded and the switch
  static constexpr float kSimulatedStep = 0.3f;   // seconds between simulated progress reports
  static constexpr int kSimulatedSteps = 10;
  static constexpr float kBackHomeDelay = 2;  // seconds the opponent-left toast shows
  static constexpr float kTipAnimatorSpeed = 0.5f;
  static constexpr int kTargetFrameRate = 60;
  static constexpr const char* kHomeScene = "Home";

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  LoadingMode mode() const;
  bool duelOrArena() const;
  bool teamMode() const;
  bool boot() const { return TargetSceneName.empty(); }

  Animator* PictureAnimator() const;
  void ResetRunState();
  void KeepServices();
  void CoverScreen();
  void ShowTip(int index);
  void SetFpsIOS();
  void Listen();
  void StopListening();
  bool LoadScene(const std::string& name, bool activateWhenReady);

  Routine StartLoading();
  Routine LoadTarget();
  Routine WaitForBothSides(bool showProgress);
  Routine SimulateLoading(bool showProgress);
  Routine BackToHome();

  void SetUIPlayerInfo(Transform& panel, const LoadingPlayer& player);
  void GetUIData();
  void SetUIinfoArena();
  void SetInfoPlayerArena(PlayerInfoUI& panel, const LoadingPlayer& player);
  void SetAvatar(const Ref<ui::Image>& image, const LoadingPlayer& player);
  static void SetVip(Text* text, ui::Image* icon, int vipIndex);
  static void ShowPicture(ui::Image* image, LoadingSprites table, int index);
  static void ShowPicture(ui::Image* image, const std::optional<SpriteName>& sprite);
  static void SetProgressText(const Ref<Text>& text, int percent);

  bool listening_ = false;
  bool sentLoaded_ = false;
  bool loadingStarted_ = false;
};

}  // namespace sw
