// A text of a plugin screen that shows one string resource of the device language, set when it is enabled.
#pragma once

#include <string>

#include "platform/core/component.hpp"

namespace sw {

class PluginLabel : public Component {
 public:
  std::string key;
  void Describe(Fields& f) override;

 protected:
  void OnEnable() override;
};

}  // namespace sw
