// The game's music and sounds, asked for by key, and the three volume controls of the mixer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Maps the keys of AudioConfig to its audio sources and plays, stops, pauses or resumes them; sets the master,
// music and effects volumes from the settings sliders; plays the buttons' click; pauses all sound when the game
// loses focus; and carries a looping fire sound for flame-throwing enemies for a limited time.
class AudioManager : public Component {
 public:
  void Describe(Fields& f) override;

  // The registered manager: the first one made while none lives.
  static Ref<AudioManager> instance;

  // Names of the mixer's volume parameters.
  static constexpr const char* MASTER = "MasterVolume";
  static constexpr const char* MUSIC = "MusicVolume";
  static constexpr const char* SFX = "SFXVolume";

  // Decibels for a settings slider value: an arc of a circle centred at (30, -119). Values beyond the arc's
  // ends (30 ± 122.43) give its lowest point rather than no number.
  static float VolumeCurve(float slider);
  // Effects are silenced by setting their parameter to this.
  static constexpr float kMutedDb = -80;

  void PlaySound(std::string_view key);
  void StopSound(std::string_view key);
  void PauseSound(std::string_view key);
  void UnPauseSound(std::string_view key);
  // Only "fire_effect": plays the fire loop on a pooled carrier until `timeplay` seconds have passed, the
  // target is no longer active, or the game is paused.
  void PlaySoundInTime(std::string_view key, float timeplay, Object& targetGameobject);
  void ClickEffect();

  void masterVolumeChanged(float value);
  void musicVolumeChanged(float value);
  void SFXVolumeChanged(float value);
  void PauseSFX();
  void ResumeSFX();

  bool canPlayClick = false;

  Ref<AudioSource> soundClick;
  Ref<AudioSource> gold_effect, gem_effect, upgrade_effect, vicrorySfx, loseSfx;
  Ref<AudioSource> sound_smallbullet, sound_electric, sound_missile, sound_laser;
  Ref<AudioSource> sound_smallexplosion, sound_mediumexplosion;
  Ref<AudioSource> bg_HomeMusic, bg_music_level1_5, bg_music_level6_10, bg_music_level11_15, bgmusic_level16_20,
      bg_music_level21_28;
  Ref<AudioSource> speak_getready, speak_gameover, speak_levelcomplete;
  Sound FireEffect;
  Template fireCarrier;  // a pooled object with an AudioSource

 private:
  void OnWake() override;
  void OnStart() override;
  void OnSceneLoaded(const std::string& sceneName) override;
  void OnApplicationFocus(bool focused) override;

  static void SetParameter(const char* parameter, float dB);
  Routine AllowClickLater();
  Routine FireFor(Ref<Object> carrier, float timeplay, Ref<Object> target);

  std::vector<Ref<AudioSource>> paused_;  // music paused by key, to resume
};

}  // namespace sw
