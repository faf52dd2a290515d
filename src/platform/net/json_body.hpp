// Described records as JSON request bodies whose members keep the order of the record's fields, as a service
// that reads them positionally expects.
#pragma once

#include <string>

#include "platform/content/fields.hpp"

namespace sw {

namespace detail {
std::string WriteOrderedJsonRecord(void* record, const FieldType& type);
}

// Compact JSON (no spaces), members in field order; whole and real numbers and truth values are JSON's own.
template <DescribedRecord T>
std::string WriteJsonInOrder(T& record) {
  return detail::WriteOrderedJsonRecord(&record, FieldTraits<T>::Type());
}

}  // namespace sw
