/*
 * Loads and saves the mini-level records as one JSON text in the preferences. Loading falls back
 * to the built-in document and stores it, so later loads read the stored text; callers get a copy,
 * and their changes last only once passed to SaveData.
 */
#include "modes/mini_levels/mini_level_model.hpp"

#include "foundation/data/saved_document.hpp"
#include "foundation/data/text_resources.hpp"
#include "platform/engine.hpp"

namespace sw {

void MiniLevelModel::Missions::Describe(Fields& f) {
  f("detail_localized_key", detail_localized_key)("reward", reward)("complete", complete);
}

void MiniLevelModel::Difficult::Describe(Fields& f) { f("star1", star1)("star2", star2)("star3", star3); }

void MiniLevelModel::Level::Describe(Fields& f) {
  f("id", id)("require_unlock_level", require_unlock_level)("last_difficult_chosen", last_difficult_chosen);
  f("difficults", difficults);
}

void MiniLevelModel::MiniLevel::Describe(Fields& f) { f("list", list); }

bool MiniLevelModel::Playable() { return Scenes::Exists(kScene); }

std::vector<MiniLevelModel::Level> MiniLevelModel::LoadDatas() {
  MiniLevel document;
  // A stored text that does not parse is set aside and the records start again from the built-in document.
  bool stored = ReadSavedText(kPrefKey, [&](const std::string& text) { ReadJson(text, document, kPrefKey); });
  if (!stored) {
    std::string text = TextResources::Load(kResource);
    // Stored as loaded, before parsing, so the preference holds the resource's own text and not a
    // rewritten form.
    Engine::prefs().SetString(kPrefKey, text);
    // Clears whatever a failed read may have left behind before the built-in text is read in.
    document = MiniLevel{};
    ReadJson(text, document, kResource);
  }
  return document.list;
}

void MiniLevelModel::SaveData(const std::vector<Level>& list) {
  MiniLevel document{list};
  std::string text = WriteJson(document);
  Engine::prefs().SetString(kPrefKey, text);
  DebugLog("Data Mini Level: \n" + text);
}

}  // namespace sw
