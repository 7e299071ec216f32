// The piece files of the house and headquarters interiors: the picture attributes (Zeb_Kbjs.pkb,
// Lir_Kbjs.pkb: 9-byte records) and the piece definitions (Zeb_Kcbs.pkb, Lir_Kcbs.pkb: a size table and
// one definition per kind, five fields masked with PieceFileMasks). Both are read bounded: damaged
// files are logged and leave the tables empty.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One picture cell of a piece: the picture standing on (far corner i + OffsetI, j + OffsetJ).
struct TPieceCell {
  int16_t Picture = 0;
  int32_t OffsetI = 0;
  int32_t OffsetJ = 0;
};

// The definition of one piece kind as the scene holds it.
struct PieceDefinition {
  static constexpr int32_t kMostCells = 51;
  uint8_t Class = 0;    // 2, 3: a variant that cannot be placed as such; 7: lies under upright pieces
  int32_t ExtentI = 0;  // footprint in cells
  int32_t ExtentJ = 0;
  int32_t CellCount = 0;  // 0..51
  std::array<TPieceCell, kMostCells> Cells{};
};

// One picture attribute record: anchor mode (0, 1, other), frame count (2 or more: animated over the
// consecutive picture numbers) and the height adjustment d taken off the sort y and the see-through box
// (an int: the raised pictures may pass 255).
struct TPictureAttribute {
  uint16_t Picture = 0;
  uint8_t Anchor = 0;
  uint8_t Frames = 0;
  int32_t HeightAdjust = 0;
};

class TPieceFiles {
 public:
  static constexpr int32_t kRecordBytes = 9;
  static constexpr int32_t kMostAttributes = 2001;
  static constexpr int32_t kMostDefinitions = 1000;
  static constexpr int32_t kDefinitionHead = 33;  // bytes before the picture cells
  static constexpr int32_t kCellBytes = 11;

  // Reads the attribute records from the file's bytes; the pictures of `raised` get 16 more height
  // adjustment (the house's list; the headquarters passes none). More than 2001 records or a size
  // that is not a whole number of records is logged under `name`, and the table stays empty (false).
  bool LoadAttributes(std::span<const uint8_t> bytes, std::span<const uint16_t> raised,
                      const std::string& name);
  // Takes the definition file's bytes and computes the start of every definition 0..N. A count above
  // 1000, a negative size or sizes that run past the file are logged, and no definition is kept (false).
  bool LoadDefinitions(std::vector<uint8_t> bytes, const std::string& name);

  // The attribute record of a picture number (record 0 for a number without one; an all-zero record
  // when the file held none).
  const TPictureAttribute& AttributeOf(uint16_t picture) const;
  // Definition `kind` into `out`, masks removed, at most 51 cells; with `swap443`, pictures 443 and 444
  // are exchanged in every cell read (the house's pictures). A missing, short or damaged definition
  // (more than 51 cells, cells past its size) leaves `out` empty and answers false; the damage is
  // logged.
  bool ReadDefinition(int32_t kind, PieceDefinition& out, bool swap443) const;

  bool HasAttributes() const { return !attributes_.empty(); }
  bool HasDefinitions() const { return !starts_.empty(); }
  int32_t DefinitionCount() const { return static_cast<int32_t>(sizes_.size()); }

 private:
  std::vector<TPictureAttribute> attributes_;
  std::vector<uint16_t> recordOf_;  // 65,536 entries once loaded
  std::vector<uint8_t> definitions_;
  std::vector<int64_t> starts_;  // start of definition k, k = 0..N
  std::vector<int32_t> sizes_;
  std::string definitionName_;
};
