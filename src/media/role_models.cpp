// The table of player body models.
#include "media/role_models.h"

#include <array>

namespace {

// Ties a body model number to the archive and entry names from which the part caches load that
// body, its shadow and its equipment. FindRoleModel scans the rows, and the caches then append the
// pose: model 21's shadow in pose 2 is entry "role\b100s.cp2", from boy archive 10. Archive
// indexes run on their own for each sex, so 0 occurs in both a male and a female row. Model
// numbers must stay unique and within 1 to 255, because cache slots store them in one byte and
// take 0 to mean free.
constexpr auto kModels = std::to_array<RoleModel>({
    {1, false, 0, true, "role\\m10000.cp", "role\\b10s.cp", "role\\m1", "M1", false},
    {2, false, 1, true, "role\\m20000.cp", "role\\b20s.cp", "role\\m2", "M2", false},
    {3, false, 2, true, "role\\m30000.cp", "role\\b30s.cp", "role\\m3", "M3", false},
    {4, false, 3, true, "role\\m40000.cp", "role\\b40s.cp", "role\\m4", "M4", false},
    {5, false, 4, true, "role\\m50000.cp", "role\\b50s.cp", "role\\m5", "M5", true},
    {6, false, 5, false, "role\\m60000.cp", "role\\b60s.cp", "role\\m6", "M6", false},
    {7, false, 6, false, "role\\m70000.cp", "role\\b70s.cp", "role\\m7", "M7", false},
    {8, false, 7, false, "role\\m80000.cp", "role\\b80s.cp", "role\\m8", "M8", false},
    {9, false, 8, false, "role\\m90000.cp", "role\\b90s.cp", "role\\m9", "M9", false},
    {20, false, 9, false, "role\\b10000.cp", "role\\b100s.cp", "role\\B1", "B1", true},
    {21, false, 10, false, "role\\b20000.cp", "role\\b100s.cp", "role\\B2", "B2", true},
    {22, false, 11, false, "role\\b30000.cp", "role\\b100s.cp", "role\\B3", "B3", true},
    {23, false, 12, false, "role\\b40000.cp", "role\\b100s.cp", "role\\B4", "B4", true},
    {24, false, 13, false, "role\\b50000.cp", "role\\b100s.cp", "role\\B5", "B5", true},
    {25, false, 14, false, "role\\b60000.cp", "role\\b100s.cp", "role\\B6", "B6", true},
    {128, true, 0, true, "role\\g10000.cp", "role\\g10s.cp", "role\\g1", "G1", false},
    {129, true, 1, true, "role\\g20000.cp", "role\\g20s.cp", "role\\g2", "G2", false},
    {130, true, 2, true, "role\\g30000.cp", "role\\g30s.cp", "role\\g3", "G3", false},
    {131, true, 3, true, "role\\g40000.cp", "role\\g40s.cp", "role\\g4", "G4", true},
    {132, true, 4, false, "role\\g50000.cp", "role\\g50s.cp", "role\\g5", "G5", false},
    {133, true, 5, false, "role\\g60000.cp", "role\\g60s.cp", "role\\g6", "G6", false},
    {134, true, 6, false, "role\\g70000.cp", "role\\g70s.cp", "role\\g7", "G7", false},
    {135, true, 7, false, "role\\g80000.cp", "role\\g80s.cp", "role\\g8", "G8", false},
    // The numbering of these models skips 6: model 151 is F7.
    {146, true, 8, false, "role\\f10000.cp", "role\\b100s.cp", "role\\F1", "F1", true},
    {147, true, 9, false, "role\\f20000.cp", "role\\b100s.cp", "role\\F2", "F2", true},
    {148, true, 10, false, "role\\f30000.cp", "role\\b100s.cp", "role\\F3", "F3", true},
    {149, true, 11, false, "role\\f40000.cp", "role\\b100s.cp", "role\\F4", "F4", true},
    {150, true, 12, false, "role\\f50000.cp", "role\\b100s.cp", "role\\F5", "F5", true},
    {151, true, 13, false, "role\\f70000.cp", "role\\b100s.cp", "role\\F7", "F7", true},
});

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const RoleModel* FindRoleModel(int32_t model) {
  for (const RoleModel& m : kModels) {
    // The first matching row wins, so a second row with the same number would never be reached.
    if (m.model == model) return &m;
  }
  return nullptr;
}

// None of these numbers has a row in kModels, so a model accepted here gets nullptr from
// FindRoleModel. Both ends of each range count: 11 and 18 are figures, while 9 and 20 are player
// bodies.
bool IsFigureModel(int32_t model) {
  return (model >= 11 && model <= 18) || (model >= 138 && model <= 145) || model == 250;
}
