// Prizes already paid for and drawn but still to be shown: the lucky wheel's while it turns, a lucky box's while
// its display is open. Each is saved in the frame of its payment, paid into the wallet when its display says so,
// and paid at the next start when the game ended first, so a purchase is never half saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The prizes waiting to be paid, kept in one preference; every operation saves in the frame that calls it.
class PendingPrize {
 public:
  // One part of a prize: `amount` added to the whole-number preference `key` ("gold", "gem", "ticket" or an item
  // count), or, for a moment, the present local time stored under `key` (the start of a countdown).
  struct Grant {
    std::string key;
    int amount = 0;
    bool moment = false;
    bool operator==(const Grant&) const = default;
  };

  // The preference that holds every waiting prize.
  static constexpr const char* kPrefKey = "pending_prizes";

  // Saves a prize under `name`, in the frame of its payment. One still waiting under the same name is paid
  // first, never overwritten.
  static void Store(std::string_view name, const std::vector<Grant>& grants);
  // Forgets the prize waiting under `name`: its owner pays it in this frame, as its display asks.
  static void Forget(std::string_view name);
  // Pays every prize still waiting: the game ended before their displays did. Run once at the start.
  static void PayAll();

  // What waits under `name`; empty when nothing does.
  static std::vector<Grant> Waiting(std::string_view name);
  // The names with a prize waiting, in the order they were stored.
  static std::vector<std::string> Names();

 private:
  // Pays the prize waiting under `name` and forgets it.
  static void Pay(std::string_view name);
  struct Record {
    std::string name;
    std::vector<Grant> grants;
  };
  static std::vector<Record> Load();
  static void Save(const std::vector<Record>& records);
  static void Credit(const std::vector<Grant>& grants);
};

}  // namespace sw
