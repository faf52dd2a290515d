// A component that plays one clip from its object, through the process's AudioSystem.
#pragma once

#include "platform/audio/audio_voice.hpp"
#include "platform/audio/sound.hpp"
#include "platform/content/fields.hpp"
#include "platform/core/component.hpp"

namespace sw {

// Plays `clip` with its own volume, pitch, loop, delay and group. With playOnWake and a clip it starts each time it
// is enabled; it stops when it or its object is disabled or destroyed. With no AudioSystem in the process it stays
// silent and reports nothing.
class AudioSource : public Component {
 public:
  void Describe(Fields& f) override;

  // Resumes a paused voice; otherwise starts the clip from the top, ending any voice this source still has.
  // Throws EngineError when it has no clip.
  void Play();
  void Stop();
  void Pause();
  bool isPlaying() const;

  Sound clip;
  float volume = 1;  // linear gain
  float pitch = 1;   // playback rate
  bool loop = false;
  bool playOnWake = true;
  float delay = 0;  // seconds before the clip starts
  AudioGroup group = AudioGroup::Sfx;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  VoiceId voice_;
  bool paused_ = false;
};

}  // namespace sw
