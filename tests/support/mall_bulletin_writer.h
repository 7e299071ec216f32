// The mall bulletin file dat\MoxBulletin.dat for tests and the demo: GB text, tab-separated fields.
#pragma once

#include <string>

// The fixture's bulletin: a line before "公告项目", the marker, a line with an empty first field before
// any notice, a notice whose third field is 80 bytes (an ASCII byte, 39 two-byte characters and an ASCII
// byte, so that the first 38-byte cut splits a character), its continuation line, an empty line and a
// second notice; lines end with CR LF.
std::string MallBulletinText();
// The 80-byte third field of the fixture's first notice.
std::string MallBulletinLongField();
// Writes the text as dat/MoxBulletin.dat below the root folder (made when missing); returns its path.
std::string WriteMallBulletin(const std::string& root, const std::string& text = MallBulletinText());
