// The built-in tables of the map events: the 104 places at which the roaming event NPCs (kinds 60234
// and 60235) can stand, and the bosses and skills the boss notices name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TRoamingPlace {
  int32_t x, y, scene;
};
extern const std::array<TRoamingPlace, 104> RoamingEventPlaces;
// The place at (x, y), null when none is.
const TRoamingPlace* FindRoamingPlace(int32_t x, int32_t y);

// Boss notice 1..5 (GB2312): "「" + boss + "施展『" + skill + "』」"; ERangeError outside 1..5.
std::string BossNoticeText(int32_t notice);
// The boss whose invincibility the notices of its start and end name (GB2312).
const std::string& InvincibleBossName();
