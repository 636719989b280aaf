// The sky engine's hot path: all 24 solar terms and the new moons of one year, as
// `lumora-cli terms` and `newmoons` compute them; the goal is under a millisecond.

#include "core/sky/SkyEvents.h"

#include <benchmark/benchmark.h>

namespace {

void TermsAndNewMoonsOfAYear(benchmark::State& state)
{
    const int year = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumora::sky::solarTermsOfYear(year));
        benchmark::DoNotOptimize(lumora::sky::newMoonsOfYear(year));
    }
}
// Now, and the span's ends, where the series' powers of time weigh most.
BENCHMARK(TermsAndNewMoonsOfAYear)->Arg(2025)->Arg(1800)->Arg(2200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
