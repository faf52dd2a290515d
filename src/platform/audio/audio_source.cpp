/*
 * Connects a component's sound settings to the process's AudioSystem. Play starts a voice and
 * keeps its id in voice_, which Pause, Stop and isPlaying then use; paused_ tells Play to try
 * resuming that voice first. The system is looked up anew in each call, so a source can exist
 * before or without one. Disabling and destroying both go through Stop.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/audio/audio_system.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Indexed by the group's number, so the order has to follow AudioGroup.
constexpr std::array<const char*, kAudioGroupCount> kGroupNames{"master", "music", "sfx"};

bool SameWord(std::string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

const FieldType& FieldTraits<AudioGroup>::Type() {
  static const FieldType t{
      .shape = FieldShape::Value,
      .kind = FieldKind::Text,
      .parse =
          [](std::string_view text, void* value, FieldContext&) {
            for (int g = 0; g < kAudioGroupCount; ++g)
              if (SameWord(text, kGroupNames[g])) return void(*static_cast<AudioGroup*>(value) = AudioGroup(g));
            throw EngineError("unknown sound group \"" + std::string(text) + "\" (master, music or sfx)");
          },
      .format = [](const void* value) { return std::string(kGroupNames[int(*static_cast<const AudioGroup*>(value))]); },
      .copy = detail::CopyPlain<AudioGroup>};
  return t;
}

void AudioSource::Describe(Fields& f) {
  f("clip", clip)("volume", volume)("pitch", pitch)("loop", loop);
  f("playOnWake", playOnWake)("delay", delay)("group", group);
}

void AudioSource::Play() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) return;
  if (paused_) {
    paused_ = false;
    audio->Unpause(voice_);
    // The paused voice may be gone by now; then the clip starts from the top below.
    if (audio->IsPlaying(voice_)) return;
  }
  if (!clip) throw EngineError("the sound source has no clip to play");
  // Looked up before the old voice is stopped, so an unknown name throws without ending it.
  const ClipId id = audio->Clip(clip.name());
  audio->Stop(voice_);
  voice_ = audio->Play(id, {.volume = volume, .pitch = pitch, .loop = loop, .delaySeconds = delay, .group = group});
}

void AudioSource::Stop() {
  paused_ = false;
  if (AudioSystem* audio = AudioSystem::Current()) audio->Stop(voice_);
  // Voices can be shared, so the id is forgotten: a second Stop, as from OnDestroy after
  // OnDisable, would otherwise use up another holder's share.
  voice_ = {};
}

void AudioSource::Pause() {
  AudioSystem* audio = AudioSystem::Current();
  // A voice that has ended is not marked as paused, so the next Play starts afresh.
  if (!audio || !audio->IsPlaying(voice_)) return;
  audio->Pause(voice_);
  paused_ = true;
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = AudioSystem::Current();
  return audio && audio->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  // A source added by code gets its clip after it is enabled, and plays when told.
  if (playOnWake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

SW_COMPONENT(AudioSource);

}  // namespace sw
