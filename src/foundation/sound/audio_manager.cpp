/*
 * Resolves sound keys through one table that pairs each key with a source and the operations it
 * accepts; a key that is unknown, unset or not allowed for an operation is ignored. Music that is
 * paused by key is remembered in paused_, and play, stop and resume keep that list in step. Slider
 * values pass through a decibel curve before they reach the mixer groups. Routines that span
 * frames end the looping fire sound and reopen button clicks after a scene load.
 */
#include "foundation/sound/audio_manager.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/sound/audio_config.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_system.hpp"

namespace sw {

Ref<AudioManager> AudioManager::instance;

namespace {

// What an operation may do with a key's source.
enum Accepts : unsigned {
  // Each table entry carries either kPlay or kPlayIfIdle, and PlaySound tests for kPlayIfIdle
  // first.
  kPlay = 1u << 0,
  kPlayIfIdle = 1u << 1,  // not restarted while it plays
  kStop = 1u << 2,
  kPause = 1u << 3,  // pause and resume
};
// Effects have neither mask, so stopping or pausing "goldeffect", for example, does nothing.
constexpr unsigned kMusic = kPlay | kStop | kPause;
constexpr unsigned kVoice = kPlay | kStop;

// The source is a pointer to member, so one constant table serves any manager instance.
struct KeyEntry {
  const char* key;
  const char* field;  // the source's field name in content
  Ref<AudioSource> AudioManager::*source;
  unsigned accepts;
};

// Describe and SourceFor both read this table, so a new sound needs its row here. The field string
// is the name used in content and may differ from the key: "bglevel16_20" takes its source from
// "bgmusic_level16_20". Changing a field string breaks its match with existing content.
constexpr KeyEntry kKeys[] = {
    {AudioConfig::GoldEffect, "gold_effect", &AudioManager::gold_effect, kPlay},
    {AudioConfig::GemEffect, "gem_effect", &AudioManager::gem_effect, kPlay},
    {AudioConfig::UpgradeEffect, "upgrade_effect", &AudioManager::upgrade_effect, kPlay},
    {AudioConfig::VictorySfx, "vicrorySfx", &AudioManager::vicrorySfx, kPlay},
    {AudioConfig::LoseSfx, "loseSfx", &AudioManager::loseSfx, kPlay},
    {AudioConfig::smallbullet, "sound_smallbullet", &AudioManager::sound_smallbullet, kPlay},
    {AudioConfig::electric, "sound_electric", &AudioManager::sound_electric, kPlay},
    {AudioConfig::missile, "sound_missile", &AudioManager::sound_missile, kPlayIfIdle},
    {AudioConfig::laseractive, "sound_laser", &AudioManager::sound_laser, kPlay},
    {AudioConfig::smallexplosion, "sound_smallexplosion", &AudioManager::sound_smallexplosion, kPlay},
    {AudioConfig::mediumexplosion, "sound_mediumexplosion", &AudioManager::sound_mediumexplosion, kPlay},
    {AudioConfig::bgHome, "bg_HomeMusic", &AudioManager::bg_HomeMusic, kMusic},
    {AudioConfig::bglevel1_5, "bg_music_level1_5", &AudioManager::bg_music_level1_5, kMusic},
    {AudioConfig::bglevel6_10, "bg_music_level6_10", &AudioManager::bg_music_level6_10, kMusic},
    {AudioConfig::bglevel11_15, "bg_music_level11_15", &AudioManager::bg_music_level11_15, kMusic},
    {AudioConfig::bglevel16_20, "bgmusic_level16_20", &AudioManager::bgmusic_level16_20, kMusic},
    {AudioConfig::bglevel21_28, "bg_music_level21_28", &AudioManager::bg_music_level21_28, kMusic},
    {AudioConfig::speak_getready, "speak_getready", &AudioManager::speak_getready, kVoice},
    {AudioConfig::speak_gameover, "speak_gameover", &AudioManager::speak_gameover, kVoice},
    {AudioConfig::speak_levelcomplete, "speak_levelcomplete", &AudioManager::speak_levelcomplete, kVoice},
};

// The source of a key when the operation accepts it, else null.
AudioSource* SourceFor(const AudioManager& manager, std::string_view key, unsigned wanted) {
  for (const KeyEntry& e : kKeys)
    if (key == e.key) return (e.accepts & wanted) ? (manager.*e.source).get() : nullptr;
  return nullptr;
}

constexpr float kCurveRadiusSquared = 14988.225f;
constexpr float kCurveCentreSlider = 30;
constexpr float kCurveCentreDb = -119;
constexpr float kClickQuietSeconds = 1.2f;
constexpr int kClickQuietScene = 2;  // build index of the scene after which clicks wait a moment

// Compares the text, not the pointers; a name other than MUSIC or SFX selects the master group.
AudioGroup GroupOf(const char* parameter) {
  if (std::strcmp(parameter, AudioManager::MUSIC) == 0) return AudioGroup::Music;
  if (std::strcmp(parameter, AudioManager::SFX) == 0) return AudioGroup::Sfx;
  return AudioGroup::Master;
}

}  // namespace

void AudioManager::Describe(Fields& f) {
  // Sources are optional: one left unset makes SourceFor return null, and its key stays silent.
  f("soundClick", soundClick, kOptional);
  for (const KeyEntry& e : kKeys) f(e.field, this->*e.source, kOptional);
  f("FireEffect", FireEffect)("fireCarrier", fireCarrier);
}

// Slider 30 is the top of the arc: sqrt(14988.225) - 119 gives about 3.4 dB. Slider 0 gives
// sqrt(14088.225) - 119, about -0.3 dB, and slider -80 gives sqrt(2888.225) - 119, about -65.3 dB.
float AudioManager::VolumeCurve(float slider) {
  float d = slider - kCurveCentreSlider;
  return std::sqrt(std::max(0.f, kCurveRadiusSquared - d * d)) + kCurveCentreDb;
}

void AudioManager::OnWake() {
  if (!instance) instance = *this;
}

// The preferences hold slider positions, not decibels, so they go through the same handlers as a
// slider change.
void AudioManager::OnStart() {
  auto& prefs = Engine::prefs();
  masterVolumeChanged(prefs.GetFloat("mastervolume"));
  musicVolumeChanged(prefs.GetFloat("musicvolume"));
  SFXVolumeChanged(prefs.GetFloat("sfxvolume"));
}

void AudioManager::PlaySound(std::string_view key) {
  if (AudioSource* s = SourceFor(*this, key, kPlayIfIdle)) {
    if (!s->isPlaying()) s->Play();
  } else if (AudioSource* source = SourceFor(*this, key, kPlay)) {
    // Playing ends the paused state. An entry left behind would let a later UnPauseSound play the
    // source a second time. The kPlayIfIdle branch needs no such step, as its key does not accept
    // pausing.
    std::erase(paused_, source);
    source->Play();
  }
}

void AudioManager::StopSound(std::string_view key) {
  AudioSource* s = SourceFor(*this, key, kStop);
  if (!s) return;
  s->Stop();
  // Forgetting the pause keeps a later UnPauseSound from starting a track that was stopped while
  // paused.
  std::erase(paused_, s);
}

void AudioManager::PauseSound(std::string_view key) {
  AudioSource* s = SourceFor(*this, key, kPause);
  // A silent source is not recorded, so resuming cannot start music that was not playing when the
  // pause came.
  if (!s || !s->isPlaying()) return;
  s->Pause();
  paused_.emplace_back(*s);
}

void AudioManager::UnPauseSound(std::string_view key) {
  AudioSource* s = SourceFor(*this, key, kPause);
  auto it = std::find(paused_.begin(), paused_.end(), s);
  if (!s || it == paused_.end()) return;  // only what was paused resumes; a stopped track stays stopped
  paused_.erase(it);
  s->Play();  // playing a paused source resumes it where it stopped
}

// Each call spawns its own carrier, so several fire sounds can overlap. Clip and loop are set
// every time because a pooled carrier may be a reused one. The routine gets Refs, since either
// object may be gone before it ends.
void AudioManager::PlaySoundInTime(std::string_view key, float timeplay, Object& targetGameobject) {
  if (key != AudioConfig::fire_effect) return;
  Object& carrier = Pool::Spawn(fireCarrier, {0, 0}, 0);
  auto& source = carrier.Require<AudioSource>();
  source.clip = FireEffect;
  source.loop = true;
  source.Play();
  StartRoutine(FireFor(Ref<Object>(carrier), timeplay, Ref<Object>(targetGameobject)));
}

// Time is added before the test, and the limit itself still counts as playing: with timeplay 2 and
// frames of 0.5 s, t reaches 2.0 on the fourth pass and the sound ends on the fifth, at 2.5. A
// time scale of zero ends the sound for good; it does not resume with the game.
Routine AudioManager::FireFor(Ref<Object> carrier, float timeplay, Ref<Object> target) {
  float t = 0;
  for (;;) {
    t += Time::delta();
    Object* followed = target.get();
    if (t > timeplay || !followed || !followed->activeInHierarchy() || Time::scale() <= 0) break;
    co_await NextFrame();
  }
  if (Object* c = carrier.get()) {
    // Stopped before it goes back to the pool, so that the carrier is not returned with its loop
    // running.
    if (auto* source = c->Get<AudioSource>()) source->Stop();
    Pool::Despawn(*c);
  }
}

// canPlayClick starts false, and within this class only AllowClickLater turns it on.
void AudioManager::ClickEffect() {
  if (canPlayClick && soundClick) soundClick->Play();
}

void AudioManager::SetParameter(const char* parameter, float dB) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetGroupVolumeDb(GroupOf(parameter), dB);
}

void AudioManager::masterVolumeChanged(float value) { SetParameter(MASTER, VolumeCurve(value)); }
void AudioManager::musicVolumeChanged(float value) { SetParameter(MUSIC, VolumeCurve(value)); }
void AudioManager::SFXVolumeChanged(float value) { SetParameter(SFX, VolumeCurve(value)); }
// Leaves the saved slider value alone, which is what lets ResumeSFX restore the volume from
// preferences. An SFXVolumeChanged call in between also ends the mute.
void AudioManager::PauseSFX() { SetParameter(SFX, kMutedDb); }
void AudioManager::ResumeSFX() { SFXVolumeChanged(Engine::prefs().GetFloat("sfxvolume")); }

// Goes by the active scene's build index and ignores the name passed in.
void AudioManager::OnSceneLoaded(const std::string&) {
  if (!enabled() || World::Get().activeScene().buildIndex() != kClickQuietScene) return;
  canPlayClick = false;
  StartRoutine(AllowClickLater());
}

Routine AudioManager::AllowClickLater() {
  co_await Seconds(kClickQuietSeconds);
  canPlayClick = true;
}

// Gaining focus always lifts the pause; losing it pauses the audio only while
// StaticVariable::isPause is false.
void AudioManager::OnApplicationFocus(bool focused) {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) return;
  if (focused) {
    audio->SetPaused(false);
  } else {
    if (!StaticVariable::isPause) audio->SetPaused(true);
  }
}

SW_COMPONENT(AudioManager);
SW_ACTION(AudioManager, ClickEffect);

}  // namespace sw
