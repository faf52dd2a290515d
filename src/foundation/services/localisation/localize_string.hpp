// Sets texts from localisation keys in the font of the device language, and fills the fixed labels of the home
// screen and of the battle scenes when it starts.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"

namespace sw {

class Text;

// A label of a scene: the field that holds it and the key of its text.
struct LabelKey {
  const char* field;
  const char* key;
};

class LocalizeString : public Component {
 public:
  // The fixed labels, field by key.
  static std::span<const LabelKey> HomeLabels();
  static std::span<const LabelKey> GameplayLabels();
  // The duel and invitation titles from the JSON dictionary: field, key, and the panel's descendant that
  // stands in when the field is empty.
  struct PanelTitle {
    const char* field;
    const char* key;
    const char* descendant;
    bool invitation;  // on `tf_inventation`, else on `tf_pvp`
  };
  static std::span<const PanelTitle> PanelTitles();
  // The challenge panel's texts: a name path under `ChallengeUI`, and the JSON key.
  struct ChallengeText {
    std::array<const char*, 3> path;
    const char* key;
  };
  static std::span<const ChallengeText> ChallengeTexts();
  static constexpr std::array<const char*, 3> kDifficultyKeys{"home_normal_mode", "home_hard_mode", "home_crazy_mode"};
  static constexpr const char* kClaimKey = "home_claim";

  bool SceneHome = false;
  Ref<Transform> difficultlybar1, difficultlybar2;
  Ref<Transform> ContainClaimDailyquest, ContainClaimAchievement;
  Ref<Transform> tf_pvp, tf_inventation, ChallengeUI;

  void Describe(Fields& f) override;

  // Nothing when `comp` is absent; otherwise its font by language, and the plugin's string for the key. The
  // default text is ignored.
  static void SetLocalizeStringByKey(std::string_view key, Text* comp, bool isBold = false);
  static void SetLocalizeStringByKey(std::string_view key, Text* comp, const std::string& default_string, bool isBold);
  // `defaul_string` for an empty key, otherwise the plugin's string.
  static std::string GetLocalizeStringByKey(std::string_view key, const std::string& defaul_string);
  // The face of the device language's font on a text.
  static void ApplyFont(Text& text, bool isBold);

  void SetAllTextLocalizeHome();
  void SetAllTextLocalizeGameplay();
  void SetLocalizeStringChallenge();

  // A label or title field by name.
  Ref<Text>& label(const std::string& field) { return labels_[field]; }

 protected:
  void OnStart() override;

 private:
  std::map<std::string, Ref<Text>, std::less<>> labels_;
};

}  // namespace sw
