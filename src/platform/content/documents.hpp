// Records to and from XML and JSON documents, driven by their field descriptions (see fields.hpp).
//
//   LevelTable table;
//   ReadXml(text, table, "leveldata");         // throws ContentError naming file and line
//   std::string saved = WriteXml(table, "AllLevel");
//
// Absent attributes and elements keep the record's defaults. Element and attribute names are case-sensitive.
#pragma once

#include <string>
#include <string_view>

#include "platform/content/fields.hpp"

namespace sw {

namespace detail {
void ReadXmlRecord(std::string_view text, void* record, const FieldType& type, std::string_view file);
std::string WriteXmlRecord(void* record, const FieldType& type, std::string_view rootName);
void ReadJsonRecord(std::string_view text, void* record, const FieldType& type, std::string_view file);
std::string WriteJsonRecord(void* record, const FieldType& type);
}  // namespace detail

template <DescribedRecord T>
void ReadXml(std::string_view text, T& record, std::string_view file = "document") {
  detail::ReadXmlRecord(text, &record, FieldTraits<T>::Type(), file);
}
template <DescribedRecord T>
std::string WriteXml(T& record, std::string_view rootName) {
  return detail::WriteXmlRecord(&record, FieldTraits<T>::Type(), rootName);
}
template <DescribedRecord T>
void ReadJson(std::string_view text, T& record, std::string_view file = "document") {
  detail::ReadJsonRecord(text, &record, FieldTraits<T>::Type(), file);
}
template <DescribedRecord T>
std::string WriteJson(T& record) {
  return detail::WriteJsonRecord(&record, FieldTraits<T>::Type());
}

}  // namespace sw
