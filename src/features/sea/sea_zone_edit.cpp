// The sea-headquarters layout editor's model: facility tables and footprints, loading, placement and
// removal on the cell grid, the water gates' repair, the save message and the editor's scene drawing.
#include "features/sea/sea_zone_edit.h"

#include <algorithm>

#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/sea/sea_build_form.h"
#include "features/sea/sea_zone_facilities.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/scene_services.h"
#include "services/ticker.h"

// Keeps a list of facilities and a grid of 16-pixel cells in step: Load and Commit mark the cells
// of a footprint, and RemoveSelected clears them. A click runs through ClickAt to PlaceAt or
// RemoveSelected. CanPlaceAt leaves the anchor and the pending rectangle that Commit then reads,
// so the two belong together; AddGateAt fills these fields itself, and DrawOverlay overwrites them
// when it tests its preview. Commit and RemoveSelected also move the device counters of Sea_Build
// and set changed, which decides what Save sends.
std::unique_ptr<TPWA_SeaZoneEdit> PWA_SeaZoneEdit;

namespace {

// Ties an editor type to its record kind, its index in Sea_Build's counters, and the picture and
// hit points of the undamaged state. The rectangle must span as many cells as the picture's
// footprint: the water gate's 576 x 528 pixels are 36 columns by 33 rows.
struct TSeaZoneTypeRow {
  uint8_t type;
  uint8_t kind;
  int32_t deviceEntry;
  uint16_t picture;
  int32_t hitPoints;
  // The rectangle's edges from the anchor truncated to 16 pixels.
  int32_t left, top, right, bottom;
};

// Types and kinds are both unique, so a search by either finds one row. The two mines are equally
// large but sit differently: the large one reaches 32 pixels above the truncated anchor, the small
// one 16.
constexpr TSeaZoneTypeRow kSeaZoneTypes[] = {
    {szeLargeMine, 50, 3, 41193, 100, -16, -32, 32, 16},
    {szeSmallMine, 60, 4, 41194, 100, -16, -16, 32, 32},
    {szeCannonFort, 30, 0, 41201, 5000, -144, -192, 144, 96},
    {szeCannonTower, 40, 1, 41200, 2000, -64, -208, 80, 32},
    {szeWaterGate, 20, 2, 41195, 10000, -288, -320, 288, 208},
};

// Null for szeNone and unknown types; the table functions below turn that into their fallback
// values.
const TSeaZoneTypeRow* SeaZoneTypeRow(uint8_t type) {
  for (const TSeaZoneTypeRow& row : kSeaZoneTypes)
    if (row.type == type) return &row;
  return nullptr;
}

// Covered cells of a footprint: rows fromRow..toRow, columns fromColumn..toColumn (inclusive).
struct TFootprintBand {
  int8_t fromRow, toRow, fromColumn, toColumn;
};

constexpr TFootprintBand kMineShape[] = {{0, 2, 0, 2}};
// Rows 0 to 9 have no band, so the upper 160 pixels of the tower's rectangle are neither tested
// nor marked and other facilities may use those cells.
constexpr TFootprintBand kTowerShape[] = {{10, 10, 1, 7}, {11, 13, 0, 8}, {14, 14, 1, 7}};
constexpr TFootprintBand kFortShape[] = {{7, 9, 2, 15},   {10, 12, 1, 16}, {13, 13, 1, 15}, {14, 14, 4, 15},
                                         {15, 15, 4, 14}, {16, 16, 5, 12}, {17, 17, 11, 12}};
// A row may have two bands with a gap: row 11 covers columns 0 to 18 and 33 to 35 and leaves 19 to
// 32 open.
constexpr TFootprintBand kGateShape[] = {
    {2, 2, 16, 17},   {3, 3, 14, 17},   {4, 4, 13, 17},   {5, 5, 4, 6},     {5, 5, 11, 17},
    {6, 6, 3, 17},    {7, 7, 2, 17},    {8, 10, 0, 17},   {11, 11, 0, 18},  {11, 11, 33, 35},
    {12, 12, 0, 20},  {12, 12, 32, 35}, {13, 13, 0, 22},  {13, 13, 30, 35}, {14, 14, 0, 23},
    {14, 14, 28, 35}, {15, 15, 2, 25},  {15, 15, 27, 35}, {16, 16, 3, 35},  {17, 17, 5, 35},
    {18, 18, 7, 35},  {19, 19, 11, 35}, {20, 20, 12, 35}, {21, 21, 14, 35}, {22, 22, 16, 35},
    {23, 23, 18, 35}, {24, 24, 19, 35}, {25, 25, 21, 35}, {26, 26, 23, 35}, {27, 28, 25, 35},
    {29, 29, 26, 35}, {30, 30, 28, 35}, {31, 31, 30, 35}, {32, 32, 31, 35},
};

// The returned function keeps a reference to the bands, so the array has to outlive it. The
// constant tables above do; a local array would not.
template <size_t N>
TSeaZoneFootprint MakeFootprint(int32_t rows, int32_t columns, const TFootprintBand (&bands)[N]) {
  return {rows, columns, [&bands](int32_t row, int32_t column) {
            for (const TFootprintBand& band : bands)
              if (row >= band.fromRow && row <= band.toRow && column >= band.fromColumn &&
                  column <= band.toColumn)
                return true;
            return false;
          }};
}

// The two rectangles closed to placement, besides the harbour regions.
constexpr TSeaZoneRect kClosedRects[] = {{6200, 4400, 6400, 4600}, {7300, 4400, 7400, 4500}};
// The area limits are map pixels for the anchor point, and both ends are still allowed.
constexpr int32_t kAreaLeft = 400;
constexpr int32_t kAreaRight = 11280;
constexpr int32_t kAreaTop = 200;
constexpr int32_t kAreaBottom = 7200;
// The preview reaches further than the placement area: at map x 12000 it is still drawn, while a
// click there is refused.
constexpr int32_t kPreviewRight = 12416;
constexpr int32_t kPreviewBottom = 9191;
constexpr int32_t kViewMaxX = 12016;
constexpr int32_t kViewMaxY = 8991;
constexpr int32_t kScrollX = 96;
constexpr int32_t kScrollY = 32;
constexpr uint8_t kSaveSubCode = 1;
constexpr uint8_t kLeaveSubCode = 3;
// Must equal the water gate's hit points in kSeaZoneTypes, or a freshly placed gate would count as
// damaged in AnswerGateQuestion.
constexpr int32_t kFullGate = 10000;
// Drawing modes of the figure: plain, through colour plane 1, half-transparent.
constexpr int32_t kPlainTint = 0;
constexpr int32_t kPlaneOneTint = 1;

bool CellInGrid(int32_t cellX, int32_t cellY) {
  return cellX >= 0 && cellX < TPWA_SeaZoneEdit::kGridColumns && cellY >= 0 &&
         cellY < TPWA_SeaZoneEdit::kGridRows;
}

// Without the scene drawer no cell is blocked, so everything counts as land: sea types fail the
// fit test and land types pass its terrain part.
bool SceneCellBlocked(int32_t cellX, int32_t cellY) {
  return Lir_Draw != nullptr && Lir_Draw->IsCellBlocked(cellX, cellY);
}

bool SceneTileFlagged(int32_t mapX, int32_t mapY) {
  return Lir_Draw != nullptr && Lir_Draw->IsTileFlagged(mapX, mapY) != 0;
}

// Picture 0, which a loaded facility of an unknown kind gets, draws nothing.
void DrawSeaZoneFigure(int32_t picture, int32_t x, int32_t y, int32_t tint, bool half) {
  if (picture == 0 || mainrole == nullptr || FrameCanvas == nullptr) return;
  DrawFigure(*mainrole, x, y, nullptr, picture, 1, 1, 0, *FrameCanvas, tint, half, true, false, 0, 0);
}

}  // namespace

// --- The tables.

std::string TPWA_SZ_Element::Record() const {
  // Kind at offset 0, x at 1, y at 3 and hit points at 5, the layout Load reads. Type, picture and
  // rectangle are left out because Load derives them again.
  return std::string(1, static_cast<char>(kind)) + Int16ToLeBytes(x) + Int16ToLeBytes(y) +
         Int32ToLeBytes(hitPoints);
}

uint8_t SeaZoneEditKind(uint8_t type) {
  const TSeaZoneTypeRow* row = SeaZoneTypeRow(type);
  return row != nullptr ? row->kind : 0;
}

uint8_t SeaZoneEditTypeOfKind(uint8_t kind) {
  for (const TSeaZoneTypeRow& row : kSeaZoneTypes)
    if (row.kind == kind) return row.type;
  return szeNone;
}

uint16_t SeaZoneEditFullPicture(uint8_t type) {
  const TSeaZoneTypeRow* row = SeaZoneTypeRow(type);
  return row != nullptr ? row->picture : 0;
}

int32_t SeaZoneEditFullHitPoints(uint8_t type) {
  const TSeaZoneTypeRow* row = SeaZoneTypeRow(type);
  return row != nullptr ? row->hitPoints : 0;
}

// The fallback is -1 because 0 is a real entry, the cannon fort's.
int32_t SeaZoneEditDeviceEntry(uint8_t type) {
  const TSeaZoneTypeRow* row = SeaZoneTypeRow(type);
  return row != nullptr ? row->deviceEntry : -1;
}

// The thresholds are exclusive: a gate with 5001 hit points shows 41195, with 5000 it shows 41197,
// and with 1000 it shows 41199.
uint16_t SeaZoneEditPicture(uint8_t kind, int32_t hitPoints) {
  switch (kind) {
    case szkWaterGate:
      return hitPoints > 5000 ? 41195 : hitPoints > 1000 ? 41197 : 41199;
    case szkCannonFort:
      return hitPoints > 2500 ? 41201 : hitPoints > 500 ? 41202 : 41203;
    case szkCannonTower:
      return 41200;
    case szkLargeMine:
      return 41193;
    case szkSmallMine:
      return 41194;
    default:
      return 0;
  }
}

// A small mine at (1000, 1000) truncates to (992, 992) and gets the rectangle 976, 976 to 1024,
// 1024. The edges are multiples of 16, so dividing them by the cell size loses nothing.
TSeaZoneRect SeaZoneEditRect(uint8_t type, int32_t x, int32_t y) {
  const TSeaZoneTypeRow* row = SeaZoneTypeRow(type);
  if (row == nullptr) return {};
  // Truncated toward zero, as the grid's cells are counted.
  const int32_t x16 = x / 16 * 16;
  const int32_t y16 = y / 16 * 16;
  return {x16 + row->left, y16 + row->top, x16 + row->right, y16 + row->bottom};
}

// Damaged pictures share the footprint of the full one. For another picture the covered function
// is empty, but with 0 rows the loops never call it.
TSeaZoneFootprint SeaZoneFootprint(uint16_t picture) {
  if (picture == 41193 || picture == 41194) return MakeFootprint(3, 3, kMineShape);
  if (picture == 41200) return MakeFootprint(15, 9, kTowerShape);
  if (picture >= 41201 && picture <= 41203) return MakeFootprint(18, 18, kFortShape);
  if (picture >= 41195 && picture <= 41199) return MakeFootprint(33, 36, kGateShape);
  return {};
}

void SeaZoneViewOrigin(int32_t& x, int32_t& y) {
  x = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  y = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

// --- The editor.

TPWA_SeaZoneEdit::TPWA_SeaZoneEdit()
    : harbour{SeaZoneGateRegion(1), SeaZoneGateRegion(2)},
      terrain{&SceneCellBlocked, &SceneTileFlagged},
      coin([] { return Random(2); }),
      grid_(static_cast<size_t>(kGridColumns) * kGridRows, 0) {}

// The grid is stored column by column: cell (2, 3) is at 2 * 594 + 3 = 1191. A cell outside the
// grid counts as free.
bool TPWA_SeaZoneEdit::CellTaken(int32_t cellX, int32_t cellY) const {
  return CellInGrid(cellX, cellY) &&
         grid_[static_cast<size_t>(cellX) * kGridRows + static_cast<size_t>(cellY)] == 1;
}

// The footprint comes from the type's full picture, not the current one, so removal clears the
// same cells that loading marked, whatever the damage.
void TPWA_SeaZoneEdit::MarkCells(const TPWA_SZ_Element& facility, uint8_t value) {
  const TSeaZoneFootprint footprint = SeaZoneFootprint(SeaZoneEditFullPicture(facility.type));
  for (int32_t row = 0; row < footprint.rows; ++row) {
    for (int32_t column = 0; column < footprint.columns; ++column) {
      if (!footprint.covered(row, column)) continue;
      const int32_t cellX = facility.rect.left / kCellSize + column;
      const int32_t cellY = facility.rect.top / kCellSize + row;
      // Anchors near the map's edges reach cells outside the grid: those are not marked.
      if (CellInGrid(cellX, cellY))
        grid_[static_cast<size_t>(cellX) * kGridRows + static_cast<size_t>(cellY)] = value;
    }
  }
}

// Leaves changed alone, so a loaded layout without edits still counts as unchanged when saved.
void TPWA_SeaZoneEdit::Load(std::string_view list) {
  if (list.size() < 2) return;
  const size_t count = ByteStringToWord(list.substr(0, 2));
  size_t at = 2;
  // Only whole records are read: with a count of 3 and 25 bytes, records start at 2 and 11, and
  // the third would end at 29, so two are loaded.
  for (size_t n = 0; n < count && facilities.size() < static_cast<size_t>(kMaxFacilities) &&
                     at + TPWA_SZ_Element::kRecordBytes <= list.size();
       ++n, at += TPWA_SZ_Element::kRecordBytes) {
    TPWA_SZ_Element facility;
    facility.kind = static_cast<uint8_t>(list[at]);
    facility.x = ByteStringToWord(list.substr(at + 1, 2));
    facility.y = ByteStringToWord(list.substr(at + 3, 2));
    facility.hitPoints = ByteStringToLongInt(list.substr(at + 5, 4));
    // An unknown kind gives type 0, an empty rectangle and no cells. Such a facility cannot be
    // seen or clicked, but it stays in the list and is saved back.
    facility.type = SeaZoneEditTypeOfKind(facility.kind);
    facility.picture = SeaZoneEditPicture(facility.kind, facility.hitPoints);
    facility.rect = SeaZoneEditRect(facility.type, facility.x, facility.y);
    MarkCells(facility, 1);
    facilities.push_back(facility);
  }
}

void TPWA_SeaZoneEdit::PointerMoved(int32_t screenX, int32_t screenY) {
  pointerX = std::max(screenX, 0);
  pointerY = std::max(screenY, 0);
}

void TPWA_SeaZoneEdit::ScrollRight() {
  // The view stops at its limit instead of skipping the step: from 12000 a step of 96 ends at
  // 12016.
  if (qo_MapCtrl != nullptr) qo_MapCtrl->ViewX = std::clamp(qo_MapCtrl->ViewX + kScrollX, 0, kViewMaxX);
}

void TPWA_SeaZoneEdit::ScrollLeft() {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->ViewX = std::clamp(qo_MapCtrl->ViewX - kScrollX, 0, kViewMaxX);
}

void TPWA_SeaZoneEdit::ScrollDown() {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->ViewY = std::clamp(qo_MapCtrl->ViewY + kScrollY, 0, kViewMaxY);
}

void TPWA_SeaZoneEdit::ScrollUp() {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->ViewY = std::clamp(qo_MapCtrl->ViewY - kScrollY, 0, kViewMaxY);
}

void TPWA_SeaZoneEdit::ClickAt(int32_t screenX, int32_t screenY) {
  if (editMode == 1) {
    // The facility under the click is the one the overlay marks for the pointer there.
    selected = FacilityUnder(screenX, screenY);
    RemoveSelected();
    return;
  }
  if (chosenType != szeNone && placing == 1) PlaceAt(screenX, screenY);
}

// Tests the anchor point alone, not the footprint. The closed rectangles exclude their right and
// bottom edges, so x 6400 lies outside the first one.
bool TPWA_SeaZoneEdit::InPlacementArea(int32_t mapX, int32_t mapY) const {
  if (mapX < kAreaLeft || mapX > kAreaRight || mapY < kAreaTop || mapY > kAreaBottom) return false;
  for (const TSeaZoneRect& closed : kClosedRects)
    if (closed.Contains(mapX, mapY)) return false;
  return !harbour[0].Contains(mapX, mapY) && !harbour[1].Contains(mapX, mapY);
}

void TPWA_SeaZoneEdit::PlaceAt(int32_t screenX, int32_t screenY) {
  if (static_cast<int32_t>(facilities.size()) >= kMaxFacilities) return PostTicker(GB("防守设施已达上限"));
  int32_t viewX = 0;
  int32_t viewY = 0;
  SeaZoneViewOrigin(viewX, viewY);
  if (!InPlacementArea(screenX + viewX, screenY + viewY)) return PostTicker(GB("安全区域无法布置"));
  // Commit takes the anchor and rectangle this test has just set for the clicked point, so nothing
  // may come between them that changes those fields.
  if (CanPlaceAt(screenX, screenY)) return Commit();
  scenePress = 0;
  PostFailure();
}

void TPWA_SeaZoneEdit::PostFailure() {
  switch (failureCode) {
    case 2:
      PostTicker(GB("该设施只能建设于海洋"));
      break;
    case 3:
      PostTicker(GB("该设施只能建设于陆地"));
      break;
    case 4:
      PostTicker(GB("这个地方太小了"));
      break;
    case 5:
      PostTicker(GB("别逆天! 尺寸不合啦!"));
      break;
    default:
      break;
  }
  failureCode = 0;
}

// Goes through the covered cells row by row and stops at the first that fails, which decides the
// notice. The failure code is written only on failure; success leaves the old one.
bool TPWA_SeaZoneEdit::CanPlaceAt(int32_t screenX, int32_t screenY) {
  int32_t viewX = 0;
  int32_t viewY = 0;
  SeaZoneViewOrigin(viewX, viewY);
  anchorX = static_cast<uint32_t>(screenX + viewX);
  anchorY = static_cast<uint32_t>(screenY + viewY);
  pending = SeaZoneEditRect(chosenType, screenX + viewX, screenY + viewY);
  const TSeaZoneFootprint footprint = SeaZoneFootprint(SeaZoneEditFullPicture(chosenType));
  const bool sea = chosenType == szeLargeMine || chosenType == szeSmallMine || chosenType == szeWaterGate;
  for (int32_t row = 0; row < footprint.rows; ++row) {
    for (int32_t column = 0; column < footprint.columns; ++column) {
      if (!footprint.covered(row, column)) continue;
      const int32_t cellX = pending.left / kCellSize + column;
      const int32_t cellY = pending.top / kCellSize + row;
      // On the walk map a blocked cell means water here. A missing terrain function counts as
      // land.
      const bool water = terrain.cellBlocked && terrain.cellBlocked(cellX, cellY);
      if (sea) {
        // The flag is asked for by map pixel, the cell's top left corner, and not by cell number.
        const bool flagged = terrain.tileFlagged && terrain.tileFlagged(pending.left + kCellSize * column,
                                                                        pending.top + kCellSize * row);
        if (!water || flagged) {
          failureCode = 2;
          return false;
        }
      } else if (water) {
        failureCode = 3;
        return false;
      }
      // Checked after the terrain, so a cell that is both unsuitable and taken reports the
      // terrain.
      if (CellTaken(cellX, cellY)) {
        failureCode = (coin ? coin() : 0) == 0 ? 4 : 5;
        return false;
      }
    }
  }
  // With szeNone the footprint is empty and the answer is also true, so callers check chosenType
  // first.
  return true;
}

void TPWA_SeaZoneEdit::Commit() {
  TPWA_SZ_Element facility;
  facility.type = chosenType;
  facility.kind = SeaZoneEditKind(chosenType);
  facility.picture = SeaZoneEditFullPicture(chosenType);
  facility.hitPoints = SeaZoneEditFullHitPoints(chosenType);
  // Clicked anchors are at most 11280 x 7200 and fit the record's 16 bits. The exact point is
  // kept; only the rectangle is aligned to cells.
  facility.x = static_cast<uint16_t>(anchorX);
  facility.y = static_cast<uint16_t>(anchorY);
  facility.rect = pending;
  // After every facility whose (bottom, right) is not above the new one's.
  const auto place = std::upper_bound(
      facilities.begin(), facilities.end(), facility, [](const TPWA_SZ_Element& a, const TPWA_SZ_Element& b) {
        // The lower bottom edge on the map comes later, and on a tie the one further right.
        // DrawElements paints in this order, so later facilities cover earlier ones, and
        // FacilityUnder searches from the end to find the topmost.
        return a.rect.bottom < b.rect.bottom ||
               (a.rect.bottom == b.rect.bottom && a.rect.right < b.rect.right);
      });
  // Shifts the facilities behind it, so an index found before a Commit has to be looked up again.
  facilities.insert(place, facility);
  MarkCells(facility, 1);
  const int32_t entry = SeaZoneEditDeviceEntry(facility.type);
  // Spends one device. The entry check keeps -1 from turning into a huge index in the cast.
  if (Sea_Build != nullptr && entry >= 0) --Sea_Build->counters[static_cast<size_t>(entry)];
  // One choice places one facility: further clicks do nothing until a type is chosen and placing
  // is set again.
  chosenType = szeNone;
  placing = 0;
  changed = 1;
  if (Sea_Build != nullptr) Sea_Build->SetVisible(true);
  pending = {};
  anchorX = 0;
  anchorY = 0;
}

void TPWA_SeaZoneEdit::RemoveSelected() {
  if (selected < 0 || selected >= static_cast<int32_t>(facilities.size())) return;
  // With scenePress at 1 a gate stays and only the notice appears. The repair in
  // AnswerGateQuestion passes this line too, so it needs another value there.
  if (facilities[static_cast<size_t>(selected)].type == szeWaterGate && scenePress == 1) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("水闸门仅能新增与修复"));
    return;
  }
  const TPWA_SZ_Element& facility = facilities[static_cast<size_t>(selected)];
  const int32_t entry = SeaZoneEditDeviceEntry(facility.type);
  // Only an undamaged facility gives its device back.
  if (facility.hitPoints == SeaZoneEditFullHitPoints(facility.type) && Sea_Build != nullptr && entry >= 0)
    ++Sea_Build->counters[static_cast<size_t>(entry)];
  // Has to come before the erase, because facility refers to an element of the list.
  MarkCells(facility, 0);
  facilities.erase(facilities.begin() + selected);
  changed = 1;
}

void TPWA_SeaZoneEdit::RemoveAt(int32_t index) {
  selected = index;
  RemoveSelected();
  selected = -1;
  // Prepares the AddGateAt that follows in a repair, since Commit takes the type from chosenType.
  chosenType = szeWaterGate;
}

// Skips the area and fit tests, as the gates have fixed anchors. Commit reads chosenType, so it
// must already be szeWaterGate: RemoveAt sets it, while the branches that only add a gate rely on
// the caller's choice.
void TPWA_SeaZoneEdit::AddGateAt(int32_t gate) {
  pending = SeaZoneEditRect(szeWaterGate, kGateX[gate], kGateY[gate]);
  anchorX = static_cast<uint32_t>(kGateX[gate]);
  anchorY = static_cast<uint32_t>(kGateY[gate]);
  Commit();
}

// Compares rectangles, so a gate anchored anywhere in the same 16-pixel cell matches: for gate 0,
// y 5584 to 5599 all give the bottom edge 5792.
int32_t TPWA_SeaZoneEdit::FindGate(int32_t gate) const {
  const TSeaZoneRect rect = SeaZoneEditRect(szeWaterGate, kGateX[gate], kGateY[gate]);
  // A plain search: a loaded list keeps the server's order, which need not be sorted.
  for (size_t i = 0; i < facilities.size(); ++i)
    if (facilities[i].rect.bottom == rect.bottom && facilities[i].rect.right == rect.right)
      return static_cast<int32_t>(i);
  return -1;
}

// One OK adds or repairs at most one gate. Missing gates come before damaged ones, and the second
// gate before the first, so two damaged gates take two answers.
void TPWA_SeaZoneEdit::AnswerGateQuestion(bool ok) {
  if (ok) {
    const int32_t gateOne = FindGate(0);
    const int32_t gateTwo = FindGate(1);
    if (gateOne < 0 && gateTwo < 0) {
      AddGateAt(1);
    } else if (gateOne < 0 || gateTwo < 0) {
      // Exactly one gate is missing here; if the first was found, the second is added.
      AddGateAt(gateOne >= 0 ? 1 : 0);
    } else if (facilities[static_cast<size_t>(gateTwo)].hitPoints != kFullGate) {
      // Repair replaces the gate by a full one. A gate at 4000 hit points gives no device back on
      // removal and Commit spends one, so the repair costs one device.
      RemoveAt(gateTwo);
      AddGateAt(1);
    } else if (facilities[static_cast<size_t>(gateOne)].hitPoints != kFullGate) {
      RemoveAt(gateOne);
      AddGateAt(0);
    } else {
      PostTicker(GB("不需新增或修复水闸门"));
    }
  }
  // Runs for Cancel as well, so the editor returns to add mode with nothing chosen.
  placing = 0;
  editMode = 0;
  chosenType = szeNone;
  WindowShownAgain();
}

void TPWA_SeaZoneEdit::WindowShownAgain() {
  if (Sea_Build == nullptr) return;
  Sea_Build->selectedEntry = -1;
  Sea_Build->SetVisible(true);
}

// Tests the whole rectangle, including cells the footprint leaves uncovered.
int32_t TPWA_SeaZoneEdit::FacilityUnder(int32_t screenX, int32_t screenY) const {
  int32_t viewX = 0;
  int32_t viewY = 0;
  SeaZoneViewOrigin(viewX, viewY);
  for (int32_t i = static_cast<int32_t>(facilities.size()) - 1; i >= 0; --i)
    if (facilities[static_cast<size_t>(i)].rect.Contains(screenX + viewX, screenY + viewY)) return i;
  return -1;
}

// The device text has no length of its own; it starts after the counted records, so with two
// facilities it begins at byte 2 + 2 * 9 = 20.
std::string TPWA_SeaZoneEdit::SaveBody(const std::string& deviceText) const {
  std::string body = Int16ToLeBytes(static_cast<uint16_t>(facilities.size()));
  for (const TPWA_SZ_Element& facility : facilities) body += facility.Record();
  return body + deviceText;
}

void TPWA_SeaZoneEdit::Save(const std::string& deviceText) {
  if (qo_MsgSender == nullptr) return;
  // The device text is dropped in this case and the body is empty.
  if (changed == 0) return qo_MsgSender->SendHallCmd(kLeaveSubCode, std::string());
  qo_MsgSender->SendHallCmd(kSaveSubCode, SaveBody(deviceText));
}

// --- Drawing.

void TPWA_SeaZoneEdit::DrawElements(int32_t viewX, int32_t viewY) {
  for (const TPWA_SZ_Element& facility : facilities)
    DrawSeaZoneFigure(facility.picture, facility.x - viewX, facility.y - viewY, kPlainTint, false);
}

void TPWA_SeaZoneEdit::DrawOverlay() {
  int32_t viewX = 0;
  int32_t viewY = 0;
  SeaZoneViewOrigin(viewX, viewY);
  if (editMode == 1) {
    // Looked up again on every draw, so the index stays valid after a removal. The selected
    // facility is painted a second time over its plain figure.
    selected = FacilityUnder(pointerX, pointerY);
    if (selected < 0) return;
    const TPWA_SZ_Element& facility = facilities[static_cast<size_t>(selected)];
    DrawSeaZoneFigure(facility.picture, facility.x - viewX, facility.y - viewY, kPlaneOneTint, false);
    return;
  }
  // A water gate has no preview because its place is fixed, not pointed at.
  if (placing != 1 || chosenType == szeNone || chosenType == szeWaterGate) return;
  const int32_t mapX = pointerX + viewX;
  const int32_t mapY = pointerY + viewY;
  if (mapX < kAreaLeft || mapX > kPreviewRight || mapY < kAreaTop || mapY > kPreviewBottom) return;
  // Only terrain and occupied cells are tested, so the preview can look fitting inside a closed
  // rectangle where PlaceAt refuses the click.
  const bool fits = CanPlaceAt(pointerX, pointerY);
  // A fitting preview is half-transparent in plain colours, another one opaque in the marking
  // tint. It follows the pointer exactly, without snapping to cells.
  DrawSeaZoneFigure(SeaZoneEditFullPicture(chosenType), pointerX, pointerY, fits ? kPlainTint : kPlaneOneTint,
                    fits);
}

// Makes no fit test and leaves the anchor and pending rectangle untouched; unlike DrawOverlay it
// also draws a water gate.
void TPWA_SeaZoneEdit::DrawPreviewAt(int32_t screenX, int32_t screenY) {
  if (placing != 1 || chosenType == szeNone) return;
  DrawSeaZoneFigure(SeaZoneEditFullPicture(chosenType), screenX, screenY, kPlainTint, false);
}

void CloseSeaZoneEditor() {
  // Emptied before the editor is freed, so that no painting through the hook can reach a freed
  // editor.
  MapPaintHooks.drawSeaZoneFacilities = nullptr;
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = smSceneMap;
  PWA_SeaZoneEdit.reset();
}
