/*
 * Hands saved text to the caller's parser and sets it aside when that throws EngineError; other
 * exceptions pass through.
 */
#include "foundation/data/saved_document.hpp"

namespace sw {

bool ReadSavedText(std::string_view key, const std::function<void(const std::string& text)>& parse) {
  auto& prefs = Engine::prefs();
  std::string text = prefs.GetString(key);
  if (text.empty()) return false;
  try {
    parse(text);
    return true;
  } catch (const EngineError& e) {
    std::string damagedKey = std::string(key) + ".damaged";
    // Copied before the old key is deleted, so the text stays under at least one key.
    prefs.SetString(damagedKey, text);
    prefs.DeleteKey(key);
    DebugLog("saved " + std::string(key) + " is damaged and kept as " + damagedKey + ": " + e.what());
    return false;
  }
}

}  // namespace sw
