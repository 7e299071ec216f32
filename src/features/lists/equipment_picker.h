// TDox_Form.ShowEquipmentPicker: the general list window filled with the bag items that suit an item
// service (repair, composition, punching a hole, knocking out a stone, raising a special item), with the
// service's hover and choice routines; the choice sends the service's message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Kinds: 1 (the scene's repair offer) and 37419 repair; 2 the composition (the list window's Value3 is
// the item it needs and Value4 its recipe number, both set before); 37407..37414 punch a hole;
// 37415..37417 knock out a stone; 37512..37515 raise a special item. Any other kind shows nothing. At
// most 500 rows: a 501st matching item ends the filling and the list shows what it holds.
void ShowEquipmentPicker(int32_t kind);

// The choice routines (row from 1; row 0 or below does nothing) and the punch list's hover (index
// from 0).
void RepairChosenItem(int32_t row);
void ComposeChosenItem(int32_t row);
void PunchChosenItem(int32_t row);
void UnsetChosenStone(int32_t row);
void RaiseChosenItem(int32_t row);
void ShowHoleInfo(int32_t index);

// The extra record of an item (found by its attribute word) as the picker reads it: holes punched so
// far, and whether a stone of the knock-out tool's kind (37415..37417) is inlaid. No record: 0 holes and
// no stone.
int32_t HolesPunched(uint16_t attributeWord);
bool StoneInlaid(uint16_t attributeWord, int32_t tool);
// The punch list's hover texts, placed from the list window's corner with their wrap width: the one
// "limit reached" text when the holes reach the limit, else the holes punched and the hole limit.
struct THoleInfoLine {
  int32_t dx = 0, dy = 0;
  int32_t wrap = 0;
  std::string text;
};
std::vector<THoleInfoLine> HoleInfoLines(int32_t holes, int32_t limit);
