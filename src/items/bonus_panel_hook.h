// The hook through which the inventory window draws the advanced equipment bonus panel at its frame's
// top-left: the growth service sets it to the life-skill model's DrawBonusPanel
// (features/growth/growth_live_skillwin.cpp); null draws nothing.
#pragma once

#include <cstdint>

// (x, y) the window's top-left, the frame layout (1 the large frame) and whether the bag button shows.
using TBonusPanelDraw = void (*)(int32_t x, int32_t y, uint8_t layout, bool secondFlag);
inline TBonusPanelDraw BonusPanelDraw = nullptr;
