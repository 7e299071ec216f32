// Files as the game names them: paths with backslashes whose components are matched
// case-insensitively, as the original file system did; existence tests and folder creation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// Turns a game path (components separated by '\' or '/') into a host path below `base`, which is taken
// as it stands. Each component of `gamePath` names the entry of its folder with the same name, else the
// first one (in name order) that equals it without regard to case; components that match nothing
// (a file about to be created) are kept as written. An empty base means the current folder.
std::string ResolvePath(std::string_view base, std::string_view gamePath);

// The host path of a full game file name (the resource root followed by a game path, or a path
// relative to the current folder): every component is matched as in ResolvePath.
std::string HostPath(std::string_view name);

bool FileExists(std::string_view name);

// While one lives (on any thread), the resolver takes each folder it looks in once: the folder's status
// and its listing, from which every later look-up below that folder is answered (a name the listing
// lacks is missing without asking the system again; one it holds, exactly or by case, is matched from
// it). Only listings are kept, never a file's status or bytes; a file's own status is still asked for
// where a caller wants it. What the scopes saw goes when the last one ends, and whenever this program
// makes, removes or renames anything through the functions below or the streams (LookedFoldersChanged).
// For a stretch that looks for many files and writes little (the scene objects' some eighty archives,
// most of them missing in a test installation); a change made by another program within the stretch is
// not seen until it ends.
class TFolderLookScope {
 public:
  TFolderLookScope();
  ~TFolderLookScope();
  TFolderLookScope(const TFolderLookScope&) = delete;
  TFolderLookScope& operator=(const TFolderLookScope&) = delete;
};
// Drops every folder the open scopes looked at: called by this layer's writers once they have made,
// removed or renamed a file or folder (one folder may go by several paths, links and spellings, so all
// of them go, not only the one written). Nothing when no scope is open.
void LookedFoldersChanged();

// What tells one state of a regular file from another: the file itself, its size and its change times.
// `settled`: both times lay more than a few seconds in the past when the identity was taken, so that any
// later write stamps a different time whatever the file system's time resolution; only a settled
// identity may stand for the file's bytes (an unsettled one may be followed by a write within one tick
// of the file system's clock).
struct TFileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  bool settled = false;
  bool SameFile(const TFileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
  }
};
// The identity of the regular file that the full game name names (links followed), and its host path
// (as HostPath gives it) in `hostPath` when given; false when it names no regular file.
bool FileIdentityOf(std::string_view name, TFileIdentity& identity, std::string* hostPath = nullptr);
// The identity of the file open on the descriptor; false when it cannot be read.
bool FileIdentityOfDescriptor(int fd, TFileIdentity& identity);
// The identity of a file whose status the caller took (stat, fstatat), settled or not as of now.
TFileIdentity FileIdentityOfStatus(const struct stat& st);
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
