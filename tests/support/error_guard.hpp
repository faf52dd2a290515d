// Any error the engine reports fails the test that caused it, unless the test says it expects errors.
#pragma once

namespace sw::test {

// The current test expects the engine to report this many errors (more or fewer fail it).
void ExpectEngineErrors(int count);

}  // namespace sw::test
