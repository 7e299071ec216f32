// The headquarters arrangement templates of prlfile\Altar.dat: ten named slots for each of the nine
// fixed-layout maps 9606-9614, each holding up to 1500 pieces (kind, cell i, cell j). The file is read
// whole (any size but the exact one gives the defaults) and written anew through a temporary file, so a
// failed write leaves the templates that were there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One stored piece; kind 0 is an empty entry.
struct TAltarPiece {
  int16_t Kind = 0;
  int16_t I = 0;
  int16_t J = 0;
};
#pragma pack(pop)
static_assert(sizeof(TAltarPiece) == 6);

class TAltarTemplates {
 public:
  static constexpr int32_t kMaps = 9;
  static constexpr int32_t kSlots = 10;
  static constexpr int32_t kPiecesPerSlot = 1500;
  static constexpr int32_t kNameBytes = 32;
  static constexpr size_t kNamesBytes = size_t{kMaps} * kSlots * (kNameBytes + 1);
  static constexpr size_t kFileBytes =
      kNamesBytes + size_t{kMaps} * kSlots * kPiecesPerSlot * sizeof(TAltarPiece);
  static constexpr int32_t kFirstMap = 9606;

  // The defaults.
  TAltarTemplates();

  // The file under the resource root.
  static std::string FileName();
  // Every piece entry zero and every name "清除总坛布置".
  void SetDefaults();
  // The templates from the file's bytes; false (and the defaults) unless there are exactly kFileBytes.
  bool Parse(std::span<const uint8_t> bytes);
  // The file's bytes: names, then pieces.
  std::vector<uint8_t> Serialise() const;
  // Reads the file; a missing, unreadable or wrongly sized file gives the defaults (false).
  bool Load(const std::string& fileName);
  // Writes the whole file to a temporary beside it and renames it over the file; EInOutError when that
  // fails, the file then unchanged.
  void Save(const std::string& fileName) const;

  // The slot's name and pieces; ERangeError for a map index outside 0-8 or a slot outside 0-9.
  std::string Name(int32_t mapIndex, int32_t slot) const;
  // Stores the text cut to 32 bytes.
  void SetName(int32_t mapIndex, int32_t slot, const std::string& text);
  std::span<const TAltarPiece> Pieces(int32_t mapIndex, int32_t slot) const;
  // Every entry of the slot zeroed, then the pieces stored in order (at most 1500; the rest dropped).
  void StorePieces(int32_t mapIndex, int32_t slot, std::span<const TAltarPiece> pieces);

 private:
  static size_t SlotIndex(int32_t mapIndex, int32_t slot);

  std::array<ShortString<kNameBytes>, size_t{kMaps} * kSlots> names_{};
  std::vector<TAltarPiece> pieces_;
};
