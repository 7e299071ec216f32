// The .mrg archive: many named entries behind a sorted name index, read whole or piece by piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStream;
struct TFileIdentity;

// The order of entry names in an archive index: compared without regard to letter case, the way the
// system's locale collation orders them: other ASCII characters (by code) before digits, digits before
// letters, letters before the bytes of Chinese characters (by GB2312 code). Returns <0, 0 or >0.
// Archive writers sort their index with this very function.
int CompareEntryNames(std::string_view a, std::string_view b);

// One record of the archive index (13 bytes on disk).
struct MrgIndexRecord {
  int32_t size = 0;    // entry size in bytes
  int32_t offset = 0;  // first byte, counted from the start of the data area
  int32_t cursor = 0;  // read cursor: an absolute file position
  uint8_t spare = 0;   // not used by the reader
};

// One open archive, only ever read. An archive file that is missing, cannot be opened, or whose header
// does not fit its file or whose names repeat, is named once in the error log (NoteUnreadableFile) and
// opens as an archive without entries (Readable() false); nothing is created. An archive held in memory
// that is damaged so raises EReadError. Entry numbers are positions in the sorted name index; every operation
// given an entry number outside 0..EntryCount()-1 answers -1 or 0 and touches nothing.
class Tqo_MrgFile {
 public:
  // `fileName` is usually relative ("pic\Scene6.mrg"); ResourceRoot is put in front unless the name
  // already contains it.
  explicit Tqo_MrgFile(const std::string& fileName);
  // An archive held in memory: the same reading of the same bytes as from a file, nothing on disk.
  // `name` only names the archive in errors and FileName().
  Tqo_MrgFile(std::string name, std::vector<uint8_t> bytes);
  ~Tqo_MrgFile();
  Tqo_MrgFile(const Tqo_MrgFile&) = delete;
  Tqo_MrgFile& operator=(const Tqo_MrgFile&) = delete;

  // Entry number of the name (any letter case), -1 when absent.
  int32_t IndexOfName(std::string_view name) const;
  // Size of the entry in bytes, -1 out of range.
  int32_t EntrySize(int32_t entry) const;
  // The entry's read cursor counted from the entry's start, -1 out of range.
  int32_t EntryPosition(int32_t entry) const;

  // Reads `count` bytes starting `offset` bytes into the entry; the cursor moves behind them.
  int32_t ReadAt(int32_t entry, void* buffer, int32_t count, int32_t offset);
  // Reads `count` bytes at the entry's cursor and advances it.
  int32_t ReadNext(int32_t entry, void* buffer, int32_t count);
  // Reads the whole entry into `buffer`, which holds `capacity` bytes; the cursor moves behind it.
  // An entry larger than the buffer raises ERangeError without reading.
  int32_t ReadEntry(int32_t entry, void* buffer, size_t capacity);
  // Sets the entry's cursor `offset` bytes into the entry.
  void SeekEntry(int32_t entry, int32_t offset);

  // The reads return the number of bytes read (0 out of range). They are not limited to the entry:
  // bytes past its end are those that follow it in the file. A read past the end of the file raises
  // EReadError and leaves the cursor where it was; a negative count raises ERangeError.

  int32_t EntryCount() const { return count_; }
  // False when the file was missing, could not be opened or was damaged: the archive has no entries.
  bool Readable() const { return readable_; }
  // The full file name (with the resource root in front).
  const std::string& FileName() const { return fileName_; }

 private:
  bool InRange(int32_t entry) const { return entry >= 0 && entry < count_; }
  const std::vector<MrgIndexRecord>& Records() const {
    return sharedRecords_ != nullptr ? *sharedRecords_ : ownRecords_;
  }
  // The record of an entry whose cursor is about to move: records shared with the kept index become
  // this archive's own first.
  MrgIndexRecord& OwnRecord(int32_t entry);
  int64_t EntryStart(int32_t entry) const;
  int32_t ReadFrom(int32_t entry, int64_t position, void* buffer, int32_t count);
  // Opens the file, then reads the index, or takes it from the indexes kept of the files read before
  // while the file is the one they were read from.
  void Open();
  // Drops the index: no entries, no names.
  void ForgetIndex();
  // Takes the kept index of the file at `host` when `identity` is the file it was read from.
  bool TakeKeptIndex(const std::string& host, const TFileIdentity& identity);
  // Keeps the index just read for the next opening of the same file.
  void KeepIndex(const std::string& host, const TFileIdentity& identity) const;
  // Reads the header, index and names from the stream and checks them against its size.
  void ReadIndex();
  void LoadNames(const std::vector<uint8_t>& block);

  int32_t count_ = 0;       // N
  int32_t nameLength_ = 0;  // L
  int32_t dataStart_ = 8;
  // The index records. Those taken with a kept index are shared with it (an archive opened and only
  // searched by name copies nothing) until a cursor moves; then they are copied into ownRecords_.
  std::vector<MrgIndexRecord> ownRecords_;
  std::shared_ptr<const std::vector<MrgIndexRecord>> sharedRecords_;
  // Sorted by CompareEntryNames; null when there are none. Shared with the kept index of the file.
  std::shared_ptr<const std::vector<std::string>> names_;
  std::unique_ptr<TStream> file_;  // the file, or the bytes of an archive in memory
  int64_t fileSize_ = 0;           // the archive is never written while open
  std::string fileName_;
  bool readable_ = false;
};
