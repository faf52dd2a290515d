/*
 * Drives the mixer without a sound device and measures the frames it returns, so timing, gain and
 * voice handling can be checked by number. Clips are mostly generated sine tones; a test plays
 * them, renders a stretch and looks at its peak and its first and last audible frame. Rendering
 * moves voices on, and BeginFrame separates one round of Play calls from the next, because starts
 * of the same clip within a round share a voice. File loading is tested with sounds written to a
 * scratch folder. The last test lets game time move the voices in place of rendering.
 */
#include "platform/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;
constexpr float kAmplitude = 0.5f;
constexpr float kSilence = 1e-4f;  // below this a sample counts as quiet
constexpr int kGlideFrames = 480;  // comfortably past the group-volume glide

// At 440 Hz a cycle lasts about 109 frames, so a stretch of a few hundred frames reaches the full
// amplitude. Tones start at phase zero, so equal ones started together add up exactly.
std::vector<float> Sine(int frames, float amplitude = kAmplitude, float hz = 440) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i)
    samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
  return samples;
}

// Mixes `frames` frames and returns them interleaved.
std::vector<float> Render(AudioSystem& audio, int frames) {
  // Filled with 99 so that samples the mixer failed to overwrite would show up as an absurd peak.
  std::vector<float> out(2 * frames, 99.f);
  audio.MixInto(out.data(), frames);
  return out;
}

// Bounds are in frames and cover both sides; a negative endFrame means up to the end of the
// buffer.
float Peak(const std::vector<float>& out, int firstFrame = 0, int endFrame = -1) {
  if (endFrame < 0) endFrame = static_cast<int>(out.size()) / 2;
  float peak = 0;
  for (int i = 2 * firstFrame; i < 2 * endFrame; ++i) peak = std::max(peak, std::fabs(out[i]));
  return peak;
}

// The frame after the last audible one, or 0 for silence.
int SoundEnd(const std::vector<float>& out) {
  // The index is a signed int because the loop ends by going below zero.
  for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i)
    if (std::fabs(out[i]) > kSilence) return i / 2 + 1;
  return 0;
}

// Returns a frame, not a sample index, and -1 for silence, since 0 is a valid start.
int SoundStart(const std::vector<float>& out) {
  for (int i = 0; i < static_cast<int>(out.size()); ++i)
    if (std::fabs(out[i]) > kSilence) return i / 2;
  return -1;
}

class OfflineMixer : public ::testing::Test {
 protected:
  ClipId Tone(const std::string& name, int frames, float amplitude = kAmplitude) {
    return audio.AddClip(name, Sine(frames, amplitude), 1, kRate);
  }

  AudioSystem audio{AudioOutput::None};
};

TEST_F(OfflineMixer, PitchScalesHowLongAClipPlays) {
  constexpr int kFrames = 4800;
  struct Case {
    float pitch;
    int frames;
  };
  // The clip should last 4800, 2400 and 9600 frames; the render of 14400 outlasts the slowest, so
  // its voice has finished by the final check.
  for (const Case& c : {Case{1, kFrames}, Case{2, kFrames / 2}, Case{0.5f, kFrames * 2}}) {
    SCOPED_TRACE(c.pitch);
    // A new system for each case keeps voices of the previous pitch out of the measurement.
    AudioSystem fresh(AudioOutput::None);
    const VoiceId voice = fresh.Play(fresh.AddClip("tone", Sine(kFrames), 1, kRate), {.pitch = c.pitch});
    const std::vector<float> out = Render(fresh, 3 * kFrames);
    EXPECT_NEAR(SoundEnd(out), c.frames, 2);
    EXPECT_NEAR(Peak(out), kAmplitude, 0.01f);
    EXPECT_FALSE(fresh.IsPlaying(voice));
  }
}

TEST_F(OfflineMixer, ClipsAreResampledToTheMixerRateAtLoad) {
  // 2400 frames at half the mixer rate are 0.1 s, or 4800 mixer frames. The tolerance of 48
  // frames, 1 ms, leaves room for the resampler's edges.
  const ClipId slow = audio.AddClip("half rate", Sine(2400, kAmplitude, 220), 1, kRate / 2);
  audio.Play(slow);
  EXPECT_NEAR(SoundEnd(Render(audio, 9600)), 4800, 48);
}

TEST_F(OfflineMixer, StereoClipsKeepTheirSidesAndMonoFeedsBoth) {
  std::vector<float> leftOnly(2 * 960, 0.f);
  // Even indices are the left side, so the right stays at zero and must come out as exactly zero,
  // with nothing leaking across.
  for (int i = 0; i < 960; ++i) leftOnly[2 * i] = kAmplitude;
  audio.Play(audio.AddClip("left", leftOnly, 2, kRate));
  std::vector<float> out = Render(audio, 480);
  EXPECT_NEAR(out[2 * 100], kAmplitude, 0.001f);
  EXPECT_EQ(out[2 * 100 + 1], 0.f);

  audio.BeginFrame();
  audio.Play(Tone("mono", 960));
  out = Render(audio, 960);
  // The left-only clip had 480 of its 960 frames left when this render began, so at frame 700 the
  // mono tone sounds alone and both sides must match.
  EXPECT_EQ(out[2 * 700], out[2 * 700 + 1]);
  EXPECT_GT(std::fabs(out[2 * 700]), kSilence);
}

TEST_F(OfflineMixer, LoopKeepsPlayingUntilStopped) {
  const VoiceId voice = audio.Play(Tone("short", 480), {.loop = true});
  const std::vector<float> out = Render(audio, 48000);
  // The 480-frame clip has gone round nearly 98 times by frame 47000, so sound there can come only
  // from the loop.
  EXPECT_NEAR(Peak(out, 47000), kAmplitude, 0.01f);
  EXPECT_TRUE(audio.IsPlaying(voice));

  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_EQ(Peak(Render(audio, 480)), 0.f);
}

TEST_F(OfflineMixer, DelayStartsTheClipLate) {
  const VoiceId voice = audio.Play(Tone("tone", 4800), {.delaySeconds = 0.05f});
  EXPECT_TRUE(audio.IsPlaying(voice));  // waiting counts as playing
  const std::vector<float> out = Render(audio, 19200);
  // 0.05 s is 2400 frames at 48000 a second. The delay shifts the clip without shortening it, so
  // sound ends at 7200.
  EXPECT_NEAR(SoundStart(out), 2400, 2);
  EXPECT_NEAR(SoundEnd(out), 2400 + 4800, 2);
}

TEST_F(OfflineMixer, GroupVolumesAreDecibels) {
  struct Case {
    AudioGroup changed;
    float dB;
    AudioGroup voiceGroup;
    float gain;
  };
  const float minusSix = std::pow(10.f, -6.f / 20);  // about one half
  // A voice is scaled by its own group and by Master, and not by other groups. A voice in Master
  // itself is scaled once, not twice. From -80 dB down the gain is zero rather than merely small.
  const Case cases[] = {
      {AudioGroup::Sfx, -6, AudioGroup::Sfx, minusSix},
      {AudioGroup::Master, -6, AudioGroup::Sfx, minusSix},
      {AudioGroup::Music, -6, AudioGroup::Sfx, 1},
      {AudioGroup::Music, -6, AudioGroup::Music, minusSix},
      {AudioGroup::Master, -6, AudioGroup::Master, minusSix},
      {AudioGroup::Sfx, -80, AudioGroup::Sfx, 0},
      {AudioGroup::Sfx, -200, AudioGroup::Sfx, 0},
      {AudioGroup::Music, 0, AudioGroup::Music, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << int(c.changed) << " at " << c.dB << " dB, voice in "
                                    << int(c.voiceGroup));
    AudioSystem fresh(AudioOutput::None);
    fresh.SetGroupVolumeDb(c.changed, c.dB);
    fresh.Play(fresh.AddClip("tone", Sine(9600), 1, kRate), {.group = c.voiceGroup});
    const std::vector<float> out = Render(fresh, 9600);
    // The first 480 frames are left out because a group's volume glides to its new value, and the
    // louder start would otherwise set the peak.
    EXPECT_NEAR(Peak(out, kGlideFrames), kAmplitude * c.gain, 0.01f);
  }
  AudioSystem fresh(AudioOutput::None);
  // Values under the floor are stored as the floor, not as given.
  fresh.SetGroupVolumeDb(AudioGroup::Sfx, -500);
  EXPECT_EQ(fresh.GroupVolumeDb(AudioGroup::Sfx), AudioSystem::kMinDb);
}

TEST_F(OfflineMixer, GlobalPauseFreezesAllButVoicesThatIgnoreIt) {
  const VoiceId music = audio.Play(Tone("music", 4800), {.group = AudioGroup::Music});
  Render(audio, 1200);
  // Music has now used 1200 of its 4800 frames, and the silent render that follows must not use up
  // more.
  audio.SetPaused(true);
  EXPECT_EQ(Peak(Render(audio, 4800)), 0.f);
  EXPECT_TRUE(audio.IsPlaying(music));

  audio.BeginFrame();
  const VoiceId click = audio.Play(Tone("click", 960), {.ignoresPause = true});
  // Started during the pause, this voice waits at its first frame. A global pause still counts as
  // playing, unlike Pause on a single voice.
  const VoiceId later = audio.Play(Tone("later", 960));
  // Only the click is heard, so sound ends with its 960 frames.
  EXPECT_NEAR(SoundEnd(Render(audio, 4800)), 960, 2);
  EXPECT_FALSE(audio.IsPlaying(click));
  EXPECT_TRUE(audio.IsPlaying(later));

  // The paused voices go on where they stopped: music had 3600 frames left, and the later one all of its 960.
  audio.SetPaused(false);
  EXPECT_NEAR(SoundEnd(Render(audio, 9600)), 3600, 2);
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(later));
}

TEST_F(OfflineMixer, PausedVoiceIsNotPlayingAndResumesWhereItStopped) {
  const VoiceId voice = audio.Play(Tone("tone", 4800));
  Render(audio, 1000);
  audio.Pause(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_EQ(Peak(Render(audio, 4800)), 0.f);
  audio.Unpause(voice);
  EXPECT_TRUE(audio.IsPlaying(voice));
  // 4800 - 1000 = 3800 frames remain; the silent 4800 in between took nothing from the clip.
  EXPECT_NEAR(SoundEnd(Render(audio, 9600)), 3800, 2);
}

TEST_F(OfflineMixer, ClipStartedManyTimesInOneFramePlaysOnce) {
  constexpr float kQuiet = 0.3f;  // two of these stay clear of the limiter
  const ClipId shot = Tone("shot", 4800, kQuiet);
  const VoiceId first = audio.Play(shot);
  // Repeated starts get the handle of the first, and their settings are dropped: the peak below is
  // 0.3 + 0.3 = 0.6, with no trace of the 0.7 volume.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(audio.Play(shot, {.volume = 0.7f}), first);
  const VoiceId other = audio.Play(Tone("hit", 4800, kQuiet));
  EXPECT_NE(other, first);
  EXPECT_NEAR(Peak(Render(audio, 4800)), 2 * kQuiet, 0.01f);  // two voices in phase, not eleven

  audio.BeginFrame();
  const VoiceId next = audio.Play(shot, {.loop = true});
  EXPECT_NE(next, first);
  EXPECT_TRUE(audio.IsPlaying(next));

  // A voice given to several callers lasts until the last of them stops it.
  audio.BeginFrame();
  const VoiceId shared = audio.Play(shot, {.loop = true});
  // Joining works even when the settings differ: this call asks for no loop, yet receives the
  // looping voice and counts as a second holder, which is why two stops are needed.
  EXPECT_EQ(audio.Play(shot), shared);
  audio.Stop(shared);
  EXPECT_TRUE(audio.IsPlaying(shared));
  audio.Stop(shared);
  EXPECT_FALSE(audio.IsPlaying(shared));
}

TEST_F(OfflineMixer, StaleVoiceIdsTouchNothing) {
  const VoiceId first = audio.Play(Tone("blip", 100));
  // 200 frames outlast the 100-frame clip, which frees its slot for the next voice.
  Render(audio, 200);
  EXPECT_FALSE(audio.IsPlaying(first));
  audio.BeginFrame();
  const VoiceId second = audio.Play(Tone("blip2", 4800));
  EXPECT_EQ(second.slot, first.slot);  // the slot is reused, the handle is not
  // The old handle names the same slot as the new voice, so the slot alone cannot decide; without
  // a further check these two calls would silence the second voice.
  audio.Stop(first);
  audio.Pause(first);
  EXPECT_TRUE(audio.IsPlaying(second));
  EXPECT_FALSE(audio.IsPlaying(VoiceId{}));
  // A voice handle may go stale in normal play and is ignored, but an invalid clip handle throws.
  EXPECT_THROW(audio.Play(ClipId{}), EngineError);
  EXPECT_THROW(audio.Play(ClipId{77}), EngineError);
}

TEST_F(OfflineMixer, LimiterKeepsTwentyLoudVoicesWithinRange) {
  // The tones are in phase, so without the limiter they would add up to 20 * 0.9 = 18. Each has
  // its own name, as starts of a single clip would merge into one voice.
  for (int i = 0; i < 20; ++i) audio.Play(Tone("loud" + std::to_string(i), 24000, 0.9f));
  const std::vector<float> out = Render(audio, 24000);
  EXPECT_LE(Peak(out), 1.f);
  EXPECT_GT(Peak(out), 0.9f);  // held at the ceiling, not muted
  // Once the crowd is gone, a single voice comes back to its own level.
  audio.BeginFrame();
  audio.Play(Tone("alone", 48000));
  // Measured from frame 38000, about 0.8 s in, because the limiter lets go gradually and the start
  // may still be turned down.
  EXPECT_NEAR(Peak(Render(audio, 48000), 38000), kAmplitude, 0.01f);
}

TEST_F(OfflineMixer, ClipsAreFoundByNameWithoutRegardToCase) {
  const ClipId added = Tone("Ui/Click", 480);
  EXPECT_EQ(audio.Clip("ui/CLICK"), added);
  try {
    audio.Clip("NoSuchSound");
    FAIL() << "an unknown clip must throw";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchSound"), std::string::npos) << e.what();
  }
}

// Writes a 16-bit mono WAV file.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
  std::ofstream file(path, std::ios::binary);
  // Writes the lowest byte first, the order WAV requires, whatever the host's own order: 1956 in
  // four bytes becomes a4 07 00 00.
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const uint32_t dataBytes = 2 * static_cast<uint32_t>(samples.size());
  file << "RIFF";
  // The RIFF size counts what follows its own field: 36 bytes of header and the data. For 960
  // samples that is 36 + 1920 = 1956.
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  // The format chunk in the order the standard fixes: its size, PCM, one channel, frames per
  // second, bytes per second, bytes per frame and bits per sample.
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
  file << "data";
  put(dataBytes, 4);
  // Scaling by 32767 keeps a sample of 1.0 inside 16 bits. The step through int16_t gives negative
  // samples their two's complement bytes.
  for (float s : samples) put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
}

class SoundFolder : public OfflineMixer {
 protected:
  void SetUp() override {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    folder = std::filesystem::temp_directory_path() / ("sound-folder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Ui");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(SoundFolder, LoadsFilesByNameAndNamesWhatIsMissingOrBroken) {
  // The sub-folder is part of the clip's name, the extension is not, and neither is matched by
  // case.
  WriteWav(folder / "Ui" / "Click.WAV", Sine(2400), 24000);
  std::ofstream(folder / "broken.ogg") << "not a sound";
  std::ofstream(folder / "notes.txt") << "not a sound either";
  audio.SetSoundFolder(folder.string());

  const ClipId click = audio.Clip("ui/click");
  EXPECT_EQ(audio.Clip("UI/Click"), click);  // decoded once
  audio.Play(click);
  EXPECT_NEAR(SoundEnd(Render(audio, 9600)), 4800, 48);

  // Three ways to fail: a sound extension on data that does not decode, an extension that is no
  // sound, and a name lacking its sub-folder.
  for (const char* name : {"broken", "notes", "click"}) {
    SCOPED_TRACE(name);
    try {
      audio.Clip(name);
      FAIL() << "must throw";
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }

  AudioSystem elsewhere(AudioOutput::None);
  // Setting a folder that does not exist raises nothing; the error comes when a clip is asked for.
  elsewhere.SetSoundFolder((folder / "missing").string());
  EXPECT_THROW(elsewhere.Clip("ui/click"), EngineError);
}

// A 16-bit file at the mixer's rate, as the bake writes sounds, loads with every sample as it was written; one at
// another rate is resampled to the same length in time.
TEST_F(SoundFolder, AFileAtTheMixerRateKeepsItsSamplesExactly) {
  const std::vector<float> tone = Sine(960);
  WriteWav(folder / "exact.wav", tone, kRate);
  WriteWav(folder / "half.wav", tone, kRate / 2);
  const AudioClip exact = DecodeAudioFile((folder / "exact.wav").string(), kRate);
  ASSERT_EQ(exact.frames(), 960);
  // Compared as integers without tolerance, using the same rounding as WriteWav, so a resampling
  // pass that changed a single sample would show.
  for (size_t i = 0; i < tone.size(); ++i)
    ASSERT_EQ(exact.samples[i], static_cast<int16_t>(std::lround(tone[i] * 32767))) << i;
  EXPECT_EQ(DecodeAudioFile((folder / "half.wav").string(), kRate).frames(), 1920);
}

// With the dummy driver or one that fails to start, the system comes up silent, reports nothing, and keeps game
// time.
TEST(AudioWithoutDevice, StartsSilentlyAndKeepsTimeFromTheGame) {
  for (const char* driver : {"no-such-driver", "dummy"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    // Lives for one pass of the loop, so the next driver meets no earlier system and Current must
    // be the new one.
    AudioSystem audio;
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(AudioSystem::Current(), &audio);
  }
  EXPECT_EQ(ErrorCount(), 0);

  // The variable still holds "dummy" from the last pass, so this system has no device either and
  // depends on game time.
  AudioSystem audio;

  const VoiceId voice = audio.Play(audio.AddClip("tone", Sine(4800), 1, kRate), {.delaySeconds = 0.05f});
  audio.Advance(0.12f);
  EXPECT_TRUE(audio.IsPlaying(voice));  // 0.05 s waiting, then 0.07 of 0.1 s played
  audio.Advance(0.04f);
  // 0.12 + 0.04 = 0.16 s have passed, more than the 0.05 s wait plus the 0.1 s clip.
  EXPECT_FALSE(audio.IsPlaying(voice));

  // The world's frames move it on by themselves, and each opens a new frame for Play.
  const ClipId shot = audio.AddClip("shot", Sine(4800), 1, kRate);
  const VoiceId first = audio.Play(shot);
  World::Get().Frame();
  const VoiceId second = audio.Play(shot);
  EXPECT_NE(second, first);
  for (int frame = 0; frame < 5; ++frame) World::Get().Frame();
  EXPECT_TRUE(audio.IsPlaying(second));  // 5/60 s of 0.1 s
  // The sixth frame since the second start brings the time to 6/60 = 0.1 s, the clip's full
  // length.
  World::Get().Frame();
  EXPECT_FALSE(audio.IsPlaying(second));
}

}  // namespace
}  // namespace sw
