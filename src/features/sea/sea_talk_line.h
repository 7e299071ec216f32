// The talk line of the sea panels (the ship control window, the ship-line talk panel): it speaks through
// the control panel's chat line, so that every check of the chat applies, and steps its history.
#pragma once

#include <cstdint>

class Tqo_Editor;
class Tqo_GrBasic;

// A sea panel's talk line, 336 x 20 at (x, y) of its owner and at most `maxLength` bytes: Enter sends it,
// Page Up and Page Down step the history. Hidden until the owner shows it.
Tqo_Editor* MakeSeaTalkLine(Tqo_GrBasic* owner, int32_t x, int32_t y, int32_t maxLength);

// The text goes out through the control panel's chat editor and send; the talk line is emptied unless
// the panel refused the line (its editor still holds the same text).
void SendSeaTalkLine(Tqo_Editor& talkLine);
// The control panel's history one line back or forward, copied into the talk line.
void StepSeaTalkHistory(Tqo_Editor& talkLine, bool back);
