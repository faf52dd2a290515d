// The content check of the texts: every key in both languages, for the string resources and the boss-mode
// dictionary alike.
#include <fmt/format.h>

#include <set>

#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "platform/services/device_plugin.hpp"
#include "platform/services/plugin_label.hpp"

namespace sw {
namespace {

using KZV::Common::Utils::LocalizeUtils;

constexpr const char* kLanguages[] = {"en", "vi"};
// Keys that the loading scenes show as tips, and the one the duel's loading scene shows when the other player
// leaves.
constexpr const char* kTipKeys[] = {"dialog_tips_daily_gift",  "dialog_tips_online_reward", "dialog_tips_shop",
                                    "dialog_tips_spinner",     "dialog_tips_upgrade",       "dialog_tips_task",
                                    "dialog_tips_item_support"};
constexpr const char* kOpponentLeftKey = "pvp_title_opponent_has_left";

// The string keys that code and templates name.
std::set<std::string> NamedStringKeys() {
  std::set<std::string> keys(std::begin(kTipKeys), std::end(kTipKeys));
  for (auto table : {LocalizeString::HomeLabels(), LocalizeString::GameplayLabels()})
    for (const LabelKey& l : table) keys.insert(l.key);
  keys.insert(LocalizeString::kDifficultyKeys.begin(), LocalizeString::kDifficultyKeys.end());
  for (const std::string& k : DevicePlugin::OwnKeys()) keys.insert(k);
  for (const std::string& name : Templates::Names()) {
    std::vector<PluginLabel*> labels;
    Templates::Prototype(name).GetAllInChildren(labels, true);
    for (PluginLabel* label : labels) keys.insert(label->key);
  }
  return keys;
}

std::set<std::string> NamedDictionaryKeys() {
  std::set<std::string> keys{kOpponentLeftKey};
  for (const auto& t : LocalizeString::PanelTitles()) keys.insert(t.key);
  for (const auto& c : LocalizeString::ChallengeTexts()) keys.insert(c.key);
  return keys;
}

// Every key that is named or held in one language and missing in another.
template <class Table>
void Compare(const std::set<std::string>& named, const Table (&tables)[2], const char* const (&where)[2],
             std::vector<std::string>& out) {
  std::set<std::string> all = named;
  for (const Table& t : tables)
    for (const auto& [key, value] : t) all.insert(key);
  for (const std::string& key : all)
    for (int i = 0; i < 2; ++i)
      if (!tables[i].contains(key)) out.push_back(fmt::format("{}: the text key \"{}\" is missing", where[i], key));
}

const bool kTextKeys = PlayCommands::AddContentCheck("text keys", [] {
  std::vector<std::string> out;
  std::map<std::string, std::string> strings[2] = {DevicePlugin::ReadStrings(kLanguages[0]),
                                                   DevicePlugin::ReadStrings(kLanguages[1])};
  const char* const stringFiles[2] = {"text/en", "text/vi"};
  Compare(NamedStringKeys(), strings, stringFiles, out);
  std::map<std::string, std::string, std::less<>> dictionaries[2] = {
      LocalizeUtils::ReadTexts(LocalizeUtils::kEnglishTexts),
      LocalizeUtils::ReadTexts(LocalizeUtils::kVietnameseTexts)};
  const std::string files[2] = {std::string("data/") + LocalizeUtils::kEnglishTexts + ".json",
                                std::string("data/") + LocalizeUtils::kVietnameseTexts + ".json"};
  const char* const dictionaryFiles[2] = {files[0].c_str(), files[1].c_str()};
  Compare(NamedDictionaryKeys(), dictionaries, dictionaryFiles, out);
  return out;
});

}  // namespace
}  // namespace sw
