// Purchases killed at random moments. The real game buys gold packs with gems and gold with bro points, spins
// the lucky wheel, opens lucky boxes and claims rewards, by taps, and is killed at random moments while it does;
// every save it leaves, once the prizes it kept waiting are paid as the next start pays them, must be the wallet
// after some whole purchase of an unkilled run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/state/pending_prize.hpp"
#include "platform/app/engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/storage/pref_store.hpp"
#include "support/test_folder.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using Ledger = std::map<std::string, int64_t>;

// Each purchase prints the wallet after it ("home ledger"); @SEED@ is the run's seed, drawn again before each
// draw of a prize, so the prizes of every run are those of the unkilled one whatever else drew meanwhile.
constexpr const char* kScript = R"(pref OnboardingComplete 1
pref First_play 1
pref guideline1 1
clock 2026-12-20T12:00
pref LastGiftDateTime 2026-12-20 00:00:00
pref LastDateTime 2026-12-20 00:00:00
pref arrayIdsDailyQuest0 0
pref arrayIdsDailyQuest1 4
pref arrayIdsDailyQuest2 11
pref arrayIdsDailyQuest3 13
pref arrayIdsDailyQuest4 20
pref dailyquestxml <?xml version="1.0"?><DailyQuestCollection><Conquests><Conquest id="1" detail="Destroy 1000 enemies" t_key="quest_destroy_1000_enemies"><complete>false</complete><require>1000</require><progress>1200</progress><reward>300</reward><reward_plus>0</reward_plus></Conquest></Conquests></DailyQuestCollection>
pref onlinerewardtimer 2000
pref gold 30000
pref gem 2000
pref bropoint 200
pref commonbox 3
pref epicbox 2
pref ticket 2
boot
until scene Home 15
wait 1
home ledger
tap Home/BottomBar/Shop
wait 0.5
tap Home/MapCanvas/Shop/Tabs/Gold
wait 0.3
tap Home/MapCanvas/Shop/Pages/Gold/List/Pack5/Buy
home ledger
wait 0.4
tap Home/MapCanvas/Shop/Pages/Gold/List/Pack4/Buy
home ledger
wait 0.4
tap Home/MapCanvas/Shop/Pages/Gold/List/Pack3/Buy
home ledger
wait 0.4
tap Home/MapCanvas/Shop/Tabs/Bro
wait 0.3
tap Home/MapCanvas/Shop/Pages/Bro/Scroll/Viewport/Content/Item1/bt_buy
home ledger
wait 1.5
tap Home/BottomBar/Map
wait 0.8
tap Home/MapCanvas/Map/BonusLeft/Spin
wait 0.5
seed @SEED@
tap Home/LuckyWheel/Buttons/Gold
until shown Home/LuckyWheel/Reward 8
until hidden Home/LuckyWheel/Reward 8
home ledger
tap Home/LuckyWheel/Frame/Close
wait 0.5
tap Home/MapCanvas/Map/BonusLeft/LuckyBox
wait 0.5
seed @SEED@
tap Home/LuckyBox/Common/Open
until shown Home/LuckyBox/CommonReward/Close 5
tap Home/LuckyBox/CommonReward/Close
home ledger
seed @SEED@
tap Home/LuckyBox/Epic/Open
until shown Home/LuckyBox/EpicReward/Close 5
tap Home/LuckyBox/EpicReward/Close
home ledger
tap Home/LuckyBox/Frame/Close
wait 0.5
tap Home/MapCanvas/Map/BonusLeft/OnlineReward
wait 1.5
tap Home/OnlineReward/Panel/Cells/Cell1/Claim
home ledger
wait 0.4
tap Home/OnlineReward/Panel/Cells/Cell2/Claim
home ledger
wait 0.4
tap Home/OnlineReward/Panel/Close
wait 0.5
tap Home/BottomBar/Quests
wait 1
daily claim quest 0
home ledger
wait 1.5
)";

constexpr int kKills = 100;
// Runs at a time: each is mostly its own start, which waits on the disk as much as on the processor.
constexpr int kAtOnce = 4;
constexpr int kReferenceSeconds = 120;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

Ledger ParseLedger(const std::string& line) {
  Ledger ledger;
  std::istringstream words(line.substr(line.find(' ') + 1));
  for (std::string word; words >> word;)
    if (size_t eq = word.find('='); eq != std::string::npos)
      ledger[word.substr(0, eq)] = std::stoll(word.substr(eq + 1));
  return ledger;
}

std::string Show(const Ledger& ledger) {
  std::string text;
  for (const auto& [key, value] : ledger)
    if (value != 0) text += key + "=" + std::to_string(value) + " ";
  return text;
}

// One run of the game on a data folder of its own, fed the script on its standard input, its output read as
// it comes.
struct GameRun {
  pid_t pid = -1;
  int out = -1;
  fs::path folder;
  std::string pending;  // output not yet split into lines
  std::vector<Ledger> ledgers;
  bool killAt = false;
  Steady::time_point deadline;

  GameRun(const fs::path& playtest, const fs::path& dir, const std::string& script, uint64_t seed) : folder(dir) {
    fs::create_directories(folder);
    int in[2], output[2];
    if (pipe(in) != 0 || pipe(output) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(output[1], 1);
      int errors = open((folder / "errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(errors, 2);
      for (int fd : {in[0], in[1], output[0], output[1], errors}) close(fd);
      std::string seedText = std::to_string(seed), data = folder.string();
      execl(playtest.c_str(), playtest.c_str(), "-", "--seed", seedText.c_str(), "--data-dir", data.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(output[1]);
    // The script is small enough for the pipe, so the run never waits on this side.
    (void)!write(in[1], script.data(), script.size());
    close(in[1]);
    out = output[0];
  }

  // Reads what has come; false once the run has closed its output.
  bool Read() {
    char buffer[4096];
    ssize_t got = read(out, buffer, sizeof buffer);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      if (pending.compare(0, 7, "ledger ") == 0) ledgers.push_back(ParseLedger(pending.substr(0, end)));
    return true;
  }

  // Ends the run (killing it when `kill` is set) and returns its exit status.
  int Finish(bool kill) {
    if (kill) ::kill(pid, SIGKILL);
    while (Read()) {
    }
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

  // A run left behind by a failed check is killed, so that its folder can go.
  ~GameRun() {
    if (pid > 0) Finish(true);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
};

// Removes the test's folders however the test ends.
struct FolderGuard {
  fs::path folder;
  ~FolderGuard() { fs::remove_all(folder); }
};

// The counts of a killed run's save, with its waiting prizes paid as the next start pays them.
Ledger SavedLedger(const fs::path& folder, const Ledger& keys, bool& prizeWaited) {
  PrefStore store;
  EXPECT_TRUE(store.Open(folder.string()).ok);
  EXPECT_FALSE(store.startedFresh()) << "a kill damaged the save";
  Clock clock;
  Engine::Install({.prefs = &store, .clock = &clock});
  prizeWaited = !PendingPrize::Names().empty();
  PendingPrize::PayAll();
  Ledger ledger;
  for (const auto& [key, unused] : keys) ledger[key] = store.GetInt(key);
  Engine::Install({});
  return ledger;
}

TEST(KilledPurchases, EverySaveIsTheWalletBetweenTwoWholePurchases) {
  const fs::path playtest = fs::read_symlink("/proc/self/exe").parent_path() / "starwake-playtest";
  ASSERT_TRUE(fs::exists(playtest)) << playtest;
  uint64_t seed = std::random_device{}();
  if (const char* fixed = std::getenv("STARWAKE_KILL_SEED")) seed = std::strtoull(fixed, nullptr, 10);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (STARWAKE_KILL_SEED=" + std::to_string(seed) + " repeats it)");
  const std::string script = Replace(kScript, "@SEED@", std::to_string(seed % 1000000));
  const fs::path root = test::TestFolder();
  fs::remove_all(root);
  FolderGuard guard{root};

  // The unkilled run: the wallet after each whole purchase, and how long its purchases take.
  GameRun reference(playtest, root / "reference", script, seed);
  ASSERT_GT(reference.pid, 0);
  Steady::time_point started = Steady::now(), firstLedger{};
  while (reference.Read())
    if (firstLedger == Steady::time_point{} && !reference.ledgers.empty()) firstLedger = Steady::now();
  Steady::time_point ended = Steady::now();
  int status = reference.Finish(false);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unkilled run failed its script:\n"
                                                             << ReadAll(root / "reference" / "errors.txt");
  ASSERT_GE(reference.ledgers.size(), 11u);
  ASSERT_LT(ended - started, std::chrono::seconds(kReferenceSeconds));
  std::set<Ledger> whole(reference.ledgers.begin(), reference.ledgers.end());
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(ended - firstLedger);

  std::mt19937_64 random(seed);
  int startedRuns = 0, finished = 0, waited = 0;
  std::set<Ledger> reached;
  std::vector<std::unique_ptr<GameRun>> running;
  while (finished < kKills) {
    while (startedRuns < kKills && static_cast<int>(running.size()) < kAtOnce) {
      running.push_back(std::make_unique<GameRun>(playtest, root / std::to_string(startedRuns), script, seed));
      ASSERT_GT(running.back()->pid, 0);
      ++startedRuns;
    }
    std::vector<pollfd> fds;
    for (auto& run : running) fds.push_back({run->out, POLLIN, 0});
    poll(fds.data(), fds.size(), 5);
    for (size_t i = 0; i < running.size();) {
      GameRun& run = *running[i];
      bool open = !(fds[i].revents & (POLLIN | POLLHUP)) || run.Read();
      // The random moment counts from the first whole state, once the game is up.
      if (!run.killAt && !run.ledgers.empty()) {
        run.killAt = true;
        run.deadline = Steady::now() + std::chrono::microseconds(random() % window.count());
      }
      bool due = run.killAt && Steady::now() >= run.deadline;
      if (open && !due) {
        ++i;
        continue;
      }
      run.Finish(open);
      // A run that strayed from the unkilled one (a tap that missed, an early end) says nothing about its save.
      const bool same = run.ledgers.size() <= reference.ledgers.size() &&
                        std::equal(run.ledgers.begin(), run.ledgers.end(), reference.ledgers.begin()) &&
                        (open || run.ledgers.size() == reference.ledgers.size());
      ASSERT_TRUE(same) << "run " << finished << " played differently from the unkilled one:\n"
                        << ReadAll(run.folder / "errors.txt");
      bool prizeWaited = false;
      Ledger saved = SavedLedger(run.folder, reference.ledgers.front(), prizeWaited);
      EXPECT_TRUE(whole.count(saved)) << "kill " << finished
                                      << " left a save that no whole purchase leaves: " << Show(saved);
      waited += prizeWaited;
      reached.insert(saved);
      fs::remove_all(run.folder);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
      ++finished;
    }
  }
  // The kills fell all along the purchases, and some while a prize was still to be shown.
  EXPECT_GE(reached.size(), whole.size() / 2);
  EXPECT_GT(waited, 0);
}

}  // namespace
}  // namespace sw
