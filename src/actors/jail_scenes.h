// The jail scenes: the chat line, the command menus and the inventory refuse some actions there.
#pragma once

#include <cstdint>

// True for the 17 jail scenes.
bool IsJailScene(int32_t scene);
