// Described records as JSON request bodies whose members keep the order of the record's fields, as a service
// that reads them positionally expects. The content layer's JSON writer keeps that order; this names the promise.
#pragma once

#include <string>

#include "platform/content/documents.hpp"

namespace sw {

// Compact JSON (no spaces), members in field order; whole and real numbers and truth values are JSON's own.
template <DescribedRecord T>
std::string WriteJsonInOrder(T& record) {
  return WriteJson(record);
}

}  // namespace sw
