// The hook through which the command menu's practice commands (2028..2032) open the practice-skill
// choice window of a crafting skill kind: the growth service sets it
// (features/growth/growth_live_skillwin.cpp); null does nothing.
#pragma once

#include <cstdint>

using TPracticeChoiceOpen = void (*)(uint8_t kind);
inline TPracticeChoiceOpen PracticeChoiceOpen = nullptr;
