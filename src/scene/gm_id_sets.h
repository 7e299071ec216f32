// The person-id sets that, beside the game-master flag, unlock the game master's keys, the battle-record
// screenshots and the narrower rows of the repeated GM command.
#pragma once

#include <cstdint>

enum class TGmIdSet : uint8_t {
  A,        // Alt+Z repeats the last GM command
  ANarrow,  // the rows 12 and 13 of that repeat
  AUpper,   // the scene transparency of command 19
  B,        // F9 opens the GM window
  C,        // F9 toggles the GM display
  D,        // F10 teleport and F11 event run
  E,        // End and Home, the headquarters test
  F,        // screenshots of battles of kind 6 as battle records
};

// Whether the own person's id lies in the set.
bool InGmIdSet(TGmIdSet set, int32_t personId);
