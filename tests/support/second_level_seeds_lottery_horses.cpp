// Zero bodies and seeds of the 188 pill effects; 151 lottery cards and number lottery; 172.
#include <string>

#include "support/hex_bytes.h"
#include "support/horse_records.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

// The whole-body lengths after the sub-code of the sub-codes with fixed bodies.
constexpr TZeroBodyRow kLotteryHorseZeroRows[] = {
    {188, 78, 0, 2},  {188, 91, 0, 2},  {188, 92, 0, 2},  {188, 93, 0, 6}, {188, 94, 0, 0},  {188, 95, 0, 2},
    {188, 98, 0, 8},  {188, 99, 0, 3},  {151, 12, 0, 2},  {151, 14, 0, 1}, {151, 15, 0, 4},  {151, 16, 0, 5},
    {151, 18, 0, 0},  {151, 19, 0, 1},  {151, 20, 0, 4},  {151, 22, 0, 4}, {151, 31, 0, 12}, {151, 32, 0, 8},
    {151, 33, 35, 5}, {151, 36, 0, 4},  {151, 37, 0, 3},  {151, 38, 0, 5}, {151, 39, 0, 6},  {151, 40, 0, 2},
    {151, 41, 0, 2},  {151, 42, 0, 16}, {172, 2, 0, 4},   {172, 3, 0, 5},  {172, 4, 0, 2},   {172, 5, 0, 4},
    {172, 6, 0, 5},   {172, 9, 0, 22},  {172, 11, 0, 12}, {172, 12, 0, 1}, {172, 13, 0, 1},  {172, 14, 0, 74},
    {172, 15, 0, 4},  {172, 16, 0, 1},  {172, 17, 0, 0},  {172, 18, 0, 9}, {172, 19, 0, 4},  {172, 21, 0, 0},
    {172, 22, 0, 5},  {172, 50, 0, 4},  {172, 51, 0, 8},  {172, 52, 0, 6}, {172, 53, 0, 5},
};

}  // namespace

std::vector<ServerMessageSeed> LotteryHorseSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // Every fixed body whole, cut by one byte and as the sub-code alone.
  for (const TZeroBodyRow& row : kLotteryHorseZeroRows) {
    const uint8_t last = row.lastSubCode > row.subCode ? row.lastSubCode : row.subCode;
    for (int code = row.subCode; code <= last; ++code) {
      const std::string body = ZeroBody(row.type, static_cast<uint8_t>(code));
      const std::string name = "lottery_horse_" + std::to_string(row.type) + "_" + std::to_string(code);
      seeds.push_back(OneMessageSeed(name, row.type, body));
      if (row.length > 0) {
        seeds.push_back(OneMessageSeed(name + "_cut", row.type, body.substr(0, body.size() - 1)));
        seeds.push_back(OneMessageSeed(name + "_code", row.type, body.substr(0, 1)));
      }
    }
  }
  // Bodies with records, names and texts.
  seeds.push_back(
      OneMessageSeed("lottery_horse_151_draw_result", 151, HexBytes("25 04 0C 00 03 08 0F 16 1E 1F 07")));
  seeds.push_back(
      OneMessageSeed("lottery_horse_151_computer_groups", 151,
                     HexBytes("20 02 00 10 27 00 00 00 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D")));
  seeds.push_back(
      OneMessageSeed("lottery_horse_151_offer", 151, HexBytes("11 01 04 00 00 09 00 13 01 00 12")));
  seeds.push_back(OneMessageSeed("lottery_horse_151_draw_numbers", 151,
                                 HexBytes("24 00 00 02 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E")));
  seeds.push_back(OneMessageSeed("lottery_horse_151_claims", 151,
                                 HexBytes("27 00 00 00 00 00 00 02") + std::string(32, '\0') + "\x09"));
  seeds.push_back(OneMessageSeed("lottery_horse_151_prize_list", 151, HexBytes("26 01 00 02 03 00 41 42")));
  seeds.push_back(OneMessageSeed("lottery_horse_172_horse_list", 172,
                                 HexBytes("07 E9 03 00 00 01 02 05 61 62 63 64 65 00 00 00 00 00 E9 03")));
  std::string ownHorse("\x09");
  ownHorse += HorseRecordBytes({.kindByte = 2, .name = "brown", .maxFood = 500});
  seeds.push_back(OneMessageSeed("lottery_horse_172_own_horse", 172, ownHorse));
  std::string shark("\x0E");
  shark += SharkRecordBytes({.name = "fin", .fullness = 20, .value = 2.5});
  seeds.push_back(OneMessageSeed("lottery_horse_172_shark", 172, shark));
  seeds.push_back(OneMessageSeed("lottery_horse_172_name", 172, HexBytes("06 E9 03 00 00 03 61 62")));
  seeds.push_back(OneMessageSeed("lottery_horse_172_race", 172, HexBytes("1C 01 02 03")));
  seeds.push_back(OneMessageSeed("lottery_horse_172_lobby", 172, HexBytes("19 01 02")));
  return seeds;
}

std::span<const TZeroBodyRow> LotteryHorseZeroBodies() {
  return kLotteryHorseZeroRows;
}
