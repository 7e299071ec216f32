// The data files that could not be read, each told once a run.
#include "platform/data_files.h"

#include <mutex>
#include <set>

#include "platform/files.h"

void (*UnreadableFileLogHook)(const std::string& line) = nullptr;

namespace {
std::mutex unreadableFilesLock;
std::set<std::string> unreadableFilesTold;  // by host path, so that two spellings are one file
}  // namespace

void NoteUnreadableFile(std::string_view name, std::string_view why) {
  void (*hook)(const std::string&) = UnreadableFileLogHook;
  if (hook == nullptr) return;
  {
    const std::lock_guard<std::mutex> hold(unreadableFilesLock);
    if (!unreadableFilesTold.insert(HostPath(name)).second) return;
  }
  hook("cannot read data file <" + std::string(name) + ">: " + std::string(why));
}

bool DataFileExists(std::string_view name) {
  if (FileExists(name)) return true;
  NoteUnreadableFile(name, "missing");
  return false;
}

void ForgetUnreadableFiles() {
  const std::lock_guard<std::mutex> hold(unreadableFilesLock);
  unreadableFilesTold.clear();
}
