// The system clipboard's text, in GB: SDL's clipboard where a display exists, a clipboard in memory
// under the null backend.
#pragma once

#include <string>
#include <string_view>

// The clipboard's text converted to GB; empty when it holds no text.
std::string ClipboardText();
// Puts a GB text on the clipboard.
void SetClipboardText(std::string_view gbText);
