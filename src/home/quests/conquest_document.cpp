/*
 * Maps the quest and achievement records to XML and keeps each collection as one text in the
 * preferences. Load prefers the stored text and falls back to the catalogue template, which it
 * then stores. A change is made to the records in memory, and Save writes the whole collection
 * back.
 */
#include "home/quests/conquest_document.hpp"

#include <algorithm>
#include <climits>

#include "foundation/data/saved_document.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/state/kzv_prefs.hpp"

namespace sw {

void DailyConquest::Describe(Fields& f) {
  f("id", id)("detail", detail)("t_key", t_key);
  f("complete", complete, kChild)("require", require, kChild)("progress", progress, kChild);
  f("reward", reward, kChild)("reward_plus", reward_plus, kChild);
}

void DailyQuestCollection::Describe(Fields& f) { f("Conquests/Conquest", Conquests); }

void LevelConquest::Describe(Fields& f) {
  f("id", id)("complete", complete, kChild)("require", require, kChild)("reward", reward, kChild);
  f("deltaRequire", deltaRequire, kChild);
}

void Conquest::Describe(Fields& f) {
  f("id", id)("detail", detail)("t_key", t_key)("progress", progress, kChild);
  f("Levels/Level", LevelConquests);
}

void AchievementCollection::Describe(Fields& f) { f("Conquests/Conquest", Conquests); }

namespace {

// Whether the text's root element is `root`: the reader itself takes any root.
bool HasRoot(const std::string& text, std::string_view root) {
  size_t at = 0;
  // Passes over a leading XML declaration, comment or doctype, each up to its next '>', and stops
  // at the first real element.
  while ((at = text.find('<', at)) != std::string::npos) {
    char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (next != '?' && next != '!') break;
    at = text.find('>', at);
    if (at == std::string::npos) return false;
  }
  if (at == std::string::npos) return false;
  std::string_view rest(text.data() + at + 1, text.size() - at - 1);
  if (rest.substr(0, root.size()) != root) return false;
  // The name must end here, or a longer one that merely begins with the root's name would pass.
  char after = rest.size() > root.size() ? rest[root.size()] : '\0';
  return after == '>' || after == '/' || after == ' ' || after == '\n' || after == '\r' || after == '\t';
}

}  // namespace

template <class Collection>
std::optional<Collection> ConquestDocument<Collection>::LoadResource(const std::string& templateName) {
  std::optional<std::string> text = TextResources::Find(templateName);
  if (!text || !HasRoot(*text, Collection::kRoot)) return std::nullopt;
  Collection parsed;
  ReadXml(*text, parsed, templateName);
  return parsed;
}

template <class Collection>
std::optional<Collection> ConquestDocument<Collection>::Load(const std::string& templateName) {
  Collection stored;
  // The exception makes a text of the wrong kind count as unreadable, so the template below takes
  // its place.
  bool read = ReadSavedText(Collection::kPrefKey, [&](const std::string& text) {
    if (!HasRoot(text, Collection::kRoot))
      throw ContentError(Collection::kPrefKey, 1, std::string("not a ") + Collection::kRoot);
    ReadXml(text, stored, Collection::kPrefKey);
  });
  if (read) return stored;
  std::optional<std::string> text = TextResources::Find(templateName);
  if (!text || !HasRoot(*text, Collection::kRoot)) return std::nullopt;
  ReadXml(*text, stored, templateName);
  // The template's text is stored as it stands; the first Save replaces it with text written from
  // the records.
  KZVPrefs::SetString(Collection::kPrefKey, *text);
  return stored;
}

template <class Collection>
void ConquestDocument<Collection>::Save(Collection& document) {
  KZVPrefs::SetString(Collection::kPrefKey, WriteXml(document, Collection::kRoot));
}

template <class Collection>
bool ConquestDocument<Collection>::AddProgress(Collection& document, int id, int value) {
  if (id < 0 || id >= static_cast<int>(document.Conquests.size())) return false;
  int& progress = document.Conquests[id].progress;
  // Added in 64 bits and clamped, so a counter near the limit stays there instead of overflowing:
  // 2147483640 plus 100 gives 2147483647.
  long long sum = static_cast<long long>(progress) + value;
  progress = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  Save(document);
  return true;
}

// The template's bodies are in this source file, so both collections are instantiated here for
// other code to link against.
template struct ConquestDocument<DailyQuestCollection>;
template struct ConquestDocument<AchievementCollection>;

}  // namespace sw
