// Saved progress kept as an XML document under a preference key, read so that a damaged save never stops the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/content/documents.hpp"

namespace sw {

// Calls `parse` with the text saved under `key`. Returns false when nothing is saved, or when the text does not
// parse: it is then moved to key + ".damaged" (kept for a look, never read again) and counts as absent.
bool ReadSavedText(std::string_view key, const std::function<void(const std::string& text)>& parse);

// The saved document under `key` read into `record`; false when absent or damaged (see ReadSavedText).
template <DescribedRecord T>
bool ReadSavedDocument(std::string_view key, T& record) {
  return ReadSavedText(key, [&](const std::string& text) { ReadXml(text, record, key); });
}

}  // namespace sw
