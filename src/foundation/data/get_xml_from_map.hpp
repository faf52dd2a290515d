// A level designer's aid: turns templates laid out on a map into wave-document snippets, printed to the debug log.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace sw {

// Each child of the map becomes a path group at its x, starting when the scrolling background reaches its y.
class GetXmlFromMap : public Component {
 public:
  static constexpr const char* fomat_environment =
      "<orbit id=\"{0}\" timestart=\"{1}\" >\n"
      "<environment id=\"{2}\" startScaleX=\"{3}\" startScaleY=\"{4}\" startAngle=\"{5}\"/>\n"
      "</orbit>\n";
  static constexpr const char* fomat_enemy =
      "<orbit id=\"{0}\" timestart=\"{1}\" >\n"
      "<enemy id=\"{2}\" />\n"
      "</orbit>\n";

  Ref<Object> mapPreview;
  float pointYStart = 0;      // world units: the map height at which the level starts
  float speedBackGround = 1;  // world units a second
  std::vector<std::string> listname_environment, listname_enemy;

  void Describe(Fields& f) override;
  // The snippets for the map's children, in order.
  std::string Snippets();

 private:
  void OnWake() override;
};

}  // namespace sw
