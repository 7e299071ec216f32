// The house editor's placement on the working table (rules, stock, stall limits, delete, move, undo),
// the sending of an arrangement, and the two walk-grid rules of the house floor.
#include <algorithm>
#include <limits>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/state_file.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_arrange_forms.h"
#include "features/housing/house_furniture.h"
#include "features/housing/house_walk_tables.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "services/ticker.h"

namespace {

// Edits the working table of the house on show and keeps stock, stall counts, drawn pictures and
// the walk grid in step with it. A placement runs through CanPlaceAt, the stall and piece limits
// and the stock before it enters the table; deleting and picking up share TakeOutPieceAt.
// SelectedKind and Definition describe the piece in hand and must belong together whenever one is
// placed or drawn. SendArrangement sends the table as a list, while RebuildWalkGrid works from the
// current floor instead.
constexpr int32_t kArrangeGridCells = 300;
constexpr uint8_t kArrangeFlatLayer = 0;
constexpr uint8_t kArrangeUprightLayer = 1;

bool ArrangeInGrid(int32_t i, int32_t j) {
  return i >= 0 && i < kArrangeGridCells && j >= 0 && j < kArrangeGridCells;
}

int32_t ArrangeOwnMap() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

bool ArrangeIsHouseMap(int32_t map) {
  // Integer division accepts the maps 23000 to 24999.
  return map / 1000 == 23 || map / 1000 == 24;
}

// The floor on show: an even house map is an upper floor.
bool ArrangeUpperFloor() {
  return HouseDrawer().CurrentMap % 2 == 0;
}

// The footprint of extents (ei, ej) with its far corner on (i, j): [i - ei + 1, i] x [j - ej + 1, j].
bool ArrangeFootprintsMeet(int32_t i, int32_t j, int32_t ei, int32_t ej, const HousePieceRecord& other) {
  // The sums are 64-bit so that large coordinates cannot overflow. Extent 2 at i = 10 covers
  // 9..10, and a piece with far corner 12 and extent 3 covers 10..12, so they share i = 10; the j
  // ranges must meet as well.
  const int64_t aiLow = int64_t{i} - ei + 1, ajLow = int64_t{j} - ej + 1;
  const int64_t biLow = int64_t{other.CellI} - other.ExtentI + 1,
                bjLow = int64_t{other.CellJ} - other.ExtentJ + 1;
  return aiLow <= other.CellI && biLow <= i && ajLow <= other.CellJ && bjLow <= j && ei > 0 && ej > 0 &&
         other.ExtentI > 0 && other.ExtentJ > 0;
}

// The stock after a change, not below 0; a stock above 65535 is a data error (ERangeError).
int32_t ArrangeStockAfter(int32_t stock, int64_t change) {
  // Only the upper limit is an error: 65535 plus 1 throws, while 3 less 5 becomes 0.
  const int64_t after = int64_t{stock} + change;
  if (after > std::numeric_limits<uint16_t>::max())
    throw ERangeError(Format("house stock %lld", static_cast<long long>(after)));
  return static_cast<int32_t>(std::max<int64_t>(after, 0));
}

void ArrangeListChanged() {
  if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->FillList();
}

void ArrangeBlockFootprint(FloorWalkBitmap& walk, const HousePieceRecord& record) {
  // Flat pieces and those without a footprint leave the grid as it is.
  if (record.Empty() || record.Blocks != 1 || record.ExtentI <= 0 || record.ExtentJ <= 0) return;
  walk.SetRect(record.CellI - record.ExtentI + 1, record.CellI, record.CellJ - record.ExtentJ + 1,
               record.CellJ, true);
}

THouseRoomFacts ArrangeRoomFacts(const TZEB_KDraw& drawer) {
  return {drawer.CurrentMap, drawer.layout, drawer.door};
}

}  // namespace

// --- Placement -------------------------------------------------------------------------------------------

bool TZEB_KDraw::OverlapsPiece(int32_t i, int32_t j) const {
  const TZEB_KBuildingNPC& building = HouseBuilding();
  const bool flat = Definition.Class == 7;
  for (const HousePieceRecord& other : building.working) {
    // Equal values mean that one piece is flat and the other upright, so a carpet can lie under a
    // cabinet.
    if (other.Empty()) continue;
    // Flat pieces must not meet other flat pieces; upright ones must not meet upright ones.
    if (flat == (other.Blocks == 1)) continue;
    if (ArrangeFootprintsMeet(i, j, Definition.ExtentI, Definition.ExtentJ, other)) return true;
  }
  return false;
}

bool TZEB_KDraw::CanPlaceAt(int32_t i, int32_t j) {
  if (Definition.Class == 2 || Definition.Class == 3) {
    // The check has a side effect: for classes 2 and 3 it asks the form for the next variant.
    // Definition is then read again, and the placement goes on only if its class is no longer 2 or
    // 3.
    if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->NextVariant();
    if (Definition.Class == 2 || Definition.Class == 3) return false;
  }
  // The given cell is the far corner, so the near corner is derived: extents 2 x 3 at (10, 10)
  // cover 9..10 by 8..10, and both ends must lie in the room, borders included.
  const int64_t iLow = int64_t{i} - Definition.ExtentI + 1, jLow = int64_t{j} - Definition.ExtentJ + 1;
  if (iLow < RoomRect.Left || i > RoomRect.Right || jLow < RoomRect.Top || j > RoomRect.Bottom) return false;
  if (OverlapsPiece(i, j)) return false;
  // The stair area is kept free on the lower floor only, and only for house styles that have one.
  if (ArrangeUpperFloor()) return true;
  THouseCellRect stairs;
  if (!HouseStairArea(HomeHandle().currentStyle, stairs)) return true;
  // The stairs are dressed up as a record so that the same overlap test serves them. The extents
  // count both ends: cells 10 to 14 give 5.
  HousePieceRecord area;
  area.Kind = 1;
  area.CellI = static_cast<uint16_t>(stairs.iLast);
  area.CellJ = static_cast<uint16_t>(stairs.jLast);
  area.ExtentI = stairs.iLast - stairs.iFirst + 1;
  area.ExtentJ = stairs.jLast - stairs.jFirst + 1;
  return !ArrangeFootprintsMeet(i, j, Definition.ExtentI, Definition.ExtentJ, area);
}

void TZEB_KDraw::PlacePieceAt(int32_t i, int32_t j) {
  if (!ArrangeInGrid(i, j) || !CanPlaceAt(i, j)) return;
  // Read after CanPlaceAt, which may have moved on to another variant.
  const int32_t kind = SelectedKind;
  TZEB_KBuildingNPC& building = HouseBuilding();
  const bool upper = ArrangeUpperFloor();
  if (IsBuyStallKind(kind) || IsSellStallKind(kind)) {
    const bool buy = IsBuyStallKind(kind);
    if (upper) {
      PostTicker(buy ? GB("二楼不能布置收购摊") : GB("二楼不能布置贩卖摊"));
      return;
    }
    if ((buy ? BuyStalls : SellStalls) > 0) {
      PostTicker(buy ? GB("一楼收购摊只能布置一个") : GB("一楼贩卖摊只能布置一个"));
      return;
    }
  }
  if (building.workingCount >= TZEB_KBuildingNPC::kPieces) {
    PostTicker(GB("布置物不能超过120件物品"));
    return;
  }
  // Stock is taken only after all the refusals above, so a refused placement costs nothing. When
  // there is none left, the selection is cleared.
  if (!TakeGroupStock(kind)) {
    SelectPieceKind(0);
    return;
  }
  HousePieceRecord record;
  record.Kind = static_cast<int16_t>(kind);
  record.CellI = static_cast<uint16_t>(i);
  record.CellJ = static_cast<uint16_t>(j);
  // Must agree with the layer chosen in AddPieceCells, since OverlapsPiece tells flat from upright
  // by this field.
  record.Blocks = IsFlatHouseKind(kind) ? 0 : 1;
  record.ExtentI = Definition.ExtentI;
  record.ExtentJ = Definition.ExtentJ;
  const int32_t slot = building.AddWorkingPiece(record);
  if (slot < 0) return;
  if (IsBuyStallKind(kind)) ++BuyStalls;
  if (IsSellStallKind(kind)) ++SellStalls;
  AddPieceCells(i, j, static_cast<int16_t>(slot));
  if (GridOverlay != 0) RebuildEditWalkGrid();
}

void TZEB_KDraw::PutSelectedPiece(int32_t i, int32_t j) {
  if (!ArrangeInGrid(i, j)) return;
  const int32_t kind = SelectedKind;
  // Unlike PlacePieceAt, this checks no room, overlap, stall or stock rule; only the grid bounds
  // are tested.
  const int32_t slot = HouseBuilding().RecordPiece(kind, i, j, Definition.ExtentI, Definition.ExtentJ,
                                                   IsFlatHouseKind(kind) ? 0 : 1);
  if (slot < 0) return;
  AddPieceCells(i, j, static_cast<int16_t>(slot));
}

void TZEB_KDraw::AddPieceCells(int32_t i, int32_t j, int16_t slot) {
  const int32_t layer = IsFlatHouseKind(SelectedKind) ? kArrangeFlatLayer : kArrangeUprightLayer;
  // Clamped so that a wrong count in the definition cannot read past its cell array.
  const int32_t cells = std::clamp(Definition.CellCount, 0, PieceDefinition::kMostCells);
  for (int32_t c = 0; c < cells; ++c) {
    const TPieceCell& cell = Definition.Cells[static_cast<size_t>(c)];
    const int64_t ci = int64_t{i} + cell.OffsetI, cj = int64_t{j} + cell.OffsetJ;
    // A picture cell outside the grid is left out while the rest of the piece is still added.
    if (ci < 0 || ci >= kArrangeGridCells || cj < 0 || cj >= kArrangeGridCells) continue;
    AddLayerPicture(static_cast<uint16_t>(cell.Picture), static_cast<int32_t>(ci), static_cast<int32_t>(cj),
                    slot, layer);
  }
}

void TZEB_KDraw::CollectPiecesAt(int32_t i, int32_t j) {
  // The list is refilled with -1 on each call, and HitCount tells how many entries count. They
  // come in slot order, not drawing order.
  HitList.assign(TZEB_KBuildingNPC::kPieces, -1);
  HitCount = 0;
  const TZEB_KBuildingNPC& building = HouseBuilding();
  for (size_t s = 0; s < building.working.size(); ++s) {
    const HousePieceRecord& record = building.working[s];
    if (record.Empty() || !record.Covers(i, j)) continue;
    HitList[static_cast<size_t>(HitCount++)] = static_cast<int32_t>(s);
  }
}

int32_t TZEB_KDraw::TakeOutPieceAt(int32_t i, int32_t j, const std::string& refusal) {
  CollectPiecesAt(i, j);
  TZEB_KBuildingNPC& building = HouseBuilding();
  for (int32_t h = 0; h < HitCount; ++h) {
    const int32_t slot = HitList[static_cast<size_t>(h)];
    // A copy, because the kind is still needed after the slot has been removed from the table.
    const HousePieceRecord record = building.working[static_cast<size_t>(slot)];
    // Without the editor form there is nothing to ask, and the piece counts as empty.
    const bool empty = ZEB_HomeWorkForm == nullptr ||
                       ZEB_HomeWorkForm->IsPieceEmpty(record.Kind, record.CellI, record.CellJ);
    if (!empty) {
      PostTicker(refusal);
      // A piece with contents is refused with a message, and the search goes on to the next one
      // covering the cell. At most one piece is taken out per call; 0 means none was.
      continue;
    }
    building.RemoveWorkingPiece(slot);
    building.RebuildFromWorking();
    return record.Kind;
  }
  return 0;
}

void TZEB_KDraw::DeletePieceAt(int32_t i, int32_t j) {
  if (TakeOutPieceAt(i, j, GB("此家俱内尚有物品,不能删除")) != 0 && GridOverlay != 0) RebuildEditWalkGrid();
}

int32_t TZEB_KDraw::PickUpPieceAt(int32_t i, int32_t j) {
  const int32_t kind = TakeOutPieceAt(i, j, GB("此家俱内尚有物品,不能编辑"));
  if (kind == 0) return 0;
  // The tool is set to carrying before the kind is selected, so the piece taken out becomes the
  // one in hand.
  if (ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->tool = TZEB_HomeWorkForm::kCarryingTool;
  SelectPieceKind(kind);
  if (GridOverlay != 0) RebuildEditWalkGrid();
  return kind;
}

// --- Stock and undo --------------------------------------------------------------------------------------

void TZEB_KDraw::AddGroupStock(int32_t group, int64_t amount) {
  // Groups count from 1 and the array from 0. Group 0, a kind without a group, is ignored here.
  if (group < 1 || group > kGroups) return;
  TFurnitureGroup& entry = groups[static_cast<size_t>(group - 1)];
  entry.count = ArrangeStockAfter(entry.count, amount);
}

bool TZEB_KDraw::TakeGroupStock(int32_t kind) {
  const int32_t group = GroupOfKind(kind);
  // A kind without a group has no stock, so it cannot be placed.
  if (group == 0) {
    ArrangeListChanged();
    return false;
  }
  TFurnitureGroup& entry = groups[static_cast<size_t>(group - 1)];
  if (entry.count <= 0) return false;
  --entry.count;
  ArrangeListChanged();
  return true;
}

void TZEB_KDraw::ReturnGroupStock(int32_t kind) {
  // Stock is credited only on a house map; the list is refreshed either way.
  if (ArrangeIsHouseMap(CurrentMap)) AddGroupStock(GroupOfKind(kind), 1);
  ArrangeListChanged();
}

void TZEB_KDraw::SnapshotWorkingTable() {
  TZEB_KBuildingNPC& building = HouseBuilding();
  // Only one step is kept: each snapshot replaces the one before.
  building.undo = building.working;
  building.undoCount = building.workingCount;
}

void TZEB_KDraw::UndoArrangeStep() {
  TZEB_KBuildingNPC& building = HouseBuilding();
  // What leaves the working table goes back to the stock, what comes back is taken again, and the
  // stall counts are those of the table now shown.
  std::array<int64_t, kGroups> change{};
  for (const HousePieceRecord& record : building.working) {
    if (const int32_t group = record.Empty() ? 0 : GroupOfKind(record.Kind))
      ++change[static_cast<size_t>(group - 1)];
  }
  // Swapping instead of copying keeps the replaced table as the new undo state, so a second undo
  // brings it back.
  std::swap(building.working, building.undo);
  std::swap(building.workingCount, building.undoCount);
  BuyStalls = 0;
  SellStalls = 0;
  for (const HousePieceRecord& record : building.working) {
    if (record.Empty()) continue;
    if (const int32_t group = GroupOfKind(record.Kind)) --change[static_cast<size_t>(group - 1)];
    if (IsBuyStallKind(record.Kind)) ++BuyStalls;
    if (IsSellStallKind(record.Kind)) ++SellStalls;
  }
  // Only the net change per group is booked: two pieces before and one after give +1, and a piece
  // in both tables gives 0. Booking them one by one could hit the stock's limits on the way.
  for (int32_t g = 0; g < kGroups; ++g) AddGroupStock(g + 1, change[static_cast<size_t>(g)]);
  ArrangeListChanged();
  building.RebuildFromWorking();
  if (GridOverlay != 0) RebuildEditWalkGrid();
}

// --- Requests --------------------------------------------------------------------------------------------

void TZEB_KDraw::RequestArrangement(int32_t cellNumber) {
  // Tests the map the own person stands on, not the one the drawer shows; without an own person it
  // is 0 and the request is refused.
  if (!ArrangeIsHouseMap(ArrangeOwnMap())) {
    PostTicker(GB("需在家中才能布置"));
    return;
  }
  if (cellNumber < 23 && qo_MsgSender != nullptr) qo_MsgSender->SendArrangeCmd(1);
}

void TZEB_KDraw::SendArrangement() {
  RebuildEditWalkGrid();
  if (BuyStalls > 0) --BuyStalls;
  if (SellStalls > 0) --SellStalls;
  if (qo_MsgSender == nullptr) return;
  std::vector<Tqo_MsgSender::HousePiece> pieces;
  // Table slots are not sent: empty ones are skipped, so a piece's place in the list can differ
  // from its slot. An empty table still sends an empty list.
  for (const HousePieceRecord& record : HouseBuilding().working) {
    if (record.Empty()) continue;
    pieces.push_back({static_cast<uint16_t>(record.Kind), record.CellI, record.CellJ});
  }
  qo_MsgSender->SendArrangeList(pieces);
}

// --- Walk grid -------------------------------------------------------------------------------------------

void TZEB_KDraw::RebuildWalkGrid() {
  // The order matters because later steps overwrite earlier ones: all blocked, the room opened,
  // fixed cells set either way, then the pieces.
  Walk.BlockAll();
  Walk.SetRect(RoomRect.Left, RoomRect.Right, RoomRect.Top, RoomRect.Bottom, false);
  for (const THouseFixedCell& fixed : HousePlayFixedCells(ArrangeRoomFacts(*this))) {
    Walk.SetRect(fixed.cell.i, fixed.cell.i, fixed.cell.j, fixed.cell.j, fixed.blocked);
  }
  if (const THouseFloorTable* floor = HouseBuilding().CurrentFloor()) {
    // Pieces come last so that a fixed cell marked free cannot reopen one they cover.
    for (const HousePieceRecord& record : *floor) ArrangeBlockFootprint(Walk, record);
  }
  NoteBlockedRoomCells();
}

// The blocked cells of the room rectangle as a state line ("i,j" each), for the client's saved state.
void TZEB_KDraw::NoteBlockedRoomCells() const {
  std::string line;
  // Runs through i first and j within it, so cells (4,7) and (4,8) give "4,7 4,8". With nothing
  // blocked an empty line is noted.
  for (int32_t i = RoomRect.Left; i <= RoomRect.Right; ++i) {
    for (int32_t j = RoomRect.Top; j <= RoomRect.Bottom; ++j) {
      if (!IsCellBlocked(i, j)) continue;
      if (!line.empty()) line += ' ';
      line += Format("%d,%d", i, j);
    }
  }
  NoteStateLine("house-blocked", line);
}

void TZEB_KDraw::RebuildEditWalkGrid() {
  Walk.BlockAll();
  Walk.SetRect(RoomRect.Left, RoomRect.Right, RoomRect.Top, RoomRect.Bottom, false);
  // The fixed cells of the editor can only block, and the pieces come from the working table, so
  // the grid follows changes not yet sent.
  for (const THouseCell& cell : HouseEditFixedCells(ArrangeRoomFacts(*this))) {
    Walk.SetRect(cell.i, cell.i, cell.j, cell.j, true);
  }
  for (const HousePieceRecord& record : HouseBuilding().working) ArrangeBlockFootprint(Walk, record);
}
