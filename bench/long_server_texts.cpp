// Speed of the ticks of a hostile server's long texts: a quiz question, an organisation's name in the
// merge question, a daily notice and a chat line of 60,000 bytes each, through the stage controller's
// real link, with the windows drawn every tick onto the 800 x 600 display (support/long_server_texts.h);
// per run of its 300 ticks the longest and the median tick in ms, by the wall clock and by the thread's
// processor time, beside the same run with short texts (the reference).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "features/kit/normal_form.h"
#include "support/frame_timing.h"
#include "support/long_server_texts.h"

namespace {

// The scenario for one run, made before it and freed after it.
class LongTextsRun : public LongServerTexts {
 public:
  LongTextsRun() { SetUp(); }
  ~LongTextsRun() override { TearDown(); }
  LongTextsRun(const LongTextsRun&) = delete;
  LongTextsRun& operator=(const LongTextsRun&) = delete;
  void TestBody() override {}
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// One run: the short texts open the windows, then `text` goes out and the run's ticks are timed.
void PlayTexts(benchmark::State& state, const std::string& text) {
  LongTextsRun run;
  if (!run.Connected()) {
    state.SkipWithError("the link did not come up");
    return;
  }
  run.OpenWithShortTexts();
  if (Mox_NormalForm == nullptr || !run.question.visible) {
    state.SkipWithError("the quiz box or the merge question did not open");
    return;
  }
  std::vector<LongServerTexts::TickTime> ticks;
  for (auto _ : state) {
    ticks = run.Play(text);
    double wallMs = 0;
    for (const LongServerTexts::TickTime& tick : ticks) wallMs += tick.wallMs;
    state.SetIterationTime(wallMs / 1e3);
  }
  if (run.question.text.find(text) == std::string::npos) {
    state.SkipWithError("the merge question does not hold the text");
    return;
  }
  std::vector<double> wall;
  std::vector<double> cpu;
  for (const LongServerTexts::TickTime& tick : ticks) {
    wall.push_back(tick.wallMs);
    cpu.push_back(tick.cpuMs);
  }
  state.counters["longest_ms"] = *std::max_element(wall.begin(), wall.end());
  state.counters["median_ms"] = Median(wall);
  state.counters["cpu_longest_ms"] = *std::max_element(cpu.begin(), cpu.end());
  state.counters["cpu_median_ms"] = Median(cpu);
}

// The long texts, and the same run with the short texts as the reference.
const bool kRegistered = [] {
  const std::pair<const char*, std::string> runs[] = {{"BM_LongServerTexts", LongServerTexts::LongGbText()},
                                                      {"BM_ShortServerTexts", LongServerTexts::ShortText()}};
  for (const auto& [name, text] : runs) {
    benchmark::RegisterBenchmark(name, [text = text](benchmark::State& state) { PlayTexts(state, text); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", FastestRun);
  }
  return true;
}();

}  // namespace
