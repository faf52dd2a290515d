// The share, rate and social-page buttons of the home screen.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

class ModuleAssit : public Component {
 public:
  static constexpr const char* kShareQuest1 = "ShareFacebook1Times";
  static constexpr const char* kShareQuest5 = "ShareFacebook5Times";

  // Counts toward both sharing quests, then shares.
  void ShareApp();
  void OpenFanpage();
  void RateApp();
};

}  // namespace sw
