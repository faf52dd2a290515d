// Analytics events are JSON lines in the data folder, in the order given, and the file starts over at its cap.
#include "platform/services/analytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "temp_folder.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

class AnalyticsFile : public test::TempFolderTest {
 protected:
  void SetUp() override {
    // The base class makes the folder and sets dir, so it must run before the log is pointed
    // there.
    TempFolderTest::SetUp();
    log.UseDataFolder(dir.string());
  }
  // The ordered JSON type keeps keys as they stand in the file; the plain one would sort them and
  // hide a wrong order. A line that is not complete JSON throws here and fails the test.
  std::vector<nlohmann::ordered_json> Lines(const char* name = Analytics::kFileName) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(dir / name);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }

  Analytics log;
};

TEST_F(AnalyticsFile, EachEventIsOneLineWithItsParametersInOrder) {
  // The names run against the alphabet, so a writer that sorted its keys would be caught.
  log.Log("event_start_challenge", {{"z_first", std::string("PROTECT")}, {"a_second", std::string("True")}});
  log.Log("speed", {{"value", 2.5}});
  log.LogAttribution("af_season", {{"af_season_start", std::string("1")}});
  // The byte 0xff never occurs in valid UTF-8. The event must still give a line that parses.
  log.Log("bad \xff text");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "event");
  EXPECT_EQ(lines[0]["name"], "event_start_challenge");
  EXPECT_EQ(lines[0]["parameters"].dump(), R"({"z_first":"PROTECT","a_second":"True"})");
  EXPECT_EQ(lines[1]["parameters"]["value"], 2.5);
  EXPECT_EQ(lines[2]["kind"], "attribution");
  EXPECT_TRUE(lines[3]["parameters"].empty());
  // The time differs on each run, so its length alone is compared: 20 characters.
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2026-03-02T09:30:00Z").size());
}

TEST_F(AnalyticsFile, AFullFileStartsOverAndKeepsTheOneBefore) {
  log.SetCapBytes(400);
  for (int i = 0; i < 10; ++i) log.Log("event_" + std::to_string(i));
  EXPECT_LE(fs::file_size(dir / Analytics::kFileName), 400u);
  // file_size throws when the file is missing, so this also requires that the log has started over
  // at least once.
  EXPECT_LE(fs::file_size(dir / Analytics::kOlderFileName), 400u);
  auto older = Lines(Analytics::kOlderFileName), current = Lines();
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(current.back()["name"], "event_9");
  // The sum may fall below ten: one older file is kept, so a second start over drops the earliest
  // events. The newest must be in the current file.
  EXPECT_EQ(older.size() + current.size() <= 10, true);
}

TEST_F(AnalyticsFile, WithoutAFolderNothingIsWritten) {
  // The fixture's own log does have a folder but writes nothing in this test, so a file found
  // there could not be its doing.
  Analytics unplaced;
  unplaced.Log("lost");
  EXPECT_FALSE(fs::exists(dir / Analytics::kFileName));
}

}  // namespace
}  // namespace sw
