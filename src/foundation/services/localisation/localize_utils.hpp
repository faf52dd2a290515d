// The fonts of the current language and the dictionary of the boss-mode JSON texts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/text.hpp"

namespace KZV::Common::Utils {

// A font resource by the name the game gives it, and the face of the game's type that draws it: the D-DIN
// pair maps to Play, the Neo Sans pair to Inter (which the engine sets behind Play for what Play lacks).
struct LocalizeFont {
  std::string name;
  std::string family;
  sw::TextFace face = sw::TextFace::Regular;
  bool operator==(const LocalizeFont&) const = default;
};

// Process-wide; created and initialised on first use, or afresh by the boot.
class LocalizeUtils {
 public:
  // The JSON resources of the two languages.
  static constexpr const char* kVietnameseTexts = "Localize/LocalizedBossMode/localizedBossMode_vi";
  static constexpr const char* kEnglishTexts = "Localize/LocalizedBossMode/localizedBossMode_en";

  LocalizeFont fontNormal, fontBold, fontNeoSansIntelNormal, fontNeoSansIntelBold;
  std::map<std::string, std::string, std::less<>> localizeStringData;

  static LocalizeUtils& Instance();
  // A fresh instance, initialised, in place of any earlier one.
  static void OnInitialized();

  // The bold or normal font of the device language: Neo Sans for Vietnamese, D-DIN otherwise.
  const LocalizeFont& GetFont(bool isBold) const;
  // The dictionary's text, or the empty text.
  std::string GetLocalizedValue(std::string_view key) const;

  void Init();
  // A JSON resource's items, in order; a key given twice throws ContentError naming the resource.
  static std::map<std::string, std::string, std::less<>> ReadTexts(const char* resource);

 private:
  static inline std::unique_ptr<LocalizeUtils> instance;
};

}  // namespace KZV::Common::Utils
