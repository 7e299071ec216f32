// Zero bodies and seeds of the 183 pet errands and ghost pet; 184 board games.
#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

constexpr int32_t kPetSeedPerson = 70001;

}  // namespace

std::vector<ServerMessageSeed> PetBoardSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // Each message whole, cut before its last byte and with the sub-code alone.
  const auto add = [&seeds](const std::string& name, uint8_t type, const TFamilyBody& body) {
    seeds.push_back(OneMessageSeed("pets_" + name, type, body.Bytes()));
    if (body.Size() > 1) {
      seeds.push_back(OneMessageSeed("pets_" + name + "_cut", type, body.Cut(1)));
      if (body.Size() > 2) seeds.push_back(OneMessageSeed("pets_" + name + "_empty", type, body.Empty()));
    }
  };
  add("errand_selling", 183, TFamilyBody(33).Long(600).Byte(1));
  add("errand_training", 183, TFamilyBody(33).Long(-1).Byte(200));
  add("training_result", 183, TFamilyBody(34).Byte(1).Byte(0));
  add("training_failed", 183, TFamilyBody(34).Byte(0));
  add("pet_away", 183, TFamilyBody(40).Long(kPetSeedPerson).Word(1));
  add("pet_back", 183, TFamilyBody(41).Long(kPetSeedPerson).Word(0));
  add("errand_state", 183, TFamilyBody(42).Long(kPetSeedPerson).Byte(1).Byte(99));
  add("own_pet_trains", 183, TFamilyBody(43));
  add("delivery", 183, TFamilyBody(44).Long(kPetSeedPerson).Byte(1));
  add("ghost_age", 183, TFamilyBody(50).Byte(1).Word(150));
  add("ghost_hp", 183, TFamilyBody(50).Byte(2).Long(800));
  add("ghost_name", 183, TFamilyBody(51).Text("ghost"));
  add("chess_move", 184, TFamilyBody(70).Byte(5).Byte(10).Byte(20).Byte(9));
  add("chess_lost", 184, TFamilyBody(71));
  add("chess_draw_answer", 184, TFamilyBody(73).Byte(1));
  add("chess_end", 184, TFamilyBody(74).Long(kPetSeedPerson).Byte(2));
  add("chess_clocks", 184, TFamilyBody(75).Word(30).Byte(4).Word(75).Byte(3));
  add("chess_new_game", 184, TFamilyBody(76).Long(kPetSeedPerson).Long(1500).Long(1600));
  add("go_new_game", 184, TFamilyBody(100).Byte(1).Long(1500).Long(1600));
  add("go_stone", 184, TFamilyBody(101).Byte(1).Byte(1).Byte(3).Byte(15).Word(20));
  add("go_captures", 184, TFamilyBody(102).Byte(3).Byte(15).Byte(4).Byte(15));
  add("go_request", 184, TFamilyBody(104).Byte(2).Byte(1).Byte(1));
  add("go_ko", 184, TFamilyBody(106).Byte(3).Byte(16));
  add("gobang_stone", 184, TFamilyBody(111).Byte(2).Byte(2).Byte(7).Byte(7).Word(12));
  add("gobang_won", 184, TFamilyBody(112).Byte(1));
  add("gobang_request", 184, TFamilyBody(113).Byte(1).Byte(5));
  return seeds;
}

std::span<const TZeroBodyRow> PetBoardZeroBodies() {
  static constexpr TZeroBodyRow kRows[] = {
      {183, 33, 0, 5},  {183, 34, 0, 2},  {183, 40, 41, 6}, {183, 42, 0, 6},  {183, 43, 0, 0},
      {183, 44, 0, 5},  {183, 50, 0, 5},  {184, 70, 0, 4},  {184, 71, 72, 0}, {184, 73, 0, 1},
      {184, 74, 0, 5},  {184, 75, 0, 6},  {184, 76, 0, 12}, {184, 77, 78, 0}, {184, 100, 0, 9},
      {184, 101, 0, 6}, {184, 103, 0, 1}, {184, 104, 0, 3}, {184, 105, 0, 0}, {184, 106, 0, 2},
      {184, 110, 0, 9}, {184, 111, 0, 6}, {184, 112, 0, 1}, {184, 113, 0, 3}, {184, 114, 0, 0},
  };
  return kRows;
}
