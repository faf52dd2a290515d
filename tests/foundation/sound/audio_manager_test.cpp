// The sound keys, the volume curve and the fire loop of the audio manager, on a mixer with no device.
#include "foundation/sound/audio_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_source_extensions.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/pref_store.hpp"
#include "support/test_folder.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = AudioSystem::kSampleRate;

// A frame is a sixtieth of a second here, which the timings below rely on: 4 frames are 0.067 s
// and 6 frames are the whole 0.1 s tone.
void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// A manager whose every key has a source of its own playing a 0.1 s tone, with preferences in a fresh folder.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<float> tone(kRate / 10);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    audio.AddClip("Tone", tone, 1, kRate);
    fs::path dir = test::TestFolder();
    // Preferences left by an earlier run would change the starting volumes, so the folder is
    // emptied before the store opens in it.
    fs::remove_all(dir);
    ASSERT_TRUE(prefs.Open(dir.string()).ok);
    Engine::Install({.prefs = &prefs});
  }

  AudioManager& Manager() {
    Object& o = World::Get().Create("Audio");
    // Kept inactive while it is put together, so that the manager does not wake before its
    // sources, carrier and fire clip are set. Switching it on at the end starts it complete.
    o.SetActive(false);
    auto& m = o.Add<AudioManager>();
    // Only these five fields get a source. A test that needs the sound of another field must add
    // that field here.
    for (auto* field : {&m.soundClick, &m.gold_effect, &m.sound_missile, &m.bg_HomeMusic, &m.speak_gameover}) {
      auto& source = World::Get().Create("Source", &o.transform()).Add<AudioSource>();
      source.clip = Sound("Tone");
      // With this off, a source that is playing can only have been started by the call under test.
      source.playOnWake = false;
      *field = source;
    }
    Object& carrier = World::Get().Create("Carrier");
    carrier.Add<AudioSource>().playOnWake = false;
    // The template stays inactive, so it makes no sound itself and is not counted among the
    // playing carriers, though they share its name.
    carrier.SetActive(false);
    m.fireCarrier = Template(carrier);
    m.FireEffect = Sound("Tone");
    o.SetActive(true);
    return m;
  }

  // With no output device, playback moves on with the frames a test runs and not with real time,
  // so the frame counts below give the same result on each run.
  AudioSystem audio{AudioOutput::None};
  PrefStore prefs;
};

// Slider 0 is not exactly 0 dB but -0.31. Far outside the slider's range, on either side, the
// curve answers with a fixed -119 dB instead of a value that is not a number.
TEST(VolumeCurve, IsTheArcOfTheSettingsSliderAndStaysANumberBeyondIt) {
  const struct { float slider, dB; } cases[] = {{0, -0.31f}, {20, 3.02f}, {30, 3.43f}, {-20, -7.25f}, {-80, -65.26f}};
  for (auto c : cases) EXPECT_NEAR(AudioManager::VolumeCurve(c.slider), c.dB, 0.01f) << c.slider;
  EXPECT_FLOAT_EQ(AudioManager::VolumeCurve(200), -119);
  EXPECT_FLOAT_EQ(AudioManager::VolumeCurve(-150), -119);
}

// Each kind of key accepts its own set of operations, and one that is not accepted leaves the
// sound as it was. Effects ignore stop and pause, music takes both and can be resumed, and voices
// ignore pause.
TEST_F(AudioManagerTest, KeysReachOnlyTheOperationsTheyAccept) {
  AudioManager& m = Manager();
  m.PlaySound(AudioConfig::missile);
  Frames(4);                          // 0.067 s of the 0.1 s tone
  m.PlaySound(AudioConfig::missile);  // not restarted: ends on time
  m.PlaySound(AudioConfig::GoldEffect);
  Frames(2);
  m.PlaySound(AudioConfig::GoldEffect);  // restarted from the top
  Frames(3);
  // Nine frames, or 0.15 s, have passed since the first missile call. Had the second call
  // restarted the tone, only 0.083 s of it would have played and it would still be sounding.
  EXPECT_FALSE(m.sound_missile->isPlaying());
  EXPECT_TRUE(m.gold_effect->isPlaying());

  m.StopSound(AudioConfig::GoldEffect);
  m.PauseSound(AudioConfig::GoldEffect);
  EXPECT_TRUE(m.gold_effect->isPlaying());

  m.PlaySound(AudioConfig::bgHome);
  m.PauseSound(AudioConfig::bgHome);
  EXPECT_FALSE(m.bg_HomeMusic->isPlaying());
  m.UnPauseSound(AudioConfig::bgHome);
  EXPECT_TRUE(m.bg_HomeMusic->isPlaying());
  m.StopSound(AudioConfig::bgHome);
  m.UnPauseSound(AudioConfig::bgHome);  // a stopped track is not resumed
  EXPECT_FALSE(m.bg_HomeMusic->isPlaying());
  m.PlaySound(AudioConfig::bgHome);
  m.StopSound("bghome");  // keys match case and all
  EXPECT_TRUE(m.bg_HomeMusic->isPlaying());
  m.StopSound(AudioConfig::bgHome);
  EXPECT_FALSE(m.bg_HomeMusic->isPlaying());

  m.PlaySound(AudioConfig::speak_gameover);
  m.PauseSound(AudioConfig::speak_gameover);  // voices stop but do not pause
  EXPECT_TRUE(m.speak_gameover->isPlaying());
  // An unknown key is passed over quietly, so this call only has to return.
  m.PlaySound("nosuchkey");
}

TEST_F(AudioManagerTest, VolumesComeFromTheStoredSlidersAndEffectsMuteAndComeBack) {
  prefs.SetFloat("musicvolume", 20);
  prefs.SetFloat("sfxvolume", -20);
  Manager();
  Frames(1);  // start applies the stored values; nothing stored reads as 0
  // No master value was stored, so it reads as slider 0 and the group gets the curve's -0.31 dB,
  // not silence.
  EXPECT_NEAR(audio.GroupVolumeDb(AudioGroup::Master), -0.31f, 0.01f);
  EXPECT_NEAR(audio.GroupVolumeDb(AudioGroup::Music), 3.02f, 0.01f);
  EXPECT_NEAR(audio.GroupVolumeDb(AudioGroup::Sfx), -7.25f, 0.01f);
  AudioManager::instance->PauseSFX();
  EXPECT_FLOAT_EQ(audio.GroupVolumeDb(AudioGroup::Sfx), AudioManager::kMutedDb);
  AudioManager::instance->ResumeSFX();
  // Resuming brings back the volume of the stored slider, -20, which the curve turns into -7.25
  // dB.
  EXPECT_NEAR(audio.GroupVolumeDb(AudioGroup::Sfx), -7.25f, 0.01f);
}

TEST_F(AudioManagerTest, TheFirstManagerStaysRegisteredAndClicksWaitForTheHomeScene) {
  AudioManager& first = Manager();
  Manager();
  EXPECT_EQ(AudioManager::instance.get(), &first);
  first.ClickEffect();
  EXPECT_FALSE(first.soundClick->isPlaying());
  // The home scene's load keeps clicks quiet for 1.2 s more.
  World::Get().activeScene().SetBuildIndex(2);
  // The hook is called by hand because no scene is really loaded. The build index is set
  // beforehand, so that the active scene already counts as the home scene when the manager hears
  // of it.
  HookCaller::SceneLoaded(first.object(), "Home");
  // 70 frames are 1.167 s, just inside the quiet time. The 4 further frames make 1.233 s, just
  // past it.
  Frames(70);
  first.ClickEffect();
  EXPECT_FALSE(first.soundClick->isPlaying());
  Frames(4);
  first.ClickEffect();
  EXPECT_TRUE(first.soundClick->isPlaying());
}

// Losing focus pauses the sound and regaining it resumes it. When the game is already paused,
// losing focus changes nothing, but regaining it still lifts the pause.
TEST_F(AudioManagerTest, FocusPausesAllSoundUnlessThePauseMenuAlreadyDid) {
  Manager();
  World::Get().BroadcastApplicationFocus(false);
  EXPECT_TRUE(audio.Paused());
  World::Get().BroadcastApplicationFocus(true);
  EXPECT_FALSE(audio.Paused());

  StaticVariable::isPause = true;
  audio.SetPaused(true);  // the pause menu's own pause
  World::Get().BroadcastApplicationFocus(false);
  EXPECT_TRUE(audio.Paused());
  World::Get().BroadcastApplicationFocus(true);  // even under the open menu
  EXPECT_FALSE(audio.Paused());
}

TEST_F(AudioManagerTest, FireLoopsOnACarrierUntilItsTimeItsTargetOrAPause) {
  AudioManager& m = Manager();
  Object& flamer = World::Get().Create("Flamer");
  // Counts the active copies that are sounding at this moment, found by the template's name. A
  // carrier that is switched off or has stopped drops out of the count.
  auto carriers = [] {
    int n = 0;
    World::Get().ForEachObject([&](Object& o) {
      if (o.name() == "Carrier" && o.activeInHierarchy() && o.Get<AudioSource>()->isPlaying()) ++n;
    });
    return n;
  };
  // Only the fire key is looped for a time. Another key starts no carrier.
  m.PlaySoundInTime("smallbullet", 1, flamer);
  EXPECT_EQ(carriers(), 0);

  m.PlaySoundInTime(AudioConfig::fire_effect, 0.5f, flamer);
  m.PlaySoundInTime(AudioConfig::fire_effect, 10, flamer);
  // Each call gets a carrier of its own with its own end time, even for the same target.
  EXPECT_EQ(carriers(), 2);
  Frames(20);  // the tone has looped
  EXPECT_EQ(carriers(), 2);
  // 35 frames in all are 0.583 s, so the carrier asked for 0.5 s has ended while the one with 10 s
  // plays on.
  Frames(15);  // past 0.5 s
  EXPECT_EQ(carriers(), 1);
  flamer.SetActive(false);
  Frames(1);
  EXPECT_EQ(carriers(), 0);

  flamer.SetActive(true);
  m.PlaySoundInTime(AudioConfig::fire_effect, 10, flamer);
  // A time scale of 0 is how the pause looks to the fire loop, and a single frame of it ends the
  // sound. The scale is set back to 1 to show that the sound stays off, and because it is global
  // and would otherwise stop time for later tests.
  Time::SetScale(0);
  Frames(1);
  Time::SetScale(1);
  Frames(1);
  EXPECT_EQ(carriers(), 0);  // not resumed
}

TEST_F(AudioManagerTest, PlayOnceAndStopOnceChangeOnlyWhatNeedsIt) {
  AudioManager& m = Manager();
  AudioSource& s = *m.gold_effect;
  AudioSourceExtensions::PlayOnce(s);
  Frames(4);
  AudioSourceExtensions::PlayOnce(s);  // not restarted
  Frames(3);
  // Seven frames are 0.117 s, longer than the tone. A restart at the fourth frame would have left
  // the source playing here.
  EXPECT_FALSE(s.isPlaying());
  // Stopping a source that has already ended is allowed and leaves it stopped.
  AudioSourceExtensions::StopOnce(s);
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace sw
