// The boss-mode texts as their JSON resources hold them: {"items": [{"key": ..., "value": ...}, ...]}.
#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

struct LocalizationItem {
  std::string key, value;
  void Describe(Fields& f) { f("key", key)("value", value); }
};

struct LocalizationData {
  std::vector<LocalizationItem> items;
  void Describe(Fields& f) { f("items", items); }
};

}  // namespace sw
