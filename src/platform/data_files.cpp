// The data files that could not be read, each told once a run.
#include "platform/data_files.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <string>

#include "platform/files.h"

void (*UnreadableFileLogHook)(const std::string& line) = nullptr;

namespace {
std::mutex unreadableFilesLock;
// By host path in lower case, so that two spellings are one file, also a missing one (whose name the
// resolver cannot match to a file on disk).
std::set<std::string> unreadableFilesTold;
std::set<std::string> toldFileNames;  // the same files' names without their folders, lower case

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}
}  // namespace

void NoteUnreadableFile(std::string_view name, std::string_view why) {
  void (*hook)(const std::string&) = UnreadableFileLogHook;
  if (hook == nullptr) return;
  {
    const std::lock_guard<std::mutex> hold(unreadableFilesLock);
    if (!unreadableFilesTold.insert(LowerCase(HostPath(name))).second) return;
    const size_t folderEnd = name.find_last_of("/\\");
    const std::string_view file = folderEnd == std::string_view::npos ? name : name.substr(folderEnd + 1);
    if (!file.empty()) toldFileNames.insert(LowerCase(file));
  }
  hook("cannot read data file <" + std::string(name) + ">: " + std::string(why));
}

bool NamesToldDataFile(std::string_view text) {
  const std::string lower = LowerCase(text);
  const std::lock_guard<std::mutex> hold(unreadableFilesLock);
  // The file name must stand on its own: "menu2.mrg" is not named by "rtmenu2.mrg".
  const auto namesFile = [&](const std::string& file) {
    for (size_t at = lower.find(file); at != std::string::npos; at = lower.find(file, at + 1)) {
      const char before = at == 0 ? ' ' : lower[at - 1];
      if (!std::isalnum(static_cast<unsigned char>(before)) && before != '_') return true;
    }
    return false;
  };
  return std::any_of(toldFileNames.begin(), toldFileNames.end(), namesFile);
}

bool DataFileExists(std::string_view name) {
  if (FileExists(name)) return true;
  NoteUnreadableFile(name, "missing");
  return false;
}

void ForgetUnreadableFiles() {
  const std::lock_guard<std::mutex> hold(unreadableFilesLock);
  unreadableFilesTold.clear();
  toldFileNames.clear();
}
