// A listener on every test program: it compares the engine's error count before and after each test.
#include "support/error_guard.hpp"

#include <gtest/gtest.h>

#include "platform/core/errors.hpp"

namespace sw::test {
namespace {

int gStart = 0;
int gExpected = 0;

class ErrorGuard : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    gStart = ErrorCount();
    gExpected = 0;
  }
  void OnTestPartResult(const ::testing::TestPartResult&) override {}
  void OnTestEnd(const ::testing::TestInfo& info) override {
    int reported = ErrorCount() - gStart;
    if (reported != gExpected && !info.result()->Skipped())
      ADD_FAILURE_AT(info.file(), info.line())
          << "the engine reported " << reported << " errors; the test expected " << gExpected;
  }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorGuard);
  return true;
}();

}  // namespace

void ExpectEngineErrors(int count) { gExpected = count; }

}  // namespace sw::test
