// The figures the roles of war kinds 11 and 13 are drawn as.
#include <array>
#include <cstdint>

#include "battle/role_tables.h"

namespace {

// Roles 1..36 of war kind 11; roles 22 and 24 look alike.
constexpr std::array<uint16_t, 36> kKind11Looks = {
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};
// Roles 1..23 of war kind 13, the famous fighters: the same figures as the first 23 roles of kind 11
// until the famous fighters' roster names their own.
constexpr std::array<uint16_t, 23> kKind13Looks = {10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515,
                                                   10114, 10330, 10366, 10021, 10390, 10533, 10102, 10009,
                                                   10086, 10532, 10233, 10506, 10241, 10066, 10398};

template <size_t N>
int32_t LookOf(const std::array<uint16_t, N>& table, int32_t roleNo) {
  if (roleNo < 1 || roleNo > static_cast<int32_t>(N)) return 0;
  return table[static_cast<size_t>(roleNo - 1)];
}

}  // namespace

int32_t RoleLookFigure(uint8_t warKind, int32_t roleNo) {
  if (warKind == 11) return LookOf(kKind11Looks, roleNo);
  if (warKind == 13) return LookOf(kKind13Looks, roleNo);
  return 0;
}
