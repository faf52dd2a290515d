// Session tickets: the secret a registered player shows the room server to prove the id it claims. The player
// service issues one per player id and keeps only its digest, so neither its file nor its memory holds a ticket
// that could be replayed.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sw {

// The SHA-256 digest of `data`, as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view data);

// 128 bits from the system's random source, as 32 lowercase hexadecimal digits.
std::string NewSessionTicket();

// The digests of the issued tickets by player id; any thread.
class SessionTickets {
 public:
  // Replaces what is known with `digests` (player id to digest), as loaded from storage.
  void Load(std::unordered_map<std::string, std::string> digests);
  // Whether `playerId` holds a ticket already.
  bool Has(const std::string& playerId) const;
  // Remembers the digest of a ticket just issued and stored.
  void Remember(const std::string& playerId, const std::string& digest);
  // Whether `ticket` is the one issued to `playerId`; compared in full whatever the first difference.
  bool Check(const std::string& playerId, std::string_view ticket) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::string> digests_;
};

}  // namespace sw
