// Seeds of the server messages that drive proficiency, special-skill and attribute points.
#include <string>

#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GrowthPointsSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // 176: the one-point window opened with seven values of 20, its result, and both cut short.
  const std::string opening = std::string(1, '\x07') + std::string(7, '\x14');
  seeds.push_back(OneMessageSeed("points_attribute_open", 176, opening));
  seeds.push_back(OneMessageSeed("points_attribute_open_cut", 176, opening.substr(0, opening.size() - 1)));
  seeds.push_back(OneMessageSeed("points_attribute_result", 176, std::string("\x02\x03", 2)));
  seeds.push_back(OneMessageSeed("points_attribute_result_bare", 176, std::string(1, '\x02')));
  // 50/23: the art limits, 51 whole groups (one more than the table) and a group cut short.
  std::string limits(1, '\x17');
  for (int32_t group = 0; group < 51; ++group) {
    limits +=
        std::string{static_cast<char>(0xE8 + group), '\x03', '\xC8', '\x00', '\x10', '\x27', '\x00', '\x00'};
  }
  seeds.push_back(OneMessageSeed("points_art_limits_full", 50, limits));
  seeds.push_back(OneMessageSeed("points_art_limits_cut", 50, limits.substr(0, 12)));
  // 50/43 and 50/44: the five special-skill points and the counter, and the counter cut short.
  seeds.push_back(OneMessageSeed("points_special_skills", 50, std::string("\x2B\x50\x4F\x00\x01\x02", 6)));
  seeds.push_back(OneMessageSeed("points_special_counter", 50, std::string("\x2C\xD2\x00", 3)));
  seeds.push_back(OneMessageSeed("points_special_counter_cut", 50, std::string("\x2C\xD2", 2)));
  return seeds;
}
