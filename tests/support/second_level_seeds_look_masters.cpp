// Zero bodies and seeds of the 184 looks and state ends, 190, 199; 185 masters and apprentices.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

struct LookMasterSeedBody {
  const char* name;
  uint8_t type;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> LookMasterSeeds() {
  const LookMasterSeedBody bodies[] = {
      {"castration", 184, TFamilyBody(16)},
      {"person_looks", 184, TFamilyBody(150).Long(4321).Word(5).Long(7001).Word(41038).Byte(1)},
      {"quick_points_end", 184, TFamilyBody(170)},
      {"targeting", 184, TFamilyBody(171)},
      {"pill_points", 184, TFamilyBody(172).Long(1500)},
      {"gain_number", 184, TFamilyBody(173).Long(3).Word(250)},
      {"child_looks", 184, TFamilyBody(181).Long(4321).Word(9).Long(7001).Word(0)},
      {"lifelong_school", 190, TFamilyBody(20).Byte(1)},
      {"lifelong_set", 190, TFamilyBody(21)},
      {"lifelong_cleared", 190, TFamilyBody(52)},
      {"bread_ends", 190, TFamilyBody(27)},
      {"doubling_ends", 190, TFamilyBody(24)},
      {"teach_arts", 185, TFamilyBody(12).Word(2709).Word(30).Word(12340).Word(1)},
      {"apprentice_result", 185, TFamilyBody(13).Byte(1)},
      {"master_result", 185, TFamilyBody(14).Byte(4)},
      {"teach_info", 185, TFamilyBody(15).Text("info")},
      {"apprentice_request", 185, TFamilyBody(16).Long(7001)},
      {"master_offer", 185, TFamilyBody(17).Long(7001)},
      {"expel_result", 185, TFamilyBody(18).Byte(2)},
      {"expelled", 185, TFamilyBody(19)},
      {"letter_result", 185, TFamilyBody(20).Byte(3)},
      {"letter_received", 185, TFamilyBody(21).Byte(2)},
      {"letter_cancelled", 185, TFamilyBody(22)},
      {"master_cancelled", 185, TFamilyBody(23)},
      {"learn_limits", 185, TFamilyBody(24).Word(501).Byte(0).Long(7).Byte(25).Long(9)},
      {"own_master", 185, TFamilyBody(25).Long(4242).Text("master")},
      {"apprentices", 185, TFamilyBody(26).Long(7001).Counted("pupil").Long(7002).Counted("")},
      {"art_limits", 185, TFamilyBody(27).Word(12340).Byte(40).Word(1201).Byte(3)},
      {"teach_values", 185, TFamilyBody(28).Byte(90).Byte(100).Byte(255)},
      {"teach_summary", 185, TFamilyBody(30).Word(1).Word(2).Long(3).Word(4).Word(5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const LookMasterSeedBody& seed : bodies) {
    const std::string name = std::string("looks_") + seed.name;
    seeds.push_back(OneMessageSeed(name, seed.type, seed.body.Bytes()));
    if (seed.body.Size() > 1) seeds.push_back(OneMessageSeed(name + "_cut", seed.type, seed.body.Cut(1)));
  }
  seeds.push_back(
      OneMessageSeed("looks_service_chat", 199, TFamilyBody::Plain().Byte(0).Long(0).Text("hi").Bytes()));
  seeds.push_back(
      OneMessageSeed("looks_service_chat_cut", 199, TFamilyBody::Plain().Byte(0).Word(1).Bytes()));
  return seeds;
}

std::span<const TZeroBodyRow> LookMasterZeroBodies() {
  static constexpr TZeroBodyRow kRows[] = {
      {184, 16, 0, 0}, {184, 170, 171, 0}, {184, 172, 0, 4}, {184, 173, 0, 6}, {190, 20, 0, 1},
      {190, 21, 0, 0}, {190, 24, 29, 0},   {190, 52, 0, 0},  {185, 13, 14, 1}, {185, 16, 17, 4},
      {185, 18, 0, 1}, {185, 19, 0, 0},    {185, 20, 21, 1}, {185, 22, 23, 0}, {185, 30, 0, 12},
  };
  return kRows;
}
