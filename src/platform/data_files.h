// The data files the game reads (archives, tables, pictures): each one it cannot open or read is named
// in the error log once a run, however often it is asked for. The readers of data files go through
// DataFileExists (and TFileStream, which notes the files it cannot open), so the rule lives here.
#pragma once

#include <string>
#include <string_view>

// Filled by the logs at start-up: receives the line of each such file the first time it fails. While it
// is empty nothing is told and nothing is remembered.
extern void (*UnreadableFileLogHook)(const std::string& line);
// Tells the hook that the data file `name` (the game's full name) could not be opened or read, and why;
// a file already told (by its host path) is not told again.
void NoteUnreadableFile(std::string_view name, std::string_view why);
// Whether `text` names (by its file name, in any letter case) a data file that was told already: a
// message about it then adds nothing to the error log.
bool NamesToldDataFile(std::string_view text);
// FileExists for a data file: a missing one is noted as above.
bool DataFileExists(std::string_view name);
// Forgets the files told (tests, which start many runs in one process).
void ForgetUnreadableFiles();
