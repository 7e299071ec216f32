// Seeds of the server messages of the city work areas: 100-109. A work result (100, found and failed),
// area values (101, with the 0 that ends the work), sowing (102), plot stages (103), a broken tool
// (105), all plots (108) and area states (109, one kind outside 1..3); each whole and cut short by one
// byte.
#include "support/byte_builder.h"
#include "support/second_level_seeds.h"

namespace {

void AddWorkSeed(std::vector<ServerMessageSeed>& seeds, const std::string& name, uint8_t type,
                 const std::string& body) {
  seeds.push_back(OneMessageSeed("city_work_" + name, type, body));
  seeds.push_back(OneMessageSeed("city_work_" + name + "_short", type, body.substr(0, body.size() - 1)));
}

}  // namespace

std::vector<ServerMessageSeed> WorkAreaSeeds() {
  std::vector<ServerMessageSeed> seeds;
  AddWorkSeed(seeds, "result", 100, Le16(30040) + Le8(2) + Le8(1) + Le8(5) + Le32(700));
  AddWorkSeed(seeds, "result_failed", 100, Le16(30040) + Le8(0) + Le8(2) + Le8(6) + Le32(80));
  AddWorkSeed(seeds, "area_values", 101, Le8(1) + Le8(2) + Le32(300) + Le8(2) + Le8(4) + Le32(0));
  AddWorkSeed(seeds, "sowing", 102, Le32(4321) + Le8(3) + Le16(44201) + Le8(1));
  AddWorkSeed(seeds, "sowing_growth", 102, Le32(99) + Le8(4) + Le16(44201) + Le8(3));
  AddWorkSeed(seeds, "plot_stages", 103, Le8(1) + Le8(1) + Le8(20) + Le8(0) + Le8(21) + Le8(1));
  AddWorkSeed(seeds, "tool_broken", 105, Le16(45010) + Le16(1) + Le8(0) + Le8(0));
  AddWorkSeed(seeds, "tool_worn", 105, Le16(45014) + Le16(2) + Le8(30) + Le8(29));
  AddWorkSeed(seeds, "plots", 108, Le8(2) + Le16(44201) + Le8(5) + Le8(0) + Le16(0) + Le8(0));
  AddWorkSeed(seeds, "area_states", 109,
              Le8(1) + Le8(2) + Le8(57) + Le8(1) + Le8(58) + Le8(0) + Le8(4) + Le8(1) + Le8(1) + Le8(1));
  return seeds;
}
