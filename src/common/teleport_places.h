// The game's texts of the teleport: the 75 places a teleport item may be sent to (numbered 1..75, the
// number the teleport request carries; the look-up input offers the same names) and the four captions
// shown over a person who teleports (kinds 0..3: two movement skills, a device and a movement art). The
// client, the fixture writers and the scripted server share these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/game_texts.h"

extern const TextTable<1, 75> TeleportPlaceNames;
// The first place number of each of the five categories, and one past the last place.
constexpr std::array<int32_t, 6> kTeleportCategoryFirst{1, 23, 44, 52, 61, 76};
extern const TextTable<0, 4> TeleportCaptions;

// The number 1..75 of the first place whose name equals the text (GB2312); 0 when none does.
int32_t TeleportPlaceNumber(std::string_view name);
