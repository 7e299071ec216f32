// Speed of the forbidden-word test and masking over a chat log of 1,000 mixed GB and ASCII lines
// against word lists of realistic size (GB words of two to four characters).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/dirty_words.h"

namespace {

// A random level-1 GB2312 character (lead 0xB0..0xD7, trail 0xA1..0xFE).
std::string RandomGbChar(std::mt19937& rng) {
  std::uniform_int_distribution<int> lead(0xB0, 0xD7), trail(0xA1, 0xFE);
  return {static_cast<char>(lead(rng)), static_cast<char>(trail(rng))};
}

std::vector<std::string> MakeWords(size_t count) {
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> length(2, 4);
  std::vector<std::string> words(count);
  for (std::string& w : words) {
    for (int n = length(rng); n > 0; --n) w += RandomGbChar(rng);
  }
  return words;
}

// Chat lines of 4 to 16 pieces, each a GB character or a short ASCII word; one line in twenty
// carries a forbidden word somewhere in the list.
std::vector<std::string> MakeChatLog(const std::vector<std::string>& words) {
  static const char* const kAscii[] = {"ok", "lol", "GM", "pk ", "100", "hi ", "gogo", "?"};
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> pieces(4, 16), kind(0, 2), ascii(0, 7), pick(0, 19);
  std::uniform_int_distribution<size_t> word(0, words.size() - 1);
  std::vector<std::string> lines(1000);
  for (std::string& line : lines) {
    for (int n = pieces(rng); n > 0; --n)
      line += kind(rng) == 0 ? std::string(kAscii[ascii(rng)]) : RandomGbChar(rng);
    if (pick(rng) == 0) line.insert(line.size() / 2 & ~size_t{1}, words[word(rng)]);
  }
  return lines;
}

struct Fixture {
  DGL_DirtyWord filter;
  std::vector<std::string> lines;
  explicit Fixture(size_t wordCount) {
    std::vector<std::string> words = MakeWords(wordCount);
    for (const std::string& w : words) filter.AddWord(w);
    lines = MakeChatLog(words);
  }
};

// Runs one filter operation over every line of the chat log; one item is one chat line.
template <typename Operation>
void OverChatLog(benchmark::State& state, Operation operation) {
  Fixture f(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    for (const std::string& line : f.lines) benchmark::DoNotOptimize(operation(f.filter, line));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * f.lines.size()));
  state.SetLabel("items = chat lines");
}

void BM_ContainsForbiddenWord(benchmark::State& state) {
  OverChatLog(state, [](const DGL_DirtyWord& filter, const std::string& line) {
    return filter.ContainsForbiddenWord(line);
  });
}

void BM_MaskForbiddenWord(benchmark::State& state) {
  OverChatLog(state, [](const DGL_DirtyWord& filter, const std::string& line) {
    return filter.MaskForbiddenWord(line);
  });
}

}  // namespace

BENCHMARK(BM_ContainsForbiddenWord)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskForbiddenWord)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
