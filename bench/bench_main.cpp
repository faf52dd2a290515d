// Benchmarks of the engine: one iteration is one whole logic frame.
#include <benchmark/benchmark.h>

#include "storm.hpp"

namespace {

constexpr uint64_t kSeed = 20261228;
constexpr int kWarmFrames = 120;  // let the pool fill and the grid settle before measuring

template <auto Make>
void RunStorm(benchmark::State& state) {
  auto storm = Make(static_cast<int>(state.range(0)), kSeed);
  for (int i = 0; i < kWarmFrames; ++i) storm->Frame();
  long before = storm->hits();
  for (auto _ : state) storm->Frame();
  state.counters["hits"] =
      benchmark::Counter(static_cast<double>(storm->hits() - before), benchmark::Counter::kAvgIterations);
}

void BulletStorm(benchmark::State& state) { RunStorm<sw::MakeEngineStorm>(state); }
void Box2DWorldStorm(benchmark::State& state) { RunStorm<sw::MakeBox2DStorm>(state); }

}  // namespace

BENCHMARK(BulletStorm)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(Box2DWorldStorm)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
