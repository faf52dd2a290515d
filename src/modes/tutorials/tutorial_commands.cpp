// Play-script commands for the tutorials:
//   onboarding end            ends the tutorial as the loss of the player's ship does
//   guide switch on|off       sets the remote guide switch as the remote configuration would
//   guide start N             requests guide sequence N as the home screen does
#include <cstdlib>
#include <string>
#include <vector>

#include "modes/tutorials/guide_line.hpp"
#include "modes/tutorials/onboarding_manager.hpp"
#include "platform/engine.hpp"
#include "platform/services/remote_config.hpp"

namespace sw {
namespace {

const bool kOnboarding = PlayCommands::Add("onboarding", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() != 1 || args[0] != "end") return "usage: onboarding end";
  if (!OnboardingManager::instanceExists()) return "no onboarding runs";
  OnboardingManager::instance()->EndOnbording();
  return "";
});

const bool kGuide = PlayCommands::Add("guide", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() == 2 && args[0] == "switch" && (args[1] == "on" || args[1] == "off")) {
    RemoteConfig::Shared().SetDefaults({{"show_guideline", int64_t{args[1] == "on" ? 1 : 0}}});
    return "";
  }
  if (args.size() == 2 && args[0] == "start") {
    if (!GuideLine::instance) return "no guide on this screen";
    GuideLine::instance->StartGuideLine(std::atoi(args[1].c_str()));
    return "";
  }
  return "usage: guide switch on|off | guide start N";
});

}  // namespace
}  // namespace sw
