// Error reporting and the debug log.
#include "platform/core/errors.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace sw {
namespace {
// Turns engine failures into exceptions and writes reported ones to standard error. The throw
// helpers only build and throw; the count rises in ReportError, which ReportCallbackError also
// goes through. The debug log shares the stream but has its own switch and leaves the count alone.
std::atomic<int> gErrors{0};
std::atomic<bool> gDebugLog{true};

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? out.get() : name;
}
}  // namespace

// The base is built before the members, so the message reads `file` before it is moved into file_.
ContentError::ContentError(std::string file, int line, const std::string& what)
    : EngineError(fmt::format("{}:{}: {}", file, line, what)), file_(std::move(file)), line_(line) {}

void ThrowEmptyRef(const char* typeName) { throw EngineError("empty reference to " + Demangle(typeName)); }

void ThrowBadIndex(long index, long size) { throw EngineError(fmt::format("index {} outside 0..{}", index, size - 1)); }

void ReportError(std::string_view where, std::string_view message) {
  ++gErrors;
  fmt::print(stderr, "error: {}: {}\n", where, message);
  std::fflush(stderr);
}

void ReportCallbackError(const std::string& ownerPath, std::string_view callback, std::string_view message) {
  if (ownerPath.empty()) return ReportError(callback, message);
  ReportError(ownerPath + " (" + std::string(callback) + ")", message);
}

int ErrorCount() { return gErrors.load(); }

void SetDebugLog(bool on) { gDebugLog = on; }
bool DebugLogOn() { return gDebugLog; }
void DebugLog(std::string_view line) {
  if (gDebugLog) fmt::print(stderr, "{}\n", line);
}

}  // namespace sw
