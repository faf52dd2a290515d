/*
 * Connects the settings page to the saved preferences, the audio manager and the render size.
 * Enabling the page loads the stored values into its widgets. Slider moves go straight to the
 * audio manager and are stored by this page when it is disabled, while steering and quality are
 * stored as soon as they change. Steering and quality choices also arrive as named actions whose
 * text argument is turned into a number.
 */
#include "home/settings/setting_controller.hpp"

#include "foundation/loading/loading.hpp"
#include "foundation/loading/loading_links.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(SettingController);
SW_ACTION(SettingController, SwitchControlClick);
SW_ACTION(SettingController, masterVolumeChanged);
SW_ACTION(SettingController, musicVolumeChanged);
SW_ACTION(SettingController, SFXVolumeChanged);

namespace {

// The quality and steering buttons name their level in the action's argument.
int ArgumentNumber(const std::string& argument) {
  try {
    return std::stoi(argument);
  } catch (const std::exception&) {
    // Replaces the library's exception with an EngineError that quotes the offending argument.
    throw EngineError("not a number: \"" + argument + "\"");
  }
}

// The constant exists to run the registration during static initialisation. These two actions need
// an argument converted to int, so they are registered by hand with their own lambdas.
[[maybe_unused]] const bool kNumberActions = [] {
  auto accepts = [](Component* c) { return dynamic_cast<SettingController*>(c) != nullptr; };
  ActionRegistry::Register({"SwitchControl", accepts, [](Component& c, const std::string& a) {
                              dynamic_cast<SettingController&>(c).SwitchControl(ArgumentNumber(a));
                            }});
  ActionRegistry::Register({"ChangeQualityGraphics", accepts, [](Component& c, const std::string& a) {
                              dynamic_cast<SettingController&>(c).ChangeQualityGraphics(ArgumentNumber(a));
                            }});
  return true;
}();

void Click() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->ClickEffect();
}

void ApplyQuality(int quality) {
  Device& device = Engine::device();
  Vec2 screen = device.renderSize();
  auto size = QualityResolution(quality, static_cast<int>(screen.x), static_cast<int>(screen.y));
  // A quality with no resolution of its own leaves the render size unchanged.
  if (!size) return;
  device.SetRenderSize({static_cast<float>(size->width), static_cast<float>(size->height)});
  // The loading code is told the same size, when it has set the link.
  if (LoadingLinks::setResolution) LoadingLinks::setResolution(size->width, size->height);
}

const char* QualityName(int quality) { return quality == 3 ? "perfect" : quality == 2 ? "good" : "low"; }

}  // namespace

void SettingController::Describe(Fields& f) {
  f("masterSlider", masterSlider)("musicSlider", musicSlider)("SFXSlider", SFXSlider)(
      "handleSwitchControl", handleSwitchControl)("imgControlType1", imgControlType1)(
      "imgControlType2", imgControlType2)("spriteControlType1", spriteControlType1)(
      "spriteControlType2", spriteControlType2)("QualityBar", QualityBar, kOptional)("fHandlePosX", fHandlePosX);
}

void SettingController::OnWake() {
  if (!QualityBar) return;
  // The bar must have at least three children, each with its mark as second child. Without a bar
  // the marks stay empty and ShowQuality changes nothing.
  for (int i = 0; i < 3; ++i)
    activequality[static_cast<size_t>(i)] = Ref<Object>(QualityBar->child(i).child(1).object());
}

void SettingController::OnStart() {
  masterSlider->onValueChanged.AddListener(*this, [this] { masterVolumeChanged(); });
  musicSlider->onValueChanged.AddListener(*this, [this] { musicVolumeChanged(); });
  SFXSlider->onValueChanged.AddListener(*this, [this] { SFXVolumeChanged(); });
}

void SettingController::OnEnable() {
  PrefStore& prefs = Engine::prefs();
  masterSlider->SetValue(prefs.GetFloat(kMasterKey));
  musicSlider->SetValue(prefs.GetFloat(kMusicKey));
  SFXSlider->SetValue(prefs.GetFloat(kSfxKey));
  StaticVariable::TouchControlType = static_cast<int>(prefs.GetInt(kControlKey));
  // Reuses the click path to place the knob and sprites; it also writes the same value back.
  SwitchControl(StaticVariable::TouchControlType);
  if (QualityBar) ShowQuality(static_cast<int>(prefs.GetInt(kQualityKey)));
}

// Stores the slider positions that OnEnable will read next time.
void SettingController::OnDisable() {
  PrefStore& prefs = Engine::prefs();
  prefs.SetFloat(kMasterKey, masterSlider->value);
  prefs.SetFloat(kMusicKey, musicSlider->value);
  prefs.SetFloat(kSfxKey, SFXSlider->value);
}

void SettingController::ShowQuality(int quality) {
  // Qualities count from 1 and marks from 0, so quality 2 lights mark 1. A quality outside 1 to 3
  // turns all three off.
  for (int i = 0; i < 3; ++i)
    if (Object* mark = activequality[static_cast<size_t>(i)].get()) mark->SetActive(i == quality - 1);
}

void SettingController::SwitchControl(int type) {
  Click();
  // Only 0 and 1 are steering types; another number changes neither the setting nor the picture.
  if (type != 0 && type != 1) return;
  StaticVariable::TouchControlType = type;
  Engine::prefs().SetInt(kControlKey, type);
  // The two positions mirror each other around the centre: with fHandlePosX at 40, type 1 puts the
  // knob at 40 and type 0 at -40.
  Vec2 knob{type == 1 ? fHandlePosX : -fHandlePosX, 0};
  // A knob on a canvas keeps its place through its anchored position, centred in the switch.
  if (auto* rect = handleSwitchControl->object().Get<RectTransform>())
    rect->SetAnchoredPosition(knob);
  else
    handleSwitchControl->SetLocalPosition(knob);
  auto pick = [](const std::vector<SpriteName>& sprites, size_t i) {
    // A sprite list that is too short gives an empty name instead of reading past its end.
    return i < sprites.size() ? sprites[i] : SpriteName();
  };
  // The two images take opposite entries: type 1 gives the first image sprite 1 and the second
  // sprite 0, and type 0 the reverse.
  imgControlType1->sprite = pick(spriteControlType1, type == 1 ? 1 : 0);
  imgControlType2->sprite = pick(spriteControlType2, type == 1 ? 0 : 1);
}

void SettingController::SwitchControlClick() {
  Click();
  // Toggles from the stored type, so any stored value other than 0 goes to 0.
  SwitchControl(Engine::prefs().GetInt(kControlKey) == 0 ? 1 : 0);
}

void SettingController::masterVolumeChanged() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->masterVolumeChanged(masterSlider->value);
}
void SettingController::musicVolumeChanged() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->musicVolumeChanged(musicSlider->value);
}
void SettingController::SFXVolumeChanged() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->SFXVolumeChanged(SFXSlider->value);
}

void SettingController::ChangeQualityGraphics(int index) {
  PrefStore& prefs = Engine::prefs();
  // Choosing the current quality again neither logs an event nor touches the render size.
  if (index == prefs.GetInt(kQualityKey)) return;
  prefs.SetInt(kQualityKey, index);
  ShowQuality(index);
  FireBaseLogEvent::LogEventStringParameter("action_graphic", "type", QualityName(index));
  ApplyQuality(index);
}

// Applies the stored quality without a new choice. A stored 0 stands for no choice and uses the
// default, which is not written back, so the preference remains 0.
void SettingController::ChangeQualityGraphics() {
  int64_t stored = Engine::prefs().GetInt(kQualityKey);
  ApplyQuality(stored == 0 ? kDefaultQuality : static_cast<int>(stored));
}

}  // namespace sw
