// The registry of script commands, conditions and content checks.
#include "platform/app/play_commands.hpp"

#include <map>

namespace sw {
namespace {
// Collects what game modules add for play scripts and answers lookups by name. The registry is
// built on first use, because modules add to it from static initialisers in other source files,
// whose order is not fixed. A running total of tool time is kept apart from it.
struct Registry {
  // The transparent comparison lets Find search with a string_view without building a string.
  std::map<std::string, PlayCommands::Command, std::less<>> commands;
  std::map<std::string, PlayCommands::Condition, std::less<>> conditions;
  std::vector<std::pair<std::string, PlayCommands::ContentCheck>> checks;
  std::vector<PlayCommands::Condition> awaited;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

bool PlayCommands::Add(std::string_view name, Command command) {
  // Adding a name again replaces the earlier command.
  R().commands[std::string(name)] = std::move(command);
  return true;
}

bool PlayCommands::AddCondition(std::string_view name, Condition condition) {
  R().conditions[std::string(name)] = std::move(condition);
  return true;
}

bool PlayCommands::AddContentCheck(std::string_view name, ContentCheck check) {
  // Unlike commands, checks with the same name are all kept, in the order added.
  R().checks.emplace_back(std::string(name), std::move(check));
  return true;
}

bool PlayCommands::AddAwaitedAnswers(Condition awaiting) {
  R().awaited.push_back(std::move(awaiting));
  return true;
}

bool PlayCommands::AwaitsAnswers() {
  for (const Condition& awaiting : R().awaited)
    if (awaiting()) return true;
  return false;
}

const PlayCommands::Command* PlayCommands::Find(std::string_view name) {
  auto it = R().commands.find(name);
  // The pointer leads into the map and stays valid as other names are added, since map entries do
  // not move.
  return it == R().commands.end() ? nullptr : &it->second;
}

const PlayCommands::Condition* PlayCommands::FindCondition(std::string_view name) {
  auto it = R().conditions.find(name);
  return it == R().conditions.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, PlayCommands::ContentCheck>> PlayCommands::ContentChecks() { return R().checks; }

namespace {
double toolMs = 0;  // the game runs on one thread, so the tools' time needs no lock
}  // namespace

void PlayCommands::AddToolMs(double ms) { toolMs += ms; }

double PlayCommands::TakeToolMs() {
  double ms = toolMs;
  // Taking the total also clears it: after adding 2 and 3 the first call gives 5 and the next
  // gives 0.
  toolMs = 0;
  return ms;
}

}  // namespace sw
