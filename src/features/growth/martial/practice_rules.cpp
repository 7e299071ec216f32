// The rules shared by the martial-art windows.
#include "features/growth/martial/practice_rules.h"

#include <algorithm>
#include <array>

namespace {

// The arts barred after self-castration, as inclusive ranges in ascending order.
struct TArtRange {
  uint16_t first;
  uint16_t last;
};
constexpr std::array<TArtRange, 41> kCastrationBarredArts = {{
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
    {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031},
}};

}  // namespace

bool IsSelfCastrationBarred(uint16_t art) {
  return std::any_of(kCastrationBarredArts.begin(), kCastrationBarredArts.end(),
                     [art](const TArtRange& r) { return art >= r.first && art <= r.last; });
}
