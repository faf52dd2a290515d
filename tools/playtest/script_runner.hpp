// Runs play scripts against the real game: one command a line, each holding or failing, with the frames they
// take stepped as fast as the machine allows (or at real speed).
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace sw {

class Runtime;

struct RunStats {
  long frames = 0;
  int errors = 0;
  size_t peakObjects = 0;
  double logicMsMean = 0, logicMsP99 = 0;
  int drawCallsMax = 0;
  double peakRssMb = 0;
  double firstPictureMs = -1;  // from start-up to the first drawn frame; negative when none was drawn
  double sceneLoadMsMax = 0;   // the longest scene load's work
  std::string Json() const;
};

class ScriptRunner {
 public:
  ScriptRunner(Runtime& runtime, bool realtime) : runtime_(runtime), realtime_(realtime) {}

  // Runs every line of a script; false if any line failed. Failures are printed as "file:line: what".
  bool Run(std::istream& in, const std::string& name);
  RunStats Stats() const;

 private:
  // One command; an empty text when it held.
  std::string Execute(const std::vector<std::string>& words, const std::string& rest);
  void Frame();
  void Frames(long count);
  std::string Until(const std::vector<std::string>& words);
  bool Holds(const std::vector<std::string>& words, size_t begin, size_t end, std::string& why);
  std::string Shot(const std::string& file);
  std::string Dump(const std::string& path);

  Runtime& runtime_;
  bool realtime_;
  // The frames' logic times as a count per whole microsecond, the last counting every slower one: a record of
  // one size however long the run, so that it does not read as the game's growth from one battle to the next.
  static constexpr size_t kLogicMicrosHeld = 100000;
  std::vector<uint32_t> logicMicros_ = std::vector<uint32_t>(kLogicMicrosHeld + 1);
  double logicMsSum_ = 0;
  long logicFrames_ = 0;
  size_t peakObjects_ = 0;
  int drawCallsMax_ = 0;
};

}  // namespace sw
