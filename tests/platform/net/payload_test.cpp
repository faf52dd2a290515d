/*
 * Checks that payload values and room messages survive encoding and decoding, and that malformed
 * bytes are refused. Sample builds one nested table that the round trip, truncation and room
 * message tests share. Other tests write bytes by hand to reach input the encoder is not asked for
 * here, such as repeated keys or a false count. DecodePayload's result is tested before it is
 * read, since it is empty when the input is refused.
 */
#include "platform/net/payload.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "platform/net/room_protocol.hpp"

namespace sw {
namespace {

// The braced types matter: they choose the kind of key or value that is stored. A plain 100 is an
// int, while uint8_t{200} is a byte, and the kind has to survive the round trip.
Payload Sample() {
  PayloadTable inner;
  inner.Set(uint8_t{6}, 100);
  inner.Set(uint8_t{31}, int32_t{-3});
  PayloadTable t;
  t.Set(uint8_t{20}, inner);
  t.Set("game", 105);
  t.Set("passwd", "x");
  t.Set(uint8_t{247}, PayloadArray{Payload("bob")});
  t.Set(uint8_t{1}, true);
  t.Set(uint8_t{2}, 2.5f);
  t.Set(uint8_t{3}, 0.125);
  // 2 to the 40th does not fit in 32 bits, so a value cut to an int would be noticed.
  t.Set(uint8_t{4}, int64_t{1} << 40);
  t.Set(uint8_t{5}, PayloadBytes{0, 255, 7});
  t.Set(uint8_t{7}, Payload());
  t.Set(uint8_t{8}, uint8_t{200});
  return t;
}

TEST(Payload, EveryTypeRoundTripsAndKeepsItsKind) {
  Payload original = Sample();
  auto back = DecodePayload(EncodePayload(original));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, original);
  const PayloadTable& t = *back->AsTable();
  EXPECT_EQ(t.Find(uint8_t{2})->type(), Payload::Type::Float);
  EXPECT_EQ(t.Find(uint8_t{8})->type(), Payload::Type::Byte);
  // A byte key and an int key of the same number are different keys.
  EXPECT_EQ(t.Find(Payload(int32_t{20})), nullptr);
  EXPECT_NE(t.Find(uint8_t{20}), nullptr);
}

TEST(Payload, TruncatedTrailingDeepOrRandomInputIsRefusedWithoutHarm) {
  PayloadBytes bytes = EncodePayload(Sample());
  // Tries each shorter prefix, from no bytes at all to one byte missing.
  for (size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(DecodePayload(std::span(bytes.data(), n))) << "cut at " << n;
  PayloadBytes longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(DecodePayload(longer));

  // A count that claims far more items than the bytes could hold.
  PayloadBytes forged = {10, 0xff, 0xff, 0xff, 0x7f, 0};
  // Read low byte first, the count is 0x7fffffff, or 2147483647 items, with a single byte left to
  // hold them.
  EXPECT_FALSE(DecodePayload(forged));
  PayloadBytes deep(1000, 10);
  // Turns each 10 into the group 10 1 0 0 0: a count of one, whose item is the next group. The
  // size is read again on each pass because the vector grows; the loop ends at 5000 bytes, nested
  // 1000 deep.
  for (size_t i = 0; i < deep.size(); i += 5) deep.insert(deep.begin() + static_cast<long>(i) + 1, {1, 0, 0, 0});
  EXPECT_FALSE(DecodePayload(deep));

  // The fixed seed gives the same junk in each run. Bytes stay below 16 so that many match the
  // small tags and get past the first check. The results are ignored: the decoders just have to
  // return.
  std::mt19937 random(11);
  for (int i = 0; i < 5000; ++i) {
    PayloadBytes junk(random() % 48);
    for (auto& b : junk) b = static_cast<uint8_t>(random() % 16);
    (void)DecodePayload(junk);
    (void)room::Decode(junk);
  }
}

TEST(Payload, DecimalReadingOfValues) {
  struct Case {
    Payload value;
    std::optional<int32_t> expected;
  } cases[] = {
      {Payload(105), 105},           {Payload("105"), 105},          {Payload(uint8_t{7}), 7},
      {Payload(int64_t{-4}), -4},    {Payload("10x"), std::nullopt}, {Payload(""), std::nullopt},
      {Payload(1.5f), std::nullopt}, {Payload(), std::nullopt},      {Payload(int64_t{1} << 40), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.DecimalInt(), c.expected);
}

// A table on the wire that repeats a key keeps one entry for it, with the last value, whatever the key's type;
// a large one reads in time proportional to its size.
TEST(Payload, ARepeatedKeyOnTheWireKeepsItsLastValue) {
  constexpr uint8_t kTableTag = 11;
  const std::vector<std::pair<Payload, Payload>> entries = {
      {Payload("a"), Payload(1)},        {Payload(uint8_t{4}), Payload(2)}, {Payload(0.0f), Payload(3)},
      {Payload("a"), Payload(4)},        {Payload(-0.0f), Payload(5)},      {Payload(int32_t{4}), Payload(6)},
      {Payload(uint8_t{4}), Payload(7)},
  };
  PayloadBytes bytes = {kTableTag};
  // The count goes out as four bytes, low byte first: 7 entries become 7 0 0 0.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(entries.size() >> (8 * i)));
  for (auto& [key, value] : entries) {
    EncodePayload(key, bytes);
    EncodePayload(value, bytes);
  }
  auto back = DecodePayload(bytes);
  ASSERT_TRUE(back && back->AsTable());
  const PayloadTable& t = *back->AsTable();
  // Seven entries hold four different keys: "a" and the byte 4 come twice, 0.0 and -0.0 compare
  // equal, and the int 4 stands apart from the byte 4.
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(*t.Find("a"), Payload(4));
  EXPECT_EQ(*t.Find(uint8_t{4}), Payload(7));
  EXPECT_EQ(*t.Find(Payload(int32_t{4})), Payload(6));
  EXPECT_EQ(*t.Find(Payload(0.0f)), Payload(5));

  PayloadTable large;
  // The keys all differ, so the size must come back unchanged.
  for (int i = 0; i < 50000; ++i) large.Append("key" + std::to_string(i), i);
  auto start = std::chrono::steady_clock::now();
  auto read = DecodePayload(EncodePayload(large));
  auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(read);
  EXPECT_EQ(read->AsTable()->size(), large.size());
  // Read pairwise, fifty thousand keys took over five seconds; a loaded machine reads them well within this.
  EXPECT_LT(took, std::chrono::seconds(2));
}

TEST(Payload, MergeReplacesAddsAndRemovesByNull) {
  PayloadTable t;
  t.Set("play", 0);
  t.Set("game", 100);
  PayloadTable change;
  change.Set("play", 1);
  // A null in the change removes the key instead of storing a null under it.
  change.Set("game", Payload());
  change.Set("new", "x");
  t.Merge(change);
  EXPECT_EQ(*t.Find("play"), Payload(1));
  EXPECT_FALSE(t.Has("game"));
  EXPECT_TRUE(t.Has("new"));
}

TEST(RoomProtocol, MessagesRoundTripWithTheirReturnCode) {
  // The negative return code shows that its sign survives the encoding.
  room::Message m{room::Kind::Response, 191, -2, "no", *Sample().AsTable()};
  auto back = room::Decode(room::Encode(m));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, room::Kind::Response);
  EXPECT_EQ(back->code, 191);
  EXPECT_EQ(back->returnCode, -2);
  EXPECT_EQ(back->debugMessage, "no");
  EXPECT_EQ(back->parameters, m.parameters);
}

}  // namespace
}  // namespace sw
