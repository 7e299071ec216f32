// TZEB_KDraw: the house interior scene (scene modes 8 in play and 9 in editing) on the shared interior
// base: the 22 furniture groups, the selected kind with its definition, the room layout of a house
// map, the closed upstairs-door pictures, the piece picture store and the drawing of both modes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/house_piece_pictures.h"
#include "features/housing/house_piece_record.h"
#include "features/housing/interior_scene.h"
#include "scene/kept_buffer.h"

// A furniture group: the kinds firstKind .. firstKind + variants - 1 and its stock (pieces of the group
// the keeper may still place; an int so that stock plus a received amount cannot overflow).
struct TFurnitureGroup {
  uint16_t firstKind = 0;
  uint16_t variants = 0;
  int32_t count = 0;
};

// The scene picture and room rectangle of a house map's layout.
struct THouseLayout {
  std::string picture;  // empty: not a house map, nothing is loaded
  TCellRect room;
};

class TZEB_KDraw : public TInteriorScene, public TKeptBlock<TZEB_KDraw> {
 public:
  static constexpr int kGroups = 22;
  static constexpr int32_t kMostKind = 1000;
  static constexpr int32_t kPieceSlots = 120;
  static constexpr int32_t kOverlayRadius = 200;
  static constexpr uint16_t kBlockedPiecePicture = 916;

  // A scene object without files: every cell blocked, no pictures, groups set (the tests' and the
  // handlers' blank drawer). Its animation phases drawn now, or handed in.
  TZEB_KDraw();
  explicit TZEB_KDraw(const TAnimationPhases& phases);
  // Create: the above, then the piece files read when pic\Zeb_Kbjs.pkb exists, the picture store on
  // pic\HomeObj.mrg, "Mark12" and the four closed-door pictures of pic\Scene6.mrg.
  void LoadFiles();

  // The group's name ("大型置物柜" ... "围棋盘"), empty outside 0..21.
  static const std::string& GroupName(int32_t group);
  // The group (1-22) whose kinds hold `kind`, 0 for none.
  int32_t GroupOfKind(int32_t kind) const;
  // The layout of a house map (first series 23xxx, second 24xxx; room number = map mod 100, an odd map
  // a lower floor) for a layout class; other series give an empty picture.
  static THouseLayout HouseLayoutOf(int32_t map, int32_t layoutClass);

  // Reads the attribute file and the picture map, then the definition file (Zeb_Kcbs.pkb).
  void LoadPieceFiles();
  // Makes the kind the selected one, its group the current one (or none) and reads its definition;
  // kind 0 reads definition 0. Kinds above 1000 raise ERangeError.
  void SelectPieceKind(int32_t kind);
  // The definition of a kind into Definition (empty when missing or damaged); 443 and 444 exchanged.
  void ReadPieceDefinition(int32_t kind);

  // The room of a house map: layout class, upstairs door state, scene picture through the scene map
  // loader, room and walk rectangles, ox and oy from the loaded scene's size, then the floor's pieces
  // (RebuildScene).
  void SetupHouseScene(int32_t map);

  // Scene mode 8: the play frame; `upright` gets the numbers of the layer-1 entries for the map view.
  void DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) override;
  // One layer-1 entry: picture 916 in place of a piece whose state is 1 or 2, nothing for other
  // nonzero states, else the entry's picture with its piece slot.
  void DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t entry) override;
  // The group name of the piece in slot `slot` of the floor on show over its anchor cell (the map
  // view's scroll `mapViewX`, `mapViewY`).
  void DrawPieceLabel(int32_t slot, int32_t mapViewX, int32_t mapViewY);
  // One picture through the picture store with this scene's animation and pointer; the see-through
  // slot or -1.
  int32_t DrawPiecePicture(int32_t viewX, int32_t viewY, int32_t pieceSlot, int32_t tintGroup,
                           int32_t tintSelector, uint16_t picture, int32_t layer, int32_t cellJ,
                           int32_t cellI);

  // The 22 groups (groups 1-22 at 0-21), set at creation with stock 0.
  std::array<TFurnitureGroup, kGroups> groups{};
  int32_t CurrentGroup = -1;  // index of the selected kind's group, -1 none
  uint16_t SelectedFirstKind = 0;
  uint8_t SelectedVariant = 0;
  uint8_t layout = 0;  // layout class of the house kind (1, 4, 5, 7; 0 none)
  uint8_t door = 0;    // upstairs door of the house whose ground floor is on show: 1 open, 2 closed, 0 none
  int32_t CurrentMap = 0;
  int32_t BuyStalls = 0;  // stalls placed during an arrangement
  int32_t SellStalls = 0;
  std::array<Tqo_Mem8bit, 4> DoorPictures{};  // "210902", "210903", "210906", "210904"
  std::unique_ptr<TKZEB_CachePic> PictureStore;
  // The scene's answers about the floor on show, filled by the floor piece store: the piece in a slot
  // (an empty record for none; unset: the piece store's current room is read), the module of a slot
  // for the hit test (null: none or inactive), and the rebuild of the layers and walk grid from the
  // floor (TZEB_KBuildingNPC.RebuildFromFloor).
  std::function<HousePieceRecord(int32_t slot)> FloorPiece;
  std::function<const void*(int32_t slot)> PieceModuleOf;
  std::function<void()> RebuildScene;
  // The piece of slot 0..119 of the floor on show.
  HousePieceRecord FloorPieceOf(int32_t slot) const;
  // --- arrangement: the floor pieces, placement rules and walk grid of the house (declared here,
  // defined with the floor piece store in house_placement.cpp)
  // Whether the selected definition may stand with its far corner on the cell: a class-2 or -3 variant
  // moves on to the next variant (refused when that is one too), the footprint inside the room, no
  // overlap (OverlapsPiece), and on a lower floor clear of the house kind's stair area.
  bool CanPlaceAt(int32_t i, int32_t j) override;
  // Class 7 meets a working piece that does not block walking, any other class one that does.
  bool OverlapsPiece(int32_t i, int32_t j) const;
  // The selected kind placed on the working table under every rule: cells in 0..299, CanPlaceAt, the
  // stall limits, 120 pieces, one piece of stock (none: deselected), the record and its pictures.
  void PlacePieceAt(int32_t i, int32_t j);
  // Loading without rules: recorded on the floor (RecordPiece) and its pictures added.
  void PutSelectedPiece(int32_t i, int32_t j);
  // The selected definition's pictures at (i + offset i, j + offset j) inside the grid, in layer 0 for
  // the carpets and 1 for the rest, with the piece slot.
  void AddPieceCells(int32_t i, int32_t j, int16_t slot);
  // The hit list: every working slot whose footprint holds the cell, in slot order.
  void CollectPiecesAt(int32_t i, int32_t j);
  // The delete and move tools: the first hit that holds no goods is removed ("...不能删除" or "...不能编辑"
  // for each one that does); the move tool carries the removed kind (its kind, 0 when none).
  void DeletePieceAt(int32_t i, int32_t j);
  int32_t PickUpPieceAt(int32_t i, int32_t j);
  // The stock of group 1..22 changed in a 64-bit sum held within 0..int32 max; one piece of a kind's
  // group taken (false without a group or stock); one given back (house maps only).
  void AddGroupStock(int32_t group, int64_t amount);
  bool TakeGroupStock(int32_t kind);
  void ReturnGroupStock(int32_t kind);
  // The working table copied into the undo copy; the two exchanged (a second undo redoes), the stock
  // and the stall counts recounted for the table now shown.
  void SnapshotWorkingTable();
  void UndoArrangeStep();
  // 157/1 from the house attribute window's furniture cell (cell numbers below 23, on a house map).
  void RequestArrangement(int32_t cellNumber);
  // The edit walk grid, each positive stall count lowered by one, and 157/2 with the working table.
  void SendArrangement();
  // The play rule (room, play fixed cells, the floor's blocking footprints) and the editing rule (room,
  // edit fixed cells, the working table's blocking footprints).
  void RebuildWalkGrid();
  void RebuildEditWalkGrid();
  // The blocked cells of the room as the state line "house-blocked".
  void NoteBlockedRoomCells() const;

 private:
  int32_t TakeOutPieceAt(int32_t i, int32_t j, const std::string& refusal);

 public:
  // --- end arrangement

 protected:
  TPictureSortInfo SortInfoOf(uint16_t picture) override;
  void DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                        uint8_t tint) override;
  void DrawGround(int32_t viewX, int32_t viewY) override;
  uint8_t EditTool() const override;

 public:
  // The house edits over its own layers, hands every upright entry to the map view and marks its
  // blocked cells in the overlay.
  void DrawEditScene(int32_t viewX, int32_t viewY) override { DrawEditLayers(viewX, viewY); }
  bool Listed(const TLayerEntry& /*entry*/) const override { return true; }
  bool OverlayMarks(int32_t i, int32_t j) const override { return IsCellBlocked(i, j); }
};

// The one house interior while the world stage runs, once made (null otherwise): read it through
// HouseInterior(), which makes it when first needed.
extern TZEB_KDraw* ZEB_KDraw;
// The scene controller's creation step prepares the house interior (its animation phases drawn) and
// its freeing step frees it, made or not. Most play never enters a house, so that the interior with its
// tables and files is made only when first needed in between.
void CreateHouseInterior();
void FreeHouseInterior();
// The world's house interior, made (with its files) and registered for scene modes 8 and 9 on the first
// call after CreateHouseInterior; null outside the world.
TZEB_KDraw* HouseInterior();
// The house interior: HouseInterior(), or outside the world a blank one (no files) made on first use.
TZEB_KDraw& HouseDrawer();
// Forgets the blank drawer, so that the next HouseDrawer() without ZEB_KDraw makes a fresh one.
void ResetHouseDrawer();
