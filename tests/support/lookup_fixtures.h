// Fixture files of the look-up text input, the server list and the money buttons: server.ini of the
// client folder, prlfile\LookUpItem.txt and prlfile\MoneyBtn<role>.prl.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_dirs.h"

// server.ini of three lines: "东方*10.0.0.5*more" (a name, an address and further fields), a line
// without "*" ("10.0.0.6") and one with an empty name ("*10.0.0.7"); returns its full name.
std::string WriteServerIni(const ScratchDir& clientFolder);
// The 40-byte line of the look-up file, longer than the editor's 30 bytes; GB text ending in a
// double-byte character that straddles byte 30.
std::string LongLookUpLine();
// prlfile\LookUpItem.txt below `folder` with the lines (CR LF after each); returns its full name.
std::string WriteLookUpItems(const ScratchDir& folder, const std::vector<std::string>& lines);
// prlfile\MoneyBtn<role>.prl below `folder`: two records of signed 32-bit x and y, button 0 first.
std::string WriteMoneyButtonFile(const ScratchDir& folder, const std::string& role,
                                 const std::array<std::array<int32_t, 2>, 2>& places);
