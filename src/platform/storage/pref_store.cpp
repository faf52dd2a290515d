// Saved preferences on SQLite: a write-ahead log synced on every commit, one transaction a frame, and a lock file
// that keeps a second game off the folder.
#include "platform/storage/pref_store.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace sw {
namespace {
namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
constexpr const char* kLockName = "save.lock";
// The files SQLite keeps beside a database; they travel with it when it is set aside.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Owned SQLite statements and connections, let go through SQLite.
struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;
struct HandleCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

// The lock on the data folder, held while the store is open; the system lets it go if the process dies.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  // Empty on success, or why the folder could not be had.
  std::string Take(const std::string& dataDir) {
    fs::path path = fs::path(dataDir) / kLockName;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 && (errno == EROFS || errno == EACCES)) {
      // A folder that cannot be written: nothing will be saved in it, and a lock opened for reading still keeps
      // a second game off. With no lock file there, no game can write either, so the game plays on unlocked.
      fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0 && errno == ENOENT) return {};
    }
    if (fd_ < 0) return fmt::format("Cannot use the save folder {}: {}", dataDir, std::strerror(errno));
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return {};
    int error = errno;
    close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) return fmt::format("Another Starwake is already using {}", dataDir);
    return fmt::format("Cannot lock the save folder {}: {}", dataDir, std::strerror(error));
  }

 private:
  int fd_ = -1;
};

enum class LoadOutcome { Loaded, Damaged, Failed };

bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Writable(const fs::path& path) { return access(path.c_str(), W_OK) == 0; }

// A file address for SQLite's read-only opening modes, with the characters that end or escape a path in an
// address written as escapes.
std::string FileUri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f)
      uri += fmt::format("%{:02X}", c);
    else
      uri += static_cast<char>(c);
  }
  return uri + "?" + query;
}

// A free name beside the damaged file, so that an earlier damaged file is never replaced.
fs::path AsideName(const fs::path& file) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string base = file.string() + ".damaged-" + stamp;
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate) || fs::exists(candidate.string() + "-wal"); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Save trouble goes to standard error as one line. It is not an engine error: the game plays on and the writes
// wait for the next frame.
void LogSaveProblem(std::string_view message) {
  fmt::print(stderr, "save: {}\n", message);
  std::fflush(stderr);
}
}  // namespace

// The open save: the folder lock, the connection and the statements that every save reuses.
struct PrefStore::Database {
  FolderLock lock;  // declared first so that it is let go last
  Handle handle;
  Statement begin, commit, rollback, put, erase, clear;

  sqlite3_stmt* Prepare(const char* sql, Statement& into) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(handle.get(), sql, -1, &s, nullptr) == SQLITE_OK) into.reset(s);
    return into.get();
  }

  bool Exec(const char* sql) { return sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  std::string Error() const { return sqlite3_errmsg(handle.get()); }

  // Closes the connection; SQLite finishes closing once the last statement of it is let go.
  void Forget() {
    begin.reset(), commit.reset(), rollback.reset(), put.reset(), erase.reset(), clear.reset();
    handle.reset();
  }

  // Opens the file, checks it whole, and reads every preference into `values`. A save in a folder that cannot
  // be written is read as it stands: the game plays on with it, and every save fails until the folder is mended.
  LoadOutcome Load(const fs::path& file, std::map<std::string, Value, std::less<>>& values, std::string& why) {
    LoadOutcome outcome = Load(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, values, why);
    if (outcome != LoadOutcome::Failed || Writable(file.parent_path()) || !fs::exists(file)) return outcome;
    // Read-only, with the log beside it if it has one; else as a file that nobody changes, since SQLite
    // cannot make the log's companion files there.
    for (const char* query : {"mode=ro", "immutable=1"}) {
      std::string tried;
      outcome = Load(FileUri(file, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values, tried);
      if (outcome != LoadOutcome::Failed) return outcome;
    }
    return LoadOutcome::Failed;
  }

  LoadOutcome Load(const std::string& name, int flags, std::map<std::string, Value, std::less<>>& values,
                   std::string& why) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    handle.reset(raw);
    auto fail = [&] {
      why = Error();
      LoadOutcome outcome =
          IsDamage(sqlite3_extended_errcode(handle.get())) ? LoadOutcome::Damaged : LoadOutcome::Failed;
      Forget();
      return outcome;
    };
    if (rc != SQLITE_OK) return fail();
    const bool readOnly = sqlite3_db_readonly(handle.get(), "main") == 1;
    Statement check;
    if (!Prepare("PRAGMA integrity_check", check)) return fail();
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail();
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "no verdict";
    check.reset();
    if (verdict != "ok") {
      why = "integrity check: " + verdict;
      Forget();
      return LoadOutcome::Damaged;
    }
    // Everything is read before anything is changed, so that a file which is no save of ours is set aside as
    // it was found.
    if (Statement all; HasPrefsTable()) {
      if (!Prepare("SELECT key, value FROM prefs", all)) {
        // A table of another shape is not a save of ours: set it aside like a damaged one. A busy or unreadable
        // file is left alone.
        if ((sqlite3_extended_errcode(handle.get()) & 0xff) != SQLITE_ERROR) return fail();
        why = Error();
        Forget();
        return LoadOutcome::Damaged;
      }
      while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) ReadRow(all.get(), values);
      if (rc != SQLITE_DONE) {
        values.clear();
        return fail();
      }
    }
    // WAL with a sync at every commit: a finished frame survives a killed process and a lost power supply. The
    // value column has no declared type, so SQLite keeps each value as the type it was given.
    // A read-only file keeps its journal mode and, when it has no table yet, gets none: its saves fail.
    if ((!readOnly && !Exec("PRAGMA journal_mode=WAL")) || !Exec("PRAGMA synchronous=FULL") ||
        (!readOnly && !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)")) ||
        !Prepare("BEGIN IMMEDIATE", begin) || !Prepare("COMMIT", commit) || !Prepare("ROLLBACK", rollback) ||
        !Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", put) ||
        !Prepare("DELETE FROM prefs WHERE key = ?1", erase) || !Prepare("DELETE FROM prefs", clear)) {
      values.clear();
      return fail();
    }
    return LoadOutcome::Loaded;
  }

  bool HasPrefsTable() {
    Statement find;
    return Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", find) &&
           sqlite3_step(find.get()) == SQLITE_ROW;
  }

  // One stored preference; values of no kind of ours are passed over.
  static void ReadRow(sqlite3_stmt* row, std::map<std::string, Value, std::less<>>& values) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (!keyText) return;
    std::string key(keyText, sqlite3_column_bytes(row, 0));
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        values.insert_or_assign(std::move(key), Value{int64_t{sqlite3_column_int64(row, 1)}});
        break;
      case SQLITE_FLOAT:
        values.insert_or_assign(std::move(key), Value{static_cast<float>(sqlite3_column_double(row, 1))});
        break;
      case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        values.insert_or_assign(std::move(key), Value{std::string(text, sqlite3_column_bytes(row, 1))});
        break;
      }
      default:
        break;
    }
  }
};

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() { Close(); }

PrefStore::OpenResult PrefStore::Open(const std::string& dataDir) {
  Close();
  values_.clear(), queued_.clear(), clearAllQueued_ = false, lastError_.clear();
  startedFresh_ = false, freshStartMessage_.clear();
  OpenResult result;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    result.message = fmt::format("Cannot create the save folder {}: {}", dataDir, ec.message());
    return result;
  }
  auto db = std::make_unique<Database>();
  if (result.message = db->lock.Take(dataDir); !result.message.empty()) return result;

  fs::path file = fs::path(dataDir) / kFileName;
  std::string why;
  // A folder where the save belongs holds no save of ours: it is set aside like a damaged file.
  LoadOutcome outcome = LoadOutcome::Damaged;
  if (fs::is_directory(file, ec))
    why = "a folder stands in its place";
  else
    outcome = db->Load(file, values_, why);
  if (outcome == LoadOutcome::Damaged) {
    fs::path aside = AsideName(file);
    auto cannotSetAside = [&] {
      result.message =
          fmt::format("The save {} is damaged ({}) and cannot be set aside: {}", file.string(), why, ec.message());
      return result;
    };
    fs::rename(file, aside, ec);
    if (ec) return cannotSetAside();
    // A log left beside a fresh file would be replayed into it, so it must move too.
    for (const char* suffix : kCompanions) {
      fs::path companion = file.string() + suffix;
      if (fs::exists(companion)) fs::rename(companion, aside.string() + suffix, ec);
      if (ec) return cannotSetAside();
    }
    values_.clear();
    result.startedFresh = true;
    result.message = fmt::format("The save was damaged ({}); it was kept as {} and a fresh save was started.", why,
                                 aside.filename().string());
    outcome = db->Load(file, values_, why);
  }
  if (outcome != LoadOutcome::Loaded) {
    result.startedFresh = false;
    result.message = fmt::format("Cannot open the save {}: {}", file.string(), why);
    return result;
  }
  db_ = std::move(db);
  result.ok = true;
  startedFresh_ = result.startedFresh;
  if (startedFresh_) {
    freshStartMessage_ = result.message;
    LogSaveProblem(result.message);
  }
  return result;
}

void PrefStore::Close() {
  if (!db_) return;
  CommitFrame();
  db_.reset();
}

bool PrefStore::IsOpen() const { return db_ != nullptr; }

int64_t PrefStore::GetInt(std::string_view key, int64_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int64_t* v = std::get_if<int64_t>(&it->second);
  return v ? *v : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  if (const int64_t* v = std::get_if<int64_t>(&it->second)) return static_cast<float>(*v);
  return defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::SetInt(std::string_view key, int64_t value) { Queue(key, Value{value}); }
void PrefStore::SetFloat(std::string_view key, float value) { Queue(key, Value{value}); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Queue(key, Value{std::string(value)}); }
void PrefStore::DeleteKey(std::string_view key) { Queue(key, std::nullopt); }

void PrefStore::DeleteAll() {
  values_.clear();
  queued_.clear();
  clearAllQueued_ = true;
}

void PrefStore::Queue(std::string_view key, std::optional<Value> value) {
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  }
  queued_.insert_or_assign(std::string(key), std::move(value));
}

bool PrefStore::CommitFrame() {
  if (!HasQueuedWrites()) return true;
  if (!db_) {
    lastError_ = "the save is not open";
    return false;
  }
  if (!WriteQueued()) return false;
  queued_.clear();
  clearAllQueued_ = false;
  if (!lastError_.empty()) {
    lastError_.clear();
    LogSaveProblem("saved again after the earlier failure");
  }
  return true;
}

bool PrefStore::WriteQueued() {
  Database& db = *db_;
  std::string error;
  auto run = [&](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) error = db.Error();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  };
  bool ok = run(db.begin.get());
  if (ok && clearAllQueued_) ok = run(db.clear.get());
  for (auto it = queued_.begin(); ok && it != queued_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* s = value ? db.put.get() : db.erase.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int64_t* i = std::get_if<int64_t>(&*value)) {
        sqlite3_bind_int64(s, 2, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_double(s, 2, *f);
      } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    ok = run(s);
  }
  if (ok) ok = run(db.commit.get());
  if (ok) return true;
  if (!sqlite3_get_autocommit(db.handle.get())) {
    sqlite3_step(db.rollback.get());
    sqlite3_reset(db.rollback.get());
  }
  std::string message = fmt::format("could not save, will try again: {}", error);
  if (message != lastError_) {
    lastError_ = message;
    LogSaveProblem(message);
  }
  return false;
}

}  // namespace sw
