// The own character's chosen contest kind.
#include "actors/own/contest_choice.h"

uint8_t OwnChosenContestKind = 0;
