// Scratch folders for tests.
#include "support/test_dirs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

ScratchDir::ScratchDir(ScratchPlace place) {
  auto makeBelow = [this](const std::filesystem::path& parent) {
    std::string tmpl = (parent / "jichuan_test_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return false;
    path_ = tmpl + "/";
    return true;
  };
  if (place == ScratchPlace::Memory && makeBelow("/dev/shm")) return;
  if (!makeBelow(std::filesystem::temp_directory_path())) throw std::runtime_error("mkdtemp failed");
}

ScratchDir::ScratchDir(const std::string& folder) : keep_(true) {
  std::filesystem::create_directories(folder);
  path_ = std::filesystem::absolute(folder).lexically_normal().string();
  if (path_.empty() || path_.back() != '/') path_ += '/';
}

ScratchDir::~ScratchDir() {
  if (keep_) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ScratchDir::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = path_ + relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

std::string ScratchDir::Read(const std::string& relative) const {
  std::ifstream in(path_ + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

// Copies the data of the file `from` to the new file `to`, the holes left out, and gives it the size.
void CopySparseFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw std::runtime_error("cannot read " + from.string());
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  struct stat info;
  if (out < 0 || ::fstat(in, &info) != 0) {
    ::close(in);
    if (out >= 0) ::close(out);
    throw std::runtime_error("cannot copy " + from.string());
  }
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (off_t at = ::lseek(in, 0, SEEK_DATA); ok && at >= 0 && at < info.st_size;
       at = ::lseek(in, at, SEEK_DATA)) {
    const off_t hole = ::lseek(in, at, SEEK_HOLE);
    while (ok && at < hole) {
      const ssize_t got = ::pread(in, buffer.data(), std::min<off_t>(hole - at, buffer.size()), at);
      ok = got > 0 && ::pwrite(out, buffer.data(), static_cast<size_t>(got), at) == got;
      at += got > 0 ? got : 0;
    }
  }
  ok = ok && ::ftruncate(out, info.st_size) == 0 && ::fchmod(out, info.st_mode & 07777) == 0;
  ::close(in);
  ::close(out);
  if (!ok) throw std::runtime_error("cannot copy " + from.string());
}

}  // namespace

void CopyFolderTree(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = fs::path(to) / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (entry.is_regular_file()) {
      CopySparseFile(entry.path(), target);
    }
  }
}

namespace {

// The folder `write` filled for the test program's build: beside the program file, named by the program and
// its size and time, so that the shards of one build (and later runs of it) share one writing and a new build
// writes afresh, removing the folders of the earlier one. Empty where the program file cannot be found.
std::string FolderWrittenForTheBuild(const std::string& name,
                                     const std::function<void(const std::string& folder)>& write) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  struct stat info;
  if (error || ::stat(program.c_str(), &info) != 0) return {};
  const fs::path base = program.parent_path() / "fixture-folders";
  fs::create_directories(base, error);
  const int lock = error ? -1 : ::open((base / (name + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return {};
  // The folder holds every test program's folders: each program removes only its own earlier ones, so that
  // one writing its folder never removes another's while that one copies it.
  const std::string own = name + "-" + program.filename().string() + "-";
  const std::string key = own + std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec) +
                          "." + std::to_string(info.st_mtim.tv_nsec);
  const fs::path done = base / key;
  // One program writes while the others wait for it.
  ::flock(lock, LOCK_EX);
  try {
    if (!fs::exists(done)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(base)) {
        if (entry.is_directory() && entry.path().filename().string().rfind(own, 0) == 0)
          fs::remove_all(entry.path());
      }
      const fs::path making = base / (key + "-making");
      fs::create_directories(making);
      write(making.string() + "/");
      fs::rename(making, done);
    }
  } catch (...) {
    ::close(lock);
    throw;
  }
  ::close(lock);
  return done.string() + "/";
}

}  // namespace

void CopyFolderWrittenOnce(const std::string& name,
                           const std::function<void(const std::string& folder)>& write,
                           const std::string& to) {
  static std::map<std::string, std::string> written;
  static std::vector<std::unique_ptr<ScratchDir>> ownFolders;
  std::string& folder = written[name];
  if (folder.empty()) folder = FolderWrittenForTheBuild(name, write);
  if (folder.empty()) {
    ownFolders.push_back(std::make_unique<ScratchDir>());
    write(ownFolders.back()->Path());
    folder = ownFolders.back()->Path();
  }
  CopyFolderTree(folder, to);
}
