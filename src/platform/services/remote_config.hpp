// The remote configuration service, kept on this machine: named values with built-in defaults, which an optional
// `remote-config.json` in the data folder overrides. Fetching reads the file; activating puts what it read in
// force. A bad file or value is reported and the default holds.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sw {

// One value as the service holds it: a whole number, a real number, a text, or nothing for an unknown key.
class ConfigValue {
 public:
  using Holder = std::variant<std::monostate, int64_t, double, std::string>;
  ConfigValue() = default;
  explicit ConfigValue(Holder value) : value_(std::move(value)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  // A real number reads truncated toward zero, and a text that is not a whole number as 0.
  int64_t LongValue() const;
  double DoubleValue() const;
  // Numbers in their plain decimal form.
  std::string StringValue() const;
  const Holder& holder() const { return value_; }

 private:
  Holder value_;
};

// What a fetch or the last fetch came to.
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

// Holds the named values of the configuration: defaults, fetched and active. Thread-safe: reads may come from any
// thread while the main thread fetches.
class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote-config.json";

  // The process's service.
  static RemoteConfig& Shared();

  // The folder whose `remote-config.json` a fetch reads; until one is given a fetch finds no file.
  void UseDataFolder(std::string folder);
  // Registers defaults in order; a key given again takes the later default.
  void SetDefaults(const std::vector<std::pair<std::string, ConfigValue::Holder>>& defaults);
  // Reads the file now, whatever the age of the last read. A missing file is a success with nothing in it.
  // Values of a type other than their default's, and keys without a default, are reported and left out.
  FetchStatus Fetch();
  // Puts the last fetched values in force; false when there is nothing new to activate.
  bool Activate();

  // The active value, else the default, else nothing.
  ConfigValue GetValue(std::string_view key) const;
  FetchStatus lastFetchStatus() const;
  FetchFailureReason lastFailureReason() const;
  // Milliseconds since 1970 of the last fetch that succeeded; 0 when none has.
  int64_t lastFetchTimeMillis() const;

 private:
  struct Entry {
    std::string key;
    ConfigValue::Holder value;
  };
  static const Entry* FindIn(const std::vector<Entry>& list, std::string_view key);
  static void Put(std::vector<Entry>& list, std::string key, ConfigValue::Holder value);

  mutable std::mutex mutex_;
  std::string folder_;
  std::vector<Entry> defaults_, fetched_, active_;
  bool fetchedPending_ = false;
  FetchStatus lastStatus_ = FetchStatus::Pending;
  FetchFailureReason lastReason_ = FetchFailureReason::None;
  int64_t lastFetchMillis_ = 0;
};

}  // namespace sw
