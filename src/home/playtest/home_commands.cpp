// Play-script commands that check the home screen after random play, as a player would find it:
//   home exit     one step toward the bare map by a player's own means: a tap on a shown close, cancel, back,
//                 pause or home button that a finger can reach, else the back key (repeat it with waits between)
//   home map      holds when the home map is on screen with nothing over it, else says what covers it
//   home wallet   holds when no currency, booster, box or card count is below zero, else names the first
//                 that is
//   home ledger   prints every count that a purchase moves on one line, "ledger key=value ...", at once;
//                 fails while a prize waits to be paid (the purchase is not whole yet)
//   home prize hold   notes the prizes waiting to be paid and the counts; fails when none waits
//   home prize paid   holds when nothing waits any more and the counts are those noted plus the noted prizes,
//                     each paid once, with the countdowns they started
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/state/pending_prize.hpp"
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

// The counts of a ledger line beyond the wallet's: the wheel's spins and the claims that pay.
std::vector<std::string> LedgerKeys() {
  std::vector<std::string> keys = CountedKeys();
  for (const char* key : {"spin_count", "general_daily_quest"}) keys.push_back(key);
  for (int milestone = 1; milestone <= 4; ++milestone)
    keys.push_back("onlinerewardreceived" + std::to_string(milestone));
  return keys;
}

std::string Ledger() {
  if (std::vector<std::string> waiting = PendingPrize::Names(); !waiting.empty())
    return "a prize still waits to be paid: " + waiting.front();
  std::string line = "ledger";
  for (const std::string& key : LedgerKeys()) line += fmt::format(" {}={}", key, Engine::prefs().GetInt(key));
  // A test that watches the run reads each line as it comes.
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
  return "";
}

// What "home prize hold" noted for "home prize paid".
struct HeldPrize {
  std::map<std::string, int64_t> counts;
  std::vector<PendingPrize::Grant> grants;
};
HeldPrize& Held() {
  static HeldPrize held;
  return held;
}

std::string HoldPrize() {
  HeldPrize held;
  for (const std::string& name : PendingPrize::Names())
    for (PendingPrize::Grant& grant : PendingPrize::Waiting(name)) held.grants.push_back(std::move(grant));
  if (held.grants.empty()) return "no prize waits to be paid";
  for (const std::string& key : LedgerKeys()) held.counts[key] = Engine::prefs().GetInt(key);
  for (const PendingPrize::Grant& grant : held.grants)
    if (!grant.moment) held.counts.try_emplace(grant.key, Engine::prefs().GetInt(grant.key));
  Held() = std::move(held);
  return "";
}

std::string PrizePaid() {
  const HeldPrize& held = Held();
  if (held.grants.empty()) return "no prize was noted (home prize hold)";
  if (std::vector<std::string> waiting = PendingPrize::Names(); !waiting.empty())
    return "a prize still waits to be paid: " + waiting.front();
  std::map<std::string, int64_t> want = held.counts;
  for (const PendingPrize::Grant& grant : held.grants) {
    if (grant.moment && !Engine::prefs().HasKey(grant.key)) return "the countdown " + grant.key + " was not started";
    if (!grant.moment) want[grant.key] += grant.amount;
  }
  for (const auto& [key, count] : want)
    if (int64_t held_now = Engine::prefs().GetInt(key); held_now != count)
      return fmt::format("{} is {}, not {}", key, held_now, count);
  return "";
}

const bool kHome = PlayCommands::Add("home", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() == 1 && args[0] == "exit") return ExitStep();
  if (args.size() == 1 && args[0] == "map") return MapBlocked();
  if (args.size() == 1 && args[0] == "wallet") return NegativeCount();
  if (args.size() == 1 && args[0] == "ledger") return Ledger();
  if (args.size() == 2 && args[0] == "prize" && args[1] == "hold") return HoldPrize();
  if (args.size() == 2 && args[0] == "prize" && args[1] == "paid") return PrizePaid();
  return "usage: home exit|map|wallet|ledger|prize hold|prize paid";
});

}  // namespace
}  // namespace sw
