#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvath::bench {

/// Keeps the object at `address`, and all that it reaches, as if read: the step that made it cannot be dropped. The
/// address is handed over in a register with both compilers. Google Benchmark's `DoNotOptimize` lets the compiler
/// pick a register or memory, and clang picks memory: a store and a load in each iteration that g++ does not pay,
/// which put a nanosecond on a 23 ns encode. So the wire benchmarks, whose times are compared between the two
/// compilers, use this.
[[gnu::always_inline]] inline void keep(const void* address) { asm volatile("" : : "r"(address) : "memory"); }

/// Runs benchmarks and keeps their times, so that a program can print ratios within one run. A benchmark's time is the
/// median of its repetitions' CPU times, and a ratio is one of medians: on a shared machine, the fastest repetition
/// would come from a quiet spell for one benchmark and a busy one for the other.
class Measurements : public benchmark::ConsoleReporter {
 public:
  Measurements() : ConsoleReporter(OO_None) {}

  /// Registers `step` as the work of one iteration.
  template <class Step>
  void add(const std::string& name, Step step) {
    benchmark::RegisterBenchmark(name.c_str(), [step](benchmark::State& state) mutable {
      for ([[maybe_unused]] auto iteration : state) step();
    });
  }

  /// Takes Google Benchmark's options. The benchmarks take turns in a random order, so that a busy spell slows them all
  /// alike. With one repetition, the median is that repetition's time.
  void run(int argc, char** argv) {
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv, argv + argc};
    for (std::string& option : defaults) arguments.insert(arguments.begin() + 1, option.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::ClearRegisteredBenchmarks();
    for (const auto& [name, times] : times_) std::printf("%-44s %14.1f ns\n", name.c_str(), nanoseconds(name));
    std::printf("\n");
  }

  /// CPU time of one iteration, the median over the repetitions; NaN for a benchmark that did not run.
  double nanoseconds(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

  double ratio(const std::string& name, const std::string& baseline) const {
    return nanoseconds(name) / nanoseconds(baseline);
  }

 private:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& each : runs) {
      if (each.run_type == Run::RT_Iteration) times_[each.run_name.function_name].push_back(each.GetAdjustedCPUTime());
    }
  }

  /// Each repetition's time, by benchmark.
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace korvath::bench
