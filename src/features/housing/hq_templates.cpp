// The headquarters templates file: its layout, defaults, bounded read and replacing write.
#include "features/housing/hq_templates.h"

#include <algorithm>
#include <cstring>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"

// Keeps all templates in memory as two flat arrays, names and pieces, and copies them to and from
// a fixed-size file image. Load checks the size, reads the file and hands the bytes to Parse; Save
// takes the image from Serialise and swaps it in through a temporary file. The slot accessors
// share SlotIndex, which checks the range and gives the position. The size asserted below is 90
// names of 33 bytes (2970) plus 90 times 1500 pieces of 6 bytes (810000).
static_assert(TAltarTemplates::kFileBytes == 812970);

TAltarTemplates::TAltarTemplates() {
  SetDefaults();
}

std::string TAltarTemplates::FileName() {
  return ResourceRoot + "prlfile\\Altar.dat";
}

void TAltarTemplates::SetDefaults() {
  for (ShortString<kNameBytes>& name : names_) name.assign(GB("清除总坛布置"));
  // Gives the vector its full size at once; Pieces and StorePieces index into it without checking
  // its length.
  pieces_.assign(size_t{kMaps} * kSlots * kPiecesPerSlot, TAltarPiece{});
}

bool TAltarTemplates::Parse(std::span<const uint8_t> bytes) {
  // Both copies below take fixed byte counts, so this exact test is what keeps them inside the
  // input.
  if (bytes.size() != kFileBytes) {
    SetDefaults();
    return false;
  }
  // The names are copied as raw memory, which works only while a name is one length byte and 32
  // characters without padding.
  static_assert(sizeof(names_) == kNamesBytes);
  std::memcpy(names_.data(), bytes.data(), kNamesBytes);
  pieces_.resize(size_t{kMaps} * kSlots * kPiecesPerSlot);
  std::memcpy(pieces_.data(), bytes.data() + kNamesBytes, kFileBytes - kNamesBytes);
  // A damaged length byte would claim more than the field: the name keeps the field's 32 bytes.
  for (ShortString<kNameBytes>& name : names_) name.length = std::min<uint8_t>(name.length, kNameBytes);
  return true;
}

// Pieces are written as they lie in memory, so the field order and packing of TAltarPiece are the
// file format; changing either changes the file.
std::vector<uint8_t> TAltarTemplates::Serialise() const {
  std::vector<uint8_t> bytes(kFileBytes);
  std::memcpy(bytes.data(), names_.data(), kNamesBytes);
  std::memcpy(bytes.data() + kNamesBytes, pieces_.data(), kFileBytes - kNamesBytes);
  return bytes;
}

bool TAltarTemplates::Load(const std::string& fileName) {
  // Tested before reading, so a file of the wrong size is never loaded into memory.
  if (FileSizeOf(fileName) != static_cast<int64_t>(kFileBytes)) {
    SetDefaults();
    return false;
  }
  try {
    // Parse tests the size again, which covers a file that changed between the two calls.
    return Parse(ReadWholeFile(fileName));
  } catch (const EInOutError& e) {
    WriteErrorLog(Format("Altar.dat: %s", e.what()));
    SetDefaults();
    return false;
  }
}

void TAltarTemplates::Save(const std::string& fileName) const {
  const std::string temporary = fileName + ".new";
  const std::vector<uint8_t> bytes = Serialise();
  // Accepts either separator; a bare file name has no folder to create.
  const size_t folderEnd = fileName.find_last_of("\\/");
  if (folderEnd != std::string::npos) ForceDirectories(fileName.substr(0, folderEnd));
  try {
    // The stream lives only inside this block, so the temporary is closed before it is renamed or
    // deleted.
    TFileStream file(temporary, FileMode::Create);
    file.WriteBuffer(bytes.data(), bytes.size());
  } catch (const EInOutError&) {
    DeleteFileNamed(temporary);
    throw;
  }
  if (!RenameFileNamed(temporary, fileName)) {
    DeleteFileNamed(temporary);
    throw EInOutError("Altar.dat could not be replaced");
  }
}

size_t TAltarTemplates::SlotIndex(int32_t mapIndex, int32_t slot) {
  if (mapIndex < 0 || mapIndex >= kMaps) throw ERangeError(Format("template map index %d", mapIndex));
  if (slot < 0 || slot >= kSlots) throw ERangeError(Format("template slot %d", slot));
  // Slots of one map lie together: map index 2, slot 3 gives 23.
  return static_cast<size_t>(mapIndex) * kSlots + static_cast<size_t>(slot);
}

std::string TAltarTemplates::Name(int32_t mapIndex, int32_t slot) const {
  return names_[SlotIndex(mapIndex, slot)].str();
}

void TAltarTemplates::SetName(int32_t mapIndex, int32_t slot, const std::string& text) {
  names_[SlotIndex(mapIndex, slot)].assign(text);
}

std::span<const TAltarPiece> TAltarTemplates::Pieces(int32_t mapIndex, int32_t slot) const {
  // A view into the stored pieces, not a copy: index 23 starts at entry 34500, and a later
  // StorePieces on that slot shows through it.
  return std::span<const TAltarPiece>(pieces_).subspan(SlotIndex(mapIndex, slot) * kPiecesPerSlot,
                                                       kPiecesPerSlot);
}

void TAltarTemplates::StorePieces(int32_t mapIndex, int32_t slot, std::span<const TAltarPiece> pieces) {
  const auto first =
      pieces_.begin() + static_cast<std::ptrdiff_t>(SlotIndex(mapIndex, slot) * kPiecesPerSlot);
  // Cleared first so that a shorter arrangement leaves no pieces of the older one behind it. A
  // span viewing this same slot would be wiped before the copy, so the input needs its own
  // storage.
  std::fill(first, first + kPiecesPerSlot, TAltarPiece{});
  const size_t count = std::min<size_t>(pieces.size(), kPiecesPerSlot);
  std::copy(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count), first);
}
