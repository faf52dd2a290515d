// The loaded clips and controllers. Names are paths below the animations folder without the extension
// ("enemies/tank/recoil", "enemies/tank/tank" for "enemies/tank/tank.controller.xml") and match without regard
// to case. Everything is read and checked on load: a malformed file, an unknown property, action, parameter,
// state or clip throws ContentError naming the file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator_controller.hpp"

namespace sw {

// The library of animation documents, filled once at boot.
class Animations {
 public:
  // Loads every "*.xml" below `folder` as a clip, then every "*.controller.xml" as a controller.
  static void LoadFolder(const std::string& folder);
  // Adds one document from text; `file` is what messages name. Clips come before the controllers that use them.
  static void AddClip(std::string_view name, std::string_view text, std::string_view file);
  static void AddController(std::string_view name, std::string_view text, std::string_view file);
  // Null when there is none of that name.
  static std::shared_ptr<const AnimationClip> FindClip(std::string_view name);
  static std::shared_ptr<const AnimatorController> FindController(std::string_view name);
};

}  // namespace sw
