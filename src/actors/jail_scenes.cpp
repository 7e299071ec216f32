// The scene numbers of the jails.
#include "actors/jail_scenes.h"

#include <algorithm>
#include <array>

namespace {

// Tells whether a scene is a jail by searching a fixed list of scene numbers from front to back;
// their order does not matter.
constexpr std::array<int32_t, 17> kJailScenes = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                                 3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};

}  // namespace

bool IsJailScene(int32_t scene) {
  return std::find(kJailScenes.begin(), kJailScenes.end(), scene) != kJailScenes.end();
}
