// Reading and writing described fields on XML elements, shared by documents, templates and scenes. The element
// handle is opaque so that only the XML source files see the XML library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

struct XmlElement {
  void* node = nullptr;  // the library's element
};

// Maps element offsets in a document's text to line numbers, for messages.
class XmlLines {
 public:
  explicit XmlLines(std::string_view text);
  int LineOf(XmlElement e) const;
  const std::string& file() const { return file_; }
  void SetFile(std::string file) { file_ = std::move(file); }

 private:
  std::string_view text_;
  std::string file_;
  mutable std::vector<size_t> lineEnds_;  // offsets of the text's line breaks, found on the first question
};

// Reads the fields of `record` from element `e`: attributes, child elements or the text, as described. Bad
// values throw ContentError with the element's line. `names` receives every attribute the fields consumed,
// so callers can report unknown ones.
void ReadXmlFields(XmlElement e, void* record, const FieldType& type, FieldContext& ctx, const XmlLines& lines,
                   std::vector<std::string>* names = nullptr);
void WriteXmlFields(XmlElement e, void* record, const FieldType& type);

}  // namespace sw
