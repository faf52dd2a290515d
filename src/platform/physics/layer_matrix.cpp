/*
 * Holds the names of the layers and one bit row per layer for the layers it meets, filled in code
 * or from XML. Parsing first names every layer, then resolves the lists of partners, and reports
 * bad content with its line. Every write to the table sets both rows of a pair, so it stays
 * symmetric and the contact search may read either side.
 */
#include "platform/physics/layer_matrix.hpp"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Guards the array index and also the bit shifts, which are undefined for 32 or more.
int Checked(int layer) {
  if (layer < 0 || layer >= LayerMatrix::kLayers) ThrowBadIndex(layer, LayerMatrix::kLayers);
  return layer;
}

// Folds ASCII letters only; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The 1-based line of a byte offset into the text.
int LineAt(std::string_view text, ptrdiff_t offset) {
  offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace

LayerMatrix::LayerMatrix() { SetAllMeet(true); }

LayerMatrix LayerMatrix::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, 0, "cannot read the collider layer file");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

LayerMatrix LayerMatrix::Parse(std::string_view text, const std::string& file) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) throw ContentError(file, LineAt(text, parsed.offset), parsed.description());
  auto fail = [&](const pugi::xml_node& at, const std::string& what) {
    throw ContentError(file, LineAt(text, at.offset_debug()), what);
  };
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "layers") fail(root, "expected a <layers> element");

  LayerMatrix m;
  // A new matrix has all layers meeting, so it must be cleared before the listed pairs are added.
  m.SetAllMeet(false);
  int count = 0;
  for (pugi::xml_node layer : root.children("layer")) {
    for (pugi::xml_attribute a : layer.attributes()) {
      std::string_view key = a.name();
      if (key != "name" && key != "meets") fail(layer, "unknown layer attribute '" + std::string(key) + "'");
    }
    std::string_view name = layer.attribute("name").value();
    if (name.empty()) fail(layer, "a layer needs a name");
    // IndexOf ignores case, so "Enemy" and "enemy" clash.
    if (m.IndexOf(name) >= 0) fail(layer, "layer '" + std::string(name) + "' is named twice");
    if (count == kLayers) fail(layer, "more than 32 layers");
    m.SetName(count++, name);
  }
  // A second pass, so that a layer may list one that is named further down. Listing a pair on one
  // side is enough, and a layer meets itself only if it lists itself.
  for (pugi::xml_node layer : root.children("layer")) {
    int self = m.IndexOf(layer.attribute("name").value());
    std::istringstream others(layer.attribute("meets").value());
    for (std::string other; others >> other;) {
      int index = m.IndexOf(other);
      if (index < 0) fail(layer, "unknown layer '" + other + "'");
      m.SetMeets(self, index, true);
    }
  }
  for (pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element && std::string_view(child.name()) != "layer") {
      fail(child, "unknown element <" + std::string(child.name()) + ">");
    }
  }
  return m;
}

void LayerMatrix::SetAllMeet(bool meets) { meets_.fill(meets ? kAllLayers : 0u); }

// SetMeets(1, 3, true) sets bit 3 in row 1 and bit 1 in row 3; with a equal to b both lines touch
// the same bit.
void LayerMatrix::SetMeets(int a, int b, bool meets) {
  Checked(a), Checked(b);
  if (meets) {
    meets_[a] |= 1u << b;
    meets_[b] |= 1u << a;
  } else {
    meets_[a] &= ~(1u << b);
    meets_[b] &= ~(1u << a);
  }
}

bool LayerMatrix::Meets(int a, int b) const { return (meets_[Checked(a)] >> Checked(b)) & 1u; }

uint32_t LayerMatrix::MeetMask(int layer) const { return meets_[Checked(layer)]; }

void LayerMatrix::SetName(int layer, std::string_view name) { names_[Checked(layer)] = name; }

const std::string& LayerMatrix::Name(int layer) const { return names_[Checked(layer)]; }

int LayerMatrix::IndexOf(std::string_view name) const {
  // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayers; ++i) {
    if (SameName(names_[i], name)) return i;
  }
  return -1;
}

uint32_t LayerMatrix::MaskOf(std::string_view name) const {
  int layer = IndexOf(name);
  if (layer < 0) throw EngineError("no collider layer named '" + std::string(name) + "'");
  return 1u << layer;
}

}  // namespace sw
