// The battle picture sheets: loading by name, cell rectangles and the blend modes of a cell paste.
#include "battle/presentation/my_image.h"

#include <algorithm>
#include <array>

#include "battle/arts/skill_overlays.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/exceptions.h"
#include "scene/scene_map.h"

namespace {
// No cell of this column is drawn in the battles of war kind 28.
constexpr int32_t kHiddenColumnOfKind28 = 9;
constexpr int32_t kAdditiveMode = 11;
constexpr int32_t kFullAlpha = 256;

// Decodes the entry from its start; a damaged entry leaves the sheet empty (one line in the error log),
// so that one bad picture does not stop the others from being made with the drawing surfaces.
std::unique_ptr<Tqo_Mem8bit> Decode(Tqo_MrgFile& archive, int32_t entry) {
  auto picture = std::make_unique<Tqo_Mem8bit>();
  try {
    archive.SeekEntry(entry, 0);
    picture->LoadFromArchive(archive, entry);
  } catch (const Exception& e) {
    WriteErrorLog(Format("battle picture %d of %s: %s", entry, archive.FileName().c_str(), e.what()));
    return nullptr;
  }
  return picture;
}

// The places TMyImage.Create looks a name up in, in its order: a battle archive by its position in
// kBattleArchiveNames, a martial-arts archive by its number, or the shared scene pictures.
enum class TSheetSource { Battle, Art, Scene };
struct TSheetArchive {
  TSheetSource source;
  size_t number;
};
constexpr std::array<TSheetArchive, 13> kSheetArchiveOrder = {{
    {TSheetSource::Battle, 1},  // FightPic\FightP2.mrg
    {TSheetSource::Art, 1},     // pic\KongFu.mrg
    {TSheetSource::Scene, 0},   // pic\ScenePic.mrg
    {TSheetSource::Battle, 9},  // Pic\FightO.mrg
    {TSheetSource::Battle, 8},  // Pic\Twelve.mrg
    {TSheetSource::Battle, 7},  // Pic\FightN.mrg
    {TSheetSource::Battle, 6},  // Pic\Tenth.mrg
    {TSheetSource::Battle, 5},  // FightPic\FightM.mrg
    {TSheetSource::Battle, 4},  // FightPic\FightP3.mrg
    {TSheetSource::Battle, 3},  // FightPic\Fight3t.mrg
    {TSheetSource::Battle, 2},  // FightPic\Chip2g.mrg
    {TSheetSource::Art, 3},     // pic\KongFu3.mrg
    {TSheetSource::Battle, 0},  // FightPic\FightPic.mrg
}};

Tqo_MrgFile* ScenePictures() {
  return VO_SceneHandle != nullptr ? VO_SceneHandle->SharedPictureArchive() : nullptr;
}

}  // namespace

std::unique_ptr<TBattlePicture> MakeBattleSheet(const std::string& name,
                                                const std::vector<Tqo_MrgFile*>& battleArchives) {
  std::array<Tqo_MrgFile*, kSheetArchiveOrder.size()> order{};
  for (size_t k = 0; k < order.size(); ++k) {
    const TSheetArchive& place = kSheetArchiveOrder[k];
    switch (place.source) {
      case TSheetSource::Battle:
        order[k] = place.number < battleArchives.size() ? battleArchives[place.number] : nullptr;
        break;
      case TSheetSource::Art:
        order[k] = ArtPictureArchiveHook != nullptr
                       ? ArtPictureArchiveHook(static_cast<int32_t>(place.number))
                       : nullptr;
        break;
      case TSheetSource::Scene:
        order[k] = ScenePictures();
        break;
    }
  }
  return std::make_unique<TMyImage>(name, order, ScenePictures());
}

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
