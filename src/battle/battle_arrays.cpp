// Battle arrays and formation marks: the nine arrays with their 5 x 5 patterns turned by the holder's
// facing, laying them on cells, counting the members that stand in them with a fitting weapon art,
// raising and leaving them, the array art that replaces an art of its group, and the five marks each
// of the four formations lays around a person.
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "battle/battle_arrays.h"
#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_fields.h"
#include "battle/battle_input.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "link/msg_sender.h"

namespace {

// One battle array: its id (art x 100 + 1), the array slots its cells accept, the members it needs,
// its art group and its pattern, rows 0..4 of columns 0..4 ('X' a pattern cell; the centre is the
// holder's own cell).
struct ArrayRow {
  int32_t ArrayId;
  uint8_t FirstSlot, SecondSlot, MemberCount;
  int16_t ArtGroup;
  std::array<std::string_view, 5> Pattern;
};

constexpr uint8_t kNoSlot = 10;

constexpr std::array<ArrayRow, 10> kArrayTable = {{
    {0, kNoSlot, kNoSlot, 0, 0, {".....", ".....", ".....", ".....", "....."}},
    {101901, 3, 3, 3, 10, {".....", ".X.X.", "..X..", ".....", "....."}},
    {111301, 2, 11, 7, 11, {".....", ".....", "X.X.X", ".X.X.", "X...X"}},
    {230601, 2, 11, 7, 23, {"..X..", "X...X", "..X..", "X...X", "..X.."}},
    {261501, 4, 11, 7, 26, {".....", ".X.X.", "X.X.X", ".X.X.", "....."}},
    {190701, 2, 2, 5, 19, {".....", ".....", "..X..", ".X.X.", "X...X"}},
    {121201, 2, 11, 4, 12, {".....", ".....", "..X..", ".X.X.", "..X.."}},
    {361101, 11, 11, 3, 36, {".....", ".....", "..X..", ".X.X.", "....."}},
    {212301, 2, 2, 3, 21, {".....", ".....", "..X..", ".X.X.", "....."}},
    {223301, 11, 11, 5, 22, {".....", ".X.X.", "..X..", ".X.X.", "....."}},
}};

const ArrayRow& ArrayRowOf(int32_t arrayId) {
  for (const ArrayRow& row : kArrayTable)
    if (row.ArrayId == arrayId && arrayId != 0) return row;
  return kArrayTable[0];
}

// The array slot a weapon class fills, and the classes a cell of a slot accepts.
size_t WeaponArraySlot(int32_t weaponClass) {
  switch (weaponClass) {
    case 12:
      return 2;
    case 15:
      return 3;
    case 13:
      return 4;
    case 0:
    case 18:
      return 11;
    default:
      return 0;
  }
}

int32_t ArrayWeaponKind(uint8_t slot, bool alternative) {
  switch (slot) {
    case 2:
      return 12;
    case 3:
      return 15;
    case 4:
      return 13;
    case 11:
      return alternative ? 18 : 0;
    default:
      return 20;  // no weapon class has it
  }
}

bool SlotAccepts(uint8_t slot, int32_t weaponClass) {
  return weaponClass == ArrayWeaponKind(slot, false) || weaponClass == ArrayWeaponKind(slot, true);
}

// Clears the array slots a cell names in a record (slots beyond the record's twelve are none).
void ClearCellSlots(Human& h, const BattleCell& cell) {
  for (uint8_t slot : {cell.ArraySlotA, cell.ArraySlotB})
    if (slot < h.ArraySlots.size()) h.ArraySlots[slot] = 0;
}

}  // namespace

uint8_t ArrayPatternAt(const TQM_Fight& fight, int32_t y, int32_t x, int32_t holder) {
  if (holder < 0 || holder >= TQM_Fight::kCampSize) return 0;
  const Human& h = fight.CampOne[static_cast<size_t>(holder)];
  const int32_t dy = y - h.CellY, dx = x - h.CellX;
  if (GridDistance(y, x, h.CellY, h.CellX) > 4 || std::abs(dy) > 2 || std::abs(dx) > 2) return 0;
  const auto& pattern = ArrayRowOf(h.ArrayId).Pattern;
  int32_t row = 0, column = 0;
  switch (h.Facing) {
    case 0:
    case 1:
      row = dx + 2, column = dy + 2;
      break;
    case 2:
    case 3:
      row = 2 - dy, column = dx + 2;
      break;
    case 4:
    case 5:
      row = 2 - dx, column = 2 - dy;
      break;
    case 6:
    case 7:
      row = dy + 2, column = dx + 2;
      break;
    default:
      return 0;
  }
  return pattern[static_cast<size_t>(row)][static_cast<size_t>(column)] == 'X' ? 1 : 0;
}

void MarkArrayCell(TQM_Fight& fight, int32_t y, int32_t x, int32_t holder) {
  if (holder < 0 || holder >= TQM_Fight::kCampSize || !TQM_Fight::InGrid(y, x) ||
      !fight.OccupancyAt(y, x).InField)
    return;
  const Human& h = fight.CampOne[static_cast<size_t>(holder)];
  if (!h.InUse || h.Down) return;
  BattleCell& cell = fight.CellAt(y, x);
  if (h.ArrayId == 0 || ArrayPatternAt(fight, y, x, holder) == 0) {
    // Off the pattern: a cell another array of the side laid stays; this side's is taken back.
    if (h.ArrayId != 0 && cell.CellArrayId == h.ArrayId) return;
    if (cell.ArraySide != h.Side) return;
    cell.ArrayCell = cell.ArraySide = 0;
    cell.CellArrayId = 0;
    cell.ArrayMemberCount = 0;
    cell.ArrayArtGroup = 0;
    cell.ArraySlotA = cell.ArraySlotB = kNoSlot;
    return;
  }
  const uint8_t type = cell.TerrainType;
  const bool blocked = cell.MoveCost >= 99 && ((type >= 2 && type <= 7) || type == 9);
  if (cell.ArrayCell || blocked) {
    fight.FormationShort = 1;
    return;
  }
  const ArrayRow& row = ArrayRowOf(h.ArrayId);
  cell.ArrayCell = 1;
  cell.ArraySide = h.Side;
  cell.CellArrayId = h.ArrayId;
  cell.ArrayMemberCount = row.MemberCount;
  cell.ArrayArtGroup = row.ArtGroup;
  cell.ArraySlotA = row.FirstSlot;
  cell.ArraySlotB = row.SecondSlot;
  fight.FormationActive = 1;
}

void RecountArray(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  own.ArraySlots[0] = 0;
  own.ArraySlots[2] = static_cast<int16_t>(around.OwnRoleWord(33));
  own.ArraySlots[3] = static_cast<int16_t>(around.OwnRoleWord(34));
  own.ArraySlots[4] = static_cast<int16_t>(around.OwnRoleWord(35));
  const int32_t fourth = around.OwnRoleWord(42);
  own.ArraySlots[11] = static_cast<int16_t>(fourth == 3800 ? 2307 : fourth);
  own.OwnArrayArt = around.OwnRoleWord(41) * 100 + 1;

  std::array<int32_t, 256> members{};
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  bool sharedCellSeen = false;
  for (int32_t j = 0; j < count && !sharedCellSeen; ++j) {
    const Human& h = fight.CampOne[static_cast<size_t>(j)];
    const std::optional<uint16_t> weapon = around.ScenePersonWeapon(h.Id);
    if (!weapon || !h.InUse || h.Down || !TQM_Fight::InGrid(h.CellY, h.CellX)) continue;
    const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
    if (!cell.ArrayCell || cell.ArraySide != h.Side) continue;
    if (h.OwnArrayArt == 0 || h.OwnArrayArt != cell.CellArrayId) continue;
    const int32_t weaponClass = WeaponClassOf(*weapon);
    const int16_t art = h.ArraySlots[WeaponArraySlot(weaponClass)];
    if (art == 0 || art / 100 != cell.ArrayArtGroup) continue;
    const int32_t inHand = j == 0 ? WeaponClassOf(around.OwnWeapon()) : weaponClass;
    // Two persons on one cell: neither this one nor anyone after it counts in this pass.
    for (int32_t k = 0; k < count; ++k) {
      const Human& other = fight.CampOne[static_cast<size_t>(k)];
      if (k != j && other.InUse && other.CellY == h.CellY && other.CellX == h.CellX) sharedCellSeen = true;
    }
    if (sharedCellSeen) break;
    if (!SlotAccepts(cell.ArraySlotA, inHand) && !SlotAccepts(cell.ArraySlotB, inHand)) continue;
    ++members[h.Side];
  }

  const bool wasInArray = own.InArray != 0;
  for (int32_t k = 0; k < count; ++k) {
    Human& h = fight.CampOne[static_cast<size_t>(k)];
    if (h.Side == 255) continue;
    h.ArrayMembers = static_cast<uint8_t>(std::min(members[h.Side], 255));
    h.InArray = 0;
    if (!TQM_Fight::InGrid(h.CellY, h.CellX)) continue;
    const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
    if (cell.ArrayMemberCount != 0 && cell.ArraySide == h.Side && cell.ArrayMemberCount == h.ArrayMembers) {
      h.InArray = 1;
      if (k == 0 && !wasInArray && h.ArrayId != 0) SendBattleCommand(232, 1, 0);
    }
  }
  if (wasInArray && !own.InArray) {
    SendBattleCommand(232, 0, 0);
    if (own.ActionKind == 0 &&
        (fight.CurrentCommand() == kCommandSpecialAttack || fight.CurrentCommand() == kCommandUltimateArt) &&
        fight.OwnFighterReady())
      CancelCommand(fight);
  }
}

void ApplyArrayArt(TQM_Fight& fight, int32_t art) {
  Human& own = fight.CampOne[0];
  if (!own.InArray || !TQM_Fight::InGrid(own.CellY, own.CellX)) return;
  const int32_t array = fight.CellAt(own.CellY, own.CellX).CellArrayId;
  const int16_t group = ArrayRowOf(array).ArtGroup;
  if (group == art / 100 || (art == 3800 && group == 23)) art = array / 100;
  own.ArtId = art * 100 + 1;
  own.ArtLevel = static_cast<uint16_t>(BattleSurroundings().OwnSkillLevelOf(art));
}

void SendFormationRequest(TQM_Fight& /*fight*/, int32_t value) {
  Tqo_MsgSender::SendBattleMessage(
      236, BattleIntToBytes(value) +
               BattleByteToBytes(BattleCheckValue(236, {static_cast<uint32_t>(value)})) + "\x01");
}

void DeployArray(TQM_Fight& fight) {
  const TableStructure& command = fight.Commands[kCommandArray];
  const int32_t last = std::min<int32_t>(command.OptionCount, TableStructure::kOptionSlots - 1);
  const int32_t v = command.Options[static_cast<size_t>(last)].Value;
  Human& own = fight.CampOne[0];
  const int32_t chosen = v * 100 + 1;
  if (v >= 4127 && v <= 4130) {
    // Formation marks: the array goes, the same formation is taken back, another one replaced.
    if (own.ArrayId != 0) {
      own.ArrayId = 0;
      SendBattleCommand(236, 0, 0);
    }
    if (own.FormationArt == chosen) {
      SendFormationRequest(fight, 0);
      return;
    }
    if (own.FormationArt != 0) SendFormationRequest(fight, 0);
    SendFormationRequest(fight, chosen);
    EndOwnTurn(fight, true);
    return;
  }
  if (own.FormationArt != 0) SendFormationRequest(fight, 0);
  SendBattleCommand(231, 0, 0);
  if (own.ArrayId != 0 && own.ArrayId != chosen) {
    own.ArrayId = 0;
    SendBattleCommand(236, 0, 0);
  }
  own.ArrayId = chosen;
  SendBattleCommand(236, 0, 0);
  EndOwnTurn(fight, true);
}

void LeaveArray(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  if (own.ArrayId == 0) return;
  own.ArrayId = 0;
  ShowRange(fight, 4, 0);
  SendBattleCommand(236, 0, 0);
}

void ClearArray(TQM_Fight& fight, int32_t holderSlot) {
  if (holderSlot < 0 || holderSlot >= TQM_Fight::kCampSize) return;
  Human& holder = fight.CampOne[static_cast<size_t>(holderSlot)];
  holder.ArrayId = 0;
  holder.ArrayMembers = 0;
  holder.OwnArrayArt = 0;
  if (TQM_Fight::InGrid(holder.CellY, holder.CellX)) {
    const ArrayRow& row = ArrayRowOf(fight.CellAt(holder.CellY, holder.CellX).CellArrayId);
    for (uint8_t slot : {row.FirstSlot, row.SecondSlot})
      if (slot < holder.ArraySlots.size()) holder.ArraySlots[slot] = 0;
  }
  holder.InArray = 0;
  fight.FormationShort = 0;
  fight.FormationActive = 0;
  // The range display's array mode takes the holder's cells back.
  ShowRange(fight, 4, holderSlot);
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    Human& member = fight.CampOne[static_cast<size_t>(i)];
    if (member.Side != holder.Side) continue;
    member.ArrayMembers = 0;
    member.OwnArrayArt = 0;
    if (TQM_Fight::InGrid(member.CellY, member.CellX))
      ClearCellSlots(member, fight.CellAt(member.CellY, member.CellX));
    member.InArray = 0;
    if (i == 0) SendBattleCommand(232, 0, 0);
  }
  const Human& own = fight.CampOne[0];
  if (holder.Side == own.Side && own.ActionKind == 0 &&
      (fight.CurrentCommand() == kCommandSpecialAttack || fight.CurrentCommand() == kCommandUltimateArt) &&
      fight.OwnFighterReady())
    CancelCommand(fight);
}

void DropFormation(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& person = fight.CampOne[static_cast<size_t>(slot)];
  if (person.FormationArt < 412701 || person.FormationArt > 413001) return;
  const int32_t formation = person.FormationArt / 100 - 4126;
  person.FormationArt = 0;
  person.FormationByte1 = person.FormationByte2 = person.FormationFormed = 0;
  for (FormationMark& mark : person.FormationMarks) {
    if (formation >= 1 && formation <= 4 && TQM_Fight::InGrid(mark.CellY, mark.CellX)) {
      int32_t& marks = fight.CellAt(mark.CellY, mark.CellX).MarkCount[static_cast<size_t>(formation - 1)];
      if (marks > 0) --marks;
    }
    mark = {};
  }
}

// The five marks of each formation shape, as (column offset, row offset) from the person's cell.
namespace {
struct MarkOffset {
  int32_t Column;
  int32_t Row;
};
constexpr MarkOffset kMarkShapes[4][5] = {
    {{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}},
    {{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}},
    {{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}},
    {{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}},
};
// A mark whose cell falls off the grid is kept at this cell, which is off the grid as well: taking
// the formation down again then skips it instead of taking a mark off a cell it never lay on.
constexpr uint8_t kMarkOffGrid = 255;
}  // namespace

void JoinFormation(TQM_Fight& fight, int32_t slot, int32_t formation) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize || formation < 1 || formation > 4) return;
  Human& person = fight.CampOne[static_cast<size_t>(slot)];
  const size_t shape = static_cast<size_t>(formation - 1);
  for (size_t k = 0; k < 5; ++k) {
    const int32_t row = person.CellY + kMarkShapes[shape][k].Row;
    const int32_t column = person.CellX + kMarkShapes[shape][k].Column;
    FormationMark& mark = person.FormationMarks[k];
    if (!TQM_Fight::InGrid(row, column)) {
      mark = {.CellX = kMarkOffGrid, .CellY = kMarkOffGrid};
      continue;
    }
    ++fight.CellAt(row, column).MarkCount[shape];
    mark = {.CellX = static_cast<uint8_t>(column), .CellY = static_cast<uint8_t>(row)};
  }
}

// The cells each battle array needs; any other id takes the first row (none).
uint8_t ArrayMembersNeeded(int32_t arrayId) {
  return ArrayRowOf(arrayId).MemberCount;
}
