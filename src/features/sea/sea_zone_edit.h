// TPWA_SeaZoneEdit, the model of the sea-headquarters layout editor (scene mode 12): the placed
// facilities (TPWA_SZ_Element) in drawing order, the grid of 16-pixel cells they cover, the placement
// rules with their notices, removal with the device given back, the repair of the two water gates, and
// the save message 166/1 (or 166/3 when nothing changed). The edit window (TSea_Build) chooses the
// facility type and the mode and holds the device counters that placements spend.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/sea/sea_zone_facilities.h"
#include "features/sea/sea_zone_regions.h"

// A rectangle of map pixels; right and bottom are the edges past the last pixel.
struct TSeaZoneRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const TSeaZoneRect&) const = default;
};

// One placed facility. kind, x, y and hitPoints are the 9-byte facility record of the server's list.
struct TPWA_SZ_Element {
  static constexpr size_t kRecordBytes = 9;
  uint8_t kind = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  int32_t hitPoints = 0;
  uint16_t picture = 0;
  uint8_t type = 0;  // the editor's facility type 2..6; 0 for a kind the editor does not place
  TSeaZoneRect rect;
  std::string Record() const;
};

// The editor's facility types.
enum ESeaZoneEditType : uint8_t {
  szeNone = 0,
  szeLargeMine = 2,
  szeSmallMine = 3,
  szeCannonFort = 4,
  szeCannonTower = 5,
  szeWaterGate = 6,
};

// The fixed tables of the facility types; any other type answers 0 (kind, picture, hit points) and
// -1 (device entry).
uint8_t SeaZoneEditKind(uint8_t type);
uint8_t SeaZoneEditTypeOfKind(uint8_t kind);
uint16_t SeaZoneEditFullPicture(uint8_t type);
int32_t SeaZoneEditFullHitPoints(uint8_t type);
int32_t SeaZoneEditDeviceEntry(uint8_t type);
// The editor's picture of a loaded facility by its hit points (its own thresholds, not the scene's).
uint16_t SeaZoneEditPicture(uint8_t kind, int32_t hitPoints);
// The footprint rectangle of a type anchored at a map point (empty for another type).
TSeaZoneRect SeaZoneEditRect(uint8_t type, int32_t x, int32_t y);
// The footprint of a picture: rows × columns and whether a cell is covered; 0 × 0 for another picture.
struct TSeaZoneFootprint {
  int32_t rows = 0;
  int32_t columns = 0;
  std::function<bool(int32_t row, int32_t column)> covered;
};
TSeaZoneFootprint SeaZoneFootprint(uint16_t picture);

// What the fit test asks of the scene: whether a 16-pixel cell is water on the walk map, and whether
// the sea mask flags the tile of a map point. Both read the scene drawer unless replaced.
struct TSeaZoneTerrain {
  std::function<bool(int32_t cellX, int32_t cellY)> cellBlocked;
  std::function<bool(int32_t mapX, int32_t mapY)> tileFlagged;
};

class TPWA_SeaZoneEdit {
 public:
  static constexpr int32_t kMaxFacilities = 1000;
  static constexpr int32_t kGridColumns = 801;
  static constexpr int32_t kGridRows = 594;
  static constexpr int32_t kCellSize = 16;
  // The two water gates' anchors.
  static constexpr int32_t kGateX[2] = {kSeaZoneGateOneX, kSeaZoneGateTwoX};
  static constexpr int32_t kGateY[2] = {5584, 5966};

  TPWA_SeaZoneEdit();

  // The facility list: a 2-byte count, then 9-byte records, appended as given; it stops after 1000
  // facilities or at the end of the list.
  void Load(std::string_view list);
  // A left click on the scene: in remove mode the facility under the point goes, in add mode the
  // chosen type is placed there.
  void ClickAt(int32_t screenX, int32_t screenY);
  void PointerMoved(int32_t screenX, int32_t screenY);
  void ScrollRight();
  void ScrollLeft();
  void ScrollDown();
  void ScrollUp();
  void PlaceAt(int32_t screenX, int32_t screenY);
  // The terrain and occupancy test of the chosen type at a point; sets the anchor, the pending
  // rectangle and the failure code.
  bool CanPlaceAt(int32_t screenX, int32_t screenY);
  void Commit();
  // The selected facility is removed (a water gate clicked on the scene only tells why not).
  void RemoveSelected();
  void RemoveAt(int32_t index);
  void AddGateAt(int32_t gate);
  // The facility index of gate 0 or 1 (by its rectangle's bottom and right); -1 when absent.
  int32_t FindGate(int32_t gate) const;
  void AnswerGateQuestion(bool ok);
  // The facility under a screen point in remove mode, last drawn first; -1 none.
  int32_t FacilityUnder(int32_t screenX, int32_t screenY) const;
  // Whether a map point may hold a facility at all (area, closed rectangles, harbour regions).
  bool InPlacementArea(int32_t mapX, int32_t mapY) const;
  // The save: 166/3 when nothing changed, else 166/1 with the list and the window's device text.
  void Save(const std::string& deviceText);
  // The message body of 166/1.
  std::string SaveBody(const std::string& deviceText) const;
  bool CellTaken(int32_t cellX, int32_t cellY) const;

  // The scene drawing of scene mode 12: every facility, then the preview or the selection.
  void DrawElements(int32_t viewX, int32_t viewY);
  void DrawOverlay();
  void DrawPreviewAt(int32_t screenX, int32_t screenY);

  uint8_t changed = 0;
  uint8_t failureCode = 0;
  TPolygonRegion harbour[2];
  uint8_t placing = 0;
  uint8_t chosenType = 0;
  std::vector<TPWA_SZ_Element> facilities;
  uint8_t scenePress = 0;
  int32_t pointerX = 0;
  int32_t pointerY = 0;
  uint32_t anchorX = 0;
  uint32_t anchorY = 0;
  TSeaZoneRect pending;
  uint8_t editMode = 0;  // 0 add, 1 remove
  int32_t selected = -1;
  TSeaZoneTerrain terrain;
  // The occupied-cell coin (0 or 1): which of the two "taken" notices a failed placement gives.
  std::function<uint32_t()> coin;

 private:
  void MarkCells(const TPWA_SZ_Element& facility, uint8_t value);
  void WindowShownAgain();
  void PostFailure();
  std::vector<uint8_t> grid_;
};

// The editor while the zone is edited; null otherwise.
extern std::unique_ptr<TPWA_SeaZoneEdit> PWA_SeaZoneEdit;
// Scene mode 1 again; the editor freed and its drawing hook emptied.
void CloseSeaZoneEditor();
// The view origin of the map (0, 0 without a map).
void SeaZoneViewOrigin(int32_t& x, int32_t& y);
