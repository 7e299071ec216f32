// Files as the game names them: paths with backslashes whose components are matched
// case-insensitively, as the original file system did; existence tests and folder creation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turns a game path (components separated by '\' or '/') into a host path below `base`, which is taken
// as it stands. Each component of `gamePath` names the entry of its folder with the same name, else the
// first one (in name order) that equals it without regard to case; components that match nothing
// (a file about to be created) are kept as written. An empty base means the current folder.
std::string ResolvePath(std::string_view base, std::string_view gamePath);

// The host path of a full game file name (the resource root followed by a game path, or a path
// relative to the current folder): every component is matched as in ResolvePath.
std::string HostPath(std::string_view name);

bool FileExists(std::string_view name);
bool DirectoryExists(std::string_view name);
// Size of the file in bytes, -1 when it does not exist or is not a regular file.
int64_t FileSizeOf(std::string_view name);
// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(std::string_view name);
bool DeleteFileNamed(std::string_view name);
bool RenameFileNamed(std::string_view from, std::string_view to);
// Creates an empty file when none exists; true when the file exists afterwards.
bool CreateEmptyFile(std::string_view name);
// Copies a regular file; an existing destination is replaced only when `replace` is set. False when
// anything fails (the destination may then hold part of the copy).
bool CopyFileNamed(std::string_view from, std::string_view to, bool replace);
// Removes an empty folder; false when it is missing or still holds anything.
bool RemoveDirectoryNamed(std::string_view name);
// Names of every entry of the folder (files, folders and other kinds alike) without "." and "..", in
// the order the system lists them; empty when the folder cannot be read.
std::vector<std::string> ListDirectory(std::string_view name);
// The folder of the running program, with a trailing '/'.
std::string ProgramFolder();
// The full host path of the running program.
std::string ProgramFile();
