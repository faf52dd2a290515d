#include "platform/storage/pref_store.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

namespace sw {
namespace {
namespace fs = std::filesystem;

// A fresh, empty data folder for each test, removed afterwards.
class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "starwake-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path file() const { return dir / "save.db"; }

  // Saves whole numbers through a store of its own, closed again before it returns.
  void SaveInts(std::initializer_list<std::pair<const char*, int64_t>> values) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir).ok);
    for (const auto& [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.CommitFrame());
  }

  void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The files of the folder whose names start with `prefix`.
  std::vector<fs::path> FilesStarting(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
  }

  fs::path dir;
};

// A second connection to the save file, as another program reading or locking it would have.
struct RawConnection {
  explicit RawConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
  ~RawConnection() { sqlite3_close(db); }
  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  int Count() {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  }
  sqlite3* db = nullptr;
};

TEST_F(PrefStoreTest, ValuesOfEveryKindSurviveReopening) {
  {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir).ok);
    store.SetInt("gold", 9'000'000'000);
    store.SetInt("negative", -7);
    store.SetFloat("volume", 0.35f);
    store.SetString("name", "Trần Minh ✦");
    store.SetString("empty", "");
    store.SetInt("doomed", 1);
    store.SetString("replaced", "first");
    EXPECT_TRUE(store.CommitFrame());
    store.DeleteKey("doomed");
    store.SetInt("replaced", 2);
    EXPECT_TRUE(store.Save());
  }
  PrefStore store;
  auto opened = store.Open(dir);
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_FALSE(store.startedFresh());
  EXPECT_EQ(store.GetInt("gold"), 9'000'000'000);
  EXPECT_EQ(store.GetInt("negative"), -7);
  EXPECT_EQ(store.GetFloat("volume"), 0.35f);
  EXPECT_EQ(store.GetString("name"), "Trần Minh ✦");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_FALSE(store.HasKey("doomed"));
  EXPECT_EQ(store.GetInt("replaced"), 2);

  // Missing keys and other kinds read as the default; a whole number also reads as a real.
  EXPECT_EQ(store.GetInt("missing", 5), 5);
  EXPECT_EQ(store.GetString("missing", "x"), "x");
  EXPECT_EQ(store.GetInt("name", 3), 3);
  EXPECT_EQ(store.GetString("gold", "y"), "y");
  EXPECT_EQ(store.GetInt("volume", 4), 4);
  EXPECT_EQ(store.GetFloat("negative"), -7.f);

  store.DeleteAll();
  store.SetInt("after", 1);  // written in the same frame as the clearing, so it must outlive it
  EXPECT_FALSE(store.HasKey("gold"));
  store.Close();
  ASSERT_TRUE(store.Open(dir).ok);
  EXPECT_FALSE(store.HasKey("gold"));
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(PrefStoreTest, WritesOfAFrameReachTheFileTogetherAtCommit) {
  PrefStore store;
  ASSERT_TRUE(store.Open(dir).ok);
  RawConnection reader(file());
  store.SetInt("gold", 10);
  store.SetInt("gems", 2);
  store.SetInt("gold", 11);
  EXPECT_EQ(store.GetInt("gold"), 11);  // reads see the frame's own writes
  EXPECT_TRUE(store.HasQueuedWrites());
  EXPECT_EQ(reader.Count(), 0);
  ASSERT_TRUE(store.CommitFrame());
  EXPECT_FALSE(store.HasQueuedWrites());
  EXPECT_EQ(reader.Count(), 2);
  store.DeleteKey("gems");
  EXPECT_FALSE(store.HasKey("gems"));
  EXPECT_EQ(reader.Count(), 2);
  ASSERT_TRUE(store.CommitFrame());
  EXPECT_EQ(reader.Count(), 1);
}

TEST_F(PrefStoreTest, AFailedSaveIsReportedOnceAndRetriedNextFrame) {
  PrefStore store;
  ASSERT_TRUE(store.Open(dir).ok);
  store.SetInt("gold", 1);
  ASSERT_TRUE(store.CommitFrame());

  RawConnection blocker(file());
  ASSERT_TRUE(blocker.Exec("BEGIN IMMEDIATE"));  // holds the write lock, as a stuck disk would
  store.SetInt("gold", 2);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.CommitFrame());
  EXPECT_FALSE(store.CommitFrame());
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("could not save"), std::string::npos) << log;
  EXPECT_FALSE(store.lastError().empty());
  EXPECT_TRUE(store.HasQueuedWrites());
  EXPECT_EQ(store.GetInt("gold"), 2);

  ASSERT_TRUE(blocker.Exec("ROLLBACK"));
  EXPECT_TRUE(store.CommitFrame());
  EXPECT_TRUE(store.lastError().empty());
  store.Close();
  ASSERT_TRUE(store.Open(dir).ok);
  EXPECT_EQ(store.GetInt("gold"), 2);
}

TEST_F(PrefStoreTest, DamagedSavesAreSetAsideAndAFreshOneStarted) {
  // A file that is no database at all, and a real save whose table pages were overwritten.
  auto garbage = [&] { WriteFile(file(), std::string(8192, 'x')); };
  auto trampled = [&] {
    {
      PrefStore store;
      ASSERT_TRUE(store.Open(dir).ok);
      for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
      ASSERT_TRUE(store.CommitFrame());
    }
    RawConnection raw(file());
    ASSERT_TRUE(raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    std::string bytes = ReadFile(file());
    ASSERT_GT(bytes.size(), 8192u);
    for (size_t i = 4096 + 100; i < bytes.size(); i += 7) bytes[i] = '\x5a';
    WriteFile(file(), bytes);
  };
  auto foreign = [&] {
    RawConnection raw(file());
    ASSERT_TRUE(raw.Exec("CREATE TABLE prefs (x); INSERT INTO prefs VALUES (1)"));
  };
  for (auto damage :
       {std::function<void()>(garbage), std::function<void()>(trampled), std::function<void()>(foreign)}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    damage();
    std::string before = ReadFile(file());
    for (int round = 1; round <= 2; ++round) {
      if (round == 2) WriteFile(file(), before);  // damaged again: the first copy must not be replaced
      PrefStore store;
      auto opened = store.Open(dir);
      ASSERT_TRUE(opened.ok) << opened.message;
      EXPECT_TRUE(opened.startedFresh);
      EXPECT_TRUE(store.startedFresh());
      EXPECT_NE(store.freshStartMessage().find("damaged"), std::string::npos) << store.freshStartMessage();
      EXPECT_FALSE(store.HasKey("key1"));
      auto aside = FilesStarting("save.db.damaged-");
      std::erase_if(aside, [](const fs::path& p) {
        std::string name = p.string();
        return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
      });
      ASSERT_EQ(aside.size(), static_cast<size_t>(round));
      for (const auto& copy : aside) EXPECT_TRUE(ReadFile(copy) == before) << copy;  // bytes unchanged
      store.SetInt("fresh", 1);
      EXPECT_TRUE(store.CommitFrame());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dir).ok);
    EXPECT_FALSE(store.startedFresh());
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }
}

TEST_F(PrefStoreTest, AFolderInPlaceOfTheSaveIsSetAsideWhole) {
  fs::create_directories(file() / "inner");
  WriteFile(file() / "inner" / "note", "kept");
  PrefStore store;
  auto opened = store.Open(dir);
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_TRUE(opened.startedFresh);
  EXPECT_NE(opened.message.find("folder"), std::string::npos) << opened.message;
  auto aside = FilesStarting("save.db.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0] / "inner" / "note"), "kept");
  store.SetInt("gold", 8);
  EXPECT_TRUE(store.CommitFrame());
  EXPECT_TRUE(fs::is_regular_file(file()));
}

// Runs `check` in a child process that sees `path` through a read-only mount of its own, which binds the
// administrator as much as anyone; permission bits do for other users. Returns the child's exit status, or -1
// when neither can be had here.
int WithUnwritable(const fs::path& path, const std::function<int()>& check) {
  pid_t child = fork();
  if (child == 0) {
    bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!mounted) {
      if (geteuid() == 0) _exit(77);
      fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    }
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (geteuid() != 0) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  if (!WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 77 ? -1 : WEXITSTATUS(status);
}

// The save file alone, or the whole folder, cannot be written: the store opens with what was saved, every save
// fails and stays queued, and nothing reaches the disk.
TEST_F(PrefStoreTest, AnUnwritableSaveOpensAndEverySaveFails) {
  for (bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "the folder" : "the file");
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveInts({{"gold", 40}});
    int status = WithUnwritable(wholeFolder ? dir : file(), [&] {
      // Each way to fail has its own status, for the parent to name.
      PrefStore store;
      if (!store.Open(dir).ok) return 10;
      if (store.startedFresh() || store.GetInt("gold") != 40) return 11;
      store.SetInt("gold", 41);
      if (store.CommitFrame() || store.CommitFrame() || store.lastError().empty()) return 12;
      return store.HasQueuedWrites() && store.GetInt("gold") == 41 ? 0 : 13;
    });
    if (status == -1) GTEST_SKIP() << "no read-only mount can be made here, and the administrator ignores permissions";
    ASSERT_EQ(status, 0) << "10: not opened, 11: not as saved, 12: a save held, 13: the writes were lost";
    PrefStore store;
    ASSERT_TRUE(store.Open(dir).ok);
    EXPECT_EQ(store.GetInt("gold"), 40);
    EXPECT_TRUE(FilesStarting("save.db.damaged-").empty());
  }
}

TEST_F(PrefStoreTest, ASaveThatIsBusyElsewhereIsNotSetAside) {
  SaveInts({{"gold", 3}});
  {
    RawConnection holder(file());
    ASSERT_TRUE(holder.Exec("PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    PrefStore store;
    auto opened = store.Open(dir);
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.startedFresh);
    EXPECT_TRUE(FilesStarting("save.db.damaged-").empty());
  }
  PrefStore store;
  ASSERT_TRUE(store.Open(dir).ok);
  EXPECT_EQ(store.GetInt("gold"), 3);
}

TEST_F(PrefStoreTest, ASecondGameOnTheFolderIsRefused) {
  PrefStore first;
  ASSERT_TRUE(first.Open(dir).ok);
  first.SetInt("gold", 5);
  PrefStore second;
  auto refused = second.Open(dir);
  EXPECT_FALSE(refused.ok);
  EXPECT_FALSE(second.IsOpen());
  EXPECT_NE(refused.message.find("already"), std::string::npos) << refused.message;
  second.SetInt("gold", 6);
  EXPECT_FALSE(second.CommitFrame());

  // Another process is refused as well, and the folder is free once the first store closes.
  pid_t child = fork();
  if (child == 0) {
    PrefStore other;
    _exit(other.Open(dir).ok ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  first.Close();
  ASSERT_TRUE(second.Open(dir).ok);
  EXPECT_EQ(second.GetInt("gold"), 5);
}

// Gold moves between two keys, one move a frame, while the process is killed at random moments: every
// reopening must find the total unchanged.
TEST_F(PrefStoreTest, KilledMidSaveKeepsEveryFrameWhole) {
  constexpr int64_t kTotal = 1'000'000;
  constexpr int kKills = 30;
  constexpr int kMaxRunMicroseconds = 30'000;
  SaveInts({{"a", kTotal}, {"b", 0}});
  std::mt19937 random(12345);
  int64_t lastB = 0;
  int moved = 0;
  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      PrefStore store;
      if (!store.Open(dir).ok) _exit(2);
      std::minstd_rand steps(getpid());
      for (bool told = false;; told = true) {
        int64_t n = 1 + steps() % 97;
        store.SetInt("a", store.GetInt("a") - n);
        store.SetString("filler", std::string(1 + steps() % 3000, 'f'));  // varies the size of each save
        store.SetInt("b", store.GetInt("b") + n);
        store.CommitFrame();
        if (!told) (void)!write(ready[1], "r", 1);
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child could not open the save";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kMaxRunMicroseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    PrefStore store;
    auto opened = store.Open(dir);
    ASSERT_TRUE(opened.ok) << opened.message;
    ASSERT_FALSE(store.startedFresh());
    int64_t a = store.GetInt("a", -1), b = store.GetInt("b", -1);
    ASSERT_EQ(a + b, kTotal) << "after kill " << round;
    if (b != lastB) ++moved;
    lastB = b;
  }
  EXPECT_GT(moved, kKills / 2);  // the children really saved between kills
}

}  // namespace
}  // namespace sw
