// Described fields on XML elements, through pugixml.
#include "platform/content/xml_fields.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/content/documents.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

// An XmlElement holds only an untyped pointer to the node, so it is valid only as long as the
// pugixml document that owns the node.
pugi::xml_node Node(XmlElement e) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(e.node)); }
XmlElement Wrap(pugi::xml_node n) { return {n.internal_object()}; }

// A list named "Wrapper/Item" sits in a wrapper element.
struct ListNames {
  // Both are views into the field's name and must not outlive it.
  std::string_view wrapper, item;
};
// "Waves/Wave" gives wrapper "Waves" and item "Wave"; plain "Wave" gives an empty wrapper. Only
// the first slash splits.
ListNames SplitList(std::string_view name) {
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) return {{}, name};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

// Splits at runs of white space. The words are views into the text, so it must stay alive while
// they are used.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    // After trailing blanks both positions stand at the end; this check keeps an empty word from
    // being added.
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

class XmlReader : public Fields {
 public:
  // A non-null names list does three things: it collects the attributes that matched a field, lets
  // the context hear of each field before it is set, and makes required references compulsory.
  XmlReader(pugi::xml_node node, FieldContext& ctx, const XmlLines& lines, std::vector<std::string>* names)
      : node_(node), ctx_(ctx), lines_(lines), names_(names) {}

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type, unsigned flags) override {
    std::string key(name);
    try {
      switch (type.shape) {
        case FieldShape::Value:
          return ReadValue(key, value, type, flags);
        case FieldShape::Record:
          // The attribute wins when a child element of the same name exists too; with neither, the
          // record is left untouched.
          if (auto attr = node_.attribute(key.c_str())) {
            // A record written as an attribute needs a short text form; without one it would be dropped.
            if (!type.parse) throw EngineError("this field is written as a child element, not an attribute");
            if (names_) names_->push_back(key);
            Begin(key);
            type.parse(attr.value(), value, ctx_);
          } else if (auto child = node_.child(key.c_str())) {
            Begin(key), ReadXmlFields(Wrap(child), value, type, ctx_, lines_);
          }
          return;
        case FieldShape::List:
          return ReadList(name, value, type, flags);
      }
    } catch (const ContentError&) {
      // An error from a nested element already names its own file and line, so it passes unchanged
      // and does not gain the outer element's position.
      throw;
    } catch (const EngineError& e) {
      throw ContentError(lines_.file(), lines_.LineOf(Wrap(node_)), "\"" + key + "\": " + e.what());
    }
  }

 private:
  // Only a field that this element sets replaces what a base set; the context hears of it just before.
  void Begin(std::string_view name) {
    if (names_) ctx_.BeginField(name);
  }

  void ReadValue(const std::string& key, void* value, const FieldType& type, unsigned flags) {
    // There is no test for presence here: an element without text hands the parser an empty
    // string.
    if (flags & kText) return Begin(key), type.parse(node_.text().get(), value, ctx_);
    if (flags & kChild) {
      if (auto child = node_.child(key.c_str())) Begin(key), type.parse(child.text().get(), value, ctx_);
      return;
    }
    if (auto attr = node_.attribute(key.c_str())) {
      if (names_) names_->push_back(key);
      Begin(key);
      type.parse(attr.value(), value, ctx_);
    } else if (type.reference && !(flags & kOptional) && names_) {
      // Templates and scenes must set their required references; plain documents carry none.
      throw EngineError("a required reference is missing");
    }
  }

  void ReadList(std::string_view name, void* list, const FieldType& type, unsigned flags) {
    const FieldType& element = *type.element;
    // A list of plain values fits in one attribute, separated by blanks. Records, lists flagged as
    // children and names with a slash need elements. The writer makes the same test, and the two
    // must stay in step for written documents to read back.
    bool asElements = element.shape != FieldShape::Value || (flags & kChild) || name.find('/') != name.npos;
    if (!asElements) {
      auto attr = node_.attribute(std::string(name).c_str());
      if (!attr) return;
      if (names_) names_->push_back(std::string(name));
      Begin(name);
      auto words = Words(attr.value());
      // An attribute that is present but blank gives no words and so empties the list, while an
      // absent one returned above and keeps the default.
      type.resize(list, words.size());
      for (size_t i = 0; i < words.size(); ++i) element.parse(words[i], type.at(list, i), ctx_);
      return;
    }
    auto [wrapperName, itemName] = SplitList(name);
    pugi::xml_node parent = node_;
    if (!wrapperName.empty()) {
      parent = node_.child(std::string(wrapperName).c_str());
      if (!parent) return;
    }
    std::string item(itemName);
    std::vector<pugi::xml_node> items;
    // The items are gathered first because the list has to be resized to their number before any
    // slot is asked for.
    for (auto c : parent.children(item.c_str())) items.push_back(c);
    if (items.empty() && wrapperName.empty()) return;  // absent: keep the default
    // A wrapper that is present but holds no items also gets here and empties the list; an absent
    // wrapper has already returned.
    Begin(name);
    type.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      // Taken only after the resize, which may move the elements.
      void* slot = type.at(list, i);
      if (element.shape == FieldShape::Record) {
        ReadXmlFields(Wrap(items[i]), slot, element, ctx_, lines_);
      } else {
        element.parse(items[i].text().get(), slot, ctx_);
      }
    }
  }

  pugi::xml_node node_;
  FieldContext& ctx_;
  const XmlLines& lines_;
  std::vector<std::string>* names_;
};

class XmlWriter : public Fields {
 public:
  explicit XmlWriter(pugi::xml_node node) : node_(node) {}

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type, unsigned flags) override {
    std::string key(name);
    switch (type.shape) {
      case FieldShape::Value: {
        // A value without a text form leaves no trace in the document.
        if (!type.format) return;
        std::string text = type.format(value);
        if (flags & kText)
          node_.text().set(text.c_str());
        else if (flags & kChild)
          node_.append_child(key.c_str()).text().set(text.c_str());
        else
          node_.append_attribute(key.c_str()).set_value(text.c_str());
        return;
      }
      case FieldShape::Record:
        WriteXmlFields(Wrap(node_.append_child(key.c_str())), value, type);
        return;
      case FieldShape::List:
        return WriteList(name, value, type, flags);
    }
  }

 private:
  void WriteList(std::string_view name, void* list, const FieldType& type, unsigned flags) {
    const FieldType& element = *type.element;
    size_t n = type.size(list);
    bool asElements = element.shape != FieldShape::Value || (flags & kChild) || name.find('/') != name.npos;
    if (!asElements) {
      std::string text;
      // Reading splits this attribute at blanks again, so the text of an element must contain none
      // to come back as one entry.
      for (size_t i = 0; i < n; ++i) text += (i ? " " : "") + element.format(type.at(list, i));
      node_.append_attribute(std::string(name).c_str()).set_value(text.c_str());
      return;
    }
    auto [wrapperName, itemName] = SplitList(name);
    // The wrapper is written even for an empty list, so that it reads back as empty and not as
    // absent.
    pugi::xml_node parent = wrapperName.empty() ? node_ : node_.append_child(std::string(wrapperName).c_str());
    std::string item(itemName);
    for (size_t i = 0; i < n; ++i) {
      pugi::xml_node child = parent.append_child(item.c_str());
      if (element.shape == FieldShape::Record)
        WriteXmlFields(Wrap(child), type.at(list, i), element);
      else
        child.text().set(element.format(type.at(list, i)).c_str());
    }
  }

  pugi::xml_node node_;
};

// Plain documents hold no references; a reference field in one reads as a path that never binds.
class DocumentContext : public FieldContext {
 public:
  void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
  Object* MapObject(Object* o) override { return o; }
  Component* MapComponent(Component* c) override { return c; }
};

}  // namespace

XmlLines::XmlLines(std::string_view text) : text_(text) {}

int XmlLines::LineOf(XmlElement e) const {
  ptrdiff_t offset = Node(e).offset_debug();
  if (offset < 0 || static_cast<size_t>(offset) > text_.size()) return 0;
  // Every element of a document asks for its line, so the breaks are found once and searched.
  if (lineEnds_.empty() && !text_.empty()) {
    for (size_t i = 0; i < text_.size(); ++i)
      if (text_[i] == '\n') lineEnds_.push_back(i);
    // The end of the text counts as a last break, so that an offset on the final line finds an
    // entry and a text without line breaks is not scanned on every call.
    lineEnds_.push_back(text_.size());  // never empty again
  }
  // Finds the first break at or after the offset; the breaks before it are the lines already
  // passed. With breaks at 1 and 4 and the end at 6, offset 2 finds the break at 4, which has one
  // before it, so the line is 2.
  auto before = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), static_cast<size_t>(offset));
  return 1 + static_cast<int>(before - lineEnds_.begin());
}

void ReadXmlFields(XmlElement e, void* record, const FieldType& type, FieldContext& ctx, const XmlLines& lines,
                   std::vector<std::string>* names) {
  // The type's describe function drives the reading: it names its fields one by one, and the
  // reader looks each up on this element. Attributes that no field asks for are not noticed here.
  XmlReader reader(Node(e), ctx, lines, names);
  type.describe(record, reader);
}

void WriteXmlFields(XmlElement e, void* record, const FieldType& type) {
  XmlWriter writer(Node(e));
  type.describe(record, writer);
}

namespace detail {

void ReadXmlRecord(std::string_view text, void* record, const FieldType& type, std::string_view file) {
  pugi::xml_document doc;
  // Works on a copy of the buffer, so the text stays intact for counting lines below. Naming the
  // encoding switches off detection.
  auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    // The offset is held to the text's length before the line breaks in front of it are counted.
    int line = 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n'));
    throw ContentError(std::string(file), line, std::string("malformed XML: ") + result.description());
  }
  XmlLines lines(text);
  lines.SetFile(std::string(file));
  DocumentContext ctx;
  // The root element's name is not compared with anything, so a document with a different root is
  // read the same way.
  ReadXmlFields(Wrap(doc.document_element()), record, type, ctx, lines);
}

std::string WriteXmlRecord(void* record, const FieldType& type, std::string_view rootName) {
  pugi::xml_document doc;
  // Added before the root because it must come first in the output; pugixml would otherwise write
  // a default declaration without the encoding.
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  WriteXmlFields(Wrap(doc.append_child(std::string(rootName).c_str())), record, type);
  struct Out : pugi::xml_writer {
    std::string text;
    // pugixml delivers the output in pieces that are not null-terminated, so each is appended by
    // its size.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  } out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.text;
}

}  // namespace detail
}  // namespace sw
