// The shared base of the house and headquarters interiors: cell geometry through the battle grid's
// conversions, the walk bitmap, the three sorted picture layers, the view, the pointer and the drawing
// order of play and editing.
#include "features/housing/interior_scene.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/presentation/battle_grid_geometry.h"
#include "common/random_numbers.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"

namespace {

// Holds the state and drawing that both interiors share, while derived scenes supply the ground,
// the picture drawing and the placement rules through virtual methods. Pictures enter three layers
// that stay packed from the front and sorted after each insertion, so drawing simply walks the
// entries in order. A frame starts with BeginFrame, which stores the view and rewinds the
// animation cursor; the play or edit pass then draws from that state. Play draws the flat layer
// and hands back layer 1 indices for drawing later, whereas editing scrolls first and draws all
// the layers itself. A small registry maps scene modes to the two interiors.
constexpr int32_t kInteriorEdgeLow = 5;  // edge scrolling: x or y at most 5, x above 794, y above 506
constexpr int32_t kInteriorEdgeRight = 794;
constexpr int32_t kInteriorEdgeBottom = 506;
constexpr int32_t kInteriorMarkerRows = 33;
constexpr int32_t kInteriorFreeSearch = 300;

// Plain pointers without ownership: a scene must be unregistered with null before it is freed, or
// InteriorOfMode keeps returning it.
TInteriorScene* interiorHouse = nullptr;
TInteriorScene* interiorHeadquarters = nullptr;

// The strips are 33 rows high, so the tops are multiples of 33; rows 0 to 32 of the picture are
// not used here.
int32_t InteriorMarkerTop(TCellMarker marker) {
  switch (marker) {
    case TCellMarker::Blocked:
      return 33;
    case TCellMarker::Delete:
      return 66;
    case TCellMarker::Move:
      return 99;
  }
  return 33;
}

}  // namespace

// Takes 1024 values from the game's random sequence; the overload with ready phases takes none.
TInteriorScene::TInteriorScene(int32_t hitCapacity, int32_t overlayRadius)
    : TInteriorScene(hitCapacity, overlayRadius, DrawAnimationPhases()) {}

TInteriorScene::TInteriorScene(int32_t hitCapacity, int32_t overlayRadius, const TAnimationPhases& phases)
    : AnimationPhases(phases), HitList(static_cast<size_t>(hitCapacity), -1), overlayRadius_(overlayRadius) {
  // Every cell starts blocked, so nothing is walkable until cells are opened.
  Walk.BlockAll();
}

TInteriorScene::TAnimationPhases TInteriorScene::DrawAnimationPhases() {
  TAnimationPhases phases;
  for (uint8_t& phase : phases) phase = static_cast<uint8_t>(Random(kFrameCycle));
  return phases;
}

IntPoint TInteriorScene::CellToPoint(int32_t i, int32_t j) const {
  const BattleScreenPoint p = ::CellToScreen(i, j, 0, 0, Ox, Oy);
  return {p.X, p.Y};
}

IntPoint TInteriorScene::CellToScreen(int32_t i, int32_t j, int32_t viewX, int32_t viewY) const {
  // The view goes in negated as the origin: with ViewX 96 a map point appears 96 pixels further
  // left. ScreenToCell has to use the same origin to find the cell that was drawn there.
  const BattleScreenPoint p = ::CellToScreen(i, j, -viewX, -viewY, Ox, Oy);
  return {p.X, p.Y};
}

MapCell TInteriorScene::PointToCell(int32_t x, int32_t y) const {
  const BattleCellPos c = ::ScreenToCell(x, y, 0, 0, Ox, Oy);
  return {c.Y, c.X};
}

MapCell TInteriorScene::ScreenToCell(int32_t x, int32_t y) const {
  const BattleCellPos c = ::ScreenToCell(x, y, -ViewX, -ViewY, Ox, Oy);
  return {c.Y, c.X};
}

IntPoint TInteriorScene::SnapPointToCell(IntPoint point) const {
  const MapCell c = PointToCell(point.x, point.y);
  return CellToPoint(c.column, c.row);
}

bool TInteriorScene::IsBlockedAtPoint(int32_t x, int32_t y) const {
  const MapCell c = PointToCell(x, y);
  return IsCellBlocked(c.column, c.row);
}

void TInteriorScene::MoveToFreePoint(int32_t& x, int32_t& y) const {
  const MapCell c = PointToCell(x, y);
  if (!IsCellBlocked(c.column, c.row)) return;
  for (int32_t ring = 1; ring <= kInteriorFreeSearch; ++ring) {
    for (int32_t di = -ring; di <= ring; ++di) {
      for (int32_t dj = -ring; dj <= ring; ++dj) {
        // Skips the inside of the square, which smaller rings have already tested. Ring 1 leaves 8
        // cells, starting at (-1, -1); ring 2 tests 25 offsets but looks at only 16.
        if (std::max(di < 0 ? -di : di, dj < 0 ? -dj : dj) != ring) continue;
        if (IsCellBlocked(c.column + di, c.row + dj)) continue;
        const IntPoint p = CellToPoint(c.column + di, c.row + dj);
        x = p.x;
        y = p.y;
        return;
      }
    }
  }
}

void TInteriorScene::ClearLayers() {
  // Only AddLayerPicture writes an entry, always with a picture: the entries after the last one that
  // holds a picture are empty already (a layer rarely holds more than a few hundred of its 2500).
  for (TPictureLayer& layer : Layers) {
    // The reverse search stops at the last used entry and base() points one past it: with the last
    // picture in entry 7, entries 0 to 7 are wiped. An empty layer gives begin(), so nothing is
    // filled.
    const auto last = std::find_if(layer.Entries.rbegin(), layer.Entries.rend(),
                                   [](const TLayerEntry& e) { return e.Picture != 0; });
    std::fill(layer.Entries.begin(), last.base(), TLayerEntry{});
    layer.Count = 0;
  }
}

void TInteriorScene::AddLayerPicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer) {
  // Picture 0 marks a free entry, so storing it would raise Count without occupying a place.
  if (layer < 0 || layer >= kLayers || picture == 0) return;
  TPictureLayer& target = Layers[static_cast<size_t>(layer)];
  const auto free = std::find_if(target.Entries.begin(), target.Entries.end(),
                                 [](const TLayerEntry& e) { return e.Picture == 0; });
  if (free == target.Entries.end()) return;
  const TPictureSortInfo info = SortInfoOf(picture);
  const IntPoint point = CellToPoint(i, j);
  // Only pictures at least 97 wide are shifted by half their width. At width 192 anchor 0 sorts at
  // point.x - 96 and anchor 1 at point.x - 48; at width 96 they sort at point.x and point.x + 48.
  // Any other anchor keeps SortX 0.
  const int32_t half = info.Width >= 97 ? info.Width / 2 : 0;
  TLayerEntry& e = *free;
  e = TLayerEntry{
      .Picture = picture, .I = i, .J = j, .SortX = 0, .SortY = point.y - info.HeightAdjust, .Slot = slot};
  if (info.Anchor == 0) e.SortX = point.x - half;
  if (info.Anchor == 1) e.SortX = point.x - half + 48;
  // Count must grow before the sort, which looks only at the first Count entries. Afterwards the
  // reference e may name a different picture.
  ++target.Count;
  SortLayer(target);
}

void TInteriorScene::SortLayer(TPictureLayer& layer) {
  const int32_t count = std::clamp(layer.Count, 0, TPictureLayer::kEntries);
  auto& e = layer.Entries;
  for (int32_t p = 0; p < count; ++p) {
    for (int32_t q = p + 1; q < count; ++q) {
      if (e[static_cast<size_t>(q)].SortY < e[static_cast<size_t>(p)].SortY)
        std::swap(e[static_cast<size_t>(p)], e[static_cast<size_t>(q)]);
    }
  }
  // Works on runs of equal SortY, so the first ordering survives: for SortY 10, 10, 20 it orders
  // entries 0 and 1 by SortX, then goes on at 2.
  for (int32_t start = 0; start < count;) {
    int32_t end = start + 1;
    while (end < count && e[static_cast<size_t>(end)].SortY == e[static_cast<size_t>(start)].SortY) ++end;
    for (int32_t p = start; p < end; ++p) {
      for (int32_t q = p + 1; q < end; ++q) {
        if (e[static_cast<size_t>(q)].SortX < e[static_cast<size_t>(p)].SortX)
          std::swap(e[static_cast<size_t>(p)], e[static_cast<size_t>(q)]);
      }
    }
    start = end;
  }
}

void TInteriorScene::BeginFrame(int32_t viewX, int32_t viewY) {
  AnimationCursor = 0;
  FrameCounter = static_cast<uint8_t>((FrameCounter + 1) % kFrameCycle);
  ViewX = viewX;
  ViewY = viewY;
  TopLeftCell = PointToCell(viewX, viewY);
}

void TInteriorScene::EdgeScroll() {
  if (PointerX <= kInteriorEdgeLow) ViewX -= kCellWidth;
  if (PointerX > kInteriorEdgeRight) ViewX += kCellWidth;
  if (PointerY <= kInteriorEdgeLow) ViewY -= kCellHeight;
  if (PointerY > kInteriorEdgeBottom) ViewY += kCellHeight;
  ClampView();
}

void TInteriorScene::ClampView() {
  ViewX = std::max(ViewX, 0);
  ViewY = std::max(ViewY, 0);
  // The upper limit comes last and wins on a map smaller than the view: Ox 640 gives ViewX -160.
  ViewX = std::min(ViewX, Ox - kViewWidth);
  ViewY = std::min(ViewY, Oy - kViewHeight);
}

void TInteriorScene::ScrollView(int32_t direction) {
  switch (direction) {
    case 1:
      ViewY -= kCellHeight;
      break;
    case 2:
      ViewY += kCellHeight;
      break;
    case 3:
      ViewX -= kCellWidth;
      break;
    case 4:
      ViewX += kCellWidth;
      break;
    default:
      return;
  }
  ClampView();
}

// With 8 frames and a stored phase of 57, an even frame stores and shows 58 % 8 = 2, while an odd
// frame shows 57 % 8 = 1 and stores nothing. Phases belong to the call order within a frame, so a
// changed number or order of calls gives pictures other phases.
uint8_t TInteriorScene::NextAnimationFrame(uint8_t frames) {
  uint8_t& phase = AnimationPhases[AnimationCursor];
  if (frames != 0) {
    if (FrameCounter % 2 == 0) phase = static_cast<uint8_t>((phase + 1) % frames);
  }
  const uint8_t shown = frames != 0 ? static_cast<uint8_t>(phase % frames) : 0;
  // Advances even for 0 frames, so such a picture still uses up a phase. After 1024 calls in one
  // frame the phases are shared.
  AnimationCursor = static_cast<uint16_t>((AnimationCursor + 1) % kAnimationPhases);
  return shown;
}

Tqo_PlainPic* TInteriorScene::Canvas() const {
  return CanvasOverride != nullptr ? CanvasOverride : FrameCanvas;
}

void TInteriorScene::DrawPlayLayers(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) {
  BeginFrame(viewX, viewY);
  DrawGround(ViewX, ViewY);
  for (const TLayerEntry& e : Layers[0].Entries) {
    if (e.Picture != 0) DrawScenePicture(e.Picture, e.I, e.J, e.Slot, 0, 0);
  }
  upright.clear();
  const auto& entries = Layers[1].Entries;
  for (size_t n = 0; n < entries.size(); ++n) {
    // These are positions in the sorted layer; adding a picture or clearing the layers makes the
    // list stale.
    if (entries[n].Picture != 0 && Listed(entries[n])) upright.push_back(static_cast<int32_t>(n));
  }
}

// BeginFrame overwrites the view with the arguments, so edge scrolling adds up over frames only if
// the caller passes ViewX and ViewY back in.
void TInteriorScene::DrawEditLayers(int32_t viewX, int32_t viewY) {
  BeginFrame(viewX, viewY);
  EdgeScroll();
  // BeginFrame computed this cell before the scroll; the overlay window is centred on it and needs
  // the scrolled view.
  TopLeftCell = PointToCell(ViewX, ViewY);
  DrawGround(ViewX, ViewY);
  for (int32_t layer = 0; layer < kLayers; ++layer) {
    for (const TLayerEntry& e : Layers[static_cast<size_t>(layer)].Entries) {
      if (e.Picture != 0) DrawScenePicture(e.Picture, e.I, e.J, 0, layer, 0);
    }
  }
  if (EditArmed != 0) DrawPointerFeedback();
  if (GridOverlay != 0) DrawBlockedOverlay();
}

void TInteriorScene::DrawUprightPicture(int32_t entry) {
  if (entry < 0 || entry >= TPictureLayer::kEntries) return;
  const TLayerEntry& e = Layers[1].Entries[static_cast<size_t>(entry)];
  if (e.Picture != 0) DrawScenePicture(e.Picture, e.I, e.J, e.Slot, 1, 0);
}

void TInteriorScene::DrawCellMarker(TCellMarker marker, int32_t i, int32_t j) {
  Tqo_PlainPic* canvas = Canvas();
  if (canvas == nullptr || canvas->pixels == nullptr || Mark12.pixels == nullptr) return;
  const int32_t top = InteriorMarkerTop(marker);
  const IntPoint p = CellToScreen(i, j);
  canvas->PastePicturePart(p.x - 48, p.y - 16, Mark12, TRect{0, top, kCellWidth, top + kInteriorMarkerRows},
                           true);
}

void TInteriorScene::DrawPlacementPreview(int32_t i, int32_t j, bool placeable) {
  // The clamp keeps a bad CellCount from reading past the fixed cell array.
  for (int32_t c = 0; c < std::clamp(Definition.CellCount, 0, PieceDefinition::kMostCells); ++c) {
    const TPieceCell& cell = Definition.Cells[static_cast<size_t>(c)];
    if (cell.Picture <= 0) continue;
    DrawScenePicture(static_cast<uint16_t>(cell.Picture), i + cell.OffsetI, j + cell.OffsetJ, 0, 1,
                     placeable ? 0 : 1);
  }
}

void TInteriorScene::DrawPointerFeedback() {
  const MapCell cell = ScreenToCell(PointerX, PointerY);
  switch (EditTool()) {
    case 1:
      DrawCellMarker(TCellMarker::Delete, cell.column, cell.row);
      break;
    case 2:
      DrawCellMarker(TCellMarker::Move, cell.column, cell.row);
      break;
    case 0:
    case 3:
      if (SelectedKind == 0) break;
      // Updated only on this path; under the other tools, or with no kind selected, LastPlaceable
      // keeps its earlier result.
      LastPlaceable = CanPlaceAt(cell.column, cell.row);
      DrawPlacementPreview(cell.column, cell.row, LastPlaceable);
      break;
    default:
      break;
  }
}

void TInteriorScene::DrawBlockedOverlay() {
  // The window is 2 x radius + 1 cells a side: radius 200 means 401 x 401, or 160801 cells a
  // frame, so work added inside the loop is costly.
  for (int32_t i = TopLeftCell.column - overlayRadius_; i <= TopLeftCell.column + overlayRadius_; ++i) {
    for (int32_t j = TopLeftCell.row - overlayRadius_; j <= TopLeftCell.row + overlayRadius_; ++j) {
      if (!OverlayMarks(i, j)) continue;
      // Only cells whose marker reaches the screen are pasted; the rest would be clipped away.
      if (!IsCellVisible(i, j, -ViewX, -ViewY, Ox, Oy, 0, 1)) continue;
      DrawCellMarker(TCellMarker::Blocked, i, j);
    }
  }
}

TInteriorScene* InteriorOfMode(int32_t mode) {
  if (mode == 8 || mode == 9) return interiorHouse;
  if (mode == 6 || mode == 7) return interiorHeadquarters;
  return nullptr;
}

// Only the play modes register; 7 and 9 are ignored here although InteriorOfMode answers for them.
void RegisterInterior(int32_t playMode, TInteriorScene* scene) {
  if (playMode == 8) interiorHouse = scene;
  if (playMode == 6) interiorHeadquarters = scene;
}

void LoadNamedPicture(Tqo_MrgFile& archive, const std::string& name, Tqo_Mem8bit& picture) {
  const int32_t entry = archive.IndexOfName(name);
  // A missing name gives a negative index: the seek is skipped, but the load still runs with that
  // index.
  if (entry >= 0) archive.SeekEntry(entry, 0);
  picture.LoadFromArchive(archive, entry);
  picture.SetUseKey(true);
  picture.SetKeyColor(0);
}
