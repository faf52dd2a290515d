// The analytics and attribution service, kept on this machine: each event is one JSON line in a file of the data
// folder, which starts over (keeping the one before) once it would pass its size cap.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sw {

// Keeps the game's analytics and attribution events. Thread-safe; writes nothing until it is given a data folder.
class Analytics {
 public:
  using Value = std::variant<std::string, double>;
  using Parameter = std::pair<std::string, Value>;
  enum class Kind { Event, Attribution };

  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOlderFileName = "analytics.1.jsonl";
  // Bytes the current file may hold; the older one holds at most as much again.
  static constexpr size_t kDefaultCapBytes = 1 << 20;

  static Analytics& Shared();

  void UseDataFolder(std::string folder);
  void SetCapBytes(size_t bytes);
  // One line: {"time":"2026-03-02T09:30:00Z","kind":"event","name":...,"parameters":{...}}.
  void Log(std::string_view name, const std::vector<Parameter>& parameters = {}, Kind kind = Kind::Event);
  void LogAttribution(std::string_view name, const std::vector<Parameter>& parameters) {
    Log(name, parameters, Kind::Attribution);
  }

 private:
  std::mutex mutex_;
  std::string folder_;
  size_t capBytes_ = kDefaultCapBytes;
  bool reportedFailure_ = false;
};

}  // namespace sw
