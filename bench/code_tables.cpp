// Speed of the GB-to-Big5 table conversion over a chat log of mixed GB and ASCII text.
#include <benchmark/benchmark.h>

#include <string>

#include "common/code_tables.h"
#include "common/format.h"

namespace {

// A 1,000-line chat log: channel tags, player names with digits, Chinese sentences, numbers and
// ASCII words, as the chat window draws them.
const std::string& ChatLog() {
  static const std::string log = [] {
    const std::string channels[] = {GB("【世界】"), GB("【帮派】"), GB("【队伍】"), GB("【私聊】")};
    const std::string names[] = {GB("逍遥剑客"), GB("天山童姥"), GB("醉卧红尘"), GB("风清扬")};
    const std::string sayings[] = {
        GB("今天一起去打怪吗？"),   GB("收购玄铁剑，价格好商量。"),
        GB("有人组队去华山论剑吗"), GB("这个任务怎么做啊，谁能帮帮我"),
        GB("刚刚升到了"),           GB("卖药品，金创药十个一组"),
    };
    std::string text;
    for (int i = 0; i < 1000; ++i) {
      text += channels[i % 4] + names[i % 4] + Format("%d: ", 100 + i * 7 % 900) + sayings[i % 6] +
              Format(" ok lv%d %d gold", i % 120, i * 37 % 10000) + "\r\n";
    }
    return text;
  }();
  return log;
}

// The whole log in one call.
void BM_ConvertGbToBig5Text(benchmark::State& state) {
  const std::string& text = ChatLog();
  for (auto _ : state) benchmark::DoNotOptimize(ConvertGbToBig5(text, true));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvertGbToBig5Text);

// One call per two-byte slice, the way the text renderer converts before each glyph lookup.
void BM_ConvertGbToBig5Slices(benchmark::State& state) {
  const std::string& text = ChatLog();
  for (auto _ : state) {
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
      benchmark::DoNotOptimize(ConvertGbToBig5(std::string_view(text).substr(i, 2), true));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvertGbToBig5Slices);

}  // namespace
