// The demo's whole installation: the client installation with its login screen, a picture of every
// interface picture the HUD and the windows ask for, glyph files with Chinese glyphs from a system font,
// the arrival scene maps, the demo world, the demo's battle, its sea, its public transport, its dice table,
// its team battle, its drinking contest and its online slot machine, and a stand-in for every further data
// file the client opens on the way.
#pragma once

#include <string>
#include <vector>

struct DemoInstallationReport {
  int standInPictures = 0;  // interface pictures made for the names the windows ask for
  int chineseGlyphs = 0;    // full-width glyphs drawn from the font
  std::string fontFile;     // the font they came from; empty when no CJK font is installed
};

#include <vector>

#include "support/interface_picture_census.h"
#include "support/mrg_writer.h"

// The captions drawn on the stand-ins of the pictures that carry one in the game (确定/取消 of the OK and
// Cancel buttons, 买/卖 of the shops' tabs, the main buttons, the system menu's entries, the windows'
// titles, the command buttons' names), by picture name in lower case, drawn with the CJK font (in small
// lines where one line is wider than the picture `needs` gives); empty without a font.
StandInCaptions DemoStandInCaptions(const std::string& fontFile,
                                    const std::vector<InterfacePictureNeed>& needs = {});

// The labels drawn on the stand-ins of the windows' backgrounds beside the values their windows draw
// bare (the attribute point window's seven attributes and free points, the shop's total and money), by
// picture name in lower case; empty without a font.
StandInLabels DemoStandInLabels(const std::string& fontFile);

// The demo's interface pictures (pic/menu.mrg): the login screen's, the control panel's, and a stand-in
// for every other picture the HUD and the registered windows ask for; `standIns` receives their count.
// `census`, when given, receives one line per picture asked for: name, width x height, frames.
std::vector<MrgFixtureEntry> DemoInterfacePictures(int* standIns = nullptr, std::string* census = nullptr);

// Writes the installation below `folder`: the data folder share/ and the program folder rarir/, and the
// census of the interface pictures as interface-pictures.txt.
DemoInstallationReport WriteDemoInstallation(const std::string& folder);
