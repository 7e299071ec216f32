// Speed of the number lottery's combination worker: the largest wheel (the direct wheel of all 49
// numbers, 13,983,816 groups) listed by the worker and taken out of its queue, in groups per second; and
// the game thread's cost of one frame of a running preview (one batch of rows appended to the group list
// and the list drawn on the back surface), as its share of the 20 ms tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "features/commerce/number_combinations.h"
#include "features/commerce/number_lottery_form.h"
#include "platform/message_box.h"
#include "support/display_bench.h"
#include "support/frame_timing.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/row_list_box.h"

namespace {

TLotteryNumbers AllLotteryNumbers() {
  TLotteryNumbers numbers;
  for (uint8_t n = 1; n <= 49; ++n) numbers.push_back(n);
  return numbers;
}

void BM_CombinationWorker_AllFortyNine(benchmark::State& state) {
  int64_t groups = 0;
  std::vector<TLotteryGroup> taken;
  taken.reserve(TB_AddComposeNums::kQueueCapacity);
  for (auto _ : state) {
    TB_AddComposeNums worker;
    worker.FirstList = AllLotteryNumbers();
    worker.Start();
    while (!worker.Done()) {
      taken.clear();
      if (worker.TakeGroups(taken, TB_AddComposeNums::kQueueCapacity) == 0) std::this_thread::yield();
      groups += static_cast<int64_t>(taken.size());
    }
  }
  if (groups != static_cast<int64_t>(state.iterations()) * 13983816) state.SkipWithError("groups missing");
  state.SetItemsProcessed(groups);
  state.SetLabel("items = groups");
}
BENCHMARK(BM_CombinationWorker_AllFortyNine)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ticket window on an 800 x 600 display with glyphs and the list's background, a preview of all 49
// numbers running.
class TicketFrameBench : public DisplayBench {
 public:
  TicketFrameBench() {
    MessageBoxCapture = [](const std::string&) {};
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures(
        {{"lote02", MakeSolidStrip16Entry(263, 312, 1)}, {"lote06", MakeSolidStrip16Entry(570, 449, 1)}});
    TB_SelectNumForm& form = OpenNumberLotteryForm();
    form.ShowForm();
    form.TabClick(kDirectWheel);
    form.SelectAll();
    form.PreviewClick();
  }
  ~TicketFrameBench() {
    FreeNumberLotteryForm();
    CloseDisplay();
  }
  void TestBody() override {}

  // One frame of the running preview: the batch taken from the worker (whose queue stays ahead of the
  // frames) and appended, then the list drawn with its newest rows in view; either part alone.
  void Frame(bool append, bool draw) {
    TB_SelectNumForm& form = *B_SelectNumForm;
    if (append) form.PumpWorker();
    if (!draw) return;
    form.groupList->ScrollTo(static_cast<uint32_t>(std::max<int64_t>(0, form.groupList->Count() - 18)));
    form.groupList->Paint();
  }

  ScratchDir root_;
};

void TicketFrame(benchmark::State& state, bool append, bool draw) {
  TicketFrameBench bench;
  // Let the worker fill its queue first, so that each frame takes a whole batch.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int64_t before = B_SelectNumForm->groupList->Count();
  SetFrameCounters(state, TimeEachIteration(state, [&] { bench.Frame(append, draw); }), FrameTimes{});
  const int64_t rows = B_SelectNumForm->groupList->Count() - before;
  state.counters["rows_per_frame"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

void BM_TicketWindowFrame_BatchAndList(benchmark::State& state) {
  TicketFrame(state, true, true);
}
BENCHMARK(BM_TicketWindowFrame_BatchAndList)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TicketWindowFrame_BatchOnly(benchmark::State& state) {
  TicketFrame(state, true, false);
}
BENCHMARK(BM_TicketWindowFrame_BatchOnly)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TicketWindowFrame_ListOnly(benchmark::State& state) {
  TicketFrame(state, false, true);
}
BENCHMARK(BM_TicketWindowFrame_ListOnly)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
