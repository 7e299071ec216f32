// The start-up's check that the game's data folder is there at all, before any module reads from it.
#pragma once

#include <string>

// Empty when the data folder (ResourceRoot) holds one of the game's folders dat, pic, font or role;
// otherwise the refusal of the start, in words for the person who started the program: which folder
// was looked in, where the client looks for it, and that scripts/demo writes one.
std::string MissingDataFolderText();
