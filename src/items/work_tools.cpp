// The work tools and seeds of the city work areas (WorkKindOfItem, WorkItemFitsObject).
#include "items/work_tools.h"

#include <algorithm>
#include <iterator>

#include "items/item_id_ranges.h"

namespace {

// Sorts an item id into a work kind by lookup in constant tables, then answers questions about
// that kind. The two yes-or-no checks both go through WorkKindOfItem, so a new tool needs only a
// table entry to change their answers. The cursor choice takes its kind from the caller and
// doesn't look at the tables.
constexpr uint16_t kWorkAxes[] = {45010, 45023, 45035, 45039, 45403, 45423};
constexpr uint16_t kWorkRods[] = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
constexpr uint16_t kWorkPicks[] = {45007, 45021, 45034, 45038, 45401, 45421};
// A lone id is written as a range with equal ends, as with 44211.
constexpr TItemIdRange kWorkSeeds[] = {{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222},
                                       {44226, 44229}, {44231, 44231}, {55001, 55003}, {55028, 55048},
                                       {59601, 59630}, {59634, 59663}, {59667, 59696}};
constexpr uint16_t kWorkHoes[] = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428};

template <typename List>
bool WorkToolListed(const List& list, uint16_t item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace

// No id stands in two tables, so the order of the tests doesn't matter now; an id added to a
// second table would take the kind tested first.
int32_t WorkKindOfItem(uint16_t item) {
  if (WorkToolListed(kWorkAxes, item)) return 1;
  if (WorkToolListed(kWorkRods, item)) return 2;
  if (WorkToolListed(kWorkPicks, item)) return 3;
  if (InItemIdRanges(item, kWorkSeeds)) return 4;
  if (WorkToolListed(kWorkHoes, item)) return 5;
  return 0;
}

bool WorkItemFitsObject(uint16_t item, int32_t objectKind) {
  const int32_t kind = WorkKindOfItem(item);
  if (kind >= 1 && kind <= 3) return kind == objectKind;
  // Only kinds 0, 4 and 5 get here.
  return kind != 0 && objectKind == 4;
}

bool ToolKeepsLifeSkillWork(int32_t item, int32_t workKind) {
  // Must come before the narrowing: 110546 would otherwise wrap to 45010 and count as an axe.
  if (item < 0 || item > 0xFFFF) return false;
  const int32_t kind = WorkKindOfItem(static_cast<uint16_t>(item));
  if (workKind >= 1 && workKind <= 3) return kind == workKind;
  return workKind == 4 && kind == 5;
}

const char* WorkCursorFile(int32_t kind, int32_t item) {
  if (kind < 2 || kind > 5) return "";
  if (kind == 5) return "cursor\\cur12_02.ani";
  if (item == 45002 || item == 45405 || item == 45425) return "cursor\\cur14_02.ani";
  return kind == 2 ? "cursor\\cur08_03.ani" : kind == 3 ? "cursor\\cur01_03.ani" : "cursor\\cur43_01.ani";
}
