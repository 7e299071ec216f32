// The timing of whole-frame benchmarks: the time per iteration of a benchmark loop by the wall clock and
// by the thread's processor time (which a busy machine does not stretch as it does the wall clock), and
// the counters of a frame: its share of the 20 ms tick and its ratio to a full-frame copy timed in the
// same run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

struct FrameTimes {
  double wallNs = 0;
  double cpuNs = 0;
};

inline double ThreadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Runs `step` once per iteration of the loop; the times per iteration.
template <typename Step>
FrameTimes TimeEachIteration(benchmark::State& state, Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuNanoseconds();
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  const auto iterations = static_cast<double>(state.iterations());
  return {
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / iterations,
      (ThreadCpuNanoseconds() - cpuStart) / iterations};
}

// pct_of_tick and cpu_pct_of_tick; x_full_copy and cpu_x_full_copy once the copy has been timed.
inline void SetFrameCounters(benchmark::State& state, const FrameTimes& frame, const FrameTimes& copy) {
  state.counters["pct_of_tick"] = frame.wallNs / 20e6 * 100.0;
  state.counters["cpu_pct_of_tick"] = frame.cpuNs / 20e6 * 100.0;
  if (copy.wallNs > 0) state.counters["x_full_copy"] = frame.wallNs / copy.wallNs;
  if (copy.cpuNs > 0) state.counters["cpu_x_full_copy"] = frame.cpuNs / copy.cpuNs;
}

// The fastest of a benchmark's repetitions, reported as "min" beside their mean and median
// (->ComputeStatistics("min", FastestRun)): other work on the machine only ever slows a run down.
inline double FastestRun(const std::vector<double>& runs) {
  return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}
