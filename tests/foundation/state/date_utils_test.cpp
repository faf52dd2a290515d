// Server time replies become a local time or an error, once; day tests and epoch milliseconds follow the
// injected clock.
#include "foundation/state/date_utils.hpp"

#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

using KZV::Common::CommonResultCode;
using KZV::Common::DateUtils;
using KZV::Common::ServiceReply;

class ServerTime : public test::EngineFixture {
 protected:
  // The service is process-wide; a test's stand-in must not outlive the test.
  void TearDown() override {
    DateUtils::serviceGet = nullptr;
    // The hook is cleared first; the base version then uninstalls the engine services and removes
    // the data folder.
    EngineFixture::TearDown();
  }
  // The parse result is dereferenced unchecked, so the text must be a valid "YYYY-MM-DD HH:MM:SS"
  // time.
  static Clock::Local At(const char* text) { return *Clock::Parse(text); }
};

ServiceReply Reply(bool failed, long status, std::string body, std::string error = {}) {
  ServiceReply r;
  r.transportFailed = failed;
  r.status = status;
  r.body = std::move(body);
  r.error = std::move(error);
  return r;
}

TEST_F(ServerTime, RepliesBecomeALocalTimeOrAnError) {
  struct Case {
    ServiceReply reply;
    CommonResultCode code;
    const char* time;
    // An empty string demands an empty error line; nullptr accepts whatever text there is, as long
    // as it is not empty.
    const char* errorLine;
  };
  // The fixture's zone is UTC+7, so epoch 0 reads 07:00:00, and 1772418600.75 loses its fraction
  // and reads 09:30:00. Error rows expect midnight without the offset, which keeps them distinct
  // from a successful epoch 0.
  const Case cases[] = {
      {Reply(false, 200, R"({"epoch_time":0,"human_date":"x"})"), CommonResultCode::OK, "1970-01-01 07:00:00", ""},
      {Reply(false, 200, R"({"epoch_time":1772418600.75})"), CommonResultCode::OK, "2026-03-02 09:30:00", ""},
      {Reply(false, 404, "no such page"), CommonResultCode::ERROR, "1970-01-01 00:00:00", "404 : no such page"},
      {Reply(true, 0, "", "could not connect"), CommonResultCode::ERROR, "1970-01-01 00:00:00", "could not connect"},
      {Reply(false, 200, "<html>"), CommonResultCode::ERROR, "1970-01-01 00:00:00", nullptr},
      {Reply(false, 200, "{}"), CommonResultCode::ERROR, "1970-01-01 00:00:00", nullptr},
      {Reply(false, 200, R"({"epoch_time":"soon"})"), CommonResultCode::ERROR, "1970-01-01 00:00:00", nullptr},
  };
  for (const Case& c : cases) {
    Clock::Local time;
    std::string errorLine;
    EXPECT_EQ(DateUtils::ReadReply(c.reply, time, errorLine), c.code) << c.reply.body;
    EXPECT_EQ(Clock::Format(time), c.time) << c.reply.body;
    if (c.errorLine)
      EXPECT_EQ(errorLine, c.errorLine);
    else
      EXPECT_FALSE(errorLine.empty()) << c.reply.body;
  }
}

TEST_F(ServerTime, TheRoutineCallsBackOnceWhenTheReplyArrives) {
  std::string askedPath;
  std::function<void(const ServiceReply&)> answer;
  DateUtils::serviceGet = [&](std::string_view path, std::function<void(const ServiceReply&)> done) {
    askedPath = path;
    answer = std::move(done);
  };
  int calls = 0;
  // Starts as ERROR, so the OK checked below can only have come from the callback.
  CommonResultCode code = CommonResultCode::ERROR;
  Clock::Local time;
  struct Runner : Component {};
  Runner& runner = World::Get().Create("Boot").Add<Runner>();
  runner.StartRoutine(
      DateUtils::GetInternetTime([&](CommonResultCode c, Clock::Local t) { ++calls, code = c, time = t; }));
  World::Get().Frame();
  // The request has gone out by now, but a pending reply must not trigger the callback.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(askedPath, "/kzv_game/index.php/TopPlayer/GetTimeOnline/");
  answer(Reply(false, 200, R"({"epoch_time":86400})"));
  // The extra frames would expose a second callback.
  for (int i = 0; i < 3; ++i) World::Get().Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, CommonResultCode::OK);
  // 86400 seconds is exactly one day after the epoch; the +7 hour zone adds the 07:00.
  EXPECT_EQ(Clock::Format(time), "1970-01-02 07:00:00");
  EXPECT_EQ(DateUtils::currentTimeOnline, DateUtils::Jan1st1970);  // the caller keeps it, not the routine
}

TEST_F(ServerTime, WithoutAServiceTheRoutineCallsBackAnError) {
  int calls = 0;
  CommonResultCode code = CommonResultCode::OK;
  struct Runner : Component {};
  Runner& runner = World::Get().Create("Boot").Add<Runner>();
  runner.StartRoutine(DateUtils::GetInternetTime([&](CommonResultCode c, Clock::Local) { ++calls, code = c; }));
  World::Get().Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, CommonResultCode::ERROR);
}

TEST_F(ServerTime, TheSameDayTestUsesTheLocalDate) {
  EXPECT_FALSE(DateUtils::ValidatedDay(At("2026-03-01 23:59:00")));
  // Local midnight is 17:00 UTC on March 1, while the clock stands at 02:30 UTC on March 2.
  // Comparing UTC dates would therefore fail here.
  EXPECT_TRUE(DateUtils::ValidatedDay(At("2026-03-02 00:00:00")));
  EXPECT_TRUE(DateUtils::ValidatedDay(At("2026-03-02 23:59:59")));
  // Same month, day and time of day, so the year has to be compared too.
  EXPECT_FALSE(DateUtils::ValidatedDay(At("2025-03-02 09:30:00")));
}

TEST_F(ServerTime, EpochMillisecondsIgnoreTheTimeZone) {
  int64_t before = DateUtils::CurrentTimeMillis();
  EXPECT_EQ(before, 1772418600000);  // 2026-03-02 02:30 UTC
  clock.Advance(1);
  EXPECT_EQ(DateUtils::CurrentTimeMillis() - before, 1000);
  // Moving from +7 to -5 changes the local reading by 12 hours but not the instant. Milliseconds
  // derived from local time would be off by 43,200,000.
  clock.SetUtcOffset(std::chrono::hours(-5));
  EXPECT_EQ(DateUtils::CurrentTimeMillis() - before, 1000);
}

}  // namespace
}  // namespace sw
