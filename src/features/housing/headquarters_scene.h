// TLir_KDraw: the organisation headquarters' interior scene (scene modes 6 and 7), the house scene's twin
// on the shared interior base: the shown map's catalogue and rectangles, the grid origin from the scene
// map's zone record, the selected piece and its definition, the placement, removal and walk-grid rules of
// the headquarters floors, the joining of wall pictures, the pictures of damaged pieces and the guardian
// altars' labels. The piece store TLir_KBuildingNPC is made with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/headquarters_building.h"
#include "features/housing/headquarters_tables.h"
#include "features/housing/interior_scene.h"
#include "scene/kept_buffer.h"

class TDirectDrawSurface;
class TLir_KDraw;

// What the scene asks of the headquarters' picture store (TKLir_CachePic, made by the pictures' owner
// and handed to the scene): a picture's width and anchor data for the layer sort, and the drawing of one
// picture at a cell with its piece's state, slot and tint.
class THqPictureStore {
 public:
  virtual ~THqPictureStore() = default;
  virtual TPictureSortInfo SortInfoOf(uint16_t picture) = 0;
  virtual void DrawPiecePicture(TLir_KDraw& scene, int32_t viewX, int32_t viewY, uint8_t state,
                                int32_t pieceSlot, int32_t tintGroup, int32_t tintSelector, uint16_t picture,
                                int32_t layer, int32_t cellJ, int32_t cellI) = 0;
};

class TLir_KDraw : public TInteriorScene, public TKeptBlock<TLir_KDraw> {
 public:
  static constexpr int32_t kHitListSize = 101;
  static constexpr int32_t kOverlayRadius = 100;  // the overlay covers 201 x 201 cells

  // The walk bitmap all blocked, the piece files read when Pic\Lir_Kbjs.pkb exists, the piece store made,
  // the released flag 1. Registered as the interior of scene modes 6 and 7. Its animation phases drawn
  // now, or handed in.
  TLir_KDraw();
  explicit TLir_KDraw(const TAnimationPhases& phases);
  ~TLir_KDraw() override;
  // The piece files (Pic\Lir_Kbjs.pkb, pic\lir_Kcbs.pkb; only when the attribute file exists: without it
  // no piece has pictures) and the marker picture "Mark12" of pic\KComMrg.Mrg, read under the resource
  // root. Damaged files are logged and leave the tables empty.
  void LoadFiles();
  // The overlay pictures of pic\Tenth.mrg (part of LoadFiles).
  void LoadOverlays();

  // --- catalogues and the selected piece
  // Makes the kind the selected one, its catalogue entry's base kind (in the shown map's catalogue) the
  // selected base kind, and reads its definition with the class replaced by kind. Kind 0 deselects.
  void SelectPieceKind(int32_t kind);

  // --- the scene of a map
  // The room and walk rectangles of the map (or the siege's), the scene picture loaded, the grid origin
  // from the loaded scene map's first zone record (ox = c - a + 100, oy = d - b + 100), then the floor
  // shown anew.
  void SetupHqScene(int32_t map);
  // The scene picture of a map ("1234", "1235", "9606" .. "9613"; empty: none) and its rectangles.
  static std::string ScenePictureOf(const THqSituation& s, int32_t map);

  // --- placement on the working table (the arrangement editor)
  void PlacePieceAt(int32_t i, int32_t j);
  bool CanPlaceAt(int32_t i, int32_t j) override;
  bool OverlapsPiece(int32_t i, int32_t j, int32_t pieceClass) const;
  void CollectPiecesAt(int32_t i, int32_t j);
  // Every slot of table 0 whose footprint holds the cell (siege; no kind left out).
  void CollectBattlePiecesAt(int32_t i, int32_t j);
  void DeletePieceAt(int32_t i, int32_t j);
  // The first hit of the hit list removed and the scene rebuilt; its kind (0: no hit).
  int32_t RemoveFirstHit();
  void PickUpPieceAt(int32_t i, int32_t j);
  void SnapshotWorkingTable();
  // Exchanges the working table with the undo copy and rebuilds; the stock follows the pieces that the
  // exchange takes away and brings back.
  void UndoArrangeStep();

  // --- recording pieces with their pictures (the figure cells of kinds 160..162 differ by path)
  // The loading path: records the selected kind at (i, j) on the shown floor with its pictures.
  void PutSelectedPiece(int32_t i, int32_t j);
  // The pictures of an existing record (rebuilds), with its slot.
  void AddPieceCells(const HqPieceRecord& record, int32_t slot);
  // The working table's loading path: records the selected kind at (i, j) without rules or stock.
  void PutWorkingPiece(int32_t i, int32_t j);

  // --- walk grid
  void RebuildWalkGrid();
  void RebuildEditWalkGrid();

  // --- layers: every picture added also notes the wall pictures 1..6 per cell for the joining
  void AddPicture(uint8_t layer, int32_t i, int32_t j, int32_t picture, int32_t slot);
  void ClearPictures();
  // The wall picture (1..6; 0 none) that a cell holds in a layer, and its piece slot.
  uint8_t WallAt(int32_t layer, int32_t i, int32_t j) const;

  // --- drawing
  // Play (scene mode 6): ground without shift, layer 0 through the wall joining, and the layer-1 entries
  // within 400 left .. 1200 right and 600 above .. 1200 below the view for the map view.
  void DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) override;
  // Editing (scene mode 7).
  void DrawEditScene(int32_t viewX, int32_t viewY) override;
  // The pictures that the wall joining draws for a picture at a cell of a layer (unchanged for others).
  std::vector<THqPicture> JoinedPictures(int32_t picture, int32_t layer, int32_t i, int32_t j) const;
  // One layer-1 or layer-2 entry in play with its piece's state rules (map view and battle view).
  void DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t tintGroup, int32_t tintSelector, int32_t entry);
  void DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t entry) override {
    DrawUprightEntry(viewX, viewY, 0, 0, entry);
  }
  void DrawTopEntry(int32_t viewX, int32_t viewY, int32_t tintGroup, int32_t tintSelector, int32_t entry);
  // The label of a guardian altar (module kinds 93..97, 160..162) at the label anchor; the text renderer
  // draws it on `target`.
  void DrawPieceLabel(int32_t moduleKind, TDirectDrawSurface& target);
  // The piece record behind a layer entry's slot: the shown floor's, in a siege table 0's (null: none).
  const HqPieceRecord* RecordOfSlot(int32_t slot) const;
  // The battle effect around a piece picture pasted at (x, y) on the canvas, during a battle of kind 5
  // only: the frame counters step, then the picture's strips of the overlay pictures are added to the
  // canvas (a frame beyond its overlay picture's width wraps to the frames it holds).
  void DrawEffectOverlay(int32_t picture, int32_t x, int32_t y, uint8_t state);

  // The overlay pictures "7" .. "39" of pic\Tenth.mrg, read by LoadFiles (a missing entry: empty).
  static constexpr int32_t kFirstOverlay = 7;
  static constexpr int32_t kOverlays = 33;
  std::array<Tqo_Mem8bit, kOverlays> Overlays{};
  // The battle effect's frame counters and the tick of each one's last step.
  std::array<int32_t, kHqEffectCounters> EffectCounters{};
  std::array<uint32_t, kHqEffectCounters> EffectSteppedAt{};

  // The rules' situation: the own person's map and the running battle (set before each use).
  THqSituation Situation;
  uint16_t SelectedBaseKind = 0;
  uint8_t VariantOffset = 0;
  int32_t SelectedClass = 0;  // the definition's class replaced by kind
  uint8_t LockedCabinet = 0;
  uint8_t Open = 0;  // a headquarters map is set up
  int32_t ShownMap = 0;
  std::string LoadedScenePicture;

  std::unique_ptr<TLir_KBuildingNPC> Building;
  THqPictureStore* Pictures = nullptr;  // the picture store (null: pictures are not drawn)
  // The cell of the last guardian figure drawn (0, 0: none yet), noted by the picture store; pictures
  // close beyond it are pasted see-through.
  int32_t FigureI = 0, FigureJ = 0;
  // The hooks of the arrangement window (TLir_ZoneWorkForm): one piece of a base kind's stock taken
  // (false when none is left), one given back, the tool switched to carrying, the tool in use (0 place,
  // 1 remove, 2 move, 3 carrying). Null hooks: no stock, nothing switched, the place tool.
  bool (*TakeStock)(int32_t baseKind) = nullptr;
  void (*ReturnStock)(int32_t baseKind) = nullptr;
  void (*ToolCarrying)() = nullptr;
  uint8_t (*ToolInUse)() = nullptr;
  // The base kind of a kind in the shown map's catalogue (0: none).
  int32_t BaseKindOf(int32_t kind) const;
  // One piece of the kind's catalogue entry given back to its stock.
  void GiveBackStock(int32_t kind);

 public:
  // The play scene hands the map view the layer-1 entries near the view; the overlay also marks the
  // cells beyond a fixed-layout map's i limit.
  bool Listed(const TLayerEntry& entry) const override;
  bool OverlayMarks(int32_t i, int32_t j) const override;

 protected:
  TPictureSortInfo SortInfoOf(uint16_t picture) override;
  void DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                        uint8_t tint) override;
  void DrawGround(int32_t viewX, int32_t viewY) override;
  uint8_t EditTool() const override { return ToolInUse != nullptr ? ToolInUse() : 0; }

 private:
  // Clears the walk rectangle (unless a fixed-layout map), applies the passages and, when `entrance`,
  // the entrance cells; then blocks the layer-1 footprints of the table and opens the gateways.
  void RebuildWalkFrom(const THqPieceTable& table, bool entrance, bool keepAltarArea);
  // The pictures of the selected kind for a piece at (i, j) with its slot and layer.
  void AddSelectedPictures(THqPicturePath path, int32_t i, int32_t j, int32_t slot, uint8_t layer);
  bool FootprintFree(int32_t i, int32_t j) const;
  bool FootprintInside(const TCellRect& box, int32_t i, int32_t j) const;

  // The picture drawn for a cell (the shifts of damaged pictures and raised wall tops applied).
  void DrawResolved(const THqPicture& picture, int32_t viewX, int32_t viewY, uint8_t state, int32_t slot,
                    int32_t tintGroup, int32_t tintSelector, int32_t layer, int32_t i, int32_t j);
  // The state of a slot's piece in the table the drawing reads (0 without one).
  uint8_t StateOfSlot(int32_t slot) const;

  static constexpr size_t kCellCount = static_cast<size_t>(FloorWalkBitmap::kCells) * FloorWalkBitmap::kCells;
  std::array<std::array<uint8_t, kCellCount>, kLayers> walls_{};
  std::array<std::array<int16_t, kCellCount>, kLayers> wallSlots_{};
  bool drawingEdit_ = false;
  bool drawingPlay_ = false;
};

// The single scene of the world (null until made).
extern TLir_KDraw* Lir_KDraw;

// The editing tick's tools on the headquarters (scene mode 7): the place tool at a cell (MapCell column
// is i, row is j), and the remove tool, answering the removed piece's kind (0: none there).
void HqEditorPlace(MapCell cell);
int32_t HqEditorRemove(MapCell cell);
