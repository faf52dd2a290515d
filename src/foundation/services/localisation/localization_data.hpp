// The boss-mode texts as their JSON resources hold them: {"items": [{"key": ..., "value": ...}, ...]}.
#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

// One text by its key.
struct LocalizationItem {
  std::string key, value;
  void Describe(Fields& f) { f("key", key)("value", value); }
};

// A table of texts, in order.
struct LocalizationData {
  std::vector<LocalizationItem> items;
  void Describe(Fields& f) { f("items", items); }
};

}  // namespace sw
