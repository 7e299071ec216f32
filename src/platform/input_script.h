// Input for runs without a player: clicks, key presses, typed text, the application's focus and the
// window's close request, each at a chosen tick of the display timer, given on the command line (--input)
// and delivered by the message loop as if the window had sent them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TWindowEvents;

struct TScriptedInput {
  enum Kind : uint8_t {
    kMove,
    kClick,
    kRightClick,
    kDoubleClick,
    kPress,
    kRelease,
    kKey,
    kKeyDown,
    kKeyUp,
    kText,
    kDeactivate,
    kActivate,
    kClose,
    kWait
  };
  uint64_t tick = 0;  // delivered once the timer has ticked this often
  Kind kind = kClick;
  int32_t x = 0;  // the pointer steps (move, clicks, press, release): the point in the 800 x 600 picture
  int32_t y = 0;
  uint16_t key = 0;   // kKey, kKeyDown, kKeyUp: the virtual-key code
  uint8_t shift = 0;  // kKey, kKeyDown, kKeyUp: bit 0 Shift, bit 1 Alt, bit 2 Ctrl
  std::string text;   // kText: the bytes typed, one character event each; kWait: the condition's name
};

// Reads steps separated by ';', each "TICK move X Y", "TICK click X Y", "TICK rclick X Y" (the right
// button), "TICK dblclick X Y" (two left clicks that the window system reports as a double click), "TICK
// press X Y", "TICK release X Y" (the left button alone, for dragging), "TICK key [shift+|alt+|ctrl+]...CODE"
// (CODE a decimal virtual-key code or one letter or digit), "TICK keydown KEY" and "TICK keyup KEY" (that
// key's press alone and its later release, for a key held while others are pressed, such as Ctrl), "TICK text
// CHARACTERS", "TICK deactivate" and "TICK activate" (the program stops and again becomes the foreground
// application: its drawing surfaces are freed and made anew), "TICK close" or "TICK wait NAME" (the steps
// after it wait until the program reports the condition NAME, such as "box" for its message box on the
// screen, "link-gone" once the link that stood is gone, "team" once the own person is in a team, "got-TYPE"
// once a server message of that type has come in; their ticks then count on from the tick the condition
// came true, so that a move and its click keep their distance).
// Steps keep their order; a tick below the one before it raises EConvertError, as does any step that cannot
// be read.
std::vector<TScriptedInput> ParseInputScript(std::string_view script);

// Hands one step to the window's events: a click is a move, a press and its release (left or right); a
// double click two left clicks, the double click reported before the second press, as the window system
// does; a press
// or a release is a move and that half of the click; a key its press and release, a keydown or keyup that
// half; text one character event per byte. The window manager finds the widget under the pointer while it
// draws, so a click on a widget wants a move there at an earlier tick.
void DeliverScriptedInput(const TScriptedInput& input, TWindowEvents& events);
