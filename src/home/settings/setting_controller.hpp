// The home screen's settings panel: the three volume sliders, the touch steering switch and the three
// graphics-quality levels, kept in the preference store.
#pragma once

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Slider;
namespace ui {
class Image;
}

// The settings panel's component; the quality bar may be absent.
class SettingController : public Component {
 public:
  static constexpr const char* kMasterKey = "mastervolume";
  static constexpr const char* kMusicKey = "musicvolume";
  static constexpr const char* kSfxKey = "sfxvolume";
  static constexpr const char* kControlKey = "controltype";
  static constexpr const char* kQualityKey = "QualityGraphic";
  static constexpr int kDefaultQuality = 2;

  Ref<Slider> masterSlider, musicSlider, SFXSlider;
  Ref<Transform> handleSwitchControl;
  Ref<ui::Image> imgControlType1, imgControlType2;
  std::vector<SpriteName> spriteControlType1, spriteControlType2;
  Ref<Transform> QualityBar;
  float fHandlePosX = 36;  // reference pixels from the switch centre
  std::array<Ref<Object>, 3> activequality;

  void Describe(Fields& f) override;

  void SwitchControl(int type);
  void SwitchControlClick();
  void masterVolumeChanged();
  void musicVolumeChanged();
  void SFXVolumeChanged();
  // Chooses quality 1 (low), 2 (good) or 3 (perfect).
  void ChangeQualityGraphics(int index);
  // Applies the stored quality without storing anything.
  static void ChangeQualityGraphics();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowQuality(int quality);
};

}  // namespace sw
