// Play-script commands that check the home screen after random play, as a player would find it:
//   home exit     one step toward the bare map by a player's own means: a tap on a shown close, cancel, back,
//                 pause or home button that a finger can reach, else the back key (repeat it with waits between)
//   home map      holds when the home map is on screen with nothing over it, else says what covers it
//   home wallet   holds when no currency, booster, box or card count is below zero, else names the first
//                 that is
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/engine.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw {
namespace {

// A button of the map that nothing covers while the map is free to use.
constexpr const char* kMapProbe = "Home/MapCanvas/Map/BonusRight/Settings";

// The buttons that take a player back without buying, spending or quitting anything; a battle is left by its
// pause button, then the pause dialog's home button.
constexpr std::array<std::string_view, 9> kExitNames = {"Close",   "bt_close", "btnClose", "Cancel", "Back",
                                                        "btnBack", "Map",      "btnPause", "btnHome"};
// A button that fills a slot under a plain name (the bottom bar's "Map/Button") is known by its slot's name.
constexpr std::string_view kSlotButton = "Button";

std::string_view ExitName(Object& button) {
  Transform* slot = button.transform().parent();
  return button.name() == kSlotButton && slot ? std::string_view(slot->object().name()) : button.name();
}

constexpr int kMainShips = 10, kTinyShips = 8;

// Every whole-number count that a purchase, reward or battle may take from.
std::vector<std::string> CountedKeys() {
  std::vector<std::string> keys = {"gold",
                                   "gem",
                                   "star",
                                   "ticket",
                                   "bropoint",
                                   "commonbox",
                                   "epicbox",
                                   "x3upgrade",
                                   "double_coin",
                                   "double_health",
                                   "magnet",
                                   "bomb",
                                   "shield",
                                   "general_card_mainship",
                                   "general_card_tinyship"};
  for (int i = 0; i < kMainShips; ++i) keys.push_back("cardmainship" + std::to_string(i));
  for (int i = 0; i < kTinyShips; ++i) keys.push_back("cardtinyship" + std::to_string(i));
  return keys;
}

bool InHome() {
  const std::string& name = Scenes::activeName();
  return name.size() == 4 && std::equal(name.begin(), name.end(), "home", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// Empty when the map is on screen and usable; otherwise what stands in the way.
std::string MapBlocked() {
  if (!InHome()) return "the scene is \"" + Scenes::activeName() + "\"";
  Object* probe = FindWidget(kMapProbe);
  if (!probe || !probe->activeInHierarchy()) return "the map is not shown";
  Tappability t = IsTappable(*probe);
  return t.tappable ? "" : "the map's settings button " + t.reason;
}

void PressBack() {
  InputEvent e;
  e.key = Key::Back;
  e.kind = InputEvent::Kind::KeyDown;
  Input::Feed(e);
  e.kind = InputEvent::Kind::KeyUp;
  Input::Feed(e);
}

std::string ExitStep() {
  if (InHome() && MapBlocked().empty()) return "";
  Object* exit = nullptr;
  Vec2 at;
  World::Get().ForEachObject([&](Object& o) {
    if (exit || !o.activeInHierarchy() || !o.Get<Button>()) return;
    if (std::find(kExitNames.begin(), kExitNames.end(), ExitName(o)) == kExitNames.end()) return;
    Tappability t = IsTappable(o);
    if (t.tappable) exit = &o, at = t.screen;
  });
  if (exit)
    Input::InjectTap(at);
  else
    PressBack();
  return "";
}

std::string NegativeCount() {
  PrefStore& prefs = Engine::prefs();
  for (const std::string& key : CountedKeys())
    if (int64_t held = prefs.GetInt(key); held < 0) return key + " is " + std::to_string(held);
  return "";
}

const bool kHome = PlayCommands::Add("home", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() == 1 && args[0] == "exit") return ExitStep();
  if (args.size() == 1 && args[0] == "map") return MapBlocked();
  if (args.size() == 1 && args[0] == "wallet") return NegativeCount();
  return "usage: home exit|map|wallet";
});

}  // namespace
}  // namespace sw
