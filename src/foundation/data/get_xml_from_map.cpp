#include "foundation/data/get_xml_from_map.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/data/general_data.hpp"

namespace sw {
namespace {

constexpr float kGroupOffsetX = 3.f;  // world units from the map's left edge to its centre
constexpr float kGroupsPerUnit = 5.f;
constexpr int kLastGroup = 30;

std::vector<std::string> Names(const std::vector<Template>& templates) {
  std::vector<std::string> names;
  for (const auto& t : templates) names.push_back(t.prototype().name());
  return names;
}

// The child's name up to its first space; the whole name when there is none or it comes first.
std::string BaseName(const std::string& name) {
  size_t space = name.find(' ');
  return space == std::string::npos || space == 0 ? name : name.substr(0, space);
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

SW_COMPONENT(GetXmlFromMap);

void GetXmlFromMap::Describe(Fields& f) {
  f("mapPreview", mapPreview)("pointYStart", pointYStart)("speedBackGround", speedBackGround);
}

void GetXmlFromMap::OnWake() { DebugLog(Snippets()); }

std::string GetXmlFromMap::Snippets() {
  GeneralData& hub = *GeneralData::instance;
  listname_environment = Names(hub.ListEnvironmentPrefabs);
  listname_enemy = Names(hub.ListEnemyPrefabs);
  std::string text;
  for (Transform* child : mapPreview->transform().children()) {
    std::string name = BaseName(child->object().name());
    Vec2 at = child->localPosition();
    int group = std::clamp(RoundToInt((at.x + kGroupOffsetX) * kGroupsPerUnit), 0, kLastGroup);
    float start = (at.y - pointYStart) / speedBackGround;
    if (int scenery = IndexOf(listname_environment, name); scenery >= 0) {
      Vec2 scale = child->localScale();
      text += fmt::format(fomat_environment, group, start, scenery, scale.x, scale.y, child->localRotation());
    }
    // A name found in both lists gives both snippets.
    if (int enemy = IndexOf(listname_enemy, name); enemy >= 0) text += fmt::format(fomat_enemy, group, start, enemy);
  }
  return text;
}

}  // namespace sw
