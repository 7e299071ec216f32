// Reading the piece attribute and definition files of the interiors, bounded by the bytes they hold.
#include "features/housing/piece_files.h"

#include <algorithm>

#include "common/format.h"
#include "common/logs.h"
#include "features/housing/piece_file_masks.h"

namespace {

// Turns the raw bytes of the piece files into lookup tables and decodes single piece definitions
// on request. LoadAttributes unpacks its records at once and indexes them by picture number for
// AttributeOf. LoadDefinitions just checks the size table and notes where each definition starts;
// ReadDefinition later unpacks one from the kept bytes and removes its masks. Each loader has to
// succeed before its lookup finds anything, and a failed load drops what was loaded before.
const TPictureAttribute kNoAttribute{};

uint16_t PieceFileWord(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The bytes are widened to unsigned before shifting, so the top byte cannot shift into a sign bit.
// Four bytes of 0xFF give -1, which is how a negative size shows itself.
int32_t PieceFileLong(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

bool TPieceFiles::LoadAttributes(std::span<const uint8_t> bytes, std::span<const uint16_t> raised,
                                 const std::string& name) {
  attributes_.clear();
  recordOf_.clear();
  // Whole records only: bytes after the last whole record are not read.
  const size_t count = bytes.size() / kRecordBytes;
  // The limit counts whole records: 18,017 bytes still give 2001 records, 18,018 give 2002 and are
  // refused.
  if (count > static_cast<size_t>(kMostAttributes)) {
    WriteErrorLog(Format("%s: %zu bytes hold more than %d records of %d bytes", name.c_str(), bytes.size(),
                         kMostAttributes, kRecordBytes));
    return false;
  }
  attributes_.resize(count);
  // One entry for each possible 16-bit picture number, so AttributeOf needs no range check.
  // Numbers without a record keep 0 and lead to record 0.
  recordOf_.assign(65536, 0);
  for (size_t r = 0; r < count; ++r) {
    const uint8_t* p = bytes.data() + r * kRecordBytes;
    TPictureAttribute& a = attributes_[r];
    a.Picture = PieceFileWord(p);
    a.Anchor = p[2];
    a.Frames = p[3];
    a.HeightAdjust = p[4];
    if (std::find(raised.begin(), raised.end(), a.Picture) != raised.end()) a.HeightAdjust += 16;
    // When a picture number occurs twice, the later record wins.
    recordOf_[a.Picture] = static_cast<uint16_t>(r);
  }
  return true;
}

bool TPieceFiles::LoadDefinitions(std::vector<uint8_t> bytes, const std::string& name) {
  definitions_.clear();
  starts_.clear();
  sizes_.clear();
  definitionName_ = name;
  // The loop below may already have stored some starts and sizes, so both are cleared again. The
  // bytes are kept only at the very end, so definitions_ is still empty here.
  const auto fail = [&](const char* why) {
    WriteErrorLog(Format("%s: %s", name.c_str(), why));
    starts_.clear();
    sizes_.clear();
    return false;
  };
  if (bytes.size() < 2) return fail("no definition count");
  const int64_t count = PieceFileWord(bytes.data());
  if (count > kMostDefinitions) return fail("more than 1000 definitions");
  // Two bytes of count and four for each size: 3 definitions put the first one at offset 14.
  const int64_t table = 2 + 4 * count;
  if (static_cast<int64_t>(bytes.size()) < table) return fail("the size table runs past the file");
  int64_t start = table;
  for (int64_t k = 0; k < count; ++k) {
    const int32_t size = PieceFileLong(bytes.data() + 2 + 4 * k);
    if (size < 0) return fail("a negative definition size");
    starts_.push_back(start);
    sizes_.push_back(size);
    start += size;
    // Checked after each size in 64 bits, so the sum cannot wrap round. Sizes 100, 50 and 0 in a
    // 200-byte file give the starts 14, 114 and 164, and the extra last entry gets start 164 and
    // size 36.
    if (start > static_cast<int64_t>(bytes.size())) return fail("the definitions run past the file");
  }
  starts_.push_back(start);  // definition N: whatever follows (its size is what remains)
  sizes_.push_back(static_cast<int32_t>(static_cast<int64_t>(bytes.size()) - start));
  definitions_ = std::move(bytes);
  return true;
}

const TPictureAttribute& TPieceFiles::AttributeOf(uint16_t picture) const {
  // Needed because an empty file still fills recordOf_, whose 0 would then point at a record that
  // does not exist.
  if (attributes_.empty()) return kNoAttribute;
  return attributes_[recordOf_[picture]];
}

bool TPieceFiles::ReadDefinition(int32_t kind, PieceDefinition& out, bool swap443) const {
  out = PieceDefinition{};
  if (kind < 0 || static_cast<size_t>(kind) >= starts_.size()) return false;
  const int64_t size = sizes_[static_cast<size_t>(kind)];
  // Byte 32, the cell count, is the last of the 33 head bytes, so a shorter definition is turned
  // away before it is read.
  if (size < kDefinitionHead) return false;
  const uint8_t* p = definitions_.data() + starts_[static_cast<size_t>(kind)];
  const int32_t cells = p[32];
  // Checks both the fixed array and the definition's own size; 51 cells need 33 + 51 * 11 = 594
  // bytes.
  if (cells > PieceDefinition::kMostCells || kDefinitionHead + int64_t{cells} * kCellBytes > size) {
    WriteErrorLog(Format("%s: definition %d holds %d cells in %lld bytes", definitionName_.c_str(), kind,
                         cells, static_cast<long long>(size)));
    return false;
  }
  out.Class = static_cast<uint8_t>(p[0] ^ PieceFileMasks::kClass);
  out.ExtentI = static_cast<uint8_t>(p[29] ^ PieceFileMasks::kExtentI);
  out.ExtentJ = static_cast<uint8_t>(p[30] ^ PieceFileMasks::kExtentJ);
  out.CellCount = cells;
  for (int32_t c = 0; c < cells; ++c) {
    const uint8_t* q = p + kDefinitionHead + c * kCellBytes;
    TPieceCell& cell = out.Cells[static_cast<size_t>(c)];
    cell.Picture = static_cast<int16_t>(PieceFileWord(q));
    // The else keeps a 443 just turned into 444 from being turned back.
    if (swap443 && cell.Picture == 443) {
      cell.Picture = 444;
    } else if (swap443 && cell.Picture == 444) {
      cell.Picture = 443;
    }
    cell.OffsetI = PieceFileLong(q + 2);
    cell.OffsetJ = PieceFileLong(q + 6);
  }
  return true;
}
