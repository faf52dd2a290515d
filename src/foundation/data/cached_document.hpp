// A game data document parsed once into a process-wide slot.
#pragma once

#include <memory>
#include <string>

#include "foundation/data/text_resources.hpp"
#include "platform/content/documents.hpp"

namespace sw {

// The record in `slot`, parsing the text resource `name` and running `finish` on it first when the slot is
// empty. A document that fails to parse or finish is not kept, so the next call tries again.
template <DescribedRecord T, class Finish>
T& CachedDocument(std::unique_ptr<T>& slot, const std::string& name, Finish finish) {
  if (!slot) {
    auto data = std::make_unique<T>();
    ReadXml(TextResources::Load(name), *data, name);
    finish(*data);
    slot = std::move(data);
  }
  return *slot;
}

template <DescribedRecord T>
T& CachedDocument(std::unique_ptr<T>& slot, const std::string& name) {
  return CachedDocument(slot, name, [](T&) {});
}

}  // namespace sw
