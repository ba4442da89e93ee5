// SPDX-License-Identifier: MIT
// cargf against atan2f on the same inputs: reciprocal throughput and latency per call, each
// the median of interleaved repetitions, and the ratio cargf/atan2f for both.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "loops.h"
#include "own_cargf.hpp"

namespace {

constexpr size_t kSteps = 1024;  // calls per latency chain

const input_set &inputs() {
  static const input_set data = [] {
    std::mt19937 random(20261222);
    std::uniform_real_distribution<float> part(-100.0f, 100.0f);
    input_set d;
    for (auto &z : d.z) z.part[0] = part(random), z.part[1] = part(random);
    return d;
  }();
  return data;
}

// The latency chains' zero, read where the compiler cannot see its value.
uint32_t opaque_zero() {
  static volatile uint32_t zero = 0;
  return zero;
}

template <void (*Loop)(const input_set *, answer_set *)>
void throughput(benchmark::State &state) {
  answer_set out;
  for (auto _ : state) {
    Loop(&inputs(), &out);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_call"] = benchmark::Counter(
      BENCH_INPUTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}

template <float (*Loop)(const input_set *, size_t, uint32_t)>
void latency(benchmark::State &state) {
  uint32_t zero = opaque_zero();
  for (auto _ : state) benchmark::DoNotOptimize(Loop(&inputs(), kSteps, zero));
  state.counters["ns_per_call"] = benchmark::Counter(
      kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}

BENCHMARK(throughput<atan2f_throughput>)->Name("throughput/atan2f");
BENCHMARK(throughput<cargf_throughput>)->Name("throughput/cargf");
BENCHMARK(latency<atan2f_latency>)->Name("latency/atan2f");
BENCHMARK(latency<cargf_latency>)->Name("latency/cargf");

// The console report, followed by the ratios of the medians (of the single runs, when run
// without repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: it is read by scripts too

  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        median_[run.run_name.function_name] = run.GetAdjustedRealTime();
      else if (run.run_type == Run::RT_Iteration)
        single_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char *measure : {"throughput", "latency"}) {
      double cargf = time(std::string(measure) + "/cargf");
      double atan2f = time(std::string(measure) + "/atan2f");
      if (cargf > 0 && atan2f > 0)
        std::printf("%s ratio cargf/atan2f (%s flavour): %.3f\n", measure, CARGF_BENCH_FLAVOUR,
                    cargf / atan2f);
    }
  }

 private:
  double time(const std::string &name) const {
    auto m = median_.find(name);
    if (m != median_.end()) return m->second;
    auto s = single_.find(name);
    return s != single_.end() ? s->second : 0.0;
  }
  std::map<std::string, double> median_, single_;
};

}  // namespace

int main(int argc, char **argv) {
  require_own_cargf(loops_cargf_address());
  // Defaults first, so that flags given on the command line win.
  std::vector<char *> args{argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=15",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2"};
  for (auto &d : defaults) args.push_back(d.data());
  for (int i = 1; i < argc; i++) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::AddCustomContext("cargf flavour", CARGF_BENCH_FLAVOUR);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
