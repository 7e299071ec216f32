// Reading .mrg archives: the header, the index records, the sorted name list and the entry reads.
#include "media/mrg_file.h"

#include <array>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

constexpr int64_t kHeaderSize = 8;
constexpr int64_t kRecordSize = 13;
constexpr int64_t kMaxPosition = std::numeric_limits<int32_t>::max();

// Collation weight of every byte: other ASCII characters by code, then digits, then letters with both
// cases on one weight, then the bytes of Chinese characters by code.
constexpr std::array<uint8_t, 256> MakeNameWeights() {
  std::array<uint8_t, 256> w{};
  int next = 0;
  auto isDigit = [](int c) { return c >= '0' && c <= '9'; };
  auto isUpper = [](int c) { return c >= 'A' && c <= 'Z'; };
  auto isLower = [](int c) { return c >= 'a' && c <= 'z'; };
  for (int c = 0; c < 0x80; ++c) {
    if (!isDigit(c) && !isUpper(c) && !isLower(c)) w[c] = static_cast<uint8_t>(next++);
  }
  for (int c = '0'; c <= '9'; ++c) w[c] = static_cast<uint8_t>(next++);
  for (int c = 'A'; c <= 'Z'; ++c) {
    w[c] = static_cast<uint8_t>(next);
    w[c - 'A' + 'a'] = static_cast<uint8_t>(next++);
  }
  for (int c = 0x80; c < 0x100; ++c) w[c] = static_cast<uint8_t>(next++);
  return w;
}
constexpr std::array<uint8_t, 256> kNameWeights = MakeNameWeights();
static_assert(kNameWeights['0'] > kNameWeights['_'] && kNameWeights['A'] > kNameWeights['9']);
static_assert(kNameWeights['a'] == kNameWeights['A'] && kNameWeights[0x80] > kNameWeights['z']);

int32_t ReadInt32(const uint8_t* p) {
  uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(v);
}

// The index of an archive file as it was read, kept while the file stays the one it was read from (same
// file, size and change times, taken once they had settled), so that the archives a world entry opens
// again and again are read once: each later opening of the unchanged file takes the index from here.
struct TKeptIndex {
  TFileIdentity identity;
  int32_t count = 0;
  int32_t nameLength = 0;
  int32_t dataStart = 0;
  std::shared_ptr<const std::vector<MrgIndexRecord>> records;  // with the cursors as the file holds them
  std::shared_ptr<const std::vector<std::string>> names;
};
constexpr size_t kMaxKeptIndexes = 512;

std::mutex keptIndexesLock;
std::unordered_map<std::string, TKeptIndex>& KeptIndexes() {
  static std::unordered_map<std::string, TKeptIndex> kept;
  return kept;
}

}  // namespace

int CompareEntryNames(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int wa = kNameWeights[static_cast<uint8_t>(a[i])];
    int wb = kNameWeights[static_cast<uint8_t>(b[i])];
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

Tqo_MrgFile::Tqo_MrgFile(const std::string& fileName) {
  fileName_ = fileName.find(ResourceRoot) == std::string::npos ? ResourceRoot + fileName : fileName;
  Open();
}

Tqo_MrgFile::Tqo_MrgFile(std::string name, std::vector<uint8_t> bytes)
    : file_(std::make_unique<TMemoryStream>(std::move(bytes))), fileName_(std::move(name)) {
  ReadIndex();
  readable_ = true;
}

Tqo_MrgFile::~Tqo_MrgFile() = default;

void Tqo_MrgFile::Open() {
  TFileIdentity identity;
  std::string host;
  const bool exists = FileIdentityOf(fileName_, identity, &host);
  if (exists && identity.settled && TakeKeptIndex(host, identity)) {
    readable_ = true;
    // Nothing is ever read from an archive without entries, so its file need not be open.
    if (count_ == 0) return;
    auto file = std::make_unique<TFileStream>(host, FileMode::OpenRead);
    TFileIdentity opened;
    const bool same = FileIdentityOfDescriptor(file->Descriptor(), opened) && opened.SameFile(identity);
    file_ = std::move(file);
    if (same) {
      fileSize_ = identity.size;
      return;
    }
    // Replaced between the look and the opening: the index is read from what was opened.
  } else {
    // Nothing in the game writes an archive: it is only read, and a missing one is not made.
    if (!exists) {
      NoteUnreadableFile(fileName_, "missing");
      return;
    }
    try {
      file_ = std::make_unique<TFileStream>(fileName_, FileMode::OpenRead);
    } catch (const EInOutError&) {
      return;  // named by the stream
    }
  }
  auto& file = static_cast<TFileStream&>(*file_);
  try {
    ReadIndex();
  } catch (const Exception& e) {
    // A damaged archive is named once and read as one without entries, as a missing one is.
    NoteUnreadableFile(fileName_, e.what());
    ForgetIndex();
    file_.reset();
    return;
  }
  // The identity is that of the file read, taken after the reading; a file written since it was taken
  // shows another change time at its next opening.
  TFileIdentity read;
  if (FileIdentityOfDescriptor(file.Descriptor(), read) && read.settled && read.size == fileSize_)
    KeepIndex(file.HostName(), read);
  readable_ = true;
}

void Tqo_MrgFile::ForgetIndex() {
  count_ = 0;
  nameLength_ = 0;
  dataStart_ = static_cast<int32_t>(kHeaderSize);
  ownRecords_.clear();
  sharedRecords_.reset();
  names_.reset();
  fileSize_ = 0;
}

bool Tqo_MrgFile::TakeKeptIndex(const std::string& host, const TFileIdentity& identity) {
  const std::lock_guard<std::mutex> hold(keptIndexesLock);
  auto& kept = KeptIndexes();
  const auto found = kept.find(host);
  if (found == kept.end()) return false;
  if (!found->second.identity.SameFile(identity)) {
    kept.erase(found);
    return false;
  }
  const TKeptIndex& index = found->second;
  count_ = index.count;
  nameLength_ = index.nameLength;
  dataStart_ = index.dataStart;
  ownRecords_.clear();
  sharedRecords_ = index.records;
  names_ = index.names;
  return true;
}

void Tqo_MrgFile::KeepIndex(const std::string& host, const TFileIdentity& identity) const {
  const std::lock_guard<std::mutex> hold(keptIndexesLock);
  auto& kept = KeptIndexes();
  if (kept.size() >= kMaxKeptIndexes) kept.clear();
  kept.insert_or_assign(host,
                        TKeptIndex{identity, count_, nameLength_, dataStart_,
                                   std::make_shared<const std::vector<MrgIndexRecord>>(Records()), names_});
}

void Tqo_MrgFile::ReadIndex() {
  auto damaged = [this](const char* why) {
    return EReadError("Archive \"" + fileName_ + "\" is damaged: " + why);
  };

  // Nothing of an index taken before (from a file replaced since) stays.
  ForgetIndex();
  const int64_t fileSize = fileSize_ = file_->Size();
  if (fileSize < kHeaderSize) throw damaged("no header");
  uint8_t header[kHeaderSize];
  file_->SetPosition(0);
  file_->ReadBuffer(header, sizeof header);
  const int32_t count = ReadInt32(header);
  const int32_t nameLength = ReadInt32(header + 4);
  // Every size is checked against the file before anything is allocated.
  if (count < 0 || nameLength < 0) throw damaged("negative count");
  const int64_t dataStart = kHeaderSize + kRecordSize * count + nameLength;
  if (dataStart > fileSize || dataStart > kMaxPosition) throw damaged("index larger than the file");
  count_ = count;
  nameLength_ = nameLength;
  dataStart_ = static_cast<int32_t>(dataStart);
  if (count == 0) return;

  std::vector<uint8_t> bytes(static_cast<size_t>(kRecordSize * count));
  file_->ReadBuffer(bytes.data(), bytes.size());
  ownRecords_.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < ownRecords_.size(); ++i) {
    const uint8_t* p = bytes.data() + i * kRecordSize;
    MrgIndexRecord& r = ownRecords_[i];
    r.size = ReadInt32(p);
    r.offset = ReadInt32(p + 4);
    r.cursor = ReadInt32(p + 8);
    r.spare = p[12];
    if (r.size < 0 || r.offset < 0) throw damaged("negative entry size or offset");
    int64_t end = dataStart + int64_t{r.offset} + r.size;
    if (end > fileSize || end > kMaxPosition) throw damaged("entry beyond the end of the file");
  }

  bytes.resize(static_cast<size_t>(nameLength));
  file_->ReadBuffer(bytes.data(), bytes.size());
  LoadNames(bytes);
}

void Tqo_MrgFile::LoadNames(const std::vector<uint8_t>& block) {
  std::string_view text(reinterpret_cast<const char*>(block.data()), block.size());
  text = text.substr(0, text.find('\0'));  // a NUL ends the name block
  std::vector<std::string> names = SplitTextLines(text);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareEntryNames(a, b) < 0; });
  for (size_t i = 1; i < names.size(); ++i) {
    if (CompareEntryNames(names[i - 1], names[i]) == 0) {
      throw EReadError("Archive \"" + fileName_ + "\" is damaged: duplicate entry name \"" + names[i] + "\"");
    }
  }
  names_ = std::make_shared<const std::vector<std::string>>(std::move(names));
}

int32_t Tqo_MrgFile::IndexOfName(std::string_view name) const {
  if (names_ == nullptr) return -1;
  const std::vector<std::string>& names = *names_;
  auto it = std::lower_bound(names.begin(), names.end(), name, [](const std::string& a, std::string_view b) {
    return CompareEntryNames(a, b) < 0;
  });
  if (it == names.end() || CompareEntryNames(*it, name) != 0) return -1;
  return static_cast<int32_t>(it - names.begin());
}

int32_t Tqo_MrgFile::EntrySize(int32_t entry) const {
  return InRange(entry) ? Records()[static_cast<size_t>(entry)].size : -1;
}

int32_t Tqo_MrgFile::EntryPosition(int32_t entry) const {
  if (!InRange(entry)) return -1;
  const MrgIndexRecord& r = Records()[static_cast<size_t>(entry)];
  return CheckedSub(CheckedSub(r.cursor, r.offset), dataStart_);
}

MrgIndexRecord& Tqo_MrgFile::OwnRecord(int32_t entry) {
  if (sharedRecords_ != nullptr) {
    ownRecords_ = *sharedRecords_;
    sharedRecords_.reset();
  }
  return ownRecords_[static_cast<size_t>(entry)];
}

int64_t Tqo_MrgFile::EntryStart(int32_t entry) const {
  return int64_t{dataStart_} + Records()[static_cast<size_t>(entry)].offset;
}

int32_t Tqo_MrgFile::ReadFrom(int32_t entry, int64_t position, void* buffer, int32_t count) {
  if (count < 0) throw ERangeError();
  // The cursor is a 32-bit file position; a read must also stay inside the file.
  if (position < 0 || position + count > kMaxPosition || position + count > fileSize_) {
    throw EReadError("Read beyond the end of archive \"" + fileName_ + "\"");
  }
  file_->SetPosition(position);
  file_->ReadBuffer(buffer, static_cast<size_t>(count));
  OwnRecord(entry).cursor = static_cast<int32_t>(position + count);
  return count;
}

int32_t Tqo_MrgFile::ReadAt(int32_t entry, void* buffer, int32_t count, int32_t offset) {
  if (!InRange(entry)) return 0;
  return ReadFrom(entry, EntryStart(entry) + offset, buffer, count);
}

int32_t Tqo_MrgFile::ReadNext(int32_t entry, void* buffer, int32_t count) {
  if (!InRange(entry)) return 0;
  return ReadFrom(entry, Records()[static_cast<size_t>(entry)].cursor, buffer, count);
}

int32_t Tqo_MrgFile::ReadEntry(int32_t entry, void* buffer, size_t capacity) {
  if (!InRange(entry)) return 0;
  int32_t size = Records()[static_cast<size_t>(entry)].size;
  if (static_cast<size_t>(size) > capacity) throw ERangeError();
  return ReadFrom(entry, EntryStart(entry), buffer, size);
}

void Tqo_MrgFile::SeekEntry(int32_t entry, int32_t offset) {
  if (!InRange(entry)) return;
  int64_t position = EntryStart(entry) + offset;
  if (position < std::numeric_limits<int32_t>::min() || position > kMaxPosition) throw EIntOverflow();
  OwnRecord(entry).cursor = static_cast<int32_t>(position);
  file_->SetPosition(position);
}
