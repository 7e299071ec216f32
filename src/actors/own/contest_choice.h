// The own character's chosen contest kind: 1..3 as the contest menu's kind choice set it, 0 while none
// was chosen. The personal contest's history query sends it.
#pragma once

#include <cstdint>

extern uint8_t OwnChosenContestKind;
