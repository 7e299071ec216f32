// The two folders the client reads its files from: the shared data folder and the program's own folder.
#pragma once

#include <string>
#include <string_view>

// The shared data folder (archives, data tables, fonts, per-character files), ending in a separator.
extern std::string ResourceRoot;
// The program's own folder (start-up settings), ending in a separator.
extern std::string ClientRoot;

struct ResourceRoots {
  std::string resourceRoot;
  std::string clientRoot;
};

// The roots for a program folder (ending in a separator): when the folder's upper-cased text contains
// "RARIR", the text before it followed by "share" and "rarir" (each closed by the folder's own
// separator); otherwise the program folder for both.
ResourceRoots ComputeResourceRoots(std::string_view programFolder);

// Sets ResourceRoot and ClientRoot from the running program's folder (module start-up, before any
// other module reads a file).
void InitResourceRoots();

// Moves the old data folders ("dat", "pic", ...) from ClientRoot into ResourceRoot, file by file, when
// ClientRoot names a "rarir" folder. Reports nothing; a file whose copy fails stays where it is.
void MigrateDataFolders();

// Clears both roots (module shut-down).
void ClearResourceRoots();
