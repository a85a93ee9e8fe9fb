// Cost of the entry check that nearly every library call makes, with the
// single record and with the thread registry on.
#include <benchmark/benchmark.h>

#include "lib/core/level.h"
#include "lib/core/registry.h"

static void BM_EntryCheckSingleRecord(benchmark::State& state) {
  jqqlev(0, 3, "bench");
  for (auto _ : state) benchmark::DoNotOptimize(jqqlev(0, 3, "curve"));
}
BENCHMARK(BM_EntryCheckSingleRecord);

static void BM_EntryCheckRegistry(benchmark::State& state) {
  int status = static_cast<int>(state.range(0));
  qqsglb(2, &status);
  jqqlev(0, 3, "bench");
  for (auto _ : state) benchmark::DoNotOptimize(jqqlev(0, 3, "curve"));
  qqsglb(3, &status);
}
BENCHMARK(BM_EntryCheckRegistry)->Arg(1)->Arg(64);
