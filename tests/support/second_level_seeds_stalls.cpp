// Zero bodies and seeds of the 189 portable stalls, confession board, pass-code challenge: whole bodies,
// bodies cut short and the sub-code alone, for both stall kinds.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/stall_records.h"
#include "support/zero_bodies.h"

namespace {

constexpr uint8_t kStallSeedType = 189;

// The fixed bodies of one stall kind, its first sub-code `first` (21 or 41).
void AddStallKindSeeds(std::vector<ServerMessageSeed>& seeds, uint8_t first) {
  const std::string prefix = "stalls_189_" + std::to_string(first) + "_";
  const auto add = [&](const std::string& name, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed(prefix + name, kStallSeedType, body.Bytes()));
    seeds.push_back(OneMessageSeed(prefix + name + "_cut", kStallSeedType, body.Cut(cut)));
    seeds.push_back(OneMessageSeed(prefix + name + "_empty", kStallSeedType, body.Empty()));
  };
  const auto code = [first](int offset) { return static_cast<uint8_t>(first + offset); };
  add("loaded", TFamilyBody(code(0)).Word(5001).Word(0).Word(4).Byte(0).Word(5002).Word(1).Word(9).Byte(0),
      3);
  add("put_in", TFamilyBody(code(1)).Word(5001).Word(0).Byte(7).Word(3), 1);
  add("taken_out", TFamilyBody(code(2)).Word(5001).Word(0).Byte(7).Word(1000), 1);
  add("price", TFamilyBody(code(3)).Word(5001).Word(0).Byte(1), 1);
  add("talk_set", TFamilyBody(code(4)).Byte(2).Byte(3), 1);
  if (first == 21) {
    add("shown",
        TFamilyBody(code(5))
            .Long(4321)
            .Byte(3)
            .Byte(0)
            .Byte(2)
            .Raw("ABCDEF")
            .Byte(6)
            .Counted("a")
            .Counted("b")
            .Counted("c")
            .Counted("d")
            .Counted("e")
            .Counted(std::string(40, 'f')),
        4);
  } else {
    add("shown",
        TFamilyBody(code(5))
            .Long(4321)
            .Long(200)
            .Long(300)
            .Byte(11)
            .Byte(0)
            .Byte(1)
            .Raw("xyz")
            .Byte(1)
            .Counted(std::string(60, 'g'))
            .Counted("shop"),
        2);
  }
  add("removed", TFamilyBody(code(6)).Long(4321).Long(7001).Word(1), 3);
  add("buy_entry", TFamilyBody(code(7)).Word(5001).Word(0).Word(2).Word(5002).Word(4).Long(60), 1);
  add("sold", TFamilyBody(code(8)).Byte(1).Word(5001).Word(0).Word(65535), 1);
  add("bought", TFamilyBody(code(8)).Byte(2).Word(5001).Word(0).Word(2), 1);
  add("ground", TFamilyBody(code(9)).Long(99).Byte(3), 1);
  add("own_talk", TFamilyBody(code(10)).Byte(1).Counted("hi").Byte(5).Counted("bye").Byte(3).Byte(0), 4);
  seeds.push_back(OneMessageSeed(prefix + "own_talk_line6", kStallSeedType,
                                 TFamilyBody(code(10)).Byte(6).Counted("no").Bytes()));
  add("prices",
      TFamilyBody(code(11))
          .Word(5001)
          .Word(0)
          .Word(5002)
          .Word(2)
          .Long(70)
          .Word(1)
          .Word(1)
          .Word(0)
          .Word(0)
          .Long(-1),
      3);
}

}  // namespace

std::vector<ServerMessageSeed> StallSeeds() {
  std::vector<ServerMessageSeed> seeds;
  AddStallKindSeeds(seeds, 21);
  AddStallKindSeeds(seeds, 41);
  const auto add = [&seeds](const std::string& name, const TFamilyBody& body, size_t cut) {
    seeds.push_back(OneMessageSeed("stalls_189_" + name, kStallSeedType, body.Bytes()));
    seeds.push_back(OneMessageSeed("stalls_189_" + name + "_cut", kStallSeedType, body.Cut(cut)));
    seeds.push_back(OneMessageSeed("stalls_189_" + name + "_empty", kStallSeedType, body.Empty()));
  };
  add("33_money", TFamilyBody(33).Word(700).Long(123456), 1);
  add("53_cash", TFamilyBody(53).Long(9000), 1);
  add("54_term", TFamilyBody(54).Double(1.5), 1);
  add("55_term_nan", TFamilyBody(55).Raw(std::string("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8)), 1);
  add("55_term_huge", TFamilyBody(55).Double(1e300), 1);
  seeds.push_back(OneMessageSeed("stalls_189_56_open", kStallSeedType, TFamilyBody(56).Bytes()));
  add("57_state", TFamilyBody(57).Byte(2), 1);
  seeds.push_back(OneMessageSeed("stalls_189_58_state", kStallSeedType, TFamilyBody(58).Bytes()));
  seeds.push_back(OneMessageSeed("stalls_189_59_ignored", kStallSeedType, TFamilyBody(59).Long(1).Bytes()));
  // 63: the ranking (one record and a partial one), the list, the results.
  add("63_ranking",
      TFamilyBody(63)
          .Byte(1)
          .Raw(ConfessionRankBytes(
              {.popularity = 5, .entryId = 1, .author = "a", .text = "t", .target = "b", .title = "x"}))
          .Raw("part"),
      4);
  add("63_list",
      TFamilyBody(63).Byte(2).Raw(ConfessionListBytes(1, "A", "x", 5) + ConfessionListBytes(2, "B", "y", 6)),
      14);
  add("63_deleted", TFamilyBody(63).Byte(3).Byte(1), 1);
  add("63_cheered", TFamilyBody(63).Byte(4).Byte(1), 1);
  // 64: a challenge (in range and not), the verdicts, the probe.
  add("64_challenge", TFamilyBody(64).Byte(1).Word(0x0101), 1);
  add("64_challenge_outside", TFamilyBody(64).Byte(1).Word(0x6500), 1);
  add("64_verdict", TFamilyBody(64).Byte(2).Byte(0), 1);
  seeds.push_back(OneMessageSeed("stalls_189_64_probe", kStallSeedType, TFamilyBody(64).Byte(3).Bytes()));
  return seeds;
}

std::span<const TZeroBodyRow> StallZeroBodies() {
  static constexpr TZeroBodyRow kStallZeroRows[] = {
      {189, 22, 23, 7}, {189, 24, 0, 5}, {189, 25, 0, 2},  {189, 28, 0, 14}, {189, 29, 0, 7},
      {189, 30, 0, 5},  {189, 33, 0, 6}, {189, 42, 43, 7}, {189, 44, 0, 5},  {189, 45, 0, 2},
      {189, 48, 0, 14}, {189, 49, 0, 7}, {189, 50, 0, 5},  {189, 53, 0, 4},  {189, 54, 55, 8},
      {189, 56, 0, 0},  {189, 57, 0, 1}, {189, 58, 0, 0},  {189, 64, 0, 3},
  };
  return kStallZeroRows;
}
