// Engine errors: what game code throws or meets, and the one place where the engine reports them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sw {

// Thrown by an empty Ref, a bad checked index, or bad content. The engine catches it around every hook and
// routine, reports it with the object's path, and goes on with the next one.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A content error names the file and line it came from.
class ContentError : public EngineError {
 public:
  ContentError(std::string file, int line, const std::string& what);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

[[noreturn]] void ThrowEmptyRef(const char* typeName);
[[noreturn]] void ThrowBadIndex(long index, long size);

// Checked indexing for containers of game data.
template <class C>
decltype(auto) At(C& container, long index) {
  if (index < 0 || index >= static_cast<long>(container.size())) ThrowBadIndex(index, container.size());
  return container[index];
}

// Writes an engine error to standard error and counts it. `where` is an object path or a subsystem.
void ReportError(std::string_view where, std::string_view message);
// Reports what a callback threw, under its owner's path when it has one.
void ReportCallbackError(const std::string& ownerPath, std::string_view callback, std::string_view message);
// How many errors have been reported in this process; tests and play scripts fail on any.
int ErrorCount();

// The debug log of game code, which the boot switches off.
void SetDebugLog(bool on);
bool DebugLogOn();
void DebugLog(std::string_view line);

}  // namespace sw
