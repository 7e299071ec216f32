// The command bar and its option list: the own fighter's command buttons in their pressed, normal and
// pointed looks with their hints, the kill list of the kill-count scenes, and the options of the chosen
// command beside its button, drawn by the main loop over the windows onto the back surface through the
// interface picture store.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"

class TQM_Fight;

// The three looks of a button: the rows of its sheet.
enum class TButtonLook : int32_t { Pressed = 0, Normal = 1, Pointed = 2 };

// The sheet and the cell of a command's button in a look.
struct TButtonCell {
  const char* Sheet = "";
  TRect Source;
};
// The button cell of commands 1..34 (`traditional`: the traditional interface's origins; the peace
// button's row is the command window's mode); none for the commands without a button (22..25, 28, 29)
// and outside 1..34.
std::optional<TButtonCell> CommandButtonCell(int32_t command, TButtonLook look, bool traditional,
                                             int32_t commandWindowMode);

// One line of the option list.
struct TOptionLine {
  std::string Text;
  uint16_t Colour = 0;         // when not the current option
  uint16_t PointedColour = 0;  // the current option's, when enabled
  bool Enabled = true;
};
// The lines of the list of a command: the arts' catalogue names, or the inner-force and mercenary texts
// (the inner-force options the first art's class value does not allow, and those a sealed fighter
// cannot use, in blue and disabled).
std::vector<TOptionLine> OptionLinesOf(const TQM_Fight& fight, int32_t command);
// The list's offset from its command's button: left and up where it would leave the screen.
int32_t OptionListOffsetX(int32_t buttonX);
int32_t OptionListOffsetY(int32_t buttonY);

// An entry of the own role's kill list in the kill-count scenes.
struct TKillListLine {
  std::string Name;
  uint16_t Count = 0;
};
// What the bar asks of the game besides the battle state: the own role's kill list (eight entries),
// its spoils money and the command window's mode. Unset: no kill list, mode 0.
struct TCommandBarSources {
  std::function<std::vector<TKillListLine>()> KillList;
  std::function<int64_t()> Spoils;
  std::function<int32_t()> CommandWindowMode;
};
TCommandBarSources& CommandBarSources();

// The hint of a pointed or pressed button shows after the pointer stayed this long.
inline constexpr uint32_t kCommandHintDelayMs = 500;
