// Tqo_MapCtrl: the map view of the current scene: the map size and the view origin with the camera that
// keeps the own person on the screen, the frame's draw list in back-to-front order, and the free-spot
// searches that put persons and followers on walkable ground.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "actors/view/fire_sprite.h"
#include "media/grid_geometry.h"
#include "platform/rect.h"
#include "services/scene_services.h"
#include "ui/scene_object.h"

class TObject;
class TDirectDrawSurface;
class TvoTime;

// One entry of the draw list: an actor object (kind 0), or a piece of the map itself (no object; the
// kind is the piece's index in its drawer).
struct TDrawEntry {
  int32_t SortX = 0;
  int32_t SortY = 0;
  TObject* Object = nullptr;
  int32_t Kind = 0;
  // Whether the object is a scene object, and its scene kind, noted when the entry is made (an object's
  // class never changes): the passes over the list read them here instead of asking every object in
  // every pass, two calls through its table of virtual functions, on memory the pass does not read else.
  bool IsScene = false;
  TSceneObjectKind SceneKind{};

  // The object as a scene object; null for a map piece and for an object that is none.
  TSceneObject* SceneObject() const { return IsScene ? static_cast<TSceneObject*>(Object) : nullptr; }
  bool IsSceneKind(TSceneObjectKind kind) const { return IsScene && SceneKind == kind; }
};

class Tqo_MapCtrl {
 public:
  static constexpr int32_t kScreenWidth = 800;
  static constexpr int32_t kScreenHeight = 600;
  static constexpr int32_t kDrawListCapacity = 2000;
  // The occupancy grid: kGridSide x kGridSide cells, its centre kGridReach cells from each side.
  static constexpr int32_t kGridSide = 101;
  static constexpr int32_t kGridReach = 50;
  static constexpr int32_t kMaxFoundCells = 400;
  // Values of the occupancy grid.
  static constexpr int16_t kCellFree = 0;
  static constexpr int16_t kCellBlocked = -1;
  static constexpr int16_t kCellWalkTarget = -2;  // a person's walk target stands there
  static constexpr int16_t kCellTaken = -3;       // given away by TakeFreeCell
  // The per-character setting that lets the view lag behind the own person (edge scrolling).
  static constexpr int32_t kEdgeScrollOption = 89;

  // Fire shows idle with the counter stamp at the current tick, the wedding pictures at their start and
  // their animation timer armed.
  Tqo_MapCtrl();
  virtual ~Tqo_MapCtrl();
  Tqo_MapCtrl(const Tqo_MapCtrl&) = delete;
  Tqo_MapCtrl& operator=(const Tqo_MapCtrl&) = delete;

  // --- Map size and camera.
  void SetMapSize(int32_t width, int32_t height);
  // Centres the 800 x 600 view on the map point, kept inside the map; a map narrower (lower) than the
  // screen is centred with the same empty margin on both sides. Sets the smallest and largest origin.
  void CenterViewOn(int32_t x, int32_t y);
  // The camera step of each tick: with the edge-scroll setting on, the view moves only when the point
  // comes near a screen edge (with a wider margin towards the side the own person walks to) or while an
  // arrow key is held or the pointer rests on a screen edge; with it off the point stays centred.
  void FollowTarget(int32_t x, int32_t y);
  // Remembers the point for the callers that set it (nothing in the view reads it).
  void SetCameraTarget(int32_t x, int32_t y);

  // --- The frame's drawing (map_paint.cpp). Step one, onto the scene picture: empties the draw list,
  // draws the mode's ground, lets the managers enter what stands in view, draws the list back to front
  // and the layers over it (tile maps, scene maps, headquarters and houses, sea-zone editing; a tile map
  // seen from a public vehicle or a ship draws the ride or the voyage scene instead), and at last the
  // carried ground item. Step two, after the lit frame is on the screen: the overlay passes over the
  // same list (status icons, bubbles, emotes, name plates, the Ctrl pass, fire shows, sky lanterns, the
  // money shower, wedding pictures), then the persons' fight marks.
  virtual void PaintMap();
  void PaintRideScene(int32_t viewX, int32_t viewY);
  void PaintSeaScene();
  void PaintOverlays();
  void PaintPersonTops();

  // --- Draw list: entries 0 .. DrawCount - 1 ordered by (sort y, sort x). A new entry goes in front
  // of the entries with its key, except in front of entry 0. Sort x comes before sort y, as in the
  // entry. False (the thing is not drawn this frame) once the list holds kDrawListCapacity entries.
  bool AddToDrawList(TObject* object, int32_t kind, int32_t sortX, int32_t sortY);
  std::span<const TDrawEntry> DrawEntries() const {
    return {DrawList.data(), static_cast<size_t>(DrawCount)};
  }
  // Takes the object's entries out of the list, the others keeping their order.
  void RemoveFromDrawList(const TObject* object);
  // A crowd's entries made together: each queued entry is entered by the next EnterQueuedDrawEntries
  // (or the next AddToDrawList or RemoveFromDrawList, which enter the queue first) where one
  // AddToDrawList call each, in the order queued, would have put it, in one pass over the list instead
  // of one move of the entries behind its place each. False, as AddToDrawList, once the list and the
  // queue hold kDrawListCapacity entries. Whoever queues enters the queue before anything reads the list.
  bool QueueDrawEntry(TObject* object, int32_t kind, int32_t sortX, int32_t sortY);
  void EnterQueuedDrawEntries();

  // --- Free-spot searches (tile maps: 16-pixel cells, scene maps: 20-pixel cells).
  // The occupancy grid around the own person's cell; the own person's walk target is left out.
  void BuildOccupancyGrid();
  // The occupancy grid with the given corner cell: clears it, marks the walk targets of the persons in
  // the own person's scene, then the blocked cells.
  void BuildOccupancyGridAt(int32_t cornerColumn, int32_t cornerRow);
  // The first free cell on ring `ring` around the map cell (top side left to right, left side down,
  // bottom side right to left, right side up); cells outside the grid are skipped. The find is
  // FoundCells[0] (grid offsets) with FoundCount 1; FoundCount 0 when none.
  bool SearchRing(int32_t column, int32_t row, int32_t ring);
  // Gives the point a cell of its own in the current grid: its own cell when free, else the first free
  // cell within `rings` rings (the point keeps its offset inside the cell); the cell is then taken.
  // Without a free cell the point stays. Always true.
  bool TakeFreeCell(uint16_t& x, uint16_t& y, int32_t rings);
  // Builds the grid around the point and moves it to the nearest free cell within `rings` rings (never
  // its own cell); false, the point unchanged, when there is none. Outside tile and scene maps: true.
  bool FindFreeSpotNear(uint16_t& x, uint16_t& y, int32_t rings);
  // House (mode 8) and headquarters: moves the point onto a cell reachable from the reference point's
  // cell within six steps, the one nearest the point's cell; true when the point's cell is reached or
  // was moved, false when the two cells lie more than five cells apart or nothing can be reached.
  bool FitToRoomGrid(uint16_t& x, uint16_t& y, uint16_t referenceX, uint16_t referenceY);
  // Moves a follower's target (x, y) onto walkable ground: the free-spot search on tile and scene maps; in
  // headquarters and houses the point stays where the room grid reaches it from the anchor (the person it
  // follows), else it becomes the centre of the anchor's cell. Other map modes keep the point.
  void SnapFollowerPoint(int32_t mode, IntPoint anchor, int32_t& x, int32_t& y);
  // House (mode 8) and headquarters: whether free cells join the two cells inside a 28 x 28 window.
  bool CanWalkBetweenCells(MapCell a, MapCell b);
  // Tile maps: a point on a blocked cell goes to the centre of the first free cell of 28 nearby ones.
  void SnapOutOfBlockedTile(int32_t& x, int32_t& y);
  // House (mode 8) and headquarters: a point on a blocked cell goes to the nearest free neighbour.
  void NudgeOutOfBlockedRoomCell(int32_t& x, int32_t& y);

  // --- State.
  int32_t MinViewX = 0;
  int32_t MinViewY = 0;
  // The free-spot search: found cells (grid offsets), the grid's corner cell, the grid itself
  // [column offset][row offset].
  uint32_t FoundCount = 0;
  std::array<MapCell, kMaxFoundCells> FoundCells{};
  int32_t GridCornerColumn = 0;
  int32_t GridCornerRow = 0;
  std::array<std::array<int16_t, kGridSide>, kGridSide> OccupancyGrid{};
  // The camera target (the point plus 0.3 and 0.6) and the tick it was stored at.
  uint32_t CameraStamp = 0;
  float CameraTargetX = 0;
  float CameraTargetY = 0;
  int32_t ViewX = 0;
  int32_t ViewY = 0;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  int32_t MaxViewX = 0;
  int32_t MaxViewY = 0;
  int32_t DrawCount = 0;
  std::array<TDrawEntry, kDrawListCapacity> DrawList{};
  // The arrow key held: 0 none, 1 down, 2 right, 3 up, 4 left.
  uint32_t ScrollKey = 0;
  // The ground item travelling with the pointer, drawn last by the paint pass and cleared after it;
  // whoever frees a ground item clears this when it names that item.
  TObject* CarriedGroundItem = nullptr;
  // Whether the last sea-zone edit frame saw the server's editing request (its request goes out once).
  uint8_t SeaZoneEditWasRequested = 0;

  // --- Fire shows: up to 100 fountains of sparks at map points, each aged once per scene tick until
  //     age 100; a stream starts one more show each frame at five screen points in turn while its
  //     counter, stepped every 300 ms, stays below 75 (fire_shows.cpp).
  static constexpr int32_t kFireShowSlots = 100;
  static constexpr int16_t kFireShowEndAge = 100;
  static constexpr int16_t kFireStreamEnd = 75;
  static constexpr uint32_t kFireStreamStepMs = 300;
  struct TFireShowSlot {
    uint8_t Range = 0;
    uint8_t Kind = 0;  // 1..5 busy, 0 free
    uint16_t SpriteCount = 0;
    std::vector<std::unique_ptr<TDox_Fire>> Sprites;
  };
  // Starts one show at the map point under the screen point; nothing with every slot busy or a kind or
  // spread outside 1..5.
  void StartFireShow(int32_t screenX, int32_t screenY, int32_t kind, int32_t spread);
  void AgeFireShows();
  void DrawFireShows(TDirectDrawSurface& target) const;
  void StartStandardFireShow();
  void StartThemedFireShow(int32_t theme);
  // The overlay pass's fire-show step: the stream's next show and counter step, then the running shows.
  void PaintFireShows(TDirectDrawSurface& target);
  std::array<TFireShowSlot, kFireShowSlots> FireShows{};
  std::array<int16_t, kFireShowSlots> FireShowAges{};
  uint8_t FireShowRunning = 0;
  uint8_t FirstFireShow = 0;
  int16_t FireShowCounter = 0;
  uint8_t FireShowTheme = 0;
  uint32_t FireShowCounterStamp = 0;

  // --- Wedding pictures: pairs of the pictures "qobd002" (B) and "qobd001" (A) flying over the screen,
  //     in screen coordinates (wedding_pictures.cpp).
  struct TWeddingPair {
    int32_t AX = 0;
    int32_t AY = 0;
    int32_t BX = 0;
    int32_t BY = 0;
  };
  static constexpr int32_t kWeddingFrameSide = 36;
  void ResetWeddingPictures();
  // Draws the celebration onto the target and moves it one frame.
  void DrawWeddingPictures(TDirectDrawSurface& target);
  void LaunchWeddingTextFirework();
  void MoveCrossingPair();
  void MoveWeddingPair(int32_t group);
  // The overlay pass's wedding step: reset while the wedding flag is clear, else drawn.
  void PaintWeddingPictures(TDirectDrawSurface& target);
  // Group 0 the crossing pair, 1..5 the rising pairs, 6..8 the top pairs.
  std::array<TWeddingPair, 9> WeddingPairs{};
  int32_t WeddingPictureA = -1;
  int32_t WeddingPictureB = -1;
  std::unique_ptr<TvoTime> WeddingTimer;
  int32_t WeddingFrame = 0;
  TRect WeddingSource{};
  uint8_t WeddingPhaseOne = 0;
  uint8_t WeddingPhaseTwo = 0;
  uint8_t WeddingFlag = 0;
  // The size of the surface the pictures were last reset or drawn for (W and H of the moves).
  int32_t WeddingWidth = kScreenWidth;
  int32_t WeddingHeight = kScreenHeight;

 private:
  // The cell size of the current scene mode's walk grid, and its blocked test.
  int32_t WalkCellPixels() const;
  bool WalkCellBlocked(int32_t column, int32_t row) const;
  int16_t& GridAt(MapCell offset) {
    return OccupancyGrid[static_cast<size_t>(offset.column)][static_cast<size_t>(offset.row)];
  }
  // Clears the grid, puts its corner, marks the walk targets in the own person's scene (the own
  // person's only with `withOwnTarget`), then the blocked cells.
  void BuildGrid(int32_t cornerColumn, int32_t cornerRow, bool withOwnTarget);
  // Moves the point into found cell 1, keeping its offset inside the cell.
  void MoveIntoFoundCell(uint16_t& x, uint16_t& y) const;

  // The paint pass by mode; true when the mode finished at once (ride view, voyage, editing request).
  bool PaintTileMap();
  void PaintSceneMap();
  void PaintRoom(int32_t mode);
  bool PaintSeaZoneEdit();
  // The ground's upright pieces enter the list (scene elements after every actor of their row).
  void AddPieces(const std::vector<TMapPiece>& pieces, bool elements);
  void AddPersons();
  void AddGroundItemsAndRemains(bool withNpcs, bool withFlyingLoot);
  // One list entry with an object, drawn when its class is drawn in the mode (ships under Ctrl are set
  // aside for after the list).
  void DrawEntry(const TDrawEntry& entry, int32_t mode, bool remainsOnTop, bool ctrlHeld,
                 std::vector<TSceneObject*>& setAside);
  void DrawEntriesOfKind(TSceneObjectKind kind);
  static TDrawEntry MakeDrawEntry(TObject* object, int32_t kind, int32_t sortX, int32_t sortY);
  std::vector<TMapPiece> pieces_;
  // The queued entries, and where each goes (EnterQueuedDrawEntries): its key, then its place among
  // the entries of its key, by rank (0 in front of them all, 1 the first of them, 2 right behind the
  // first) in the high half and within the rank the entry queued later first in the low half.
  struct TQueuedPlace {
    int64_t key;
    uint32_t place;
    uint32_t index;  // in queued_
  };
  std::vector<TDrawEntry> queued_;
  std::vector<TQueuedPlace> placing_;
};

// How an element of the voyage scene is drawn, from the number its picture is named by and the controlled
// ship's state: the flags byte of the element's drawing, or -1 when it is not drawn.
int32_t ShipSceneElementFlags(int32_t number, int32_t shipState);

// The map view of the world stage; made and freed with the world's objects, null otherwise.
extern Tqo_MapCtrl* qo_MapCtrl;
void CreateMapView();
void FreeMapView();
// An actor object (person, cart, horse) that goes away: the frame's draw list, which is read again
// after drawing (nearby persons, the hover pass), and the object under the mouse forget it.
void ForgetDrawnObject(const TObject* object);
