// The program's --save-state FILE: what the client made of the game, as "name value" lines, written when
// the world's objects are freed (the end of the world stage or of the program), so that a run watched
// from outside can check state that no window or message shows.
#pragma once

#include <string>

// The file to write; empty (the default): nothing is written.
extern std::string SaveStateFile;

// Replaces SaveStateFile's content with the text and the noted lines; a file that cannot be written is
// logged.
void WriteStateFile(const std::string& text);

// A "name value" line for every later write of the state file, in place of an earlier line of that
// name: what the game shows only for a while (the music and panel text around a battle) and the end
// of the world no longer holds.
void NoteStateLine(const std::string& name, const std::string& value);
