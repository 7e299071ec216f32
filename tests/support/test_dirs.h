// Scratch folders for tests: a fresh empty folder per test, removed afterwards, or a named folder kept.
#pragma once

#include <functional>
#include <string>

// Where a fresh scratch folder is made: below the system's temporary folder, or in memory (/dev/shm,
// when the machine has it; else the temporary folder) for a client that empties and refills its folder
// on every run, where a disk's file system takes a good part of each run.
enum class ScratchPlace { TempFolder, Memory };

class ScratchDir {
 public:
  // A fresh folder below the place (the temporary folder), removed with the object.
  ScratchDir() : ScratchDir(ScratchPlace::TempFolder) {}
  explicit ScratchDir(ScratchPlace place);
  // The named folder (made when missing), kept when the object goes: where fixture writers fill a
  // folder that outlives the program, such as the demo's data folder.
  explicit ScratchDir(const std::string& folder);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The folder, with a trailing '/'.
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }
  // Writes bytes to a file below the folder (creating its folders) and returns its full name.
  std::string Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
  bool keep_ = false;
};

// Copies every folder and file below `from` into `to` (made when missing), over the files there of the
// same names. A file's holes stay holes, so that a sparse file of many megabytes copies in no time.
void CopyFolderTree(const std::string& from, const std::string& to);

// Copies into `to` the folder that `write` fills, written once per build of the test program: on the
// first call with `name` by the first of its programs (the shards of one test program share it), into a
// folder beside the program file that later runs of the same build find again. For fixture writers whose
// files are the same for every test that asks for them and that take long to make (drawn and packed
// pictures); each test still has its own files to change.
void CopyFolderWrittenOnce(const std::string& name,
                           const std::function<void(const std::string& folder)>& write,
                           const std::string& to);
