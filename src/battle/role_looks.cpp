// The figures the roles of war kinds 11 and 13 are drawn as.
#include <array>
#include <cstdint>

#include "battle/role_tables.h"
#include "common/hero_tables.h"

namespace {

// Roles 1..36 of war kind 11; roles 22 and 24 look alike.
constexpr std::array<uint16_t, 36> kKind11Looks = {
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};

}  // namespace

int32_t RoleLookFigure(uint8_t warKind, int32_t roleNo) {
  if (warKind == 11)
    return roleNo >= 1 && roleNo <= static_cast<int32_t>(kKind11Looks.size())
               ? kKind11Looks[static_cast<size_t>(roleNo - 1)]
               : 0;
  // Kind 13's roles are the famous fighters of the second hero table, each drawn as its figure.
  if (warKind == 13)
    return roleNo >= SecondHeroTable.Low() && roleNo <= SecondHeroTable.High() ? SecondHeroTable[roleNo].npc
                                                                               : 0;
  return 0;
}
