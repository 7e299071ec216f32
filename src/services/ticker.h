// The ticker notice: one line posted on the chat panel's ticker through the heads-up display's services.
#pragma once

#include <cstdint>
#include <string>

// Posts `text` on the chat panel's ticker in `colour` (0..5; others read as 0); nothing happens while the
// heads-up display is not made (HudServices null).
void PostTicker(const std::string& text, int32_t colour = 0);
