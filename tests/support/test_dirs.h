// Scratch folders for tests: a fresh empty folder per test, removed afterwards, or a named folder kept.
#pragma once

#include <string>

class ScratchDir {
 public:
  // A fresh folder below the system's temporary folder, removed with the object.
  ScratchDir();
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
