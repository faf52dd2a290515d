// Counts the heap allocations of the engine's test program, for the tests that show a warm frame allocates
// nothing. One replaced global operator new serves every test file.
#pragma once

namespace sw::test {

// Allocations made so far by this program (all threads).
long Allocations();
// False under AddressSanitizer, which brings its own operator new; counting tests skip there.
bool CountingAvailable();

}  // namespace sw::test
