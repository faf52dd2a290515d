#include "platform/services/analytics.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;
// Ordered, so parameters keep the order they were given in.
using json = nlohmann::ordered_json;

// The injected clock's time when the engine runs, else the machine's; UTC to the second.
std::string UtcStamp() {
  using namespace std::chrono;
  sys_seconds now = floor<seconds>(system_clock::now());
  if (const Clock* clock = Engine::installed().clock) now = clock->NowUtc();
  return Clock::Format(local_seconds{now.time_since_epoch()}).replace(10, 1, "T") + "Z";
}

}  // namespace

Analytics& Analytics::Shared() {
  static Analytics service;
  return service;
}

void Analytics::UseDataFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
  reportedFailure_ = false;
}

void Analytics::SetCapBytes(size_t bytes) {
  std::lock_guard lock(mutex_);
  capBytes_ = bytes;
}

void Analytics::Log(std::string_view name, const std::vector<Parameter>& parameters, Kind kind) {
  json line;
  line["time"] = UtcStamp();
  line["kind"] = kind == Kind::Event ? "event" : "attribution";
  line["name"] = std::string(name);
  json values = json::object();
  for (const auto& [key, value] : parameters)
    std::visit([&values, &key = key](const auto& v) { values[key] = v; }, value);
  line["parameters"] = std::move(values);
  // Texts from anywhere are written as they are; invalid UTF-8 becomes the replacement character.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";

  std::lock_guard lock(mutex_);
  if (folder_.empty()) return;
  fs::path file = fs::path(folder_) / kFileName;
  std::error_code ec;
  auto size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  if (!ec && size > 0 && size + text.size() > capBytes_) fs::rename(file, fs::path(folder_) / kOlderFileName, ec);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    // A data folder that cannot be written is the machine's trouble, not the game's: the game plays on, as it
    // does when its save cannot be written, and says so once on standard error.
    if (access(folder_.c_str(), W_OK) != 0)
      fmt::print(stderr, "analytics: cannot write {}; events of this run are not kept\n", file.string());
    else
      ReportError("analytics", "cannot write " + file.string());
  }
}

}  // namespace sw
