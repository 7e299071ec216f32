// File and memory streams with exact reads (EReadError on short data), text lines ending in CR, LF
// or CR LF, and an append-only file whose every write reaches the system at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStream {
 public:
  virtual ~TStream() = default;
  virtual int64_t Size() const = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t position) = 0;
  // Reads up to `count` bytes; returns how many were read (0 at the end).
  virtual size_t Read(void* buffer, size_t count) = 0;
  // Writes every byte or raises EInOutError.
  virtual void Write(const void* buffer, size_t count) = 0;

  // Reads exactly `count` bytes or raises EReadError (the position is then unspecified).
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count) { Write(buffer, count); }
  int64_t Remaining() const { return Size() - Position(); }
  // A little-endian value of the given type, read exactly.
  template <typename T>
  T ReadValue() {
    T v;
    ReadBuffer(&v, sizeof v);
    return v;
  }
};

enum class FileMode { OpenRead, OpenReadWrite, Create };

// A file on disk. Create makes a new empty file (replacing one that exists). A file that cannot be
// opened raises EInOutError.
class TFileStream : public TStream {
 public:
  TFileStream(std::string_view name, FileMode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Size() const override;
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override { position_ = position; }
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  const std::string& HostName() const { return host_; }
  // The system's descriptor of the open file.
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  int64_t position_ = 0;
  std::string host_;
};

// Bytes in memory.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override { position_ = position; }
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  void Clear() {
    data_.clear();
    position_ = 0;
  }
  void SetSize(size_t size) { data_.resize(size); }
  uint8_t* Memory() { return data_.data(); }
  const uint8_t* Memory() const { return data_.data(); }
  std::vector<uint8_t>& Bytes() { return data_; }
  const std::vector<uint8_t>& Bytes() const { return data_; }
  // Replaces the content by the whole file (EInOutError when it cannot be read); position 0.
  void LoadFromFile(std::string_view name);
  void SaveToFile(std::string_view name) const;

 private:
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
};

// The whole content of a file (EInOutError when it cannot be opened or read).
std::vector<uint8_t> ReadWholeFile(std::string_view name);

// Splits bytes into lines at CR, LF or CR LF; the breaks are dropped. A last line without a break
// counts; an empty input has no lines.
std::vector<std::string> SplitTextLines(std::string_view bytes);
// The lines of a text file (EInOutError when it cannot be read).
std::vector<std::string> ReadTextLines(std::string_view name);

// A file opened for appending; each Write goes to the system before it returns. Failures raise
// EInOutError.
class TAppendFile {
 public:
  TAppendFile() = default;
  ~TAppendFile();
  TAppendFile(const TAppendFile&) = delete;
  TAppendFile& operator=(const TAppendFile&) = delete;
  // Creates the file when it does not exist and opens it for appending.
  void Open(std::string_view name);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  void Write(std::string_view bytes);
  // The bytes the file holds.
  int64_t Size() const;
  // Cuts the file to its first `size` bytes; the next Write appends behind them.
  void Truncate(int64_t size);

 private:
  int fd_ = -1;
  std::string host_;
};
