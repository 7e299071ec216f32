// Lines for the person who started the program from a terminal: its standard error, also where a
// message box is shown in a window (written beside the message box, which falls back to the terminal).
#pragma once

#include <string>

// Writes `utf8` and a line end to standard error.
void WriteTerminalLine(const std::string& utf8);
// Writes `utf8` and a line end to standard output (what was asked for, such as the usage of --help).
void WriteOutputLine(const std::string& utf8);

// ShowMessageBox, with the text on the terminal as well: once, written before the box opens, whether
// the box then shows in a window or (without one) not at all. For a refused start, which a user who typed
// the command looks for where they typed it.
void ShowMessageBoxOnTerminal(const std::string& text, const std::string& captionUtf8 = "");
