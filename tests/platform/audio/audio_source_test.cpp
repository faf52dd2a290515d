/*
 * Plays clips through source components on world objects and judges the outcome from the samples a
 * mixer without a device renders. A test sets up a source, starts it by waking its object or by
 * calling Play, then asks for a stretch of frames; the first and last audible frame and the peak
 * reveal delay, pitch and volume. Rendering is also what moves the voices on, so successive
 * renders in a test continue from one another. Destroying an object needs a world frame to take
 * effect. The last two tests run without a mixer.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_system.hpp"
#include "platform/content/documents.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

constexpr int kRate = AudioSystem::kSampleRate;
constexpr int kClipFrames = 4800;
constexpr float kSilence = 1e-4f;

// A mixer with one 0.1 s tone named "Beep", and helpers to read what it renders.
class SourceTest : public ::testing::Test {
 protected:
  SourceTest() {
    std::vector<float> tone(kClipFrames);
    // The step of 0.06 radians gives a cycle of about 105 frames, so a render of 480 frames holds
    // several full swings and Peak comes close to 0.5.
    for (int i = 0; i < kClipFrames; ++i) tone[i] = 0.5f * std::sin(0.06f * static_cast<float>(i));
    audio.AddClip("Beep", tone, 1, kRate);
  }

  // The buffer is interleaved stereo, two floats to a frame.
  std::vector<float> Render(int frames) {
    std::vector<float> out(2 * frames);
    audio.MixInto(out.data(), frames);
    return out;
  }
  // Sample index halved is the frame, whichever side sounded first; -1 means silence.
  static int SoundStart(const std::vector<float>& out) {
    for (size_t i = 0; i < out.size(); ++i)
      if (std::fabs(out[i]) > kSilence) return static_cast<int>(i / 2);
    return -1;
  }
  // Gives the frame after the last audible one, or 0 for silence. The test-then-decrement loop
  // lets an unsigned index reach 0 without wrapping.
  static int SoundEnd(const std::vector<float>& out) {
    for (size_t i = out.size(); i-- > 0;)
      if (std::fabs(out[i]) > kSilence) return static_cast<int>(i / 2 + 1);
    return 0;
  }
  static float Peak(const std::vector<float>& out) {
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    return peak;
  }

  // Exists before the constructor body adds the clip and, being current, is the system that
  // sources and Sound names find.
  AudioSystem audio{AudioOutput::None};
};

TEST_F(SourceTest, PlaysOnWakeWithItsSettingsAndStopsWithItsObject) {
  Object& ship = World::Get().Create("Ship");
  // Kept inactive while the fields are filled in, because waking starts the clip with the settings
  // of that moment.
  ship.SetActive(false);
  auto& source = ship.Add<AudioSource>();
  source.clip = Sound("beep");
  source.volume = 0.5f;
  source.pitch = 2;
  source.delay = 0.01f;
  EXPECT_FALSE(source.isPlaying());

  ship.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  const std::vector<float> out = Render(3 * kClipFrames);
  // A delay of 0.01 s is 480 frames at 48000 a second. Pitch 2 halves the 4800 frames to 2400, so
  // sound ends at frame 2880, and volume 0.5 on a 0.5 tone peaks at 0.25.
  EXPECT_NEAR(SoundStart(out), 480, 2);
  EXPECT_NEAR(SoundEnd(out), 480 + kClipFrames / 2, 2);
  EXPECT_NEAR(Peak(out), 0.25f, 0.01f);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  // Starts of one clip within a mixer frame share a voice; a new frame makes this a start of its
  // own.
  audio.BeginFrame();
  source.Play();
  ship.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Peak(Render(480)), 0.f);

  ship.SetActive(true);  // enabling again plays again
  EXPECT_TRUE(source.isPlaying());
  ship.Destroy();
  World::Get().Frame();
  EXPECT_EQ(Peak(Render(480)), 0.f);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(SourceTest, PlayPauseAndStopFromCode) {
  auto& source = World::Get().Create("Speaker").Add<AudioSource>();  // no clip yet: nothing plays, nothing fails
  EXPECT_FALSE(source.isPlaying());
  source.clip = Sound("BEEP");
  source.group = AudioGroup::Music;
  audio.SetGroupVolumeDb(AudioGroup::Music, AudioSystem::kMinDb);
  Render(480);  // past the volume glide
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // Muted or not, the voice uses up 1000 frames here, which the resumed length below relies on.
  EXPECT_EQ(Peak(Render(1000)), 0.f);  // it plays into the muted music group
  audio.SetGroupVolumeDb(AudioGroup::Music, 0);

  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Peak(Render(1000)), 0.f);
  source.Play();  // resumes where it paused
  EXPECT_TRUE(source.isPlaying());
  // The paused render took nothing from the clip, so 4800 - 1000 = 3800 frames remain. It also
  // gave the group volume time to glide back up.
  EXPECT_NEAR(SoundEnd(Render(2 * kClipFrames)), kClipFrames - 1000, 2);

  audio.BeginFrame();
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Peak(Render(480)), 0.f);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(SourceTest, SourcesStartingOneClipTogetherShareAVoiceThatOutlivesEachOfThem) {
  std::vector<AudioSource*> sources;
  for (const char* name : {"Wreck1", "Wreck2", "Wreck3"}) {
    Object& wreck = World::Get().Create(name);
    wreck.SetActive(false);
    auto& source = wreck.Add<AudioSource>();
    source.clip = Sound("beep");
    sources.push_back(&source);
  }
  // The three objects wake within one mixer frame, so their sources join a single voice, and each
  // then lets go in a different way: disabled, stopped and destroyed.
  for (AudioSource* source : sources) source->object().SetActive(true);
  EXPECT_NEAR(Peak(Render(480)), 0.5f, 0.03f);  // one voice, not three
  sources[0]->object().SetActive(false);
  sources[2]->Stop();
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_GT(Peak(Render(480)), 0.4f);
  sources[1]->object().Destroy();
  World::Get().Frame();
  EXPECT_EQ(Peak(Render(480)), 0.f);
}

TEST_F(SourceTest, UnknownClipIsAnErrorNamingIt) {
  try {
    Sound("Kaboom");
    FAIL() << "must throw";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("Kaboom"), std::string::npos) << e.what();
  }

  // Content names the file and line.
  struct Cue {
    Sound sound;
    void Describe(Fields& f) { f("sound", sound); }
  } cue;
  ReadXml("<cue sound=\"Beep\"/>", cue, "cues.xml");
  EXPECT_EQ(cue.sound.name(), "Beep");
  try {
    ReadXml("\n<cue sound=\"Kaboom\"/>", cue, "cues.xml");
    FAIL() << "must throw";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "cues.xml");
    EXPECT_EQ(e.line(), 2);
    EXPECT_NE(std::string(e.what()).find("Kaboom"), std::string::npos) << e.what();
  }
}

TEST_F(SourceTest, TemplatesDescribeASourceInContent) {
  const auto folder = std::filesystem::temp_directory_path() / ("source-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "speaker.xml")
      << R"(<object name="Speaker"><AudioSource clip="BEEP" volume="0.5" loop="true" group="Music"/></object>)";
  Templates::LoadFolder(folder.string());
  // The folder may go before Instantiate, since the template was taken in by LoadFolder.
  std::filesystem::remove_all(folder);

  audio.SetGroupVolumeDb(AudioGroup::Music, -6);
  Object& speaker = Template("Speaker").Instantiate();
  auto* source = speaker.Get<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->group, AudioGroup::Music);
  EXPECT_TRUE(source->isPlaying());
  const std::vector<float> out = Render(3 * kClipFrames);
  // The offset counts samples, so 9600 of them skip 4800 frames: the volume glide and the first
  // pass of the clip. Sound after that proves the loop, and its peak is 0.5 * 0.5 * 0.501, about
  // 0.125.
  EXPECT_NEAR(Peak({out.begin() + 2 * kClipFrames, out.end()}), 0.5f * 0.5f * std::pow(10.f, -6.f / 20), 0.01f);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(AudioSourceContent, GroupsAreReadAndWrittenByName) {
  struct Mix {
    AudioGroup group = AudioGroup::Sfx;
    void Describe(Fields& f) { f("group", group); }
  } mix;
  ReadXml(R"(<mix group="Music"/>)", mix);
  EXPECT_EQ(mix.group, AudioGroup::Music);
  // Names are read in any case but written in lower case.
  EXPECT_NE(WriteXml(mix, "mix").find(R"(group="music")"), std::string::npos);
  ReadXml(R"(<mix group="MASTER"/>)", mix);
  EXPECT_EQ(mix.group, AudioGroup::Master);
  // A group's number is no substitute for its name.
  for (const char* bad : {"2", "loud", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadXml(std::string(R"(<mix group=")") + bad + R"("/>)", mix), ContentError);
  }
}

TEST(AudioSourceAlone, StaysSilentWithoutAnAudioSystem) {
  ASSERT_EQ(AudioSystem::Current(), nullptr);
  Object& o = World::Get().Create("Quiet");
  o.SetActive(false);
  auto& source = o.Add<AudioSource>();
  // With no system to ask, an unknown name is accepted instead of throwing.
  source.clip = Sound("anything");
  o.SetActive(true);
  source.Play();
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  o.Destroy();
  World::Get().Frame();
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
