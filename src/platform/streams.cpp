// Streams over POSIX files and memory.
#include "platform/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"

// Reads and writes bytes in files and in memory, and loads whole files as bytes or text lines.
// Read may return fewer bytes than asked and gives 0 at the end; ReadBuffer repeats it until the
// count is met, or throws. The file and memory streams each keep their place in position_, which
// reads and writes share. ReadWholeFile feeds both LoadFromFile and ReadTextLines. TAppendFile
// stands apart: it must be opened before use, writes at the file's end and can be reopened under
// another name.
void TStream::ReadBuffer(void* buffer, size_t count) {
  auto* p = static_cast<uint8_t*>(buffer);
  while (count > 0) {
    size_t n = Read(p, count);
    if (n == 0) throw EReadError();
    p += n;
    count -= n;
  }
}

TFileStream::TFileStream(std::string_view name, FileMode mode) : host_(HostPath(name)) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::OpenRead:
      flags |= O_RDONLY;
      break;
    case FileMode::OpenReadWrite:
      flags |= O_RDWR;
      break;
    case FileMode::Create:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
  }
  fd_ = open(host_.c_str(), flags, 0644);
  if (mode == FileMode::Create) LookedFoldersChanged();
  if (fd_ < 0) {
    const std::string reason = std::strerror(errno);
    if (mode != FileMode::Create) NoteUnreadableFile(name, reason);
    throw EInOutError(
        std::string(mode == FileMode::Create ? "Cannot create file \"" : "Cannot open file \"") + host_ +
        "\". " + reason);
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) close(fd_);
}

int64_t TFileStream::Size() const {
  struct stat st;
  if (fstat(fd_, &st) != 0) throw EInOutError("Cannot read the size of \"" + host_ + "\"");
  return static_cast<int64_t>(st.st_size);
}

size_t TFileStream::Read(void* buffer, size_t count) {
  if (position_ < 0) return 0;
  for (;;) {
    // pread leaves the descriptor's own offset alone, so position_ is the only place kept. A call
    // broken off by a signal is simply repeated.
    ssize_t n = pread(fd_, buffer, count, position_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EInOutError("Cannot read \"" + host_ + "\". " + std::strerror(errno));
    position_ += n;
    return static_cast<size_t>(n);
  }
}

void TFileStream::Write(const void* buffer, size_t count) {
  const auto* p = static_cast<const uint8_t*>(buffer);
  while (count > 0) {
    // pwrite may take only part, so the rest goes round again. A result of 0 counts as failure,
    // since repeating it might never end. After an error position_ stands just past the bytes
    // already written.
    ssize_t n = pwrite(fd_, p, count, position_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EInOutError("Cannot write \"" + host_ + "\". " + std::strerror(errno));
    p += n;
    count -= static_cast<size_t>(n);
    position_ += n;
  }
}

size_t TMemoryStream::Read(void* buffer, size_t count) {
  if (position_ < 0 || position_ >= Size()) return 0;
  size_t n = std::min(count, static_cast<size_t>(Size() - position_));
  if (n) std::memcpy(buffer, data_.data() + position_, n);
  position_ += static_cast<int64_t>(n);
  return n;
}

void TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return;
  if (position_ < 0) throw EInOutError("Stream write error");
  size_t end = static_cast<size_t>(position_) + count;
  // A position beyond the end leaves a gap that resize fills with zeros: writing 2 bytes at
  // position 6 of a 4-byte stream gives 8 bytes, with bytes 4 and 5 zero.
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ = static_cast<int64_t>(end);
}

void TMemoryStream::LoadFromFile(std::string_view name) {
  // If reading throws, the old contents and position stay.
  data_ = ReadWholeFile(name);
  position_ = 0;
}

void TMemoryStream::SaveToFile(std::string_view name) const {
  TFileStream file(name, FileMode::Create);
  file.Write(data_.data(), data_.size());
}

std::vector<uint8_t> ReadWholeFile(std::string_view name) {
  TFileStream file(name, FileMode::OpenRead);
  int64_t size = file.Size();
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  size_t got = 0;
  while (got < bytes.size()) {
    size_t n = file.Read(bytes.data() + got, bytes.size() - got);
    // The file may have become shorter since its size was read; the buffer is then cut to what
    // arrived.
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return bytes;
}

// CR, LF and CR LF each end one line. The input a, CR LF, b, LF, LF, c gives a, b, an empty line
// and c. A break at the very end adds no empty line, and empty input gives no lines.
std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::vector<std::string> ReadTextLines(std::string_view name) {
  std::vector<uint8_t> bytes = ReadWholeFile(name);
  return SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TAppendFile::~TAppendFile() {
  if (fd_ >= 0) close(fd_);
}

void TAppendFile::Open(std::string_view name) {
  Close();
  host_ = HostPath(name);
  // O_APPEND sends each write to the file's current end, and without O_TRUNC existing contents are
  // kept.
  fd_ = open(host_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  LookedFoldersChanged();
  if (fd_ < 0) throw EInOutError("Cannot open file \"" + host_ + "\". " + std::strerror(errno));
}

void TAppendFile::Close() {
  if (fd_ < 0) return;
  int r = close(fd_);
  // Cleared before the throw, so that the destructor does not close the same descriptor number
  // again.
  fd_ = -1;
  if (r != 0) throw EInOutError("Cannot close file \"" + host_ + "\"");
}

void TAppendFile::Write(std::string_view bytes) {
  if (fd_ < 0) throw EInOutError("File not open");
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EInOutError("Cannot write \"" + host_ + "\". " + std::strerror(errno));
    p += n;
    left -= static_cast<size_t>(n);
  }
}

int64_t TAppendFile::Size() const {
  if (fd_ < 0) throw EInOutError("File not open");
  struct stat st {};
  if (fstat(fd_, &st) != 0) throw EInOutError("Cannot read the size of \"" + host_ + "\"");
  return static_cast<int64_t>(st.st_size);
}

// A size beyond the end extends the file with zeros. Because of O_APPEND, the next Write continues
// at the new end.
void TAppendFile::Truncate(int64_t size) {
  if (fd_ < 0) throw EInOutError("File not open");
  if (ftruncate(fd_, size) != 0) throw EInOutError("Cannot cut \"" + host_ + "\". " + std::strerror(errno));
}
