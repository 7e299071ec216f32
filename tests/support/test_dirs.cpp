// Scratch folders for tests.
#include "support/test_dirs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
