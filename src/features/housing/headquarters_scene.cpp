// TLir_KDraw: the headquarters scene of a map, placement on the working table, the walk grid and the
// drawing rules that differ from the house (wall joining, damaged pieces, altar labels).
#include "features/housing/headquarters_scene.h"

#include <algorithm>

#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/housing/hq_catalogues.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/scene_map.h"
#include "services/scene_services.h"
#include "services/ticker.h"

// Set by the constructor. The destructor clears it only while it still points to the scene being
// destroyed, and the editor functions do nothing when it is null.
TLir_KDraw* Lir_KDraw = nullptr;

namespace {

constexpr int32_t kHqLastCell = FloorWalkBitmap::kCells - 1;
// The battle kind whose battles show the effect around the columns.
constexpr int32_t kHqEffectBattleKind = 5;

bool HqInGrid(int32_t i, int32_t j) {
  return i >= 0 && i <= kHqLastCell && j >= 0 && j <= kHqLastCell;
}

// Whether the footprints [a0, a1] x [b0, b1] and [c0, c1] x [d0, d1] meet (empty ones never do).
bool HqBoxesMeet(int32_t a0, int32_t a1, int32_t b0, int32_t b1, int32_t c0, int32_t c1, int32_t d0,
                 int32_t d1) {
  // An extent of 0 gives such an empty range, since the first cell is then one past the last. For
  // the rest the ends are inclusive: 3..5 and 5..7 meet in cell 5, while 3..5 and 6..7 do not.
  if (a0 > a1 || b0 > b1 || c0 > c1 || d0 > d1) return false;
  return a0 <= c1 && c0 <= a1 && b0 <= d1 && d0 <= b1;
}

}  // namespace

TLir_KDraw::TLir_KDraw() : TLir_KDraw(DrawAnimationPhases()) {}

TLir_KDraw::TLir_KDraw(const TAnimationPhases& phases)
    : TInteriorScene(kHitListSize, kOverlayRadius, phases) {
  // No cell is walkable until a floor has been set up and its grid built.
  Walk.BlockAll();
  Released = 1;
  // The building model only stores the reference to this scene while it is constructed, so it can
  // be made before the scene is finished.
  Building = std::make_unique<TLir_KBuildingNPC>(*this);
  Lir_KDraw = this;
  RegisterInterior(smHall, this);
}

TLir_KDraw::~TLir_KDraw() {
  // Both registrations are withdrawn only when they still name this scene, so a scene created in
  // the meantime keeps its own.
  if (InteriorOfMode(smHall) == this) RegisterInterior(smHall, nullptr);
  if (Lir_KDraw == this) Lir_KDraw = nullptr;
}

void TLir_KDraw::LoadFiles() {
  // This one file decides for both: without it the definitions are not tried either.
  if (DataFileExists(ResourceRoot + "Pic\\Lir_Kbjs.pkb")) {
    // The headquarters raises no picture's height.
    const struct {
      const char* name;
      bool attributes;
    } files[] = {{"Pic\\Lir_Kbjs.pkb", true}, {"pic\\lir_Kcbs.pkb", false}};
    for (const auto& file : files) {
      // Each file has its own try block, so a damaged one is logged and the next is still loaded.
      try {
        if (!DataFileExists(ResourceRoot + file.name)) continue;
        std::vector<uint8_t> bytes = ReadWholeFile(ResourceRoot + file.name);
        if (file.attributes)
          PieceFiles.LoadAttributes(bytes, {}, file.name);
        else
          PieceFiles.LoadDefinitions(std::move(bytes), file.name);
      } catch (const std::exception& e) {
        WriteErrorLog(Format("%s: %s", file.name, e.what()));
      }
    }
  }
  LoadOverlays();
  if (!DataFileExists(ResourceRoot + "pic\\KComMrg.Mrg")) return;
  try {
    Tqo_MrgFile archive("pic\\KComMrg.Mrg");
    LoadNamedPicture(archive, "Mark12", Mark12);
  } catch (const std::exception& e) {
    WriteErrorLog(Format("pic\\KComMrg.Mrg: %s", e.what()));
  }
}

void TLir_KDraw::LoadOverlays() {
  if (!DataFileExists(ResourceRoot + "pic\\Tenth.mrg")) return;
  try {
    Tqo_MrgFile archive("pic\\Tenth.mrg");
    // The pictures are named by number: index n holds picture kFirstOverlay + n, and
    // DrawEffectOverlay subtracts kFirstOverlay again to find it. If one fails, the loop ends and
    // the later overlays are not loaded.
    for (int32_t n = 0; n < kOverlays; ++n)
      LoadNamedPicture(archive, std::to_string(kFirstOverlay + n), Overlays[static_cast<size_t>(n)]);
  } catch (const std::exception& e) {
    WriteErrorLog(Format("pic\\Tenth.mrg: %s", e.what()));
  }
}

int32_t TLir_KDraw::BaseKindOf(int32_t kind) const {
  // The catalogue follows from the own map and from whether a siege is on, so the answer holds for
  // the present situation and should not be kept across a change of map.
  const THqCatalogue catalogue = CatalogueOfMap(Situation.OwnMap, IsHqSiege(Situation));
  return HqCatalogues().BaseKindOf(catalogue, kind);
}

void TLir_KDraw::GiveBackStock(int32_t kind) {
  // Stock is counted by base kind, so a variant goes back under the same number PlacePieceAt takes
  // it by. Without the hook nothing is returned.
  if (ReturnStock != nullptr) ReturnStock(BaseKindOf(kind));
}

void TLir_KDraw::SelectPieceKind(int32_t kind) {
  // Everything derived from the kind is reset before the early return, so selecting kind 0 leaves
  // no class, definition or variant of the former piece behind.
  SelectedKind = static_cast<int16_t>(kind);
  Definition = {};
  SelectedClass = 0;
  SelectedBaseKind = 0;
  VariantOffset = 0;
  if (kind == 0) return;
  SelectedBaseKind = static_cast<uint16_t>(BaseKindOf(kind));
  // A variant is its distance from the base kind: kind 43 with base 40 gives 3. A kind without a
  // base keeps offset 0.
  if (SelectedBaseKind != 0 && kind >= SelectedBaseKind)
    VariantOffset = static_cast<uint8_t>(kind - SelectedBaseKind);
  PieceFiles.ReadDefinition(kind, Definition, false);
  SelectedClass = HqClassOfKind(kind, Definition.Class);
  // Written back so that the definition and SelectedClass agree, whichever of them later code
  // reads.
  Definition.Class = static_cast<uint8_t>(SelectedClass);
}

std::string TLir_KDraw::ScenePictureOf(const THqSituation& s, int32_t map) {
  // The siege test comes first, so a siege shows this picture on any map, even one with a fixed
  // layout or a number from 9700 to 9799.
  if (IsHqSiege(s) || (map >= 9601 && map <= 9605)) return "1234";
  if (IsHqFixedLayoutMap(map)) return std::to_string(map);
  if (map / 100 == 97) return "1235";
  return {};
}

void TLir_KDraw::SetupHqScene(int32_t map) {
  // Set before the rebuild at the end, which picks the passages, the entrance and the altar area
  // by this number.
  ShownMap = map;
  Open = 1;
  const std::string picture = ScenePictureOf(Situation, map);
  if (picture == "1234") {
    // RoomRect bounds the footprints CanPlaceAt accepts on maps below 9606; WalkRect is the area
    // the walk grid opens. The two differ, so a change to one does not carry over to the other.
    RoomRect = {21, 86, 45, 84};
    WalkRect = {20, 93, 45, 84};
  } else if (picture == "1235") {
    RoomRect = {62, 77, 60, 81};
    WalkRect = {62, 79, 60, 81};
  }
  // The fixed-layout maps keep the rectangles they had: their passages and i limits serve instead.
  LoadedScenePicture = picture;
  if (!picture.empty() && VO_SceneHandle != nullptr) {
    VO_SceneHandle->LoadScene(picture);
    // With no zone in the scene, Ox and Oy keep their former values.
    if (VO_SceneHandle->ZoneCount > 0 && !VO_SceneHandle->Zones.empty()) {
      const BattleZone& zone = VO_SceneHandle->Zones.front();
      Ox = zone.secondX - zone.firstX + 100;
      Oy = zone.secondY - zone.firstY + 100;
    }
  }
  ClampView();
  // Comes last because it needs the map number and WalkRect set above to build the walk grid.
  Building->RebuildFromFloor();
}

// --- placement

bool TLir_KDraw::FootprintInside(const TCellRect& box, int32_t i, int32_t j) const {
  // A piece is anchored at its highest cell and reaches back from there. With extents 3 x 2 at
  // (50, 60) the corners tested are (48, 59) and (50, 60); two opposite corners settle it for a
  // rectangle.
  return box.Contains(i - Definition.ExtentI + 1, j - Definition.ExtentJ + 1) && box.Contains(i, j);
}

bool TLir_KDraw::FootprintFree(int32_t i, int32_t j) const {
  // Unlike FootprintInside, this has to visit each cell, since blocked cells can lie anywhere
  // under the piece. An extent of 0 visits none and counts as free.
  for (int32_t a = i - Definition.ExtentI + 1; a <= i; ++a)
    for (int32_t b = j - Definition.ExtentJ + 1; b <= j; ++b)
      if (IsCellBlocked(a, b)) return false;
  return true;
}

// Two sets of rules: below map 9606 the room rectangle bounds the piece, from 9606 on the map's i
// limit and the blocked cells do. Both end with the overlap test against the working table.
bool TLir_KDraw::CanPlaceAt(int32_t i, int32_t j) {
  if (ShownMap < 9606) {
    // The wall bands of classes 2 and 3 exist only on the upper floors outside sieges: below 9606 they
    // are empty, so such a piece never fits.
    if (SelectedClass == 2 || SelectedClass == 3) return false;
    if (!FootprintInside(RoomRect, i, j)) return false;
    return !OverlapsPiece(i, j, SelectedClass);
  }
  // Testing i alone is enough, because it is the footprint's highest i. With a limit of 70 a piece
  // anchored at 69 passes and one at 70 fails; a limit of 0 means the map has none.
  if (const int32_t limit = HqMapILimit(ShownMap); limit != 0 && i >= limit) return false;
  if (!FootprintFree(i, j)) return false;
  return !OverlapsPiece(i, j, SelectedClass);
}

bool TLir_KDraw::OverlapsPiece(int32_t i, int32_t j, int32_t pieceClass) const {
  const int32_t i0 = i - Definition.ExtentI + 1, j0 = j - Definition.ExtentJ + 1;
  bool altarHeld = false;
  for (const HqPieceRecord& r : Building->Working.Records) {
    if (r.Empty()) continue;
    if (r.Kind == 95 || r.Kind == 97 || r.Kind == 161 || r.Kind == 162) altarHeld = true;
    // Class 7 collides only with flat records, the other classes only with upright and top ones.
    // This is what lets a class 7 piece share cells with an upright piece in this test.
    const bool counts = pieceClass == 7 ? r.Blocks == 0 : (r.Blocks == 1 || r.Blocks == 2);
    if (counts &&
        HqBoxesMeet(i0, i, j0, j, r.CellI - r.ExtentI + 1, r.CellI, r.CellJ - r.ExtentJ + 1, r.CellJ))
      return true;
  }
  // The altar's forecourt stays free while one of these altars stands on the floor.
  return pieceClass != 7 && altarHeld && HqBoxesMeet(i0, i, j0, j, 30, 33, 62, 65);
}

void TLir_KDraw::PlacePieceAt(int32_t i, int32_t j) {
  if (SelectedKind == 0 || !HqInGrid(i, j) || !CanPlaceAt(i, j)) return;
  if (const THqKindLimit* limit = HqKindLimitOf(SelectedKind); limit != nullptr) {
    // A limit covers two kinds together: with a limit of 4, three pieces of one kind and one of
    // the other already refuse the next.
    int32_t count = 0;
    for (const HqPieceRecord& r : Building->Working.Records)
      if (!r.Empty() && (r.Kind == limit->Counted[0] || r.Kind == limit->Counted[1])) ++count;
    if (count >= limit->Limit) {
      PostTicker(Utf8ToGb(limit->Name) + GB("布置数量已达上限"));
      return;
    }
  }
  // Room first: a full table takes neither stock nor pictures.
  if (!Building->WorkingTableHasRoom()) {
    // Called only for its message: with no slot free it posts the text and returns -1 before it
    // writes anything, so the layer passed here has no effect.
    Building->AddWorkingPiece(SelectedKind, i, j, Definition.ExtentJ, Definition.ExtentI, 0);
    return;
  }
  // Stock is taken only after all the other checks, so a refused piece costs nothing. When the
  // stock gives none, the selection is dropped and further clicks place nothing.
  if (TakeStock == nullptr || !TakeStock(SelectedBaseKind)) {
    SelectPieceKind(0);
    return;
  }
  const uint8_t layer = HqLayerOfClass(SelectedClass);
  const int32_t slot =
      Building->AddWorkingPiece(SelectedKind, i, j, Definition.ExtentJ, Definition.ExtentI, layer);
  AddSelectedPictures(THqPicturePath::Place, i, j, slot, layer);
  // The overlap test reads the working table directly and sees the new piece at once; the grid is
  // renewed here only while its overlay is switched on.
  if (GridOverlay != 0) RebuildEditWalkGrid();
}

namespace {

// The slots of the table's pieces that cover (i, j) and that `counts`, in slot order, into the hit list
// (as many as it holds; the rest of it -1).
template <class Counts>
int32_t CollectHits(const THqPieceTable& table, int32_t i, int32_t j, std::vector<int32_t>& hits,
                    Counts counts) {
  std::fill(hits.begin(), hits.end(), -1);
  const size_t room = hits.size();
  size_t found = 0;
  const HqPieceRecord* const first = table.Records.data();
  // Slot order decides which piece comes first, not the drawing order: the lowest slot covering
  // the cell becomes entry 0, the one RemoveFirstHit takes. The search ends once the list is full.
  for (const HqPieceRecord* r = first; r != first + table.Records.size() && found < room; ++r) {
    if (!r->Empty() && r->Covers(i, j) && counts(*r)) hits[found++] = static_cast<int32_t>(r - first);
  }
  return static_cast<int32_t>(found);
}

}  // namespace

void TLir_KDraw::CollectPiecesAt(int32_t i, int32_t j) {
  // Skipped kinds never enter the list, which keeps them out of reach of deleting and picking up
  // alike.
  HitCount = CollectHits(Building->Working, i, j, HitList,
                         [](const HqPieceRecord& r) { return !IsHqToolSkippedKind(r.Kind); });
}

void TLir_KDraw::CollectBattlePiecesAt(int32_t i, int32_t j) {
  // These slots belong to table 0. RemoveFirstHit reads the list as working slots, so it must not
  // follow this call.
  HitCount = CollectHits(Building->Floors[0], i, j, HitList, [](const HqPieceRecord&) { return true; });
}

int32_t TLir_KDraw::RemoveFirstHit() {
  if (HitCount <= 0) return 0;
  const int32_t slot = HitList[0];
  // Read before the removal, which empties the record. The hit list is not shortened, so a second
  // call without a new CollectPiecesAt would meet the same, already emptied slot.
  const int32_t kind = Building->Working.Records[static_cast<size_t>(slot)].Kind;
  Building->RemoveWorkingPiece(slot);
  Building->RebuildFromWorking();
  if (GridOverlay != 0) RebuildEditWalkGrid();
  return kind;
}

void TLir_KDraw::DeletePieceAt(int32_t i, int32_t j) {
  CollectPiecesAt(i, j);
  RemoveFirstHit();
}

void TLir_KDraw::PickUpPieceAt(int32_t i, int32_t j) {
  CollectPiecesAt(i, j);
  const int32_t kind = RemoveFirstHit();
  if (kind == 0) return;
  // The hook runs before the kind is selected, so nothing it does to the selection can replace the
  // piece just picked up. The removal has returned the piece to stock, and placing it takes it out
  // again.
  if (ToolCarrying != nullptr) ToolCarrying();
  SelectPieceKind(kind);
}

void TLir_KDraw::SnapshotWorkingTable() {
  // One whole table is kept, so there is a single step to go back to, and each snapshot replaces
  // the one before.
  Building->Undo = Building->Working;
}

void TLir_KDraw::UndoArrangeStep() {
  THqPieceTable& working = Building->Working;
  THqPieceTable& undo = Building->Undo;
  // An exchange and not a copy: the state being undone becomes the new undo table, so a second
  // call brings it back.
  std::swap(working, undo);
  // The stock follows the exchange: pieces that left the table go back, pieces that came back are
  // taken again.
  for (size_t s = 0; s < working.Records.size(); ++s) {
    const HqPieceRecord& now = working.Records[s];
    const HqPieceRecord& before = undo.Records[s];
    // Compared slot by slot and by kind only: a slot whose piece merely changed its cell needs no
    // stock. If a slot goes from kind 12 to empty, one piece of the base kind of 12 is returned.
    if (now.Kind == before.Kind) continue;
    if (!before.Empty()) GiveBackStock(before.Kind);
    if (!now.Empty() && TakeStock != nullptr) TakeStock(BaseKindOf(now.Kind));
  }
  Building->RebuildFromWorking();
  if (GridOverlay != 0) RebuildEditWalkGrid();
}

// --- recording with pictures

void TLir_KDraw::AddSelectedPictures(THqPicturePath path, int32_t i, int32_t j, int32_t slot, uint8_t layer) {
  if (SelectedKind == 1 || SelectedKind == 2) {
    // A wall stands as one of three pictures, joined to its neighbours when drawn.
    const int32_t first = SelectedKind == 1 ? 1 : 4;
    // Kind 1 gets one of pictures 1..3 and kind 2 one of 4..6. The choice is not recorded, so a
    // rebuild of the layers may give the same wall another picture.
    AddPicture(layer, i, j, first + static_cast<int32_t>(Random(3)), slot);
    return;
  }
  // Such a kind shows one figure in place of its definition's cells, on layer 1 whatever layer was
  // passed. Its cell also depends on the path, so the three ways of putting a piece and the
  // rebuild each pass their own.
  if (const int32_t figure = HqFigurePictureOfKind(SelectedKind); figure != 0) {
    int32_t fi = 0, fj = 0;
    HqFigureCell(path, SelectedKind, i, j, fi, fj);
    AddPicture(1, fi, fj, figure, slot);
    return;
  }
  // The clamp keeps a count read from the definition within the Cells array; a negative count
  // draws nothing.
  const int32_t cells = std::clamp(Definition.CellCount, 0, PieceDefinition::kMostCells);
  for (int32_t c = 0; c < cells; ++c) {
    const TPieceCell& cell = Definition.Cells[static_cast<size_t>(c)];
    AddPicture(layer, i + cell.OffsetI, j + cell.OffsetJ, cell.Picture, slot);
  }
}

void TLir_KDraw::PutSelectedPiece(int32_t i, int32_t j) {
  if (SelectedKind == 0 || !HqInGrid(i, j)) return;
  const uint8_t layer = HqLayerOfClass(SelectedClass);
  const int32_t slot =
      Building->RecordPiece(SelectedKind, i, j, Definition.ExtentJ, Definition.ExtentI, layer);
  // Without a record there must be no pictures either, since they would carry a slot that leads to
  // no piece.
  if (slot < 0) return;
  AddSelectedPictures(THqPicturePath::PutSelected, i, j, slot, layer);
}

void TLir_KDraw::AddPieceCells(const HqPieceRecord& record, int32_t slot) {
  // The caller must have selected record.Kind already. The layer comes from the record, while the
  // pictures come from the selected definition.
  AddSelectedPictures(THqPicturePath::AddCells, record.CellI, record.CellJ, slot, record.Blocks);
}

void TLir_KDraw::PutWorkingPiece(int32_t i, int32_t j) {
  if (SelectedKind == 0) return;
  const uint8_t layer = HqLayerOfClass(SelectedClass);
  const int32_t slot =
      Building->AddWorkingPiece(SelectedKind, i, j, Definition.ExtentJ, Definition.ExtentI, layer);
  if (slot < 0) return;
  AddSelectedPictures(THqPicturePath::PutWorking, i, j, slot, layer);
}

// --- walk grid

void TLir_KDraw::RebuildWalkFrom(const THqPieceTable& table, bool entrance, bool keepAltarArea) {
  // Each step overwrites the cells of the ones before, so the order carries the meaning: all
  // blocked, the room opened, then passages, entrance, pieces and last the gateways.
  Walk.BlockAll();
  if (!IsHqFixedLayoutMap(ShownMap)) {
    Walk.SetRect(WalkRect.Left, WalkRect.Right, WalkRect.Top, WalkRect.Bottom, false);
    // The same cells that OverlapsPiece keeps clear as the altar's forecourt; a change to one
    // place needs the other changed too.
    if (keepAltarArea && (ShownMap == 9603 || ShownMap == 9604)) Walk.SetRect(30, 33, 62, 65, true);
  }
  for (const THqCellRect& r : HqPassagesOf(ShownMap)) Walk.SetRect(r.I0, r.I1, r.J0, r.J1, r.Blocked);
  if (entrance)
    for (const THqCellRect& r : HqEntranceOf(ShownMap)) Walk.SetRect(r.I0, r.I1, r.J0, r.J1, r.Blocked);
  // Only layer 1 blocks; flat and top pieces can be walked under or over. Extents reach back from
  // the anchor: 3 x 2 at (50, 60) blocks i 48..50 and j 59..60.
  for (const HqPieceRecord& r : table.Records)
    if (!r.Empty() && r.Blocks == 1)
      Walk.SetRect(r.CellI - r.ExtentI + 1, r.CellI, r.CellJ - r.ExtentJ + 1, r.CellJ, true);
  // Gates open their gateway two cells beyond their far corner.
  for (const HqPieceRecord& r : table.Records) {
    // Anchored at (50, 60), kind 76 opens the single cell (50, 58), and kind 78 opens i 47..50 at
    // j 58.
    if (r.Kind == 76) Walk.SetRect(r.CellI, r.CellI, r.CellJ - 2, r.CellJ - 2, false);
    if (r.Kind == 78) Walk.SetRect(r.CellI - 3, r.CellI, r.CellJ - 2, r.CellJ - 2, false);
  }
}

void TLir_KDraw::RebuildWalkGrid() {
  // Stands in when no floor is shown, so the grid then holds just the room, its passages and the
  // entrance. Being static, the 1500 records are built only once.
  static const THqPieceTable kEmpty{};
  const THqPieceTable* floor = Building->ShownFloor();
  RebuildWalkFrom(floor != nullptr ? *floor : kEmpty, !Situation.InBattle, false);
}

void TLir_KDraw::RebuildEditWalkGrid() {
  // The editor leaves the entrance rectangles out and keeps the altar area blocked on the maps
  // that have one.
  RebuildWalkFrom(Building->Working, false, true);
}

// --- layers

void TLir_KDraw::AddPicture(uint8_t layer, int32_t i, int32_t j, int32_t picture, int32_t slot) {
  if (!HqInGrid(i, j) || layer >= kLayers || picture <= 0 || picture > 0xFFFF) return;
  AddLayerPicture(static_cast<uint16_t>(picture), i, j, static_cast<int16_t>(slot), layer);
  // Wall pictures are also noted by cell, because joining asks what stands in a neighbouring cell,
  // and the layers hold entries and not a grid. A later wall in the same cell replaces the earlier
  // one.
  if (IsHqStonePicture(picture) || IsHqWoodPicture(picture)) {
    // Row by row along i: cell (2, 5) is index 2 x 300 + 5 = 605. WallAt has to use the same
    // formula.
    const size_t cell = static_cast<size_t>(i) * FloorWalkBitmap::kCells + static_cast<size_t>(j);
    walls_[layer][cell] = static_cast<uint8_t>(picture);
    wallSlots_[layer][cell] = static_cast<int16_t>(slot);
  }
}

void TLir_KDraw::ClearPictures() {
  ClearLayers();
  // The slots need no clearing, since WallAt reads a slot only where the wall picture is not 0.
  for (auto& layer : walls_) layer.fill(0);
}

uint8_t TLir_KDraw::WallAt(int32_t layer, int32_t i, int32_t j) const {
  // Outside the grid there is no wall, so the neighbours of an edge cell can be asked for without
  // a check by the caller.
  if (!HqInGrid(i, j) || layer < 0 || layer >= kLayers) return 0;
  const size_t cell = static_cast<size_t>(i) * FloorWalkBitmap::kCells + static_cast<size_t>(j);
  const uint8_t picture = walls_[static_cast<size_t>(layer)][cell];
  // During a battle a destroyed neighbour holds nothing.
  if (picture != 0 && Situation.InBattle && StateOfSlot(wallSlots_[static_cast<size_t>(layer)][cell]) == 2)
    return 0;
  return picture;
}

// --- drawing

const HqPieceRecord* TLir_KDraw::RecordOfSlot(int32_t slot) const {
  if (slot < 0 || slot >= TLir_KBuildingNPC::kSlots) return nullptr;
  // The same slot number means a different table in each case, and the order counts: the editor's
  // working table while it is being drawn, then table 0 in a siege, else the shown floor.
  if (drawingEdit_) return &Building->Working.Records[static_cast<size_t>(slot)];
  if (IsHqSiege(Situation)) return &Building->Floors[0].Records[static_cast<size_t>(slot)];
  const THqPieceTable* floor = Building->ShownFloor();
  return floor != nullptr ? &floor->Records[static_cast<size_t>(slot)] : nullptr;
}

uint8_t TLir_KDraw::StateOfSlot(int32_t slot) const {
  const HqPieceRecord* r = RecordOfSlot(slot);
  return r != nullptr ? r->State : 0;
}

std::vector<THqPicture> TLir_KDraw::JoinedPictures(int32_t picture, int32_t layer, int32_t i,
                                                   int32_t j) const {
  // Stone walls look only at the next cell along i and along j, wooden ones at all four
  // neighbours, each within the same layer.
  return HqJoinWall(picture, IsHqStonePicture(WallAt(layer, i + 1, j)),
                    IsHqStonePicture(WallAt(layer, i, j + 1)), IsHqWoodPicture(WallAt(layer, i - 1, j)),
                    IsHqWoodPicture(WallAt(layer, i + 1, j)), IsHqWoodPicture(WallAt(layer, i, j - 1)),
                    IsHqWoodPicture(WallAt(layer, i, j + 1)));
}

// One picture can become several where walls join. Both shifts are taken off the view: viewX 500
// with shifts 10 and 5 draws at view 485, 15 pixels further right. Note that the drawer takes j
// before i.
void TLir_KDraw::DrawResolved(const THqPicture& picture, int32_t viewX, int32_t viewY, uint8_t state,
                              int32_t slot, int32_t tintGroup, int32_t tintSelector, int32_t layer, int32_t i,
                              int32_t j) {
  if (Pictures == nullptr) return;
  for (const THqPicture& p : JoinedPictures(picture.Picture, layer, i, j)) {
    // A shift to the right or down is a view moved the other way.
    Pictures->DrawPiecePicture(*this, viewX - picture.Dx - p.Dx, viewY - picture.Dy - p.Dy, state, slot,
                               tintGroup, tintSelector, static_cast<uint16_t>(p.Picture), layer, j, i);
  }
}

TPictureSortInfo TLir_KDraw::SortInfoOf(uint16_t picture) {
  if (Pictures != nullptr) return Pictures->SortInfoOf(picture);
  const TPictureAttribute& attribute = PieceFiles.AttributeOf(picture);
  return {0, attribute.Anchor, attribute.HeightAdjust};
}

void TLir_KDraw::DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                                  uint8_t tint) {
  // The play scene draws its flat layer with piece slot 0.
  const int32_t pieceSlot = drawingPlay_ && layer == 0 ? 0 : slot;
  // The tint packs two numbers: 23 is group 2 and selector 3. The editor passes state 0, so damage
  // does not show there.
  DrawResolved({picture, 0, 0}, ViewX, ViewY, drawingEdit_ ? 0 : StateOfSlot(pieceSlot), pieceSlot, tint / 10,
               tint % 10, layer, i, j);
}

void TLir_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  if (VO_SceneHandle == nullptr) return;
  // The scene's ground drawing also fills a list of sorted elements; it is dropped here, as only
  // the ground itself is wanted.
  std::vector<TSortedElement> ignored;
  int32_t count = 0;
  VO_SceneHandle->DrawGround(viewX, viewY, ignored, count);
}

bool TLir_KDraw::Listed(const TLayerEntry& entry) const {
  const IntPoint p = CellToPoint(entry.I, entry.J);
  // The bounds reach past the view because a picture can extend far from its cell's point: at
  // ViewX 1000 entries from x 600 to 2200 are kept.
  return p.x >= ViewX - 400 && p.x <= ViewX + 1200 && p.y >= ViewY - 600 && p.y <= ViewY + 1200;
}

bool TLir_KDraw::OverlayMarks(int32_t i, int32_t j) const {
  if (IsCellBlocked(i, j)) return true;
  const int32_t limit = HqMapILimit(ShownMap);
  // Cells from the limit on are marked even when free to walk, matching the refusal in CanPlaceAt.
  return limit != 0 && i >= limit;
}

void TLir_KDraw::DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) {
  // While this is set, DrawScenePicture gives the flat layer piece slot 0. It must be cleared
  // again, or later drawing would lose the flat pieces' own slots.
  drawingPlay_ = true;
  DrawPlayLayers(viewX, viewY, upright);
  drawingPlay_ = false;
}

void TLir_KDraw::DrawEditScene(int32_t viewX, int32_t viewY) {
  // Turns RecordOfSlot to the working table for the time of the drawing; left set, play drawing
  // would look up its pieces there.
  drawingEdit_ = true;
  DrawEditLayers(viewX, viewY);
  drawingEdit_ = false;
}

void TLir_KDraw::DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t tintGroup, int32_t tintSelector,
                                  int32_t entry) {
  if (entry < 0 || entry >= TPictureLayer::kEntries) return;
  const TLayerEntry& e = Layers[1].Entries[static_cast<size_t>(entry)];
  if (e.Picture == 0) return;
  const HqPieceRecord* record = RecordOfSlot(e.Slot);
  const bool siege = IsHqSiege(Situation);
  // Only outside a siege are entries beyond the window left out here; in a siege each one goes on
  // to the picture choice.
  if (!siege) {
    const IntPoint p = CellToPoint(e.I, e.J);
    const int32_t x = p.x - viewX, y = p.y - viewY;
    const int32_t k = IsHqFixedLayoutMap(ShownMap) ? 2 : 1;
    const int32_t height = record != nullptr ? record->Height : 0;
    // A tall piece may stand below the window and still reach into it, 32 pixels per row of
    // height. With height 3 the last y drawn is 600 + 96 - 1 = 695, or 1295 on a fixed-layout map.
    if (x < -296 || x > 999 || y < -32 || y > 600 * k + 32 * height - 1) return;
  }
  const uint8_t state = record != nullptr ? record->State : 0;
  // The state and item of the piece can change the picture shown or leave none, in which case
  // nothing is drawn.
  const std::optional<THqPicture> shown =
      HqUprightPicture(siege, state, record != nullptr ? record->Serial : 0, e.Picture);
  if (shown) DrawResolved(*shown, viewX, viewY, state, e.Slot, tintGroup, tintSelector, 1, e.I, e.J);
}

void TLir_KDraw::DrawTopEntry(int32_t viewX, int32_t viewY, int32_t tintGroup, int32_t tintSelector,
                              int32_t entry) {
  if (entry < 0 || entry >= TPictureLayer::kEntries) return;
  const TLayerEntry& e = Layers[2].Entries[static_cast<size_t>(entry)];
  if (e.Picture == 0) return;
  const HqPieceRecord* record = RecordOfSlot(e.Slot);
  const IntPoint p = CellToPoint(e.I, e.J);
  const int32_t x = p.x - viewX, y = p.y - viewY;
  const int32_t height = record != nullptr ? record->Height : 0;
  if (x < -296 || x > 999 || y < -32 || y > 600 + 32 * height - 1) return;
  // Any damage removes the top pictures; only a piece in state 0 shows them.
  if (record != nullptr && record->State != 0) return;
  DrawResolved({e.Picture, 0, 0}, viewX, viewY, 0, e.Slot, tintGroup, tintSelector, 2, e.I, e.J);
}

void TLir_KDraw::DrawPieceLabel(int32_t moduleKind, TDirectDrawSurface& target) {
  const int32_t guardian = HqGuardianOfKind(moduleKind);
  if (guardian < 0 || qo_Chinese == nullptr) return;
  const THqGuardian& g = HqGuardians[static_cast<size_t>(guardian)];
  // The guardian's state and level choose the text and its place; no label for them means nothing
  // is drawn.
  const std::optional<THqLabel> label = HqAltarLabel(moduleKind, g.State, g.Level);
  if (!label) return;
  const int32_t x = Building->LabelAnchorX + label->Dx, y = Building->LabelAnchorY + label->Dy;
  const std::string text = Utf8ToGb(label->Name);
  if (label->Large)
    qo_Chinese->DrawLargeText(x, y, 0, label->Colour, 0, 200, 15, text, target, true);
  else
    qo_Chinese->DrawText(x, y, 0, label->Colour, 0, 200, 15, text, target, true);
}

void TLir_KDraw::DrawEffectOverlay(int32_t picture, int32_t x, int32_t y, uint8_t state) {
  if (!Situation.InBattle || Situation.BattleKind != kHqEffectBattleKind) return;
  // Asked before the counters move, so pictures without an effect neither step them nor reach for
  // the canvas. The strips are asked for again below, because the frames may have changed by then.
  if (HqEffectStrips(picture, state, EffectCounters).empty()) return;
  const uint32_t now = FrameTick;
  for (int32_t c = 0; c < kHqEffectCounters; ++c) {
    const auto k = static_cast<size_t>(c);
    // The counters are shared by all pieces, so the stamp lets only the first one drawn after the
    // interval step them. A long pause still moves a counter by one step, because the stamp is set
    // to the present tick.
    if (now - EffectSteppedAt[k] <= static_cast<uint32_t>(kHqEffectStepMs)) continue;
    EffectCounters[k] = (EffectCounters[k] + 1) % HqEffectCounterPeriod(c);
    EffectSteppedAt[k] = now;
  }
  Tqo_PlainPic* canvas = Canvas();
  if (canvas == nullptr || canvas->pixels == nullptr) return;
  for (const THqEffectStrip& strip : HqEffectStrips(picture, state, EffectCounters)) {
    const Tqo_Mem8bit& overlay = Overlays[static_cast<size_t>(strip.Overlay - kFirstOverlay)];
    // The frames the overlay picture holds; a later frame wraps to them.
    const int32_t frames = strip.Width > 0 ? (overlay.width - strip.FrameLeft) / strip.Width : 0;
    // Covers an overlay that was not loaded, and keeps the remainder below from dividing by 0.
    if (overlay.pixels == nullptr || frames <= 0) continue;
    // With FrameLeft 40, width 100 and 6 frames, frame 7 wraps to 1 and its part starts at 40 +
    // 100 = 140.
    const int32_t left = strip.FrameLeft + strip.Frame % frames * strip.Width;
    const TRect part{left, 0, left + strip.Width, strip.Height};
    canvas->PasteAdditivePart(x + strip.Dx, y + strip.Dy, overlay, part, true);
  }
}

void HqEditorPlace(MapCell cell) {
  // A map cell's column is i and its row is j; the same holds for removal.
  if (Lir_KDraw != nullptr) Lir_KDraw->PlacePieceAt(cell.column, cell.row);
}

int32_t HqEditorRemove(MapCell cell) {
  if (Lir_KDraw == nullptr) return 0;
  // Fills the hit list anew, which RemoveFirstHit relies on; the answer is the removed kind, or 0
  // when no removable piece covers the cell.
  Lir_KDraw->CollectPiecesAt(cell.column, cell.row);
  return Lir_KDraw->RemoveFirstHit();
}
