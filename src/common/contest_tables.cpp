// The contests' prize lists.
#include "common/contest_tables.h"

#include <algorithm>

// Each row is a 30-element array, so the 15 ids given for kinds 1 and 2 leave their last 15
// elements zero. As constinit data the table is ready before any dynamic initialisation runs.
constinit const RecordTable<TContestPrizeRow, 1, 3> ContestPrizeTable{std::to_array<TContestPrizeRow>({
    TContestPrizeRow{12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197,
                     11198, 18136, 18137},
    TContestPrizeRow{12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195,
                     11196, 18134, 18135},
    TContestPrizeRow{12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110,
                     13099, 11193, 11194, 18132, 18133, 14830, 15830, 12844, 18836, 12845,
                     12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847},
})};

bool IsContestPrizeItem(uint16_t item) {
  // Without this, item 0 would match the zero filling of kinds 1 and 2 and count as a prize.
  if (item == 0) return false;
  for (int kind = ContestPrizeTable.Low(); kind <= ContestPrizeTable.High(); ++kind) {
    const TContestPrizeRow& row = ContestPrizeTable[kind];
    if (std::find(row.begin(), row.end(), item) != row.end()) return true;
  }
  return false;
}
