// Battle arrays and formation marks: the five marks a formation lays around a person, and the arrays
// and formations that a fallen or leaving person takes down with it. Raising and joining arrays,
// their pattern table and their arts come with the battle-array messages; until then taking an array
// down clears the holder's and its side's array fields.
#include "battle/fight_state.h"

#include <algorithm>

void TQM_Fight::ClearArray(int32_t holderSlot) {
  if (holderSlot < 0 || holderSlot >= kCampSize) return;
  Human& holder = CampOne[static_cast<size_t>(holderSlot)];
  holder.ArrayId = 0;
  holder.ArrayMembers = 0;
  holder.OwnArrayArt = 0;
  holder.InArray = 0;
  const int32_t count = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    Human& member = CampOne[static_cast<size_t>(i)];
    if (member.Side != holder.Side) continue;
    member.ArrayMembers = 0;
    member.OwnArrayArt = 0;
    member.InArray = 0;
  }
}

void TQM_Fight::DropFormation(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& person = CampOne[static_cast<size_t>(slot)];
  if (person.FormationArt < 412701 || person.FormationArt > 413001) return;
  const int32_t formation = person.FormationArt / 100 - 4126;
  person.FormationArt = 0;
  person.FormationByte1 = person.FormationByte2 = person.FormationFormed = 0;
  for (FormationMark& mark : person.FormationMarks) {
    if (formation >= 1 && formation <= 4 && InGrid(mark.CellY, mark.CellX)) {
      int32_t& marks = CellAt(mark.CellY, mark.CellX).MarkCount[static_cast<size_t>(formation - 1)];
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

void TQM_Fight::JoinFormation(int32_t slot, int32_t formation) {
  if (slot < 0 || slot >= kCampSize || formation < 1 || formation > 4) return;
  Human& person = CampOne[static_cast<size_t>(slot)];
  const size_t shape = static_cast<size_t>(formation - 1);
  for (size_t k = 0; k < 5; ++k) {
    const int32_t row = person.CellY + kMarkShapes[shape][k].Row;
    const int32_t column = person.CellX + kMarkShapes[shape][k].Column;
    FormationMark& mark = person.FormationMarks[k];
    if (!InGrid(row, column)) {
      mark = {.CellX = kMarkOffGrid, .CellY = kMarkOffGrid};
      continue;
    }
    ++CellAt(row, column).MarkCount[shape];
    mark = {.CellX = static_cast<uint8_t>(column), .CellY = static_cast<uint8_t>(row)};
  }
}

// Recounting the members of the battle arrays comes with the array patterns; until then the arrays
// stay as they are.
void TQM_Fight::RecountArray() {}
// Laying a holder's array out on a cell comes with the array patterns; until then the range display's
// array mode leaves the cells as they are.
void TQM_Fight::MarkArrayCell(int32_t /*y*/, int32_t /*x*/, int32_t /*holder*/) {}

// The cells each battle array needs; any other id takes the first row (none).
uint8_t TQM_Fight::ArrayMembersNeeded(int32_t arrayId) {
  struct Need {
    int32_t ArrayId;
    uint8_t Members;
  };
  static constexpr Need kNeeds[] = {{101901, 3}, {111301, 7}, {230601, 7}, {261501, 7}, {190701, 5},
                                    {121201, 4}, {361101, 3}, {212301, 3}, {223301, 5}};
  for (const Need& need : kNeeds)
    if (need.ArrayId == arrayId) return need.Members;
  return 0;
}
