/*
 * Keeps drawn prizes as text in one preference and later turns them into wallet credits. No list
 * stays in memory: an operation parses the whole preference, and one that changes the list writes
 * all of it back before it credits anything. A prize enters through Store and leaves by being paid
 * or forgotten.
 */
#include "foundation/state/pending_prize.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "foundation/state/static_funtion.hpp"
#include "platform/app/engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/errors.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw {
namespace {

// The stored form: one line a prize, its name and then its grants, "key=amount" or "@key" for a moment, apart
// by spaces. Names and keys are single words.
constexpr char kMomentMark = '@';
constexpr char kAmountMark = '=';

// Refuses the separators of the stored form. A key such as "a b" would otherwise come back from
// Load as two parts.
bool Word(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == kAmountMark || c == kMomentMark;
  });
}

}  // namespace

std::vector<PendingPrize::Record> PendingPrize::Load() {
  std::vector<Record> records;
  std::istringstream lines(Engine::prefs().GetString(kPrefKey));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Record record;
    // A line without a name, such as an empty one, makes no record.
    if (!(words >> record.name)) continue;
    for (std::string word; words >> word;) {
      if (word[0] == kMomentMark) {
        record.grants.push_back({word.substr(1), 0, true});
        continue;
      }
      size_t mark = word.find(kAmountMark);
      int amount = 0;
      const char* end = word.data() + word.size();
      // The number must run to the end of the word: "gold=500" gives 500, while "gold=12x" stops
      // at the x and is logged and left out. The prize's other parts are still kept.
      if (mark == std::string::npos || std::from_chars(word.data() + mark + 1, end, amount).ptr != end) {
        DebugLog("A waiting prize holds an unreadable part: " + word);
        continue;
      }
      record.grants.push_back({word.substr(0, mark), amount, false});
    }
    records.push_back(std::move(record));
  }
  return records;
}

// Writes the whole list in place of the old one, for example "wheel gold=500 @spin" for one prize.
// An empty list deletes the preference.
void PendingPrize::Save(const std::vector<Record>& records) {
  std::string text;
  for (const Record& record : records) {
    if (!text.empty()) text += '\n';
    text += record.name;
    for (const Grant& grant : record.grants)
      text += grant.moment ? " " + std::string(1, kMomentMark) + grant.key
                           : " " + grant.key + kAmountMark + std::to_string(grant.amount);
  }
  if (text.empty())
    Engine::prefs().DeleteKey(kPrefKey);
  else
    Engine::prefs().SetString(kPrefKey, text);
}

void PendingPrize::Credit(const std::vector<Grant>& grants) {
  for (const Grant& grant : grants) {
    // Tested first because a moment's key is free text and its amount means nothing. The time
    // written is that of the payment, not of the call to Store.
    if (grant.moment)
      Engine::prefs().SetString(grant.key, Clock::Format(Engine::clock().NowLocal()));
    else if (grant.key == "gold")
      StaticFuntion::SetGold(grant.amount);
    else if (grant.key == "gem")
      StaticFuntion::SetGem(grant.amount);
    else if (grant.key == "ticket")
      StaticFuntion::SetTicket(grant.amount);
    else if (grant.key == "star")
      StaticFuntion::SetStar(grant.amount);
    else
      StaticFuntion::SetItemPrefs(grant.key, grant.amount);
  }
}

void PendingPrize::Store(std::string_view name, const std::vector<Grant>& grants) {
  if (!Word(name) || std::any_of(grants.begin(), grants.end(), [](const Grant& g) { return !Word(g.key); })) {
    ReportError("PendingPrize", "a prize names a key that cannot be saved, under \"" + std::string(name) + "\"");
    return;
  }
  // Must run before Load: Pay rewrites the preference, and a list read earlier would bring the
  // paid prize back when saved.
  Pay(name);
  std::vector<Record> records = Load();
  records.push_back({std::string(name), grants});
  Save(records);
}

void PendingPrize::Pay(std::string_view name) {
  std::vector<Record> records = Load();
  auto found = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.name == name; });
  if (found == records.end()) return;
  // Moved out before the erase, which invalidates `found`.
  std::vector<Grant> paid = std::move(found->grants);
  records.erase(found);
  // The record is gone from the preference before the wallet changes, so a second call for this
  // name finds nothing to pay.
  Save(records);
  Credit(paid);
}

void PendingPrize::Forget(std::string_view name) {
  std::vector<Record> records = Load();
  auto kept = std::remove_if(records.begin(), records.end(), [&](const Record& r) { return r.name == name; });
  if (kept == records.end()) return;
  records.erase(kept, records.end());
  Save(records);
}

void PendingPrize::PayAll() {
  std::vector<Record> records = Load();
  if (records.empty()) return;
  // Emptied before crediting, for the same reason as in Pay.
  Save({});
  for (const Record& record : records) Credit(record.grants);
}

std::vector<PendingPrize::Grant> PendingPrize::Waiting(std::string_view name) {
  for (Record& record : Load())
    if (record.name == name) return std::move(record.grants);
  return {};
}

std::vector<std::string> PendingPrize::Names() {
  std::vector<std::string> names;
  for (Record& record : Load()) names.push_back(std::move(record.name));
  return names;
}

}  // namespace sw
