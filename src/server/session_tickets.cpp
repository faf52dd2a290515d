/*
 * Issues random tickets and checks presented ones against a table from player id to SHA-256
 * digest. Sha256Hex pads its input, runs it through Block 64 bytes at a time and prints the final
 * state with Hex. Check hashes the presented ticket the same way and compares the text with what
 * Load or Remember stored, so stored digests must have the same lowercase form. One mutex guards
 * every access to the table.
 */
#include "server/session_tickets.hpp"

#include <array>
#include <cstdint>
#include <random>

namespace sw {

namespace {

constexpr std::array<uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Mixes the 64 bytes at `p` into the running state `h`. Blocks must come in message order, since
// each starts from the state the previous one left.
void Block(std::array<uint32_t, 8>& h, const uint8_t* p) {
  uint32_t w[64];
  // Words are read high byte first whatever the host's byte order: bytes 01 02 03 04 give
  // 0x01020304.
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
  for (int i = 16; i < 64; ++i) {
    uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
  for (int i = 0; i < 64; ++i) {
    // These sums rely on unsigned arithmetic wrapping at 32 bits, as the algorithm requires.
    uint32_t t1 = k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
    uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    k = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

std::string Hex(const uint8_t* bytes, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

std::string Sha256Hex(std::string_view data) {
  std::array<uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string message(data);
  uint64_t bits = uint64_t(data.size()) * 8;
  // The 0x80 byte is added even when the data already fills a block, and zeros then leave eight
  // bytes for the bit count. A 3-byte input becomes 3 + 1 + 52 + 8 = 64 bytes; a 56-byte input
  // needs two blocks, 128 bytes.
  message += static_cast<char>(0x80);
  while (message.size() % 64 != 56) message += '\0';
  for (int i = 7; i >= 0; --i) message += static_cast<char>(bits >> (8 * i));
  for (size_t at = 0; at < message.size(); at += 64) Block(h, reinterpret_cast<const uint8_t*>(message.data() + at));
  uint8_t digest[32];
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(h[i] >> (24 - 8 * j));
  return Hex(digest, sizeof digest);
}

std::string NewSessionTicket() {
  std::random_device source;
  uint8_t bytes[16];
  for (size_t i = 0; i < sizeof bytes; i += 4) {
    uint32_t v = source();
    for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(v >> (8 * j));
  }
  return Hex(bytes, sizeof bytes);
}

void SessionTickets::Load(std::unordered_map<std::string, std::string> digests) {
  std::lock_guard lock(mutex_);
  digests_ = std::move(digests);
}

bool SessionTickets::Has(const std::string& playerId) const {
  std::lock_guard lock(mutex_);
  return digests_.count(playerId) != 0;
}

void SessionTickets::Remember(const std::string& playerId, const std::string& digest) {
  std::lock_guard lock(mutex_);
  digests_[playerId] = digest;
}

bool SessionTickets::Check(const std::string& playerId, std::string_view ticket) const {
  if (ticket.empty()) return false;
  // Hashed before the lock is taken, so other threads wait only for the lookup and the comparison.
  std::string presented = Sha256Hex(ticket);
  std::lock_guard lock(mutex_);
  auto it = digests_.find(playerId);
  if (it == digests_.end()) return false;
  const std::string& kept = it->second;
  // Starts at 1 when the lengths differ, because the loop covers only the shorter length and would
  // otherwise accept a matching prefix.
  unsigned diff = kept.size() != presented.size();
  for (size_t i = 0; i < kept.size() && i < presented.size(); ++i) diff |= kept[i] ^ presented[i];
  return diff == 0;
}

}  // namespace sw
