// Computing the resource folders and moving old data folders into the shared one.
#include "media/resource_root.h"

#include <vector>

#include "platform/files.h"

// Derives two folder paths from the program's location and keeps them in these two globals.
// InitResourceRoots must run before MigrateDataFolders, which builds its source and target paths
// from them.
std::string ResourceRoot;
std::string ClientRoot;

namespace {

// Changes only a to z, one byte for one, so an offset found in the result also fits the original
// text.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

constexpr std::string_view kClientFolderMark = "RARIR";

}  // namespace

ResourceRoots ComputeResourceRoots(std::string_view programFolder) {
  size_t p = UpperAscii(programFolder).find(kClientFolderMark);
  if (p == std::string::npos) return {std::string(programFolder), std::string(programFolder)};
  char separator = !programFolder.empty() && programFolder.back() == '/' ? '/' : '\\';
  // For "C:\Games\Rarir\bin\" p is 9, giving "C:\Games\share\" and "C:\Games\rarir\"; whatever
  // follows the mark is dropped.
  std::string prefix(programFolder.substr(0, p));
  return {prefix + "share" + separator, prefix + "rarir" + separator};
}

void InitResourceRoots() {
  ResourceRoots roots = ComputeResourceRoots(ProgramFolder());
  ResourceRoot = std::move(roots.resourceRoot);
  ClientRoot = std::move(roots.clientRoot);
}

void MigrateDataFolders() {
  // Without the mark both roots are the same folder, and each file would be copied onto itself and
  // then deleted.
  if (UpperAscii(ClientRoot).find(kClientFolderMark) == std::string::npos) return;
  static const char* const kFolders[] = {"cursor", "dat",     "FightDat", "FightPic", "font", "mainpic",
                                         "pic",    "prlfile", "rol",      "role",     "sound"};
  for (const char* folder : kFolders) {
    std::string source = ClientRoot + folder;
    if (!DirectoryExists(source)) continue;
    std::string target = ResourceRoot + folder;
    for (const std::string& entry : ListDirectory(source)) {
      // Short names are skipped (the system's listing also holds "." and ".." here).
      if (entry.size() < 3) continue;
      std::string from = source + "\\" + entry;
      if (CopyFileNamed(from, target + "\\" + entry, true)) DeleteFileNamed(from);
    }
    RemoveDirectoryNamed(source);
  }
}

// With ClientRoot empty, a later MigrateDataFolders returns at its first test.
void ClearResourceRoots() {
  ResourceRoot.clear();
  ClientRoot.clear();
}
