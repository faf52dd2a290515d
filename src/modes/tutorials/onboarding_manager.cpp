/*
 * Plays a scripted opening scene as routines that wait on game time, and types dialogue into two
 * boxes. Waking loads one text table by device language and binds the hooks the battle calls;
 * starting uncovers the screen and launches the timeline. Each line of dialogue clears its box,
 * shows it, replaces the routine still typing there, then types and hides. The ending restores
 * normal time, shows a last line, stores completion and loads the home screen.
 */
#include "modes/tutorials/onboarding_manager.hpp"

#include <fmt/format.h>

#include "battle/flow/end_game_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/effects/time_scale.hpp"
#include "foundation/state/play_mode.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(OnboardingManager);

namespace {

// Game seconds from the start of the scene to each opening event.
constexpr float kCaptionAt = 2.5f, kFirstDropAt = 20.5f, kSecondDropAt = 23.5f, kExplosionAt = 46.5f,
                kSecondLineAt = 48.5f;
constexpr Vec2 kFirstDrop{0, 8}, kSecondItem{1.5f, 8}, kSecondCoins{-1, 8};
constexpr int kGoldKinds = 3, kMinGold = 3, kMaxGold = 6;
constexpr float kShakeSeconds = 2, kShakeMagnitude = 0.3f, kShakePower = 0.15f;
constexpr float kSecondLineDecay = 4;
// The close: game seconds before the last line, before the fade out, and before the home screen loads.
constexpr float kCloseLineDelay = 2, kCloseFadeDelay = 6, kCloseLoadDelay = 1.8f, kCloseLineDecay = 3;
constexpr const char* kCompleteKey = "OnboardingComplete";
constexpr const char* kHomeScene = "home";

// Spawns one upgrade item at the first point and gold of kinds 0 to 2 at the second; without game
// data the drop is skipped and the timeline goes on.
void Drop(Vec2 item, Vec2 coins) {
  GeneralData* data = GeneralData::instance.get();
  if (!data) return;
  data->SpawnItems(item, static_cast<int>(ItemManager::ItemType::upgrade));
  for (int kind = 0; kind < kGoldKinds; ++kind) data->SpawnGolds(coins, kind, kMinGold, kMaxGold);
}

// Byte offsets after each of the first n characters of a UTF-8 text, n = 0 .. count.
std::vector<size_t> CharacterEnds(const std::string& text) {
  // The leading 0 stands for the empty text. An end is recorded where the next byte does not
  // continue a UTF-8 character: "aé" has bytes 61 C3 A9 and gives 0, 1, 3, so a cut never splits
  // the é.
  std::vector<size_t> ends{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) ends.push_back(i + 1);
  return ends;
}

}  // namespace

void OnboardingManager::LocalizationItem::Describe(Fields& f) { f("key", key)("value", value); }
void OnboardingManager::LocalizationData::Describe(Fields& f) { f("items", items); }

// The box and transition animators are not fields here because OnWake takes them from their
// objects.
void OnboardingManager::Describe(Fields& f) {
  f("presentText", presentText)("characterAnimator", characterAnimator)("isHurt", isHurt)(
      "ConversationBox", ConversationBox)("ConversationBoxOfVillain", ConversationBoxOfVillain)(
      "BlackTransition", BlackTransition)("ConversationText", ConversationText)(
      "ConversationTextOfVillain", ConversationTextOfVillain)("audio_robot_caculating", audio_robot_caculating)(
      "audio_robot_virtual_voice", audio_robot_virtual_voice)("BigExplosion", BigExplosion)(
      "textAsset_vi", textAsset_vi)("textAsset_en", textAsset_en)("villainAnimator", villainAnimator, kOptional);
}

void OnboardingManager::OnWake() {
  Singleton::OnWake();
  // Only the registered instance may load the table and bind the hooks; a second copy stops here.
  if (instance() != this) return;
  hashTalk = AnimationHash("talk");
  hashIdle = AnimationHash("idle");
  hashConverBoxShow = AnimationHash("ConversationBoxShow");
  hashConverBoxHide = AnimationHash("ConversationBoxHide");
  ConversationBoxAnimator = Ref<Animator>(ConversationBox->Require<Animator>());
  ConversationBoxOfVillainAnimator = Ref<Animator>(ConversationBoxOfVillain->Require<Animator>());
  BlackTransitionAnimator = Ref<Animator>(BlackTransition->Require<Animator>());
  const std::string& source = Engine::device().vietnamese() ? textAsset_vi : textAsset_en;
  LoadTable(TextResources::Load(source), source);
  // The hooks are static and OnDestroy leaves them bound, so each looks the instance up when
  // called instead of capturing this.
  EndGameLinks::endOnboarding = [] {
    if (instanceExists()) instance()->EndOnbording();
  };
  EndGameLinks::onboardingHurt = [] { return instanceExists() && instance()->isHurt; };
  EndGameLinks::showConversationText = [](const std::string& key, bool slowMotion, float decay) {
    if (instanceExists()) instance()->ShowConversationText(instance()->GetLocalizedValue(key), slowMotion, decay);
  };
}

void OnboardingManager::OnDestroy() { Singleton::OnDestroy(); }

void OnboardingManager::LoadTable(const std::string& json, const std::string& source) {
  LocalizationData data;
  ReadJson(json, data, source);
  for (auto& item : data.items) {
    // The table is not cleared first, so a key from an earlier call also counts as repeated. Items
    // added before the repeated one stay in the table when this throws.
    if (localizeStringData.count(item.key))
      throw ContentError(source, 0, fmt::format("the key \"{}\" is repeated", item.key));
    localizeStringData.emplace(item.key, item.value);
  }
}

// Looks up without inserting. A missing key is not an error to the callers: the box still opens,
// with no text in it.
std::string OnboardingManager::GetLocalizedValue(const std::string& key) const {
  auto it = localizeStringData.find(key);
  return it == localizeStringData.end() ? std::string() : it->second;
}

void OnboardingManager::OnStart() {
  BlackTransition->SetActive(true);
  // The black cover shares its state names with the conversation boxes: hide uncovers the scene
  // here, and show covers it again in Closing.
  BlackTransitionAnimator->Play(hashConverBoxHide, 0, 0);
  StartRoutine(Timeline());
}

// Each wait is the difference between two event times, so the constants can be read as times from
// the scene's start: 2.5, then 18 more to 20.5, 3 more to 23.5, 23 more to 46.5 and 2 more to
// 48.5. Moving one event leaves the planned times of the later ones alone.
Routine OnboardingManager::Timeline() {
  co_await Seconds(kCaptionAt);
  presentText->SetActive(true);
  co_await Seconds(kFirstDropAt - kCaptionAt);
  Drop(kFirstDrop, kFirstDrop);
  co_await Seconds(kSecondDropAt - kFirstDropAt);
  Drop(kSecondItem, kSecondCoins);
  co_await Seconds(kExplosionAt - kSecondDropAt);
  BigExplosion->SetActive(true);
  if (CameraShake* shake = CameraShake::instance.get()) shake->Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  co_await Seconds(kSecondLineAt - kExplosionAt);
  ShowConversationText(GetLocalizedValue("onboarding_introduction_2"), false, kSecondLineDecay);
}

void OnboardingManager::ShowConversationText(const std::string& text, bool slowMotion, float decay) {
  // A line without slow motion leaves the time scale as it is; it does not restore normal speed.
  if (slowMotion) {
    Time::SetScale(kSlowScale);
    Time::SetPhysicsStep(kSlowStep);
  }
  ConversationText->text.clear();
  ConversationBox->SetActive(true);
  ConversationBoxAnimator->Play(hashConverBoxShow, 0, 0);
  // Without this stop, an earlier line would go on typing into the same text, and its hide would
  // close the new line's box early.
  StopRoutine(pilotRoutine_);
  pilotRoutine_ = StartRoutine(TypePilot(text, decay));
}

// The text is taken by value because the routine outlives the call, and callers pass temporary
// strings. The start delay and the decay are in game time while typing runs in real time: at scale
// 0.5 the 0.5 second delay lasts one real second, but the letters keep their pace.
Routine OnboardingManager::TypePilot(std::string text, float decay) {
  co_await Seconds(kLineDelay);
  characterAnimator->Play(hashTalk, 0, 0);
  audio_robot_caculating->Play();
  co_await Type(ConversationText, text);
  audio_robot_caculating->Stop();
  characterAnimator->Play(hashIdle, 0, 0);
  co_await Seconds(decay);
  ConversationBoxAnimator->Play(hashConverBoxHide, 0, 0);
}

// Each character is due a fixed real time after the previous one's due time, so frame steps do not add up.
Routine OnboardingManager::Type(Ref<Text> box, std::string text) {
  // The first end is 0, so the box stays empty for one step and the first letter shows after 0.03
  // seconds. After a frame of 0.1 seconds the loop passes the due times 0.03, 0.06 and 0.09
  // without waiting, and three letters appear at once. A text of n characters takes n + 1 steps.
  double due = Time::unscaledTime();
  for (size_t end : CharacterEnds(text)) {
    box->text = text.substr(0, end);
    due += kTypeStep;
    while (Time::unscaledTime() < due - kTimeSlack) co_await NextFrame();
  }
}

void OnboardingManager::ShowConversationTextOfVillain(const std::string& text) {
  ConversationTextOfVillain->text.clear();
  ConversationBoxOfVillain->SetActive(true);
  ConversationBoxOfVillainAnimator->Play(hashConverBoxShow, 0, 0);
  // The villain's line has its own handle, so it replaces only an earlier villain line and can
  // overlap the pilot's.
  StopRoutine(villainRoutine_);
  villainRoutine_ = StartRoutine(TypeVillain(text));
}

Routine OnboardingManager::TypeVillain(std::string text) {
  co_await Seconds(kLineDelay);
  audio_robot_virtual_voice->Play();
  co_await Type(ConversationTextOfVillain, text);
  audio_robot_virtual_voice->Stop();
  co_await Seconds(kVillainDecay);
  ConversationBoxOfVillainAnimator->Play(hashConverBoxHide, 0, 0);
}

void OnboardingManager::EndOnbording() {
  // The ship is gone: a finger lifted as it died must not leave the closing lines in slow motion, ten times as long.
  setTimeScale(1);
  StartRoutine(Closing());
}

// The home screen loads 2 + 6 + 1.8 = 9.8 game seconds after the end. The 6 seconds before the
// fade also hold the last line's 0.5 second delay and 3 second decay, which leaves 2.5 seconds of
// typing, about 82 characters; a longer line is still on screen when the fade starts.
Routine OnboardingManager::Closing() {
  co_await Seconds(kCloseLineDelay);
  ShowConversationText(GetLocalizedValue("onboarding_introduction_6"), false, kCloseLineDecay);
  co_await Seconds(kCloseFadeDelay);
  // Set before the fade and the load, so completion is already recorded when the home scene
  // starts.
  Engine::prefs().SetInt(kCompleteKey, 1);
  BlackTransition->SetActive(true);
  BlackTransitionAnimator->Play(hashConverBoxShow, 0, 0);
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  co_await Seconds(kCloseLoadDelay);
  StaticFuntion::LoadSceneName(kHomeScene);
}

}  // namespace sw
