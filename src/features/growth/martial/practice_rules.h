// The rules that decide whether the own role may practise, study or put points into a martial art,
// shared by the practice, offline study, point distribution and automatic practice windows.
#pragma once

#include <cstdint>

// True when the art is one that a self-castrated role may no longer practise (68 arts).
bool IsSelfCastrationBarred(uint16_t art);
