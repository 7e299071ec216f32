// The advanced equipment bonus totals' panel: the ten lines the inventory window shows (the totals
// themselves are the life-skill model's, Tmav_HighLevelSkill in high_level_skill.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of the panel as it is drawn: the text, its place, colour and wrap width.
struct TBonusPanelLine {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  uint16_t colour = 0;
  int32_t wrapWidth = 0;
};

// The panel's lines relative to (x, y): sun, moon and star attack, their defences, the role's attack
// and defence, ice attack and ice defence, in that order. A battle formation in force replaces the role
// defence, the three defences or the role attack.
std::vector<TBonusPanelLine> BonusPanelLines(int32_t x, int32_t y, uint8_t layout, bool secondFlag);
