/*
 * Answers the game's player calls over HTTP from one SQLite database: records, leaderboards,
 * weekly contests with gem prizes, session tickets and clock checks. The workers of HttpFront call
 * the handler set up in Start, which passes the raw request to Impl::Serve; that splits the path,
 * checks the token, takes the mutex and calls the method for the action. Those methods check
 * fields by throwing Refusal, run cached statements and build JSON, and the handler turns
 * exceptions into error answers. The connection and its statements are shared, so whatever touches
 * them while the server runs must hold the mutex. Ended weeks are settled lazily, inside the calls
 * for uploads, claims and weekly lists.
 */
#include "server/player_service.hpp"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "server/http_front.hpp"
#include "server/session_tickets.hpp"

namespace sw {

namespace {

using Json = nlohmann::ordered_json;

// Request bodies above this size are refused, in bytes.
constexpr size_t kMaxBodyBytes = 16 * 1024;
// Longest accepted ids, names and addresses, in bytes.
constexpr size_t kMaxIdLength = 128;
// Limits count UTF-8 bytes, so 64 bytes hold 64 ASCII letters but only 21 characters of three
// bytes each.
constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxUrlLength = 512;
constexpr size_t kMaxShipListLength = 64;
// Most entries one leaderboard answer holds.
constexpr int kMaxListCount = 200;
// A week, in seconds; weeks start on Monday 00:00 UTC (1970-01-01 was a Thursday, three days later).
constexpr int64_t kWeekSeconds = 7 * 24 * 3600;
// Added before dividing, so that week numbers change on Mondays: 1970-01-05 00:00 is 345600, plus
// 259200 makes 604800, the first second of week 1, while the second before it still falls in week
// 0.
constexpr int64_t kWeekStartOffset = 3 * 24 * 3600;
// The member of the login answer that carries a session ticket, and the header a later login presents it in.
constexpr const char* kTicketField = "session_ticket";
constexpr const char* kTicketHeader = "X-Session-Ticket";
// Gems paid to the first, second and third of a weekly contest.
constexpr int kWeeklyPrizes[] = {500, 300, 200};

// The public record's columns in answer order, with whether each is a number.
struct Column {
  const char* name;
  bool number;
};
// ColumnList selects in this order and Record reads back by index, so both follow a change here;
// each name must also be a column of the players table.
constexpr Column kPlayerColumns[] = {
    {"player_id", false},
    {"player_name", false},
    {"current_main_ship", false},
    {"current_tiny_ship", false},
    {"all_active_main_ships", false},
    {"all_active_tiny_ships", false},
    {"score_campaign", true},
    {"star_campaign", true},
    {"golds", true},
    {"gems", true},
    {"created_time", false},
    {"updated_time", false},
    {"endless_score_weekly", true},
    {"boss_score_weekly", true},
    {"current_level", true},
    {"rewarded_gem_boss_weekly", true},
    {"rewarded_gem_endless_weekly", true},
    {"avatar_url", false},
    {"avatar_id", true},
    {"pvp_rank", true},
    {"pvp_score", true},
    {"vip_index", true},
};

// Leaderboard columns by the name a request carries; the value is the stored column (never request text).
const char* OrderColumn(const std::string& name) {
  // The names differ in one place: a request says "update_time" where the table has
  // "updated_time".
  static const std::pair<const char*, const char*> kColumns[] = {
      {"player_id", "player_id"},
      {"player_name", "player_name"},
      {"score_campaign", "score_campaign"},
      {"star_campaign", "star_campaign"},
      {"golds", "golds"},
      {"gems", "gems"},
      {"created_time", "created_time"},
      {"update_time", "updated_time"},
      {"pvp_rank", "pvp_rank"},
  };
  for (auto& [wire, column] : kColumns)
    if (name == wire) return column;
  return nullptr;
}

// Returns a literal even though both names map to themselves, because callers paste the result
// into SQL, where request text must not go. Null means there is no such contest.
const char* WeeklyColumn(const std::string& name) {
  if (name == "endless_score_weekly") return "endless_score_weekly";
  if (name == "boss_score_weekly") return "boss_score_weekly";
  return nullptr;
}

// A refusal with its status, and the field or path part it is about when there is one.
struct Refusal : std::runtime_error {
  // The HTTP status the handler in Start answers with; `field` goes into the JSON error only when
  // it is not empty.
  int status;
  std::string field;
  Refusal(int s, const std::string& why, std::string about = {})
      : std::runtime_error(why), status(s), field(std::move(about)) {}
};

// What a request may be: its head, its body, and the time it may take to come and to be answered.
HttpFrontLimits FrontLimits() {
  // Everything but the body size keeps the defaults of HttpFrontLimits.
  HttpFrontLimits limits;
  limits.maxBodyBytes = kMaxBodyBytes;
  return limits;
}

// One prepared statement, reset after each use.
class Statement {
 public:
  // When preparing fails SQLite leaves the handle null, so throwing here, which skips the
  // destructor, leaks nothing.
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("bad statement: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Parameters count from 1, as in ?1, while the result columns of Int and Text count from 0.
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so callers may bind temporaries
    // such as the result of TextField.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True while there is a row to read, false once the statement has finished. A write does its
  // work in a single call that returns false; any other result throws and reaches the client as
  // status 500.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    return false;
  }
  // sqlite3_reset keeps the bound values, so they are cleared separately; otherwise the next user
  // of this cached statement could run with a value left by an earlier request.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) const {
    // The text is fetched before its length because sqlite3_column_bytes then reports the size of
    // that same UTF-8 form. NULL becomes an empty string.
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the use ends, however it ends.
struct Use {
  Statement& s;
  // Runs on exceptions too. A SELECT left in the middle of its rows would keep its read open and
  // hold the connection's snapshot.
  ~Use() { s.Reset(); }
};

std::string ColumnList() {
  std::string out;
  for (const Column& c : kPlayerColumns) out += (out.empty() ? "" : ",") + std::string(c.name);
  return out;
}

// The fixed width and zero padding make text order equal time order, which sorting by created_time
// and updated_time relies on. Second 0 gives "1970-01-01 00:00:00".
std::string UtcText(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Whether `s` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms (such as C0 AF
// for "/"), no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the number of continuation bytes: 0xxxxxxx none, 110xxxxx one,
    // 1110xxxx two, 11110xxx three. The value 4 marks a byte that cannot start a character.
    size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    // This also catches a character cut off by the end of the text, so the reads below stay in
    // bounds.
    if (extra == 4 || i + extra >= s.size()) return false;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three further bytes.
    // E2 82 AC gives 2, then 0x82, then 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point that needs each length. C0 AF decodes to 0x2F, below the 0x80 that two
    // bytes require, and is refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// One path part with its escapes undone; it must be UTF-8 text, as every id and name is.
std::string PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Two characters must follow the percent sign, so "%4" at the end falls to the branch that
    // refuses it. A plus sign is not an escape here and stays a plus.
    if (s[i] == '%' && i + 2 < s.size()) {
      auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
      };
      int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
      if (hi < 0 || lo < 0) throw Refusal(400, "bad escape in the path");
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (s[i] == '%') {
      throw Refusal(400, "bad escape in the path");
    } else {
      out += s[i];
    }
  }
  // Checked once everything is decoded, since one character may span several escapes, as %C3%A9
  // does. An id from the path can be echoed in an answer, and the JSON library's dump throws on
  // text that is not UTF-8.
  if (!IsUtf8(out)) throw Refusal(400, "the path is not UTF-8 text");
  return out;
}

int ParseCount(const std::string& s) {
  // Six digits at most keep std::stoi from overflowing. "999999" is accepted and cut to 200, and
  // "0" gives an empty list.
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
    throw Refusal(400, "a count must be a whole number", "count");
  return std::min(std::stoi(s), kMaxListCount);
}

// The whole seconds of a daily-gift claim: decimal, an optional minus sign, and within 32 bits as the client
// truncates them.
int64_t ParseSeconds(const std::string& s) {
  std::string_view digits(s);
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  // Ten digits hold any 32-bit value and still fit the 64-bit parse below, so the range test sees
  // the true number: "9999999999" parses and is then refused. A lone minus sign leaves no digits
  // and is refused here, as is a leading plus.
  if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    throw Refusal(400, "the time must be a whole number of seconds", "seconds");
  int64_t v = std::stoll(s);
  if (v < INT32_MIN || v > INT32_MAX) throw Refusal(400, "the time is out of range", "seconds");
  return v;
}

// A missing field and an explicit null are the same: empty text, or a refusal when the field is
// required. A required field must also be non-empty, and a value over the limit is refused rather
// than cut.
std::string TextField(const Json& body, const char* name, size_t maxLength, bool required = false) {
  auto it = body.find(name);
  if (it == body.end() || it->is_null()) {
    if (required) throw Refusal(400, std::string("missing ") + name, name);
    return {};
  }
  if (!it->is_string()) throw Refusal(400, std::string(name) + " must be a string", name);
  std::string v = it->get<std::string>();
  if (v.size() > maxLength) throw Refusal(400, std::string(name) + " is too long", name);
  if (required && v.empty()) throw Refusal(400, std::string("empty ") + name, name);
  return v;
}

// The values a whole-number field may hold. Every figure travels as a 32-bit int and is read back into one, and
// none of the counts, scores, levels, indices or wallet figures can be negative.
struct Range {
  // Both ends are included. IntField casts `high` to unsigned, so it must not be negative.
  int64_t low, high;
};
constexpr Range kAmount{0, INT32_MAX};
constexpr Range kWin{0, 1};
// Guest, the unused type 1, and a Google account.
constexpr Range kLoginType{0, 2};
// A built-in avatar picture, or -1 for the picture at the record's address.
constexpr Range kAvatarId{-1, 14};

// Absent or null gives `fallback`, which is not itself checked against the range. Numbers with a
// fraction are refused, even 5.0. The library stores a parsed number without a minus sign as
// unsigned: 18446744073709551615 read as signed would be -1, a valid avatar_id, but compared
// unsigned with 14 it is refused.
int64_t IntField(const Json& body, const char* name, Range range, int64_t fallback = 0) {
  auto it = body.find(name);
  if (it == body.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw Refusal(400, std::string(name) + " must be a whole number", name);
  // Read by sign, so that a figure beyond 64 bits signed is never taken for a small or negative one.
  bool inside = it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(range.high) &&
                                               static_cast<int64_t>(it->get<uint64_t>()) >= range.low
                                         : it->get<int64_t>() >= range.low && it->get<int64_t>() <= range.high;
  if (!inside)
    throw Refusal(
        400, std::string(name) + " must be from " + std::to_string(range.low) + " to " + std::to_string(range.high),
        name);
  return it->get<int64_t>();
}

}  // namespace

// The HTTP server, the database and the answers to every call.
struct PlayerService::Impl {
  PlayerServiceSettings settings;
  HttpFront http{FrontLimits()};
  sqlite3* db = nullptr;
  std::mutex mutex;  // one connection, used by one request at a time
  // Prepared statements and their texts, side by side.
  std::vector<std::unique_ptr<Statement>> statements;
  // Entry i is the text of statements[i], so the two vectors must grow together.
  std::vector<std::string> sqls;
  // Digests of the issued session tickets, read by the room server's thread too.
  SessionTickets tickets;

  ~Impl() {
    // Statements are finalized first because sqlite3_close refuses to close a connection that
    // still has prepared statements.
    statements.clear();
    if (db) sqlite3_close(db);
  }

  int64_t Now() const {
    if (settings.nowSeconds) return settings.nowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  // The running number of the current Monday-based week, as stored in the week column and compared
  // by Record and SettleWeeks.
  int64_t Week() const { return (Now() + kWeekStartOffset) / kWeekSeconds; }

  void Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      // The message is copied before SQLite's buffer is freed; freeing a null one does nothing.
      std::string why = err ? err : "sqlite error";
      sqlite3_free(err);
      throw std::runtime_error(why);
    }
  }

  // The reference stays valid while the cache grows, since the vector holds pointers and not the
  // statements themselves. Values must be bound and never written into the text, or each new value
  // would add an entry that is kept until shutdown. Column names may go into the text because they
  // come from fixed tables.
  Statement& Prepared(const std::string& sql) {
    // Statements are few and fixed; keep each once, keyed by its text.
    for (size_t i = 0; i < sqls.size(); ++i)
      if (sqls[i] == sql) return *statements[i];
    // Preparing comes first, so if it throws neither vector has changed.
    statements.push_back(std::make_unique<Statement>(db, sql));
    sqls.push_back(sql);
    return *statements.back();
  }

  void Open() {
    // SQLite usually hands back a handle even when opening fails; it stays in `db` for the
    // destructor to close.
    if (sqlite3_open_v2(settings.databasePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error("cannot open the database " + settings.databasePath);
    // Waits up to two seconds for a lock held by another connection before a statement fails.
    sqlite3_busy_timeout(db, 2000);
    // With the write-ahead log, FULL syncs the log at each commit, so a change that was answered
    // survives a power loss.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    Exec(
        "CREATE TABLE IF NOT EXISTS players("
        "player_id TEXT PRIMARY KEY, login_type INTEGER NOT NULL DEFAULT 0, player_name TEXT NOT NULL DEFAULT '',"
        "avatar_url TEXT NOT NULL DEFAULT '', avatar_id INTEGER NOT NULL DEFAULT 0,"
        "score_campaign INTEGER NOT NULL DEFAULT 0, star_campaign INTEGER NOT NULL DEFAULT 0,"
        "golds INTEGER NOT NULL DEFAULT 0, gems INTEGER NOT NULL DEFAULT 0,"
        "created_time TEXT NOT NULL DEFAULT '', updated_time TEXT NOT NULL DEFAULT '',"
        "endless_score_weekly INTEGER NOT NULL DEFAULT 0, boss_score_weekly INTEGER NOT NULL DEFAULT 0,"
        "week INTEGER NOT NULL DEFAULT 0, current_level INTEGER NOT NULL DEFAULT 0,"
        "current_main_ship TEXT NOT NULL DEFAULT '0', current_tiny_ship TEXT NOT NULL DEFAULT '0',"
        "all_active_main_ships TEXT NOT NULL DEFAULT '', all_active_tiny_ships TEXT NOT NULL DEFAULT '',"
        "rewarded_gem_boss_weekly INTEGER NOT NULL DEFAULT 0, rewarded_gem_endless_weekly INTEGER NOT NULL DEFAULT 0,"
        "pvp_rank INTEGER NOT NULL DEFAULT 0, pvp_score INTEGER NOT NULL DEFAULT 0,"
        "pvp_win INTEGER NOT NULL DEFAULT 0, pvp_lose INTEGER NOT NULL DEFAULT 0,"
        "arena_score INTEGER NOT NULL DEFAULT 0, arena_round INTEGER NOT NULL DEFAULT 0,"
        "arena_index INTEGER NOT NULL DEFAULT 0, arena_win INTEGER NOT NULL DEFAULT 0,"
        "vip_index INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS settled_weeks(week INTEGER PRIMARY KEY);"
        "CREATE TABLE IF NOT EXISTS session_tickets(player_id TEXT PRIMARY KEY, digest TEXT NOT NULL);");
    // Loads the stored digests into memory, so tickets issued before a restart still pass Check
    // and their players are not issued new ones.
    std::unordered_map<std::string, std::string> digests;
    Statement& all = Prepared("SELECT player_id, digest FROM session_tickets");
    {
      Use u{all};
      while (all.Step()) digests[all.Text(0)] = all.Text(1);
    }
    tickets.Load(std::move(digests));
    for (const char* column : {"player_name", "score_campaign", "star_campaign", "golds", "gems", "created_time",
                               "updated_time", "pvp_rank"}) {
      // Each index has the same order as TopList, the column descending and then player_id, so
      // SQLite can read the first rows from it instead of sorting the table.
      std::string sql =
          std::string("CREATE INDEX IF NOT EXISTS by_") + column + " ON players(" + column + " DESC, player_id);";
      Exec(sql.c_str());
    }
    Exec(
        "CREATE INDEX IF NOT EXISTS by_endless_week ON players(week, endless_score_weekly DESC, player_id);"
        "CREATE INDEX IF NOT EXISTS by_boss_week ON players(week, boss_score_weekly DESC, player_id);");
  }

  // Runs `f` in one transaction, committed before the answer goes out.
  template <class F>
  void Transaction(F&& f) {
    // IMMEDIATE takes the write lock at the start, so a read inside `f` cannot be overtaken by
    // another writer before the update that depends on it. SQLite does not nest BEGIN, so `f` must
    // not call Transaction or SettleWeeks.
    Exec("BEGIN IMMEDIATE");
    try {
      f();
      Exec("COMMIT");
    } catch (...) {
      // Reached when `f` throws and also when COMMIT fails; the exception goes on so that the
      // client is not told of success.
      Exec("ROLLBACK");
      throw;
    }
  }

  // Needs a statement made by SelectSql that stands on a row. Members keep the order they are
  // added in, because the JSON type is the ordered one.
  Json Record(Statement& s, int64_t position, int64_t week) {
    Json j;
    j["position"] = position;
    // The week follows the listed columns, so its index equals their number. A row keeps the week
    // of its last upload, and when that is not `week` its weekly scores are answered as 0 though
    // the old figures are still stored.
    bool current = s.Int(static_cast<int>(std::size(kPlayerColumns))) == week;
    for (size_t i = 0; i < std::size(kPlayerColumns); ++i) {
      const Column& c = kPlayerColumns[i];
      std::string name = c.name;
      bool weekly = name == "endless_score_weekly" || name == "boss_score_weekly";
      if (c.number)
        j[name] = weekly && !current ? 0 : s.Int(static_cast<int>(i));
      else
        j[name] = s.Text(static_cast<int>(i));
    }
    return j;
  }

  // Has the same members in the same order as Record, so a client reads both alike. Position 0
  // means unranked, and avatar_id is -1 because 0 is a valid built-in picture.
  Json EmptyRecord(const std::string& id) {
    Json j;
    j["position"] = 0;
    for (const Column& c : kPlayerColumns) {
      if (c.number)
        j[c.name] = c.name == std::string("avatar_id") ? -1 : 0;
      else
        j[c.name] = "";
    }
    j["player_id"] = id;
    return j;
  }

  // `week` must stay last, where Record looks for it. `tail` is pasted in as SQL and must hold
  // only fixed text and parameters.
  std::string SelectSql(const std::string& tail) { return "SELECT " + ColumnList() + ",week FROM players " + tail; }

  // Pays the prizes of every week that ended and was not settled yet.
  void SettleWeeks() {
    int64_t week = Week();
    // Rows that never had an upload keep week 0 and are left out by week > 0; the running week is
    // left out by week < ?1.
    Statement& pending = Prepared(
        "SELECT DISTINCT week FROM players WHERE week < ?1 AND week > 0 AND week NOT IN (SELECT week FROM "
        "settled_weeks)");
    // The weeks are collected first, so the SELECT is finished and reset before the write
    // transactions begin.
    std::vector<int64_t> weeks;
    {
      Use u{pending};
      pending.Bind(1, week);
      while (pending.Step()) weeks.push_back(pending.Int(0));
    }
    for (int64_t w : weeks) {
      Transaction([&] {
        for (auto [score, reward] : {std::pair{"endless_score_weekly", "rewarded_gem_endless_weekly"},
                                     std::pair{"boss_score_weekly", "rewarded_gem_boss_weekly"}}) {
          // Equal scores go to the lower player_id, as in WeeklyList. Scores of 90 for "b", 90 for
          // "a" and 40 for "c" pay a 500, b 300 and c 200. The LIMIT comes from the prize table,
          // so the index into it below stays in range.
          Statement& top =
              Prepared(std::string("SELECT player_id FROM players WHERE week = ?1 AND ") + score + " > 0 ORDER BY " +
                       score + " DESC, player_id LIMIT " + std::to_string(std::size(kWeeklyPrizes)));
          std::vector<std::string> winners;
          {
            Use u{top};
            top.Bind(1, w);
            while (top.Step()) winners.push_back(top.Text(0));
          }
          // Added to what is there, so a prize not yet claimed from an earlier week is kept.
          Statement& pay =
              Prepared(std::string("UPDATE players SET ") + reward + " = " + reward + " + ?1 WHERE player_id = ?2");
          for (size_t i = 0; i < winners.size(); ++i) {
            Use u{pay};
            pay.Bind(1, kWeeklyPrizes[i]).Bind(2, winners[i]);
            pay.Step();
          }
        }
        // The mark commits together with the payments: after a crash the week is either paid and
        // marked or neither, and is never paid twice.
        Statement& mark = Prepared("INSERT OR IGNORE INTO settled_weeks(week) VALUES(?1)");
        Use u{mark};
        mark.Bind(1, w);
        mark.Step();
      });
    }
  }

  std::optional<Json> FindPlayer(const std::string& id) {
    Statement& s = Prepared(SelectSql("WHERE player_id = ?1"));
    Use u{s};
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    // The record is built before `u` resets the statement, while the row can still be read. Its
    // position is 0 until a caller fills it in.
    return Record(s, 0, Week());
  }

  // 1-based place of a player in a column's order, or 0 when absent.
  int64_t Position(const char* column, const std::string& id) {
    // Stays on its row through the loop below, which reads the value from it for both counts.
    Statement& value = Prepared(std::string("SELECT ") + column + " FROM players WHERE player_id = ?1");
    Use u{value};
    value.Bind(1, id);
    if (!value.Step()) return 0;
    // Names and times must be bound as text: read as an integer, a time such as "2024-05-01
    // 00:00:00" would become 2024 and compare wrongly.
    bool text = std::string(column) == "player_id" || std::string(column) == "player_name" ||
                std::string(column).ends_with("_time");
    // Two counts that each walk the column's index, rather than one whose OR would scan the table.
    Statement& higher = Prepared(std::string("SELECT COUNT(*) FROM players WHERE ") + column + " > ?1");
    Statement& tied =
        Prepared(std::string("SELECT COUNT(*) FROM players WHERE ") + column + " = ?1 AND player_id < ?2");
    // Counts everyone listed before this player by TopList's order. With golds of 50 for "a" and
    // 40 for "b" and "c", c has one higher and one tied with a lower id, so 2 ahead and place 3.
    int64_t ahead = 0;
    for (Statement* count : {&higher, &tied}) {
      Use v{*count};
      if (text)
        count->Bind(1, value.Text(0));
      else
        count->Bind(1, value.Int(0));
      if (count == &tied) count->Bind(2, id);
      count->Step();
      ahead += count->Int(0);
    }
    return ahead + 1;
  }

  // `column` must come from OrderColumn, since it is pasted into the SQL. A row's position is the
  // length of the list before it is added, plus one.
  Json TopList(const char* column, int count) {
    Statement& s = Prepared(SelectSql(std::string("ORDER BY ") + column + " DESC, player_id LIMIT ?1"));
    Use u{s};
    s.Bind(1, count);
    Json list = Json::array();
    int64_t week = Week();
    while (s.Step()) list.push_back(Record(s, static_cast<int64_t>(list.size()) + 1, week));
    return list;
  }

  // An unknown id is no error here but gives the empty record with position 0; getrankby looks the
  // player up first to answer 404 instead.
  Json RankedRecord(const char* column, const std::string& id) {
    auto record = FindPlayer(id);
    if (!record) return EmptyRecord(id);
    (*record)["position"] = Position(column, id);
    return *record;
  }

  Json WeeklyList(const char* column, int count, const std::string& id) {
    int64_t week = Week();
    Statement& s = Prepared(SelectSql(std::string("WHERE week = ?1 AND ") + column + " > 0 ORDER BY " + column +
                                      " DESC, player_id LIMIT ?2"));
    Json top = Json::array();
    {
      Use u{s};
      s.Bind(1, week).Bind(2, count);
      while (s.Step()) top.push_back(Record(s, static_cast<int64_t>(top.size()) + 1, week));
    }
    Json mine = EmptyRecord(id);
    if (auto record = FindPlayer(id)) {
      mine = *record;
      // Record has already turned the score of an older week into 0, so a player without an upload
      // this week gets position 0 even if an old score is stored.
      int64_t score = mine[column].get<int64_t>();
      int64_t position = 0;
      if (score > 0) {
        // Uses the same tie rule as the list above, so a player shown in the list has the same
        // position in my_rank.
        Statement& above = Prepared(std::string("SELECT COUNT(*) FROM players WHERE week = ?1 AND (") + column +
                                    " > ?2 OR (" + column + " = ?2 AND player_id < ?3))");
        Use u{above};
        above.Bind(1, week).Bind(2, score).Bind(3, id);
        above.Step();
        position = above.Int(0) + 1;
      }
      mine["position"] = position;
    }
    Json answer;
    answer["top_ten"] = std::move(top);
    answer["my_rank"] = std::move(mine);
    return answer;
  }

  // Registers or updates a player. A player id seen for the first time is issued its session ticket, which the
  // answer carries; later logins are answered the ticket only when they present it, so knowing an id and the
  // service's token is not enough to act as that player in the rooms.
  Json Login(const Json& b, const std::string& presentedTicket) {
    std::string id = TextField(b, "player_id", kMaxIdLength, true);
    std::string now = UtcText(Now());
    // created_time is absent from the update part, so it keeps the time of the first insert. The
    // week column is not touched, so a login does not change which contest the stored scores
    // belong to.
    Statement& s = Prepared(
        "INSERT INTO players(player_id, login_type, player_name, avatar_url, avatar_id, created_time, updated_time)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6) ON CONFLICT(player_id) DO UPDATE SET login_type = excluded.login_type,"
        " player_name = excluded.player_name, avatar_url = excluded.avatar_url, avatar_id = excluded.avatar_id,"
        " updated_time = excluded.updated_time");
    // Set up before binding because the field checks below can throw, and the values bound so far
    // must then be cleared. Nothing is written until Step, so a bad field leaves the record as it
    // was.
    Use u{s};
    s.Bind(1, id).Bind(2, IntField(b, "login_type", kLoginType)).Bind(3, TextField(b, "player_name", kMaxNameLength));
    s.Bind(4, TextField(b, "avatar_url", kMaxUrlLength)).Bind(5, IntField(b, "avatar_id", kAvatarId)).Bind(6, now);
    Json answer = Json::object();
    if (tickets.Check(id, presentedTicket)) {
      s.Step();
      answer[kTicketField] = presentedTicket;
    } else if (!tickets.Has(id)) {
      // Only the digest is stored; the ticket itself leaves in this answer and could not be read
      // back from the database later.
      std::string ticket = NewSessionTicket(), digest = Sha256Hex(ticket);
      Transaction([&] {
        s.Step();
        Statement& keep = Prepared("INSERT OR REPLACE INTO session_tickets(player_id, digest) VALUES(?1, ?2)");
        Use k{keep};
        keep.Bind(1, id).Bind(2, digest);
        keep.Step();
      });
      // Done after the commit, so memory does not hold a digest that the database failed to keep.
      tickets.Remember(id, digest);
      answer[kTicketField] = ticket;
    } else {
      // The id has a ticket but this login did not present it: the profile is still updated, and
      // the answer is an empty object.
      s.Step();
    }
    return answer;
  }

  void Pvp(const Json& b) {
    std::string id = TextField(b, "player_id", kMaxIdLength, true);
    int64_t win = IntField(b, "win", kWin);
    std::string now = UtcText(Now());
    // `win` is 1 or 0, so 1 - ?2 counts the loss: a win adds 1 and 0 to the two counters, a loss 0
    // and 1. The client's pvp_score is stored as pvp_rank too, and golds and gems are replaced,
    // not added to.
    Statement& s = Prepared(
        "INSERT INTO players(player_id, pvp_win, pvp_lose, golds, gems, pvp_score, pvp_rank, created_time, "
        "updated_time)"
        " VALUES(?1, ?2, 1 - ?2, ?3, ?4, ?5, ?5, ?6, ?6) ON CONFLICT(player_id) DO UPDATE SET"
        " pvp_win = pvp_win + ?2, pvp_lose = pvp_lose + 1 - ?2, golds = ?3, gems = ?4, pvp_score = ?5,"
        " pvp_rank = ?5, updated_time = ?6");
    Use u{s};
    s.Bind(1, id).Bind(2, win).Bind(3, IntField(b, "golds", kAmount)).Bind(4, IntField(b, "gems", kAmount));
    s.Bind(5, IntField(b, "pvp_score", kAmount)).Bind(6, now);
    s.Step();
  }

  void Arena(const Json& b) {
    std::string id = TextField(b, "player_id", kMaxIdLength, true);
    std::string now = UtcText(Now());
    // Score, round and index replace the stored ones, while arena_win grows by the 0 or 1 of this
    // match.
    Statement& s = Prepared(
        "INSERT INTO players(player_id, arena_score, arena_round, arena_index, arena_win, created_time, updated_time)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6) ON CONFLICT(player_id) DO UPDATE SET arena_score = ?2,"
        " arena_round = ?3, arena_index = ?4, arena_win = arena_win + ?5, updated_time = ?6");
    Use u{s};
    s.Bind(1, id).Bind(2, IntField(b, "arena_score", kAmount)).Bind(3, IntField(b, "arena_round", kAmount));
    s.Bind(4, IntField(b, "arena_index", kAmount)).Bind(5, IntField(b, "win", kWin)).Bind(6, now);
    s.Step();
  }

  void Upload(const Json& b) {
    std::string id = TextField(b, "player_id", kMaxIdLength, true);
    std::string now = UtcText(Now());
    // Replaces the weekly scores and stamps the row with the current week, so Serve settles ended
    // weeks first; otherwise last week's scores would be gone before their prizes were paid.
    // Fields missing from the body overwrite too, with 0, empty text, or -1 for avatar_id.
    Statement& s = Prepared(
        "INSERT INTO players(player_id, player_name, score_campaign, star_campaign, golds, gems,"
        " endless_score_weekly, boss_score_weekly, week, current_level, current_main_ship, current_tiny_ship,"
        " all_active_main_ships, all_active_tiny_ships, avatar_url, avatar_id, vip_index, created_time, updated_time)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?18)"
        " ON CONFLICT(player_id) DO UPDATE SET player_name = ?2, score_campaign = ?3, star_campaign = ?4,"
        " golds = ?5, gems = ?6, endless_score_weekly = ?7, boss_score_weekly = ?8, week = ?9,"
        " current_level = ?10, current_main_ship = ?11, current_tiny_ship = ?12, all_active_main_ships = ?13,"
        " all_active_tiny_ships = ?14, avatar_url = ?15, avatar_id = ?16, vip_index = ?17, updated_time = ?18");
    Use u{s};
    s.Bind(1, id).Bind(2, TextField(b, "player_name", kMaxNameLength)).Bind(3, IntField(b, "score_campaign", kAmount));
    s.Bind(4, IntField(b, "star_campaign", kAmount))
        .Bind(5, IntField(b, "golds", kAmount))
        .Bind(6, IntField(b, "gems", kAmount));
    s.Bind(7, IntField(b, "endless_score_weekly", kAmount))
        .Bind(8, IntField(b, "boss_score_weekly", kAmount))
        .Bind(9, Week());
    s.Bind(10, IntField(b, "current_level", kAmount)).Bind(11, TextField(b, "current_main_ship", kMaxShipListLength));
    s.Bind(12, TextField(b, "current_tiny_ship", kMaxShipListLength));
    s.Bind(13, TextField(b, "all_active_main_ships", kMaxShipListLength));
    s.Bind(14, TextField(b, "all_active_tiny_ships", kMaxShipListLength));
    s.Bind(15, TextField(b, "avatar_url", kMaxUrlLength)).Bind(16, IntField(b, "avatar_id", kAvatarId, -1));
    s.Bind(17, IntField(b, "vip_index", kAmount)).Bind(18, now);
    s.Step();
  }

  // Pays out the unclaimed prize once; a second claim finds nothing.
  Json Claim(const Json& b) {
    std::string column = TextField(b, "colName", kMaxNameLength, true);
    std::string id = TextField(b, "player_id", kMaxIdLength, true);
    const char* reward = column == "endless_score_weekly" ? "rewarded_gem_endless_weekly"
                         : column == "boss_score_weekly"  ? "rewarded_gem_boss_weekly"
                                                          : nullptr;
    if (!reward) throw Refusal(400, "unknown contest");
    int64_t gems = 0;
    // Reading and clearing share one transaction, so the amount answered is exactly the amount
    // removed. Unclaimed prizes of 500 and 300 are claimed together as 800.
    Transaction([&] {
      Statement& read = Prepared(std::string("SELECT ") + reward + " FROM players WHERE player_id = ?1");
      {
        Use u{read};
        read.Bind(1, id);
        if (read.Step()) gems = read.Int(0);
      }
      // Leaves only the lambda; Transaction then commits with nothing changed, and the refusal
      // follows outside. An unknown player ends here as well, because `gems` is still 0.
      if (gems <= 0) return;
      Statement& clear = Prepared(std::string("UPDATE players SET ") + reward + " = 0 WHERE player_id = ?1");
      Use u{clear};
      clear.Bind(1, id);
      clear.Step();
    });
    if (gems <= 0) throw Refusal(409, "nothing to claim");
    Json j;
    j["claimed"] = gems;
    return j;
  }

  // Answers one request: the status, and the body when there is one.
  std::pair<int, std::string> Serve(const std::string& method, const std::string& target, const std::string& body,
                                    const std::string& presentedTicket = {}) {
    // The query string is cut off and otherwise ignored.
    std::string path = target.substr(0, target.find('?'));
    // Searched for anywhere in the path, so a base address may have a prefix of its own before it.
    size_t at = path.find("/TopPlayer/");
    if (at == std::string::npos) throw Refusal(404, "unknown path");
    std::vector<std::string> segments;
    std::string_view rest = std::string_view(path).substr(at + std::strlen("/TopPlayer/"));
    // Splits at slashes before decoding, so an id with an escaped slash stays one part: "a%2Fb"
    // becomes "a/b". Empty parts are kept, so a trailing slash makes the token empty.
    for (size_t start = 0;;) {
      size_t slash = rest.find('/', start);
      segments.push_back(PercentDecode(rest.substr(start, slash == std::string_view::npos ? slash : slash - start)));
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
    if (segments.size() < 2) throw Refusal(404, "unknown path");
    const std::string& token = segments.back();
    // Compared in full whatever the first difference, so the time taken tells nothing of the token.
    unsigned diff = token.size() != settings.token.size();
    for (size_t i = 0; i < token.size() && i < settings.token.size(); ++i) diff |= token[i] ^ settings.token[i];
    // A service whose own token is empty refuses every request.
    if (diff || settings.token.empty()) throw Refusal(401, "wrong token");
    const std::string& action = segments[0];
    // What lies between the action and the token: getorderby/gems/10/TOKEN leaves "gems" and "10".
    std::vector<std::string> args(segments.begin() + 1, segments.end() - 1);
    // Checks the method and the number of path arguments. In the one-line returns below the comma
    // operator runs it first, so a wrong call is refused before the body is parsed or anything is
    // written.
    auto need = [&](const char* m, size_t n) {
      if (method != m || args.size() != n) throw Refusal(404, "unknown path");
    };
    // Only the library's own exceptions become "not JSON"; the Refusal thrown for a body that is
    // no object passes through unchanged.
    auto json = [&]() {
      try {
        Json j = Json::parse(body);
        if (!j.is_object()) throw Refusal(400, "the body must be a JSON object");
        return j;
      } catch (const Json::exception&) {
        throw Refusal(400, "the body is not JSON");
      }
    };
    // Taken after the token check, so a request with a wrong token does not wait for the database.
    // It is held until the answer is built, because the statements and their rows are shared.
    std::lock_guard lock(mutex);
    if (action == "PostLogin") return need("POST", 0), std::pair{200, Login(json(), presentedTicket).dump()};
    if (action == "PostPvPInfo") return need("POST", 0), Pvp(json()), std::pair{200, std::string("{}")};
    if (action == "PostArenaInfo") return need("POST", 0), Arena(json()), std::pair{200, std::string("{}")};
    if (action == "Upload") return need("POST", 0), SettleWeeks(), Upload(json()), std::pair{200, std::string("{}")};
    if (action == "ClaimIfWeeklyWinner") {
      need("POST", 0);
      SettleWeeks();
      return {200, Claim(json()).dump()};
    }
    if (action == "GetPlayerInfo") {
      need("GET", 1);
      auto record = FindPlayer(args[0]);
      // An unknown player is an empty array with status 200, and a known one an array of one
      // record.
      if (!record) return {200, "[]"};
      Json array = Json::array({*record});
      return {200, array.dump()};
    }
    if (action == "getorderby2") {
      need("GET", 3);
      const char* column = OrderColumn(args[0]);
      if (!column) throw Refusal(404, "unknown column");
      Json answer;
      answer["top_ten"] = TopList(column, ParseCount(args[1]));
      answer["my_rank"] = RankedRecord(column, args[2]);
      return {200, answer.dump()};
    }
    if (action == "getorderby") {
      need("GET", 2);
      const char* column = OrderColumn(args[0]);
      if (!column) throw Refusal(404, "unknown column");
      return {200, TopList(column, ParseCount(args[1])).dump()};
    }
    if (action == "getrankby") {
      need("GET", 2);
      const char* column = OrderColumn(args[0]);
      if (!column) throw Refusal(404, "unknown column");
      if (!FindPlayer(args[1])) throw Refusal(404, "unknown player");
      return {200, RankedRecord(column, args[1]).dump()};
    }
    if (action == "GetTopWeeklyWinerBy") {
      need("GET", 3);
      const char* column = WeeklyColumn(args[0]);
      if (!column) throw Refusal(404, "unknown contest");
      // Settling first lets my_rank show a prize from a week that has just ended.
      SettleWeeks();
      return {200, WeeklyList(column, ParseCount(args[1]), args[2]).dump()};
    }
    if (action == "delete") {
      need("DELETE", 1);
      Statement& s = Prepared("DELETE FROM players WHERE player_id = ?1");
      Use u{s};
      s.Bind(1, args[0]);
      s.Step();
      // SQLite reports the rows changed by the latest finished write, so this must be read before
      // another statement writes.
      if (sqlite3_changes(db) == 0) throw Refusal(404, "unknown player");
      return {204, ""};
    }
    if (action == "CheckAppVersion") {
      need("GET", 0);
      Json j;
      j["android_is_available"] = settings.androidAvailable;
      j["android_latest_version"] = settings.androidLatestVersion;
      j["ios_is_available"] = 0;
      j["ios_latest_version"] = "";
      return {200, j.dump()};
    }
    if (action == "GetTimeOnline") {
      need("GET", 0);
      int64_t now = Now();
      Json j;
      // Sent as a floating-point number, so it is written with a fraction, such as 1700000000.0.
      j["epoch_time"] = static_cast<double>(now);
      j["human_date"] = UtcText(now);
      return {200, j.dump()};
    }
    if (action == "ValidateTime") {
      need("GET", 2);
      // The id is only checked for length and not looked up, so the answer does not depend on the
      // player existing.
      if (args[0].empty() || args[0].size() > kMaxIdLength) throw Refusal(400, "bad player id", "player_id");
      int64_t seconds = ParseSeconds(args[1]);
      Json j;
      // The limit is included and applies both ways: with a tolerance of 300 and a clock at 1000,
      // the times 700 and 1300 give 1, and 1301 gives 0.
      j["validated"] = std::llabs(seconds - Now()) <= settings.dailyGiftToleranceSeconds ? 1 : 0;
      return {200, j.dump()};
    }
    throw Refusal(404, "unknown path");
  }
};

PlayerService::PlayerService(PlayerServiceSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
}

PlayerService::~PlayerService() { Stop(); }

// The order matters: the database is opened and the routes are registered before the workers
// start, so no request meets either half ready. A failure to open or to bind returns false with
// the reason in `error`.
bool PlayerService::Start(std::string* error) {
  try {
    impl_->Open();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  Impl& impl = *impl_;
  // Holds a reference to Impl, which stays valid because the destructor stops the workers before
  // Impl is destroyed.
  auto handler = [&impl](const httplib::Request& req, httplib::Response& res) {
    try {
      // Passes `target` and not the library's decoded `path`, since Serve must see escaped slashes
      // as they were sent.
      auto [status, body] = impl.Serve(req.method, req.target, req.body, req.get_header_value(kTicketHeader));
      res.status = status;
      if (!body.empty()) res.set_content(body, "application/json");
    } catch (const Refusal& r) {
      // Refusal is itself a std::exception, so its handler has to stand before the general one.
      res.status = r.status;
      Json j;
      j["error"] = r.what();
      if (!r.field.empty()) j["field"] = r.field;
      res.set_content(j.dump(), "application/json");
    } catch (const std::exception&) {
      // The cause, such as SQLite's message, is not sent to the client.
      res.status = 500;
      res.set_content(R"({"error":"the service failed"})", "application/json");
    }
  };
  impl.http.Get(".*", handler);
  impl.http.Post(".*", handler);
  impl.http.Delete(".*", handler);
  port_ = impl.http.Bind(impl.settings.listen, impl.settings.port, error);
  if (port_ == 0) return false;
  impl.http.Start();
  return true;
}

// Called from outside the request path and does not take the mutex, so it must stay clear of the
// database connection and its statements.
bool PlayerService::CheckTicket(const std::string& playerId, std::string_view ticket) const {
  return impl_->tickets.Check(playerId, ticket);
}

// Returns once the reader and the workers have ended. A second call finds no running reader and
// does nothing, so an explicit Stop followed by the destructor is fine.
void PlayerService::Stop() {
  if (impl_) impl_->http.Stop();
}

}  // namespace sw
