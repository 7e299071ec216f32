// Speed of adding chat lines to the chat log: 10,000 messages of mixed GB and ASCII text, each with one
// or two item links (declared and undeclared), wrapped into lines and kept in the 200-line log.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "hud/note_form.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/test_dirs.h"

namespace {

// 10,000 messages of 20 to 80 bytes; a link of one of 50 items at a random place, a second one in
// every third message.
std::vector<std::string> MakeMessages() {
  static const char* const kAscii[] = {"ok ", "sell ", "GM", "pk ", "100 ", "hi ", "gogo", "? "};
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> lead(0xB0, 0xD7), trail(0xA1, 0xFE), kind(0, 2), ascii(0, 7),
      length(20, 80), item(1, 50), third(0, 2);
  std::vector<std::string> messages(10000);
  for (std::string& m : messages) {
    const int target = length(rng);
    while (static_cast<int>(m.size()) < target) {
      if (kind(rng) == 0) {
        m += kAscii[ascii(rng)];
      } else {
        m += static_cast<char>(lead(rng));
        m += static_cast<char>(trail(rng));
      }
    }
    m.insert(m.size() / 2 & ~size_t{1}, ItemLinkMarker(static_cast<uint16_t>(1000 + item(rng)), 3, 9));
    if (third(rng) == 0) m += ItemLinkMarker(static_cast<uint16_t>(1000 + item(rng)), 0, 1);
  }
  return messages;
}

// An item table of 50 items with names of 4 to 12 bytes, loaded from a scratch root.
class BenchItems {
 public:
  BenchItems() : saved_(ResourceRoot) {
    std::vector<ItemDefinition> records;
    for (uint16_t i = 1; i <= 50; ++i)
      records.push_back(MakeItemDefinition(1000 + i, std::string(4 + i % 9, 'k')));
    dir_.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(0, "zero")) + ScrambledItemRecords(records));
    ResourceRoot = dir_.Path();
    LoadItemTable();
  }
  ~BenchItems() {
    ClearItemTable();
    ResourceRoot = saved_;
  }

 private:
  ScratchDir dir_;
  std::string saved_;
};

void BM_AddChatLines(benchmark::State& state) {
  BenchItems items;
  const std::vector<std::string> messages = MakeMessages();
  const bool checkLinks = state.range(0) != 0;
  // One link of the messages is declared, as a received chat message declares its links.
  auto declare = [](Tqo_NoteForm& form) {
    std::string declared = ItemLinkMarker(1001, 3, 9);
    declared[0] = '\x01';
    form.LoadItemLinks(declared);
  };
  for (auto _ : state) {
    Tqo_NoteForm form;
    declare(form);
    for (const std::string& m : messages) form.AddChatLine(m, 1, 42, checkLinks);
    benchmark::DoNotOptimize(form.LineCount());
  }
  // The display lines one pass makes, counted outside the timing: each message into an empty log.
  int64_t lines = 0;
  for (const std::string& m : messages) {
    Tqo_NoteForm single;
    declare(single);
    single.AddChatLine(m, 1, 42, checkLinks);
    lines += single.LineCount();
  }
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lines * state.iterations()), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * messages.size()));
  state.SetLabel("items = chat messages");
}

}  // namespace

BENCHMARK(BM_AddChatLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
