// TVO_SceneHandle: the scene map in memory (header, walk grid of 20-pixel cells, four element layers,
// up to ten battle zones) with its loader from the twelve scene archives, the scene-id mapping and the
// walk-grid and zone queries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/short_string.h"
#include "scene/scene_element.h"
#include "scene/scene_map_entry.h"

class TGroundHandle;
class Tqo_MrgFile;

constexpr int32_t kWalkGridSide = 350;  // the walk grid is kWalkGridSide x kWalkGridSide bytes, row-major
constexpr int32_t kSceneCellPixels = 20;

// A battle zone in memory. The first point is the zone's place on the map; the battle start also takes
// the second point and copies the first side x side cells into the battle state.
struct BattleZone {
  uint8_t reserved;
  int16_t firstX;
  int16_t firstY;
  uint16_t unset1[2];  // never set by the loader
  int16_t secondX;
  int16_t secondY;
  uint16_t unset2[2];
  int32_t side;
  uint8_t cells[kMaxZoneSide * kMaxZoneSide][kZoneCellBytes];  // the first side x side are used
};

// One layer-3 element listed for the frame's depth sort: its number and its sort key (sort row x 20 + 20).
struct TSortedElement {
  int32_t number;
  int32_t sortKey;
};

class TVO_SceneHandle {
 public:
  // Opens the twelve scene-picture archives and the twelve scene archives (a missing or damaged one
  // has no entries), creates the ground handler and 200 elements in each layer.
  TVO_SceneHandle();
  ~TVO_SceneHandle();
  TVO_SceneHandle(const TVO_SceneHandle&) = delete;
  TVO_SceneHandle& operator=(const TVO_SceneHandle&) = delete;

  // Loads the map of a scene: `idText` is a decimal scene id (mapped through MapIdOfScene; a text that
  // is no number raises EConvertError) or "g" and a battle-map number. A map that is loaded already
  // is not read again (ids of fewer than four characters always are). An id that no archive holds
  // leaves the map as it was, its elements reset; a damaged entry is refused with one line in the
  // error log and leaves everything as it was. True when the map asked for is in memory afterwards.
  bool LoadScene(const std::string& idText);
  // Replaces a scene id by the id of the map it shares; ids outside the table stay.
  static void MapIdOfScene(int32_t& sceneId);
  // Zone count 0; every zone record's reserved byte and 16-bit values 0, and its first side x side cells
  // (the side kept) set to 0, 0, 0, 1.
  void ClearZones();
  // Fills the walk grid from the packed walk grid for the rows and columns of the map.
  void ExpandWalkGrid();
  // Every element of the four layers: state 0, picture cleared.
  void ResetElements();

  // True outside the map's rows and columns, else whether the cell's walk-grid byte is 1.
  bool IsCellBlocked(int32_t row, int32_t column) const;
  // Moves the point (map pixels) onto a free cell: points outside the map go to 200 first; a blocked
  // cell is left by probing rings around it. When no probe can reach a free cell the point stays
  // where the clamping put it.
  void FindFreePoint(int32_t& x, int32_t& y) const;
  // Blocks the cells under the large NPCs of kinds 41378..41390 standing at (x, y); other kinds
  // change nothing. Cells outside the walk grid are left out.
  void MarkNpcFootprint(uint16_t kind, uint16_t x, uint16_t y);
  // The zone whose first point is nearest by |dx| + |dy| (the later of equal ones); 0 without zones.
  int32_t NearestZone(int32_t x, int32_t y) const;
  // While the headquarters picture cache has a selection: 0 <= x - x0 <= size and 0 <= y - y0 <= size.
  bool IsInSquare(uint8_t size, int32_t x, int32_t y, int32_t x0, int32_t y0) const;

  // --- Drawing, once per frame by the map view (view x, y in map pixels).
  // The ground and the flat layer 2 (when a map is loaded); with the display switch on, the layer-3
  // elements near the view are listed for the depth sort (`list` refilled, `count` their number); with
  // it off, neither is touched.
  void DrawGround(int32_t viewX, int32_t viewY, std::vector<TSortedElement>& list, int32_t& count);
  // One layer-3 element with the given selectors (they stay for the overlays); in the hall scenes the
  // hall rule may hide it.
  void DrawSortedElement(int32_t viewX, int32_t viewY, int32_t number, uint8_t rowSelector,
                         uint8_t tintSelector);
  // Layers 4 and 5 over the persons; layer 5 only with the display switch off.
  void DrawOverlayElements(int32_t viewX, int32_t viewY);
  // A layer-3 element's place relative to the view, its picture name ("0" when empty) and the layer's
  // element count.
  void ElementInfo(int32_t viewX, int32_t viewY, int32_t number, int32_t& x, int32_t& y, std::string& name,
                   int32_t& count) const;
  // The house pieces the server lists: values[0..last] set layer-3 elements 0..last (a house piece
  // number shows that picture, 2 the element's own picture, anything else hides it). Entries beyond the
  // list or past element 199 are left out.
  void ApplyElementStates(const std::vector<int32_t>& values, int32_t last);
  // A single plot's change applied again to elements 0..last: a house piece number (21002-2200806) loads
  // that picture and shows the element, 5 and values above 2200807 hide it, any other value (2200807
  // among them) leaves it as it is. Entries beyond the list or past element 199 are left out.
  void UpdateElementStates(const std::vector<int32_t>& values, int32_t last);
  // The guild hall rule of a layer-3 element whose picture names the value `n`: false while its hall
  // flag is clear; the element may be moved to its place and get its sort row.
  bool HallElementVisible(int32_t number, int32_t n);

  // Elements of layer 2..5 (ERangeError outside), number 0..199.
  TElmHandle& Element(int32_t layer, int32_t number);
  const TElmHandle& Element(int32_t layer, int32_t number) const;
  uint16_t ElementCount(int32_t layer) const;
  // The walk-grid byte of a cell inside the 350 x 350 grid (ERangeError outside).
  uint8_t& WalkCell(int32_t row, int32_t column);

  // pic\ScenePic.mrg, the shared scene pictures (searched last for every element).
  Tqo_MrgFile* SharedPictureArchive() const { return pictureArchives_.back().get(); }

  std::unique_ptr<TGroundHandle> Ground;
  ShortString<50> GroundName{};
  uint16_t Rows = 0;
  uint16_t Columns = 0;
  std::vector<uint8_t> WalkGrid;        // kWalkGridSide x kWalkGridSide: 1 blocked, 0 free
  std::vector<uint8_t> PackedWalkGrid;  // kWalkGridSide rows of kPackedRowBytes, as read
  uint8_t Loaded = 0;                   // 1 once a map has been read
  std::string LoadedMapId;              // the padded id of the map in memory
  uint8_t ElementDisplay = 1;           // the game master's element display switch
  uint8_t FrameRowSelector = 0;         // state of the current draw call
  uint8_t TintSelector = 0;
  int32_t ZoneCount = 0;          // 0..kMaxBattleZones
  std::vector<BattleZone> Zones;  // kMaxBattleZones records
  uint16_t MapWidth = 0;          // pixels
  uint16_t MapHeight = 0;

 private:
  // Finds the padded id in the scene archives, newest first; null when none holds it.
  Tqo_MrgFile* FindSceneArchive(const std::string& padded, int32_t& entry) const;
  void Commit(const SceneEntry& entry);
  // The scene picture archives that could be read, in number order with runs of three or more numbers
  // as "pic\Scene2.mrg .. pic\Scene12.mrg", then pic\ScenePic.mrg; empty when none could.
  std::string ReadPictureArchiveNames() const;
  void ApplyPostLoadRules();

  void DrawLayer(size_t layer, int32_t viewX, int32_t viewY);

  std::vector<std::unique_ptr<Tqo_MrgFile>> pictureArchives_;  // in opening order
  TScenePictureArchives pictureLookup_;
  std::vector<std::unique_ptr<Tqo_MrgFile>> sceneArchives_;  // "dat\WSG.dat" .. "dat\WSG99.dat"
  std::string missingMapId_;  // the last map id that no scene archive held (logged once)
  std::array<std::vector<TElmHandle>, kSceneLayerCount> layers_;
  std::array<uint16_t, kSceneLayerCount> counts_{};
  // The most cell bytes of one zone ever written (loaded or cleared): only those, with the zones' other
  // fields, are cleared when the zones are given back for the next handle.
  size_t zoneCellBytesWritten_ = 0;
};

// The scene map of the world stage; made and freed by the scene controller, null otherwise.
extern TVO_SceneHandle* VO_SceneHandle;
