// The game's saved preferences: whole numbers, reals and texts by key, kept in one SQLite file in the data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sw {

// Keeps every preference in memory for reads and saves the writes of one frame in one transaction, so a change
// that touches several keys is saved whole or not at all, even if the process is killed. One store holds its data
// folder for as long as it is open; a second one on the same folder is refused. Main thread only.
class PrefStore {
 public:
  // What Open found. `ok` is false when no store could be opened (the folder is in use or cannot be written);
  // `startedFresh` is true when a damaged save was set aside and an empty one begun. `message` is for the player.
  struct OpenResult {
    bool ok = false;
    bool startedFresh = false;
    std::string message;
  };

  PrefStore();
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (creating if need be) `dataDir/save.db` and loads it. Closes any store opened before.
  OpenResult Open(const std::string& dataDir);
  // Whether the last Open set a damaged save aside, and the words for the player that say so.
  bool startedFresh() const { return startedFresh_; }
  const std::string& freshStartMessage() const { return freshStartMessage_; }
  // Saves what is queued, then lets the folder go.
  void Close();
  bool IsOpen() const;

  // A value stored under another type reads as the default, except that a whole number reads as a real.
  int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes everything queued since the last successful save in one transaction; the world calls it once at the
  // end of each frame. On failure the writes stay queued for the next try, and the failure is written to standard
  // error once and kept in lastError(). Returns true when saved.
  bool CommitFrame();
  // Saves now, for game code that asks for a save.
  bool Save() { return CommitFrame(); }

  // Empty when the last save succeeded.
  const std::string& lastError() const { return lastError_; }
  bool HasQueuedWrites() const { return clearAllQueued_ || !queued_.empty(); }

 private:
  using Value = std::variant<int64_t, float, std::string>;
  struct Database;

  void Queue(std::string_view key, std::optional<Value> value);
  bool WriteQueued();

  std::unique_ptr<Database> db_;
  std::map<std::string, Value, std::less<>> values_;
  // Key to its new value, or to nothing for a deletion; later writes of a frame replace earlier ones.
  std::map<std::string, std::optional<Value>, std::less<>> queued_;
  bool clearAllQueued_ = false;
  std::string lastError_;
  bool startedFresh_ = false;
  std::string freshStartMessage_;
};

}  // namespace sw
