// The battle input: presses, pointer moves and releases in the battle scene, the result strip, item
// actions chosen in the item window or short-cut bar, summoning items, and giving up a selection.
#pragma once

#include <cstdint>

class TQM_Fight;

// Clears the attack and area marks (the path marks) of every cell of the grid, and the move marks too
// when asked.
void ClearAttackMarks(TQM_Fight& fight, bool moveMarksToo);

// The pending command selection is given up.
void CancelCommand(TQM_Fight& fight);

// The battle input: a press (button 0 left, 1 right), the pointer, the release, the result strip,
// an item chosen in battle, a summoning item used.
void HandleClick(TQM_Fight& fight, int32_t x, int32_t y, int32_t button);
void TrackPointer(TQM_Fight& fight, int32_t x, int32_t y);
void ReleaseClick(TQM_Fight& fight);
void ClickResultArea(TQM_Fight& fight, int32_t x, int32_t y);
void SelectItemAction(TQM_Fight& fight, uint16_t item, uint16_t serial, uint8_t count);
void NoteSummonItemUse(TQM_Fight& fight, int32_t item);
