// The local remote configuration: defaults answer at once, a fetch reads the data folder's file, activation puts
// it in force, and a bad file or value is reported while the default holds.
#include "platform/services/remote_config.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/error_guard.hpp"
#include "temp_folder.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

class RemoteConfigFile : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The folder exists once the base SetUp has run. The defaults cover a whole number, a string
    // and a real, and a fetched value has to suit the type of its default.
    config.UseDataFolder(dir.string());
    config.SetDefaults({{"rate", int64_t{100}}, {"start", std::string("9:00")}, {"scale", 1.5}});
  }
  // Opening the stream empties the file, so each call replaces the text before it, and the
  // temporary closes it before the next Fetch.
  void Write(const std::string& text) { std::ofstream(dir / RemoteConfig::kFileName) << text; }

  RemoteConfig config;
};

TEST_F(RemoteConfigFile, DefaultsAnswerUntilFetchedValuesAreActivated) {
  EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Pending);
  Write(R"({"rate": 5, "start": "10:30", "scale": 2})");
  EXPECT_EQ(config.GetValue("rate").LongValue(), 100);
  EXPECT_EQ(config.Fetch(), FetchStatus::Success);
  // Fetching alone changes no answer: rate stays 100 until Activate, then reads 5.
  EXPECT_EQ(config.GetValue("rate").LongValue(), 100);
  EXPECT_TRUE(config.Activate());
  // Nothing new was fetched since the first call, so there is nothing left to put in force.
  EXPECT_FALSE(config.Activate());
  EXPECT_EQ(config.GetValue("rate").LongValue(), 5);
  EXPECT_EQ(config.GetValue("start").StringValue(), "10:30");
  EXPECT_DOUBLE_EQ(config.GetValue("scale").DoubleValue(), 2);
  EXPECT_GT(config.lastFetchTimeMillis(), 0);
  EXPECT_TRUE(config.GetValue("unknown").empty());
  // A key with neither a default nor a fetched value reads as zero instead of throwing.
  EXPECT_EQ(config.GetValue("unknown").LongValue(), 0);
}

TEST_F(RemoteConfigFile, AMissingFileIsAnUntouchedConfiguration) {
  // This test writes no file, and a fetch that finds none still counts as a success.
  EXPECT_EQ(config.Fetch(), FetchStatus::Success);
  config.Activate();
  EXPECT_EQ(config.GetValue("start").StringValue(), "9:00");
}

TEST_F(RemoteConfigFile, BadValuesAreReportedAndTheirDefaultsHold) {
  // One error each for rate, which is not whole, start, which is not a string, and typo, which has
  // no default. They are announced before the calls that report them.
  test::ExpectEngineErrors(3);
  Write(R"({"rate": 1.5, "start": 9, "scale": 3, "typo": 1})");
  // Bad values do not fail the fetch: the good one, scale, still comes into force.
  EXPECT_EQ(config.Fetch(), FetchStatus::Success);
  config.Activate();
  EXPECT_EQ(config.GetValue("rate").LongValue(), 100);
  EXPECT_EQ(config.GetValue("start").StringValue(), "9:00");
  EXPECT_DOUBLE_EQ(config.GetValue("scale").DoubleValue(), 3);  // a whole number is a fine real
}

TEST_F(RemoteConfigFile, ABadFileIsReportedAndTheEarlierValuesHold) {
  Write(R"({"rate": 7})");
  config.Fetch();
  config.Activate();
  test::ExpectEngineErrors(2);
  // The first text breaks off in the middle; the second is valid JSON but a list, not an object.
  // Each reports one error, which makes the two expected.
  for (const char* text : {"{\"rate\": ", "[1, 2]"}) {
    Write(text);
    EXPECT_EQ(config.Fetch(), FetchStatus::Failure) << text;
    EXPECT_EQ(config.lastFailureReason(), FetchFailureReason::Error);
    // A failed fetch leaves nothing to activate, so the 7 from the earlier good file stays and
    // does not fall back to the default of 100.
    EXPECT_FALSE(config.Activate());
    EXPECT_EQ(config.GetValue("rate").LongValue(), 7) << text;
  }
}

}  // namespace
}  // namespace sw
