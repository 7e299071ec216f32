// The battle picture sheets: loading by name, cell rectangles and the blend modes of a cell paste.
#include "battle/presentation/my_image.h"

#include <algorithm>

#include "battle/fight_state.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"

namespace {
// No cell of this column is drawn in the battles of war kind 28.
constexpr int32_t kHiddenColumnOfKind28 = 9;
constexpr int32_t kAdditiveMode = 11;
constexpr int32_t kFullAlpha = 256;

// Decodes the entry from its start.
std::unique_ptr<Tqo_Mem8bit> Decode(Tqo_MrgFile& archive, int32_t entry) {
  auto picture = std::make_unique<Tqo_Mem8bit>();
  archive.SeekEntry(entry, 0);
  picture->LoadFromArchive(archive, entry);
  return picture;
}
}  // namespace

Tqo_PlainPic* BattleWorkPicture() {
  return FrameCanvas;
}

uint16_t BlendModeTint(int32_t mode) {
  switch (mode) {
    case 1:
    case 8:
      return 0x5000;
    case 2:
      return 0x0640;
    case 3:
      return 0x0014;
    case 4:
      return 0x5640;
    case 5:
      return 0x5014;
    case 6:
      return 0x194A;
    case 7:
      return 0x5294;
    case 9:
      return 0x0C80;
    default:
      return 0;
  }
}

TMyImage::TMyImage() = default;

TMyImage::TMyImage(const std::string& name, std::span<Tqo_MrgFile* const> archives, Tqo_MrgFile* fallback) {
  if (qo_CachePicDB != nullptr) PictureId = qo_CachePicDB->FindPictureId(name);
  for (Tqo_MrgFile* archive : archives) {
    if (archive == nullptr) continue;
    const int32_t entry = archive->IndexOfName(name);
    if (entry < 0) continue;
    Picture = Decode(*archive, entry);
    return;
  }
  if (fallback != nullptr) Picture = Decode(*fallback, 0);
}

TMyImage::~TMyImage() = default;

void TMyImage::SetCell(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                       int32_t cellHeight) {
  Row = row;
  Column = column;
  XOrigin = xOrigin;
  YOrigin = yOrigin;
  CellWidth = cellWidth;
  CellHeight = cellHeight;
}

TRect TMyImage::CellRect() const {
  // Computed in 64 bits and held to the 32-bit range: a cell that far out lies off every sheet and
  // the paste clips it away.
  const auto edge = [](int64_t index, int32_t size, int32_t origin) {
    return static_cast<int32_t>(std::clamp<int64_t>(index * size + origin, INT32_MIN, INT32_MAX));
  };
  return {edge(Column, CellWidth, XOrigin), edge(Row, CellHeight, YOrigin),
          edge(int64_t{Column} + 1, CellWidth, XOrigin), edge(int64_t{Row} + 1, CellHeight, YOrigin)};
}

bool TMyImage::CanDraw() const {
  return Picture != nullptr && Picture->pixels != nullptr && BattleWorkPicture() != nullptr &&
         BattleWorkPicture()->pixels != nullptr;
}

void TMyImage::DrawCell(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                        int32_t cellHeight, int32_t x, int32_t y, bool useKey, int32_t mode) {
  if (column == kHiddenColumnOfKind28 && QM_Fight != nullptr && QM_Fight->WarKind == 28) return;
  SetCell(row, column, xOrigin, yOrigin, cellWidth, cellHeight);
  SourceRect = CellRect();
  if (Picture == nullptr) return;
  Picture->SetUseKey(useKey);
  Picture->SetKeyColor(0);
  if (!CanDraw()) return;
  Tqo_PlainPic& target = *BattleWorkPicture();
  if (mode == 0) {
    target.PastePicturePart(x, y, *Picture, SourceRect, useKey);
  } else if (const uint16_t tint = BlendModeTint(mode); tint != 0) {
    target.PasteTintedPart(x, y, *Picture, SourceRect, tint);
  } else if (mode == kAdditiveMode) {
    target.PasteAdditivePart(x, y, *Picture, SourceRect, true);
  }
}

void TMyImage::DrawCellAlpha(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                             int32_t cellHeight, int32_t x, int32_t y, int32_t alpha) {
  SetCell(row, column, xOrigin, yOrigin, cellWidth, cellHeight);
  if (!CanDraw()) return;
  const auto a = static_cast<uint16_t>(std::clamp(alpha, 0, kFullAlpha));
  BattleWorkPicture()->PasteAlphaPart(x, y, *Picture, a, CellRect(), true);
}

void TMyImage::DrawCellAdditive(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin,
                                int32_t cellWidth, int32_t cellHeight, int32_t x, int32_t y) {
  SetCell(row, column, xOrigin, yOrigin, cellWidth, cellHeight);
  if (!CanDraw()) return;
  BattleWorkPicture()->PasteAdditivePart(x, y, *Picture, CellRect(), true);
}
