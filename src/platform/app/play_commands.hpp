// Commands and conditions that game modules add to play scripts, such as "battle campaign 5 hard" and
// "until victory 60", registered from their source files:
//
//   static const bool kBattle = PlayCommands::Add("battle", [](const std::vector<std::string>& args) { ... });
//   static const bool kVictory = PlayCommands::AddCondition("victory", [] { return Battle::won(); });
//
// A command returns an empty text when it held, or what went wrong.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class PlayCommands {
 public:
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  using Condition = std::function<bool()>;
  // Checks run by --check-content: each returns the problems it found, one a line, naming file and line.
  using ContentCheck = std::function<std::vector<std::string>()>;

  static bool Add(std::string_view name, Command command);
  static bool AddCondition(std::string_view name, Condition condition);
  static bool AddContentCheck(std::string_view name, ContentCheck check);
  // Says whether the game waits on an answer that comes in real time, such as a server's. `until` does not give
  // up on its limit in game time while one is out: frames run far faster than a loaded machine answers.
  static bool AddAwaitedAnswers(Condition awaiting);
  static bool AwaitsAnswers();

  static const Command* Find(std::string_view name);
  static const Condition* FindCondition(std::string_view name);
  static std::vector<std::pair<std::string, ContentCheck>> ContentChecks();

  // Time that a play-script tool spends inside a frame (the pilot's planning), in milliseconds: the runner takes
  // it out of the frame's logic time, which measures the game alone.
  static void AddToolMs(double ms);
  static double TakeToolMs();
};

}  // namespace sw
