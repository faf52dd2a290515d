/*
 * Serves typed settings from a JSON file in the data folder, backed by defaults that the game
 * registers. Values move through three lists: SetDefaults fills defaults_, Fetch checks the file
 * against them and fills fetched_, and Activate moves that list to active_, where GetValue looks
 * before it turns to defaults_. Defaults therefore have to be set before Fetch, which ignores keys
 * it has no default for, and fetched values show after Activate. One mutex guards this state, and
 * Fetch lets go of it while it reads the file.
 */
#include "platform/services/remote_config.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app/engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

using json = nlohmann::json;
constexpr std::string_view kWhere = "remote configuration";

int64_t NowMillis() {
  using namespace std::chrono;
  // A clock that is not real sets the fetch time too, so the time reported agrees with the game's
  // own.
  if (const Clock* clock = Engine::installed().clock; clock && !clock->real())
    return duration_cast<milliseconds>(clock->NowUtc().time_since_epoch()).count();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The JSON value as a value of the default's type, or nothing with the reason.
std::optional<ConfigValue::Holder> AsTypeOf(const ConfigValue::Holder& model, const json& value, std::string& why) {
  if (std::holds_alternative<int64_t>(model)) {
    // The parser keeps large positive numbers as unsigned, and one above the int64_t maximum would
    // turn negative in the conversion, so it is refused. So is 3.0, which is not stored as an
    // integer.
    if (value.is_number_integer() &&
        !(value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())))
      return ConfigValue::Holder{value.get<int64_t>()};
    why = "a whole number";
  } else if (std::holds_alternative<double>(model)) {
    // Whole numbers fit as well: 3 for a default of 0.5 becomes 3.0.
    if (value.is_number()) return ConfigValue::Holder{value.get<double>()};
    why = "a number";
  } else if (std::holds_alternative<std::string>(model)) {
    if (value.is_string()) return ConfigValue::Holder{value.get<std::string>()};
    why = "a text";
  } else {
    why = "a value of a registered kind";
  }
  return std::nullopt;
}

}  // namespace

int64_t ConfigValue::LongValue() const {
  if (auto* n = std::get_if<int64_t>(&value_)) return *n;
  if (auto* d = std::get_if<double>(&value_)) {
    // Plus and minus 2^63, both exact as doubles. The int64_t maximum itself is not, so the upper
    // test must include equality; casting a value outside the range is undefined.
    constexpr double kLow = -9.2233720368547748e18, kHigh = 9.2233720368547748e18;
    // NaN would fail both range tests and reach the cast.
    if (std::isnan(*d)) return 0;
    if (*d <= kLow) return std::numeric_limits<int64_t>::min();
    if (*d >= kHigh) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(*d);
  }
  if (auto* s = std::get_if<std::string>(&value_)) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), n);
    // The whole text must be the number: "42" gives 42, while "42x" and " 42" give 0.
    return ec == std::errc() && end == s->data() + s->size() ? n : 0;
  }
  return 0;
}

double ConfigValue::DoubleValue() const {
  if (auto* n = std::get_if<int64_t>(&value_)) return static_cast<double>(*n);
  if (auto* d = std::get_if<double>(&value_)) return *d;
  if (auto* s = std::get_if<std::string>(&value_)) {
    double d = 0;
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
    return ec == std::errc() && end == s->data() + s->size() ? d : 0;
  }
  return 0;
}

std::string ConfigValue::StringValue() const {
  if (auto* n = std::get_if<int64_t>(&value_)) return std::to_string(*n);
  // The JSON writer gives the shortest text that reads back the same, "0.1" where std::to_string
  // gives "0.100000".
  if (auto* d = std::get_if<double>(&value_)) return json(*d).dump();
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  return {};
}

RemoteConfig& RemoteConfig::Shared() {
  static RemoteConfig service;
  return service;
}

void RemoteConfig::UseDataFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

// The pointer leads into `list` and holds until that list changes, so callers searching a shared
// list keep the mutex locked while they use it.
const RemoteConfig::Entry* RemoteConfig::FindIn(const std::vector<Entry>& list, std::string_view key) {
  for (const Entry& e : list)
    if (e.key == key) return &e;
  return nullptr;
}

// Replaces the value of a key already present, which keeps keys unique within a list.
void RemoteConfig::Put(std::vector<Entry>& list, std::string key, ConfigValue::Holder value) {
  for (Entry& e : list)
    if (e.key == key) {
      e.value = std::move(value);
      return;
    }
  list.push_back({std::move(key), std::move(value)});
}

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, ConfigValue::Holder>>& defaults) {
  std::lock_guard lock(mutex_);
  for (const auto& [key, value] : defaults) Put(defaults_, key, value);
}

FetchStatus RemoteConfig::Fetch() {
  std::string folder;
  std::vector<Entry> defaults;
  {
    std::lock_guard lock(mutex_);
    folder = folder_;
    // A copy, so the file is read and checked without the lock; defaults set meanwhile count from
    // the next fetch.
    defaults = defaults_;
  }
  std::vector<Entry> read;
  bool ok = true;
  std::filesystem::path file = std::filesystem::path(folder) / kFileName;
  std::error_code ec;
  // No folder or no file still counts as success with nothing read, and activating that brings
  // back the defaults.
  if (!folder.empty() && std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json root = json::parse(text.str(), nullptr, false);
    // Reading through rdbuf leaves the state of `in` alone, so `!in` tells of a file that did not
    // open.
    if (!in || root.is_discarded() || !root.is_object()) {
      ReportError(kWhere, file.string() + " is not a JSON object of names and values; the defaults hold");
      ok = false;
    } else {
      for (const auto& [key, value] : root.items()) {
        const Entry* model = FindIn(defaults, key);
        if (!model) {
          ReportError(kWhere, file.string() + ": \"" + key + "\" is not a setting of the game; it is ignored");
          continue;
        }
        std::string why;
        // A value of the wrong kind drops out alone; the rest of the file still counts.
        if (auto typed = AsTypeOf(model->value, value, why))
          Put(read, key, std::move(*typed));
        else
          ReportError(kWhere, file.string() + ": \"" + key + "\" must be " + why + "; its default holds");
      }
    }
  }
  std::lock_guard lock(mutex_);
  // A failure leaves the fetched list, its pending flag and the last fetch time as they were.
  if (!ok) {
    lastStatus_ = FetchStatus::Failure;
    lastReason_ = FetchFailureReason::Error;
    return lastStatus_;
  }
  fetched_ = std::move(read);
  fetchedPending_ = true;
  lastStatus_ = FetchStatus::Success;
  lastReason_ = FetchFailureReason::None;
  lastFetchMillis_ = NowMillis();
  return lastStatus_;
}

bool RemoteConfig::Activate() {
  std::lock_guard lock(mutex_);
  if (!fetchedPending_) return false;
  // The whole list is replaced, so a key since removed from the file falls back to its default.
  active_ = std::move(fetched_);
  // A moved-from vector has unspecified contents; this makes it empty.
  fetched_.clear();
  fetchedPending_ = false;
  return true;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (const Entry* e = FindIn(active_, key)) return ConfigValue(e->value);
  if (const Entry* e = FindIn(defaults_, key)) return ConfigValue(e->value);
  return {};
}

FetchStatus RemoteConfig::lastFetchStatus() const {
  std::lock_guard lock(mutex_);
  return lastStatus_;
}

FetchFailureReason RemoteConfig::lastFailureReason() const {
  std::lock_guard lock(mutex_);
  return lastReason_;
}

int64_t RemoteConfig::lastFetchTimeMillis() const {
  std::lock_guard lock(mutex_);
  return lastFetchMillis_;
}

}  // namespace sw
