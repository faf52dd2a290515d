// The first-run tutorial battle: its timeline of opening events, the pilot's and the villain's conversation
// boxes with their typed lines, the tutorial's own text table, and the close that leads to the home screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/state/singleton.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Animator;
class AudioSource;
class Text;

// The onboarding scene's manager; reached through `instance()`.
class OnboardingManager : public Singleton<OnboardingManager> {
 public:
  // One line of a text table.
  struct LocalizationItem {
    std::string key, value;
    void Describe(Fields& f);
  };
  // A text table: {"items": [{"key": ..., "value": ...}, ...]}.
  struct LocalizationData {
    std::vector<LocalizationItem> items;
    void Describe(Fields& f);
  };

  static constexpr float kTypeStep = 0.03f;    // real seconds per character
  static constexpr float kLineDelay = 0.5f;    // game seconds before typing starts
  static constexpr float kVillainDecay = 3.f;  // game seconds the villain's box stays after its line
  static constexpr float kSlowScale = 0.5f;    // time scale of a slow-motion line
  static constexpr float kSlowStep = 0.01f;    // physics step of a slow-motion line
  static constexpr double kTimeSlack = 1e-6;   // seconds of rounding allowed when a character falls due

  Ref<Object> presentText;
  Ref<Animator> characterAnimator;
  int hashTalk = 0, hashIdle = 0;
  bool isHurt = false;
  Ref<Object> ConversationBox, ConversationBoxOfVillain;
  Ref<Object> BlackTransition;
  Ref<Text> ConversationText, ConversationTextOfVillain;
  Ref<Animator> ConversationBoxAnimator, ConversationBoxOfVillainAnimator, BlackTransitionAnimator;
  int hashConverBoxShow = 0, hashConverBoxHide = 0;
  Ref<AudioSource> audio_robot_caculating;
  Ref<AudioSource> audio_robot_virtual_voice;
  Ref<Object> BigExplosion;
  std::string textAsset_vi, textAsset_en;  // text resource names
  std::map<std::string, std::string> localizeStringData;
  Ref<Animator> villainAnimator;  // declared for the scene; nothing reads it

  void Describe(Fields& f) override;

  // The table's text for a key; empty when the key is missing.
  std::string GetLocalizedValue(const std::string& key) const;
  void ShowConversationText(const std::string& text, bool slowMotion, float decay);
  void ShowConversationTextOfVillain(const std::string& text);
  void EndOnbording();
  // Fills the table from a JSON text; a repeated key is a content error naming `source`.
  void LoadTable(const std::string& json, const std::string& source);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine TypePilot(std::string text, float decay);
  Routine TypeVillain(std::string text);
  Routine Type(Ref<Text> box, std::string text);
  Routine Timeline();
  Routine Closing();
  RoutineHandle pilotRoutine_, villainRoutine_;
};

}  // namespace sw
