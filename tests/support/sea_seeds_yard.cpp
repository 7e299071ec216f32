// Seeds of the server messages of the ship layout editor and the shipyard stock window, each whole and cut
// short.
#include "common/format.h"
#include "support/sea_yard_bodies.h"
#include "support/second_level_seeds.h"

// Builds each body once in a table and then emits two single-message seeds from it, the whole form
// followed by one cut by a byte. No other message goes in front to open a window.
std::vector<ServerMessageSeed> SeaYardSeeds() {
  // The rows keep bodies rather than byte strings, because the loop needs both Bytes() and Cut()
  // from them.
  const struct {
    const char* name;
    TFamilyBody body;
  } kinds[] = {
      {"result", YardResultBody(1)},
      {"hire", YardHireBody(2002, 20, 5000, 3, 7)},
      {"hire_answer", YardHireAnswerBody(2, 2002)},
      {"enter", YardEnterBody(3, 2, GB("海龙号"), {{5, 20, 90}, {14, 60, 70}, {43, 20, 1}})},
      {"benches", YardBenchesBody({{1, 4321, 20}, {5, 2002, 30}})},
      {"stock", YardStockBody({{15, 40}, {105, 50}, {0, 3}})},
      {"bench_start", YardBenchStartBody(4321, 2, 20)},
      {"bench_left", YardBenchLeftBody(2002, 2)},
      {"bench_done", YardBenchDoneBody(4321, 2, 88)},
      {"discarded", YardDiscardedBody(-500, 5, 20, 90)},
      {"installed", YardInstalledBody(14, 60, 70)},
      {"closed", YardClosedBody()},
      {"finished", YardFinishedBody(1)},
      {"take_out", YardTakeOutBody(5, 2)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& kind : kinds) {
    // The std::string around the prefix is needed: two C strings can't be joined with +.
    const std::string name = std::string("yard_") + kind.name;
    seeds.push_back(OneMessageSeed(name, 186, kind.body.Bytes()));
    // Fourteen rows give 28 seeds, for example "yard_stock" and "yard_stock_short".
    seeds.push_back(OneMessageSeed(name + "_short", 186, kind.body.Cut(1)));
  }
  return seeds;
}
