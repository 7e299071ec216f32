// Zero bodies and seeds of the 189 inline sub-codes, advanced skills, work areas, repair, stove.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

// Shared by the zero rows and the seeds below, so both describe the same message.
constexpr uint8_t kAdvancedSeedType = 189;

// The fixed bodies: the length after the sub-code of every sub-code read to a fixed end (4, 6, 9, 10,
// 19, 20, 37, 66, 67, 68, 69 read on to the body's end or by their own byte).
constexpr TZeroBodyRow kAdvancedSkillZeroRows[] = {
    {kAdvancedSeedType, 1, 0, 5},    {kAdvancedSeedType, 3, 0, 7},   {kAdvancedSeedType, 5, 0, 1},
    {kAdvancedSeedType, 7, 0, 2},    {kAdvancedSeedType, 8, 0, 9},   {kAdvancedSeedType, 11, 0, 8},
    {kAdvancedSeedType, 12, 13, 6},  {kAdvancedSeedType, 14, 0, 5},  {kAdvancedSeedType, 15, 0, 7},
    {kAdvancedSeedType, 16, 0, 4},   {kAdvancedSeedType, 17, 0, 5},  {kAdvancedSeedType, 34, 0, 7},
    {kAdvancedSeedType, 35, 0, 0},   {kAdvancedSeedType, 36, 0, 6},  {kAdvancedSeedType, 37, 0, 55},
    {kAdvancedSeedType, 38, 0, 0},   {kAdvancedSeedType, 61, 62, 1}, {kAdvancedSeedType, 65, 0, 4},
    {kAdvancedSeedType, 67, 0, 135}, {kAdvancedSeedType, 71, 0, 1},  {kAdvancedSeedType, 72, 0, 2},
    {kAdvancedSeedType, 73, 0, 4},   {kAdvancedSeedType, 74, 0, 2},
};

// The name lacks the "advanced_" prefix, which the loop below adds; the body already holds the
// sub-code and its fields.
struct TAdvancedSeed {
  const char* name;
  TFamilyBody body;
};

}  // namespace

// Turns each sample body into up to three seeds. Sub-codes 2, 4, 6, 9, 10, 19, 20, 66, 68 and 69
// have no row in the zero table, so these samples are their only bodies here.
std::vector<ServerMessageSeed> AdvancedSkillSeeds() {
  // The fields of 67 add up to the length in its row, 28 + 1 + 16 + 45 + 45 = 135, and those of 12
  // to 2 + 2 + 1 + 1 = 6. Sub-code 4 holds two 8-byte records with no count before them. Sub-code
  // 69 has three entries because the fields behind its first byte differ: 2, 5 and 8 each bring a
  // layout of their own.
  const TAdvancedSeed bodies[] = {
      {"prospect_radar", TFamilyBody(1).Byte(1).Byte(2).Byte(5).Word(300)},
      {"work_areas", TFamilyBody(2).Word(7).Long(1).Long(2)},
      {"work_area_grant", TFamilyBody(3).Long(4321).Byte(1).Word(9)},
      {"advanced_skills", TFamilyBody(4).Byte(1).Byte(2).Word(30).Long(900).Byte(2).Byte(3).Word(1).Long(5)},
      {"radar_state", TFamilyBody(5).Byte(3)},
      {"work_result", TFamilyBody(6).Byte(1).Word(2)},
      {"skill_deleted", TFamilyBody(7).Byte(1).Byte(2)},
      {"skill_progress", TFamilyBody(8).Byte(1).Byte(2).Byte(3).Long(4).Word(39)},
      {"area_workers", TFamilyBody(9).Word(9).Long(7001).Long(7002)},
      {"restore_result", TFamilyBody(10).Byte(2).Word(1001).Word(0).Byte(0)},
      {"repair_request", TFamilyBody(11).Long(7001).Long(0)},
      {"repair_item", TFamilyBody(12).Word(1001).Word(0).Byte(0).Byte(1)},
      {"repair_need", TFamilyBody(13).Word(1001).Word(0).Byte(0).Byte(2)},
      {"repair_need_removed", TFamilyBody(14).Word(1001).Word(0).Byte(0)},
      {"repair_given", TFamilyBody(15).Byte(1).Word(1001).Word(0).Byte(0).Byte(1)},
      {"repair_fee", TFamilyBody(16).Long(500)},
      {"repair_answer", TFamilyBody(17).Long(7001).Byte(2)},
      {"work_reward", TFamilyBody(19).Long(3)},
      {"battle_values", TFamilyBody(20).Byte(1).Long(4321).Long(2)},
      {"stove_settings", TFamilyBody(34).Byte(2).Word(3).Long(4)},
      {"stove_start", TFamilyBody(35)},
      {"stove_result", TFamilyBody(36).Word(1001).Word(0).Byte(0).Byte(2)},
      {"tool_states", TFamilyBody(37).Byte(1).Long(2).Byte(3)},
      {"tool_probe", TFamilyBody(38)},
      {"offline_practice", TFamilyBody(61).Byte(1)},
      {"slot_pending", TFamilyBody(62).Byte(1)},
      {"server_value", TFamilyBody(65).Long(77)},
      {"quiz_question", TFamilyBody(66).Word(26).Byte(1).Text("what?")},
      {"podium", TFamilyBody(67).Zeros(28).Byte(2).Zeros(16).Zeros(45).Zeros(45)},
      {"code_exchange",
       TFamilyBody(68).Byte(2).Long(4321).Long(1).Word(2).Counted("ab").Long(3).Long(4).Byte(1)},
      {"inner_pill_full", TFamilyBody(69).Byte(2).Zeros(29)},
      {"inner_pill_marks", TFamilyBody(69).Byte(5).Long(4321).Byte(6).Byte(1)},
      {"inner_pill_strengthen", TFamilyBody(69).Byte(8).Byte(1).Byte(250)},
      {"money_house_lock", TFamilyBody(71).Byte(1)},
      {"slot_bonus", TFamilyBody(72).Word(40001)},
      {"confession", TFamilyBody(73).Long(7001)},
      {"condition_value", TFamilyBody(74).Word(3)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TAdvancedSeed& seed : bodies) {
    // "skill_progress" becomes "advanced_skill_progress", with "_cut" and "_bare" forms beside it,
    // so a failing seed leads back to its entry.
    const std::string name = std::string("advanced_") + seed.name;
    seeds.push_back(OneMessageSeed(name, kAdvancedSeedType, seed.body.Bytes()));
    // A body with no fields, such as 35 or 38, has nothing to shorten and gets just its whole
    // form.
    if (seed.body.Size() > 1) {
      seeds.push_back(OneMessageSeed(name + "_cut", kAdvancedSeedType, seed.body.Cut(1)));
      seeds.push_back(OneMessageSeed(name + "_bare", kAdvancedSeedType, seed.body.Empty()));
    }
  }
  // This message lacks even the sub-code, so a handler has to check the length before it reads the
  // first byte.
  seeds.push_back(OneMessageSeed("advanced_empty", kAdvancedSeedType, std::string()));
  return seeds;
}

// A row gives the type, the first and last sub-code (0 for a single one) and the length: {189, 12,
// 13, 6} covers 12 and 13 with 6 bytes each. The span points into the constant table, so nothing
// is copied and it stays valid for the whole run.
std::span<const TZeroBodyRow> AdvancedSkillZeroBodies() {
  return kAdvancedSkillZeroRows;
}
