// TInteriorScene: what the house interior (TZEB_KDraw) and the headquarters interior (TLir_KDraw)
// share: the diamond cell geometry (the battle grid's conversions with the scene's own origin and
// view), the walk bitmap, the three picture layers of 2500 entries with their sort, the view and the
// pointer with edge and arrow-key scrolling, the drawing order in play and in editing, the placement
// preview, the tool markers and the blocked-cell overlay. Also the interior of a scene mode, through
// which the housing service answers the mode-taking drawer calls once for both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/floor_walk_bitmap.h"
#include "features/housing/piece_files.h"
#include "media/grid_geometry.h"
#include "media/mem8bit.h"

class Tqo_PlainPic;
class Tqo_MrgFile;

// Cells i Left..Right and j Top..Bottom, inclusive.
struct TCellRect {
  int32_t Left = 0;
  int32_t Right = -1;
  int32_t Top = 0;
  int32_t Bottom = -1;
  bool Contains(int32_t i, int32_t j) const { return i >= Left && i <= Right && j >= Top && j <= Bottom; }
  friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// One picture of a scene layer: its number (0 = empty entry), cell, sort coordinates (map coordinates,
// independent of the view) and the slot of the placed piece it belongs to.
struct TLayerEntry {
  uint16_t Picture = 0;
  int32_t I = 0;
  int32_t J = 0;
  int32_t SortX = 0;
  int32_t SortY = 0;
  int16_t Slot = 0;
};

struct TPictureLayer {
  static constexpr int32_t kEntries = 2500;
  std::array<TLayerEntry, kEntries> Entries{};
  int32_t Count = 0;
};

// What the layer sort needs of a picture: its width, anchor mode and height adjustment.
struct TPictureSortInfo {
  int32_t Width = 0;
  uint8_t Anchor = 0;
  int32_t HeightAdjust = 0;
};

// The three markers of the "Mark12" picture, each 96 wide and 33 rows high.
enum class TCellMarker { Blocked, Delete, Move };

class TInteriorScene {
 public:
  static constexpr int32_t kCellWidth = 96;
  static constexpr int32_t kCellHeight = 32;
  static constexpr int32_t kLayers = 3;
  static constexpr int32_t kAnimationPhases = 1024;
  static constexpr int32_t kFrameCycle = 100;
  static constexpr int32_t kViewWidth = 800;   // the view limits: x up to ox - 800,
  static constexpr int32_t kViewHeight = 512;  // y up to oy - 512

  using TAnimationPhases = std::array<uint8_t, kAnimationPhases>;

  // `hitCapacity`: the slots of the delete and move tools' hit list (120 house, 101 headquarters);
  // `overlayRadius`: half the side of the blocked-cell overlay's window (200 house, 100 headquarters).
  // The animation phases are drawn now, or handed in when they were drawn before (the world's interiors
  // draw theirs at the world's entry and are made later, when first needed).
  TInteriorScene(int32_t hitCapacity, int32_t overlayRadius);
  TInteriorScene(int32_t hitCapacity, int32_t overlayRadius, const TAnimationPhases& phases);
  // The starting phase of each animated picture, drawn from the game's random numbers.
  static TAnimationPhases DrawAnimationPhases();
  virtual ~TInteriorScene() = default;
  TInteriorScene(const TInteriorScene&) = delete;
  TInteriorScene& operator=(const TInteriorScene&) = delete;

  // --- Cell geometry (the battle grid's CellToScreen, ScreenToCell and PointInCell with originX = -view x,
  // originY = -view y, W = ox, H = oy). MapCell::column is i, MapCell::row is j.
  // The map point of cell (i, j): x = ox / 2 + 48 (j - i) - 48, y = 16 (i + j) + 16 - oy / 2.
  IntPoint CellToPoint(int32_t i, int32_t j) const;
  // The same point on the screen with the current view, or with a given one.
  IntPoint CellToScreen(int32_t i, int32_t j) const { return CellToScreen(i, j, ViewX, ViewY); }
  IntPoint CellToScreen(int32_t i, int32_t j, int32_t viewX, int32_t viewY) const;
  // The cell holding a map point (negative results become 0, larger ones are not limited).
  MapCell PointToCell(int32_t x, int32_t y) const;
  // The cell under a screen point with the current view.
  MapCell ScreenToCell(int32_t x, int32_t y) const;
  // The centre of the cell holding a map point.
  IntPoint SnapPointToCell(IntPoint point) const;

  // --- Walk grid (cells outside 0..299 are blocked).
  bool IsCellBlocked(int32_t i, int32_t j) const { return Walk.IsBlocked(i, j); }
  bool IsBlockedAtPoint(int32_t x, int32_t y) const;
  void SetWalkCell(int32_t i, int32_t j, bool blocked) { Walk.Set(i, j, blocked); }
  // A map point on a blocked cell moved to the centre of the nearest free cell around it (rings of
  // growing size, the first free cell of a ring in row order); a free point, or one with no free cell
  // within 300 cells, stays.
  void MoveToFreePoint(int32_t& x, int32_t& y) const;

  // --- Picture layers.
  // Empties the three layers.
  void ClearLayers();
  // Fills the first empty entry of the layer (nothing when all 2500 are taken or the layer is not
  // 0..2), computes its sort coordinates, counts it and re-orders the layer.
  void AddLayerPicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer);
  // Re-orders entries 0..count-1: by sort y with the pairwise exchange (for each position p, every
  // later entry with a smaller sort y is swapped into p), then each run of equal sort y by sort x the
  // same way. Not stable: the exchange order is kept as it is.
  static void SortLayer(TPictureLayer& layer);

  // --- View and pointer.
  // Start of a frame: the animation cursor back to 0, the frame counter advanced (mod 100), the view
  // stored and the cell under its top-left corner computed.
  void BeginFrame(int32_t viewX, int32_t viewY);
  // Scrolling at the screen edge (pointer x <= 5 left, > 794 right, y <= 5 up, > 506 down), then the
  // clamp.
  void EdgeScroll();
  // A negative coordinate becomes 0, then x is limited to ox - 800 and y to oy - 512 (applied last).
  void ClampView();
  // Direction 1 up, 2 down, 3 left, 4 right: one cell height or width, then the clamp; others nothing.
  void ScrollView(int32_t direction);
  void SetPointerPosition(int32_t x, int32_t y) {
    PointerX = x;
    PointerY = y;
  }
  // The pointer's button: pressed (a drag starts), released (the release mark is set).
  void PressPointer() { PressPending = 1; }
  void ReleasePointer() {
    PressPending = 0;
    Released = 1;
  }
  // The animation phase of the next animated picture drawn this frame (the cursor then advances):
  // stepped on even frames, so each animated picture keeps its own phase.
  uint8_t NextAnimationFrame(uint8_t frames);

  // --- Drawing onto the work canvas (FrameCanvas unless a test sets CanvasOverride).
  // The play frame (scene modes 6 and 8): DrawPlayLayers, and what the interior adds.
  virtual void DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) = 0;
  // One listed layer-1 entry, drawn by the map view among the persons.
  virtual void DrawUprightEntry(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*entry*/) = 0;
  // The editing frame (scene modes 7 and 9): DrawEditLayers.
  virtual void DrawEditScene(int32_t viewX, int32_t viewY) = 0;
  // Play: ground, layer 0 in entry order with its slots, and the numbers of the non-empty layer-1
  // entries that the play scene hands to the map view (Listed decides) into `upright`.
  void DrawPlayLayers(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright);
  // Editing: edge scroll, ground, the three layers with slot 0 and tint 0, the pointer feedback while
  // edit is armed, the blocked-cell overlay while it is on.
  void DrawEditLayers(int32_t viewX, int32_t viewY);
  // One layer-1 entry through DrawScenePicture with its own slot.
  void DrawUprightPicture(int32_t entry);
  // The marker pasted at a cell's screen point less 48, 16.
  void DrawCellMarker(TCellMarker marker, int32_t i, int32_t j);
  // The selected definition's pictures at (i + offset i, j + offset j), tinted 1 (red) when not
  // placeable, else 0.
  void DrawPlacementPreview(int32_t i, int32_t j, bool placeable);
  // The editor's pointer feedback while edit is armed: the delete or move marker at the pointer's
  // cell, or, placing or carrying with a kind selected, the placeability there (kept in LastPlaceable)
  // and the preview.
  void DrawPointerFeedback();
  // Every cell of the overlay window around the view's top-left cell that OverlayMarks, on screen.
  void DrawBlockedOverlay();

  Tqo_PlainPic* Canvas() const;

  // --- State shared by both interiors.
  int32_t Ox = 0;  // grid origin: the map is Ox x Oy pixels
  int32_t Oy = 0;
  int32_t ViewX = 0;  // map coordinates of the screen's top-left corner
  int32_t ViewY = 0;
  MapCell TopLeftCell;
  int32_t PointerX = 0;  // screen
  int32_t PointerY = 0;
  uint8_t PressPending = 0;
  uint8_t Released = 1;
  uint8_t EditArmed = 0;
  bool LastPlaceable = false;
  uint8_t FrameCounter = 0;  // 0..99
  uint16_t AnimationCursor = 0;
  TAnimationPhases AnimationPhases{};
  std::array<TPictureLayer, kLayers> Layers{};
  FloorWalkBitmap Walk;
  uint8_t GridOverlay = 0;
  TCellRect RoomRect;
  TCellRect WalkRect;
  int16_t SelectedKind = 0;
  PieceDefinition Definition;
  std::vector<int32_t> HitList;  // piece slots, -1 empty
  int32_t HitCount = 0;
  Tqo_Mem8bit Mark12;
  TPieceFiles PieceFiles;
  Tqo_PlainPic* CanvasOverride = nullptr;

 protected:
  // What the sort needs of a picture (its width from the picture store, anchor and d from the
  // attributes).
  virtual TPictureSortInfo SortInfoOf(uint16_t picture) = 0;
  // Draws one picture at a cell with the scene's view: its piece slot, layer (0 flat, 1 upright, 2 top)
  // and tint code (0 plain; 1 red preview).
  virtual void DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                                uint8_t tint) = 0;
  // The room's ground at the view (the house moves it down).
  virtual void DrawGround(int32_t viewX, int32_t viewY) = 0;
  // Whether a non-empty layer-1 entry goes to the map view in play (the headquarters limits it to a
  // window around the view).
  virtual bool Listed(const TLayerEntry& /*entry*/) const = 0;
  // Whether the overlay marks a cell (blocked cells; the headquarters adds free cells beyond a limit).
  virtual bool OverlayMarks(int32_t i, int32_t j) const = 0;
  // The editing tool of the arrangement window: 0 place, 1 delete, 2 move, 3 carrying a piece.
  virtual uint8_t EditTool() const = 0;
  // The placeability of the selected definition with its far corner on a cell (the placement rules);
  // no rules here: nothing is placeable.
  virtual bool CanPlaceAt(int32_t /*i*/, int32_t /*j*/) = 0;

 private:
  int32_t overlayRadius_ = 0;
};

// The interiors of the scene modes: the house's for 8 and 9, the headquarters' for 6 and 7 (each
// registered by its creator and taken back when freed). Null for other modes and while none exists.
TInteriorScene* InteriorOfMode(int32_t mode);
// A named picture entry of an open archive with key colour 0 (the markers, doors and overlays of both
// interiors); a missing entry leaves the picture empty.
void LoadNamedPicture(Tqo_MrgFile& archive, const std::string& name, Tqo_Mem8bit& picture);
// `playMode` is 6 or 8 (its editing mode is one more); a null scene forgets it.
void RegisterInterior(int32_t playMode, TInteriorScene* scene);
