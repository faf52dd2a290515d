// Fonts by language and the boss-mode dictionary.
#include "foundation/services/localisation/localize_utils.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/services/localisation/localization_data.hpp"
#include "platform/core/asset_paths.hpp"

namespace KZV::Common::Utils {

namespace fs = std::filesystem;
using sw::TextFace;

// A single instance holds the fonts and one language's dictionary. Instance creates it on first
// use and OnInitialized replaces it, both by way of Init, which loads the table through ReadTexts.
// GetFont asks the device for its language on each call, while the dictionary keeps the language
// of its Init, so after a language change only OnInitialized brings the two back together.
LocalizeUtils& LocalizeUtils::Instance() {
  if (!instance) OnInitialized();
  return *instance;
}

void LocalizeUtils::OnInitialized() {
  // Init runs before the swap, so if ReadTexts throws, the earlier instance stays in place. A
  // successful swap destroys it, along with the fonts and texts that callers hold by reference.
  auto fresh = std::make_unique<LocalizeUtils>();
  fresh->Init();
  instance = std::move(fresh);
}

const LocalizeFont& LocalizeUtils::GetFont(bool isBold) const {
  if (sw::Engine::device().vietnamese()) return isBold ? fontNeoSansIntelBold : fontNeoSansIntelNormal;
  return isBold ? fontBold : fontNormal;
}

std::string LocalizeUtils::GetLocalizedValue(std::string_view key) const {
  auto found = localizeStringData.find(key);
  return found == localizeStringData.end() ? std::string() : found->second;
}

std::map<std::string, std::string, std::less<>> LocalizeUtils::ReadTexts(const char* resource) {
  // This serves both as the path below the asset root and as the name shown in errors.
  std::string shown = std::string("data/") + resource + ".json";
  std::ifstream in(fs::path(sw::AssetRoot()) / shown, std::ios::binary);
  if (!in) throw sw::ContentError(shown, 0, "the text resource is missing");
  std::stringstream text;
  text << in.rdbuf();
  sw::LocalizationData data;
  sw::ReadJson(text.str(), data, shown);
  std::map<std::string, std::string, std::less<>> out;
  // emplace keeps the first value and reports false for a repeated key.
  for (auto& item : data.items)
    if (!out.emplace(item.key, item.value).second)
      throw sw::ContentError(shown, 0, "the key \"" + item.key + "\" is there twice");
  return out;
}

void LocalizeUtils::Init() {
  fontNormal = {"Fonts/D-DIN", "Play", TextFace::Regular};
  fontBold = {"Fonts/D-DIN-Bold", "Play", TextFace::Bold};
  fontNeoSansIntelNormal = {"Fonts/UTM Neo Sans Intel", "Inter", TextFace::Regular};
  fontNeoSansIntelBold = {"Fonts/UTM Neo Sans IntelBold", "Inter", TextFace::Bold};
  // Only the language's own table is parsed; the content check reads both.
  localizeStringData = ReadTexts(sw::Engine::device().vietnamese() ? kVietnameseTexts : kEnglishTexts);
}

}  // namespace KZV::Common::Utils
