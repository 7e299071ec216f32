// The data files that could not be read, each told once a run.
#include "platform/data_files.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "platform/files.h"

void (*UnreadableFileLogHook)(const std::string& line) = nullptr;

namespace {
std::mutex unreadableFilesLock;
std::set<std::string> unreadableFilesTold;  // by host path, so that two spellings are one file
std::set<std::string> toldFileNames;        // the same files' names without their folders, lower case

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
    if (!unreadableFilesTold.insert(HostPath(name)).second) return;
    const size_t folderEnd = name.find_last_of("/\\");
    const std::string_view file = folderEnd == std::string_view::npos ? name : name.substr(folderEnd + 1);
    if (!file.empty()) toldFileNames.insert(LowerCase(file));
  }
  hook("cannot read data file <" + std::string(name) + ">: " + std::string(why));
}

bool NamesToldDataFile(std::string_view text) {
  const std::string lower = LowerCase(text);
  const std::lock_guard<std::mutex> hold(unreadableFilesLock);
  return std::any_of(toldFileNames.begin(), toldFileNames.end(),
                     [&](const std::string& file) { return lower.find(file) != std::string::npos; });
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
