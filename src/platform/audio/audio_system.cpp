#include "platform/audio/audio_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

constexpr int kDeviceBufferFrames = 1024;  // about 21 ms at 48 kHz: short enough for effects, long enough not to starve

AudioSystem* gCurrent = nullptr;

std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
  return folded;
}

float GainOfDb(float dB) { return dB <= AudioSystem::kMinDb ? 0.f : std::pow(10.f, dB / 20); }

}  // namespace

struct AudioSystem::State {
  // Which voice a clip last started, and in which frame, for the once-per-frame rule.
  struct LastStart {
    uint64_t frame = 0;
    VoiceId voice;
  };

  std::mutex mutex;  // guards mixer against the device thread
  AudioMixer mixer{kSampleRate};
  SDL_AudioDeviceID device = 0;
  bool ownsSubsystem = false;

  std::deque<AudioClip> clips;                          // a deque, so voices may point into it while it grows
  std::vector<LastStart> lastStarts;                    // one per clip
  std::unordered_map<std::string, ClipId> clipsByName;  // folded names
  std::unordered_map<std::string, std::string> files;   // folded name to path
  std::array<float, kAudioGroupCount> groupDb{0, 0, 0};
  uint64_t frame = 1;
  double pendingFrames = 0;  // the part of a frame that Advance has not yet moved on

  static void SDLCALL Fill(void* user, Uint8* stream, int bytes) {
    auto* state = static_cast<State*>(user);
    const std::lock_guard lock(state->mutex);
    state->mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
  }

  void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    ownsSubsystem = true;
    // The dummy driver pulls samples on a timer and plays nothing; the game keeps time better by itself.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) != "dummy") {
      SDL_AudioSpec want{};
      want.freq = kSampleRate;
      want.format = AUDIO_F32SYS;
      want.channels = 2;
      want.samples = kDeviceBufferFrames;
      want.callback = &State::Fill;
      want.userdata = this;
      SDL_AudioSpec have;
      // No allowed changes: SDL converts to whatever the hardware takes, so the mixer always sees this format.
      device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (device) {
      SDL_PauseAudioDevice(device, 0);
    } else {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      ownsSubsystem = false;
    }
  }

  void BeginFrame() { ++frame; }

  void Advance(float seconds) {
    if (device || !(seconds > 0)) return;
    pendingFrames += static_cast<double>(seconds) * kSampleRate;
    const std::lock_guard lock(mutex);
    while (pendingFrames >= 1) {
      const int frames = static_cast<int>(std::min(pendingFrames, double(kSampleRate) * 60));  // a minute at a time
      pendingFrames -= frames;
      mixer.Skip(frames);
    }
  }

  ClipId Add(AudioClip clip) {
    const std::string name = Folded(clip.name);
    {
      const std::lock_guard lock(mutex);
      clips.push_back(std::move(clip));
    }
    lastStarts.emplace_back();
    const ClipId id{static_cast<uint32_t>(clips.size())};
    clipsByName[name] = id;
    return id;
  }
};

AudioSystem::AudioSystem(AudioOutput output) : state_(std::make_shared<State>()) {
  if (output == AudioOutput::Device) state_->OpenDevice();
  gCurrent = this;
  // Each logic frame opens a new frame for Play and, with no device, moves the voices on by its time.
  World::Get().OnPhase(Phase::Input, [weak = std::weak_ptr<State>(state_)] {
    if (const auto state = weak.lock()) {
      state->BeginFrame();
      state->Advance(Time::unscaledDelta());
    }
  });
}

AudioSystem::~AudioSystem() {
  if (state_->device) SDL_CloseAudioDevice(state_->device);  // waits for the callback to return
  if (state_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

bool AudioSystem::HasDevice() const { return state_->device != 0; }

void AudioSystem::SetSoundFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  state_->files.clear();
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path& path = it->path();
    const std::string extension = Folded(path.extension().string());
    if (extension != ".ogg" && extension != ".wav") continue;
    fs::path name = path.lexically_relative(folder);
    name.replace_extension();
    const std::string key = Folded(name.generic_string());
    // With both forms of one name, the Ogg file wins.
    if (extension == ".ogg" || !state_->files.contains(key)) state_->files[key] = path.string();
  }
}

ClipId AudioSystem::Clip(std::string_view name) {
  const std::string key = Folded(name);
  if (auto found = state_->clipsByName.find(key); found != state_->clipsByName.end()) return found->second;
  const auto file = state_->files.find(key);
  if (file == state_->files.end()) throw EngineError("unknown sound clip '" + std::string(name) + "'");
  AudioClip clip = DecodeAudioFile(file->second, kSampleRate);
  clip.name = key;
  return state_->Add(std::move(clip));
}

bool AudioSystem::HasClip(std::string_view name) const {
  const std::string key = Folded(name);
  return state_->clipsByName.contains(key) || state_->files.contains(key);
}

ClipId AudioSystem::AddClip(std::string_view name, std::span<const float> samples, int channels, int sampleRate) {
  const int frames = channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
  return state_->Add(MakeAudioClip(std::string(name), samples.data(), frames, channels, sampleRate, kSampleRate));
}

VoiceId AudioSystem::Play(ClipId clip, const PlayParams& params) {
  State& s = *state_;
  if (!clip || clip.index > s.clips.size()) throw EngineError("no sound clip has id " + std::to_string(clip.index));
  State::LastStart& last = s.lastStarts[clip.index - 1];
  const std::lock_guard lock(s.mutex);
  if (last.frame == s.frame && s.mixer.Exists(last.voice)) {
    s.mixer.Share(last.voice);
    return last.voice;
  }
  last = {s.frame, s.mixer.Start(s.clips[clip.index - 1], params)};
  return last.voice;
}

void AudioSystem::Stop(VoiceId voice) {
  const std::lock_guard lock(state_->mutex);
  state_->mixer.Stop(voice);
}

void AudioSystem::Pause(VoiceId voice) {
  const std::lock_guard lock(state_->mutex);
  state_->mixer.SetVoicePaused(voice, true);
}

void AudioSystem::Unpause(VoiceId voice) {
  const std::lock_guard lock(state_->mutex);
  state_->mixer.SetVoicePaused(voice, false);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
  const std::lock_guard lock(state_->mutex);
  return state_->mixer.IsPlaying(voice);
}

void AudioSystem::SetGroupVolumeDb(AudioGroup group, float dB) {
  dB = std::clamp(dB, kMinDb, kMaxDb);
  state_->groupDb[static_cast<int>(group)] = dB;
  const std::lock_guard lock(state_->mutex);
  state_->mixer.SetGroupGain(group, GainOfDb(dB));
}

float AudioSystem::GroupVolumeDb(AudioGroup group) const { return state_->groupDb[static_cast<int>(group)]; }

void AudioSystem::SetPaused(bool paused) {
  const std::lock_guard lock(state_->mutex);
  state_->mixer.SetPaused(paused);
}

bool AudioSystem::Paused() const {
  const std::lock_guard lock(state_->mutex);
  return state_->mixer.paused();
}

void AudioSystem::BeginFrame() { state_->BeginFrame(); }

void AudioSystem::Advance(float seconds) { state_->Advance(seconds); }

void AudioSystem::MixInto(float* out, int frames) {
  const std::lock_guard lock(state_->mutex);
  state_->mixer.Mix(out, frames);
}

}  // namespace sw
