// The house interior scene: groups, selection and definitions, room layouts, and the play and editing
// frames of scene modes 8 and 9.
#include "features/housing/house_interior.h"

#include <array>
#include <optional>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "features/housing/house_piece_use.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "ui/display_target.h"

// Keeps the one house interior of the running world and turns a map number into a drawable room.
// Control starts at CreateHouseInterior, which only stores animation phases; the first
// HouseInterior() call builds the object, loads its files and registers it. SetupHouseScene then
// picks a layout row, loads its scene picture, sets the room rectangles and has the floor's pieces
// rebuilt. The drawing methods read the floor through FloorPieceOf and send piece pictures through
// DrawPiecePicture to the picture store, sharing ViewX and ViewY. FreeHouseInterior ends the
// cycle, and a separate blank drawer serves callers outside it.
TZEB_KDraw* ZEB_KDraw = nullptr;

namespace {

// Owns the object that ZEB_KDraw points to; the global pointer never deletes anything itself.
std::unique_ptr<TZEB_KDraw> houseInteriorOwner;
std::unique_ptr<TZEB_KDraw> houseBlankDrawer;
// The animation phases drawn for the world's house interior as the world was entered, kept until the
// interior is made: while they are held, the interior is wanted and not yet made.
std::optional<TInteriorScene::TAnimationPhases> houseInteriorPhases;

// Each pair is the first kind and the number of variants of a group. The ranges join without gaps
// and cover kinds 1 to 77, the same span as kHouseLabelShifts, so a new kind needs an entry in
// both tables.
constexpr std::array<std::array<uint16_t, 2>, TZEB_KDraw::kGroups> kHouseGroupKinds{{
    {1, 4},  {5, 4},  {9, 4},  {13, 4}, {17, 4}, {21, 4}, {25, 4}, {29, 4}, {33, 4}, {37, 4}, {41, 4},
    {45, 4}, {49, 4}, {53, 4}, {57, 4}, {61, 4}, {65, 4}, {69, 4}, {73, 2}, {75, 1}, {76, 1}, {77, 1},
}};

// The pictures whose height adjustment is raised by 16 when the attribute file is read.
constexpr std::array<uint16_t, 7> kHouseRaisedPictures{113, 114, 201, 207, 212, 213, 219};

// The closed-door pictures of pic\Scene6.mrg, in DoorPictures order.
constexpr std::array<const char*, 4> kHouseDoorNames{"210902", "210903", "210906", "210904"};

// A closed upstairs door for a range of house styles, both ends included. The position is in map
// coordinates; DrawPlayScene subtracts the view.
struct THouseDoorPlace {
  int32_t firstKind;
  int32_t lastKind;
  size_t picture;  // index into DoorPictures
  int32_t x;
  int32_t y;
};
// The picture indexes do not follow the row order: styles 12 and 13 use index 3, "210904", while
// 17 and 18 use index 1, "210903". Reordering kHouseDoorNames would therefore put wrong doors on
// the houses.
constexpr std::array<THouseDoorPlace, 4> kHouseDoorPlaces{{
    {1, 2, 0, 685, 210},
    {7, 8, 2, 64, 198},
    {12, 13, 3, 847, 61},
    {17, 18, 1, 180, 47},
}};

// One rule of HouseLayoutOf. Series, room range and floor must all match; the room range includes
// both ends.
struct THouseLayoutRow {
  int32_t series;
  int32_t firstRoom;
  int32_t lastRoom;
  int32_t floor;        // 1 lower, 2 upper
  int32_t layoutClass;  // 0: any class not named by an earlier row
  const char* picture;
  TCellRect room;
};

// Rows in order; the first that matches wins (a row with a class comes before its "other class" row).
constexpr std::array<THouseLayoutRow, 13> kHouseLayouts{{
    {23, 1, 36, 1, 4, "23004", {17, 23, 18, 25}},
    {23, 1, 36, 1, 0, "23001", {17, 23, 18, 25}},
    {23, 1, 36, 2, 0, "23002", {17, 23, 18, 25}},
    {23, 37, 99, 1, 4, "24004", {17, 24, 19, 25}},
    {23, 37, 99, 1, 0, "24001", {16, 23, 18, 24}},
    {23, 37, 99, 2, 4, "24002", {17, 24, 19, 25}},
    {23, 37, 99, 2, 0, "24002", {16, 23, 18, 24}},
    {24, 1, 24, 1, 7, "23007", {18, 27, 19, 29}},
    {24, 1, 24, 1, 0, "23005", {18, 27, 19, 29}},
    {24, 1, 24, 2, 0, "23006", {19, 26, 19, 29}},
    {24, 25, 99, 1, 7, "24007", {17, 27, 19, 28}},
    {24, 25, 99, 1, 0, "24005", {17, 27, 19, 28}},
    {24, 25, 99, 2, 0, "24006", {18, 28, 21, 28}},
}};

// How far a piece's label is moved left (dx) and up (dy) from its anchor cell, by kind 1..77.
struct THouseLabelShift {
  int32_t dx;
  int32_t dy;
};
// Indexed by kind - 1. A negative dx moves the label right: kind 10 has {-10, 110}, so its text
// starts 10 pixels right of the anchor and 110 above it.
constexpr std::array<THouseLabelShift, 77> kHouseLabelShifts{{
    {80, 100},  {0, 100},  {80, 100},  {0, 100},  {60, 80},   {10, 80},   {60, 80},   {10, 80},   {70, 110},
    {-10, 110}, {70, 110}, {-10, 110}, {50, 130}, {-30, 130}, {50, 130},  {-30, 130}, {20, 90},   {10, 90},
    {20, 90},   {10, 90},  {20, 110},  {20, 110}, {20, 110},  {20, 110},  {60, 70},   {0, 70},    {60, 70},
    {0, 70},    {30, 60},  {0, 70},    {30, 60},  {0, 70},    {70, 150},  {0, 150},   {70, 150},  {0, 150},
    {60, 100},  {20, 100}, {60, 100},  {20, 100}, {80, 120},  {-30, 120}, {80, 120},  {-30, 120}, {70, 120},
    {-30, 120}, {70, 120}, {-30, 120}, {50, 70},  {15, 65},   {50, 70},   {15, 65},   {50, 65},   {15, 65},
    {50, 65},   {15, 65},  {30, 80},   {30, 80},  {30, 70},   {30, 70},   {30, 70},   {30, 70},   {30, 70},
    {30, 70},   {0, 100},  {30, 100},  {30, 100}, {0, 100},   {0, 100},   {0, 100},   {0, 100},   {0, 100},
    {0, 100},   {0, 100},  {32, 100},  {30, 110}, {24, 58},
}};

constexpr uint16_t kHouseLabelColour = 0xFFE0;
constexpr int32_t kHouseLabelWrap = 300;
constexpr int32_t kHouseLabelLineHeight = 20;

// The upstairs door of the house whose ground floor is `map` (0 when none).
uint8_t HouseUpstairsDoorOf(int32_t map) {
  const Tmav_homeHandle& handle = HomeHandle();
  // Entries with style 0 are passed over even if their first scene equals the map. The first match
  // wins, so `houses` takes precedence over `ownHouses`, and the current house is asked last.
  for (const Rmav_EmptySpace& house : handle.houses) {
    if (house.style != 0 && house.scenes[0] == map) return house.secondDoor;
  }
  for (const Rmav_EmptySpace& house : handle.ownHouses) {
    if (house.style != 0 && house.scenes[0] == map) return house.secondDoor;
  }
  // The test against 0 keeps an unset current map from matching when `map` itself is 0.
  if (handle.currentMap != 0 && handle.currentMap == map) return handle.currentSecondDoor;
  return 0;
}

}  // namespace

// Drawing phases uses up random numbers, so HouseInterior() goes through the other constructor
// with the phases stored earlier.
TZEB_KDraw::TZEB_KDraw() : TZEB_KDraw(DrawAnimationPhases()) {}

TZEB_KDraw::TZEB_KDraw(const TAnimationPhases& phases) : TInteriorScene(kPieceSlots, kOverlayRadius, phases) {
  for (size_t g = 0; g < groups.size(); ++g) {
    groups[g] = {kHouseGroupKinds[g][0], kHouseGroupKinds[g][1], 0};
  }
}

// Only the attribute file is tested for existence before loading. An exception from either archive
// leaves this method and skips the steps after it, so HouseInterior() catches it and keeps
// whatever was loaded up to then.
void TZEB_KDraw::LoadFiles() {
  if (DataFileExists(ResourceRoot + "pic\\Zeb_Kbjs.pkb")) LoadPieceFiles();
  PictureStore = std::make_unique<TKZEB_CachePic>("pic\\HomeObj.mrg");
  {
    // The inner block ends this reader's life before the door archive is opened.
    Tqo_MrgFile archive("pic\\HomeObj.mrg");
    LoadNamedPicture(archive, "Mark12", Mark12);
  }
  Tqo_MrgFile doors("pic\\Scene6.mrg");
  for (size_t d = 0; d < DoorPictures.size(); ++d)
    LoadNamedPicture(doors, kHouseDoorNames[d], DoorPictures[d]);
}

// Takes a zero-based index, whereas GroupOfKind answers from 1, so callers subtract 1; a kind
// without a group then becomes -1 and yields the empty name. The table keeps pointers to the
// strings GB returns, gathered on the first call, so those strings must stay alive.
const std::string& TZEB_KDraw::GroupName(int32_t group) {
  static const std::array<const std::string*, kGroups> names{
      &GB("大型置物柜"), &GB("小型木柜"),   &GB("大型书柜"), &GB("书架"),       &GB("收购摊"),
      &GB("贩卖摊"),     &GB("雕花木纹床"), &GB("木板床"),   &GB("桧木装饰柜"), &GB("武器装饰柜"),
      &GB("锦缎屏风"),   &GB("木制屏风"),   &GB("红桧木桌"), &GB("杉松木桌"),   &GB("红桧木椅"),
      &GB("杉松木椅"),   &GB("镜子"),       &GB("熊皮地毯"), &GB("格纹地毯"),   &GB("翠绿瓷器"),
      &GB("柳树春秋"),   &GB("围棋盘")};
  static const std::string none;
  if (group < 0 || group >= kGroups) return none;
  return *names[static_cast<size_t>(group)];
}

// The upper end is exclusive: group 1 starts at 1 with 4 variants, so kind 4 gives 1 and kind 5
// gives 2. Kind 74 gives 19, and kind 78 lies past the last group and gives 0.
int32_t TZEB_KDraw::GroupOfKind(int32_t kind) const {
  for (size_t g = 0; g < groups.size(); ++g) {
    const TFurnitureGroup& group = groups[g];
    if (group.variants != 0 && kind >= group.firstKind && kind < group.firstKind + group.variants)
      return static_cast<int32_t>(g) + 1;
  }
  return 0;
}

// Map 23037 splits into series 23, room 37 and, being odd, floor 1; class 4 then gets picture
// "24004" and class 1 gets "24001". The hundreds digit plays no part, so 23137 gives the same
// result. A map ending in 00 has room 0, which no row covers.
THouseLayout TZEB_KDraw::HouseLayoutOf(int32_t map, int32_t layoutClass) {
  const int32_t series = map / 1000;
  // The room number: the fourth and fifth digits of the five-digit map number.
  const int32_t room = map % 100;
  const int32_t floor = map % 2 != 0 ? 1 : 2;
  for (const THouseLayoutRow& row : kHouseLayouts) {
    if (row.series != series || room < row.firstRoom || room > row.lastRoom || row.floor != floor) continue;
    // A row with class 0 accepts whatever class reaches it, which is why the rows naming a class
    // have to stand earlier.
    if (row.layoutClass != 0 && row.layoutClass != layoutClass) continue;
    return {row.picture, row.room};
  }
  return {};
}

void TZEB_KDraw::LoadPieceFiles() {
  try {
    const std::vector<uint8_t> attributes = ReadWholeFile(ResourceRoot + "pic\\Zeb_Kbjs.pkb");
    PieceFiles.LoadAttributes(attributes, kHouseRaisedPictures, "pic\\Zeb_Kbjs.pkb");
  } catch (const std::exception& e) {
    WriteErrorLog(Format("pic\\Zeb_Kbjs.pkb: %s", e.what()));
  }
  // A separate try block lets the definitions load even when the attribute file could not be read.
  try {
    if (DataFileExists(ResourceRoot + "pic\\Zeb_Kcbs.pkb"))
      PieceFiles.LoadDefinitions(ReadWholeFile(ResourceRoot + "pic\\Zeb_Kcbs.pkb"), "pic\\Zeb_Kcbs.pkb");
  } catch (const std::exception& e) {
    WriteErrorLog(Format("pic\\Zeb_Kcbs.pkb: %s", e.what()));
  }
}

// Kind 74 belongs to group 19, so CurrentGroup becomes 18, SelectedFirstKind 73 and
// SelectedVariant 1. The range check comes first, so a rejected kind leaves the previous selection
// untouched.
void TZEB_KDraw::SelectPieceKind(int32_t kind) {
  CheckRange(kind, 0, kMostKind);
  SelectedKind = static_cast<int16_t>(kind);
  // Cleared before the lookup, so that a kind without a group does not keep the group and variant
  // of the one selected before.
  CurrentGroup = -1;
  SelectedFirstKind = 0;
  SelectedVariant = 0;
  const int32_t group = kind != 0 ? GroupOfKind(kind) : 0;
  if (group != 0) {
    CurrentGroup = group - 1;
    SelectedFirstKind = groups[static_cast<size_t>(CurrentGroup)].firstKind;
    SelectedVariant = static_cast<uint8_t>(kind - SelectedFirstKind);
  }
  ReadPieceDefinition(kind);
}

void TZEB_KDraw::ReadPieceDefinition(int32_t kind) {
  PieceFiles.ReadDefinition(kind, Definition, true);
}

// The layout class and door come from HomeHandle(), so the handle must already describe the house
// being entered.
void TZEB_KDraw::SetupHouseScene(int32_t map) {
  const int32_t layoutClass = HouseLayoutState(HomeHandle().currentStyle);
  // A class of 0 leaves the class of the previous setup in place, and that one then takes part in
  // the layout choice.
  if (layoutClass != 0) layout = static_cast<uint8_t>(layoutClass);
  door = HouseUpstairsDoorOf(map);
  CurrentMap = map;
  const THouseLayout chosen = HouseLayoutOf(map, layout);
  // For a map without a layout, the scene picture, Ox, Oy and both rectangles keep their earlier
  // values, but the rebuild below still runs.
  if (!chosen.picture.empty()) {
    if (VO_SceneHandle != nullptr) {
      VO_SceneHandle->LoadScene(chosen.picture);
      // The integer division counts whole cells first, so a partial cell at the edge of the map
      // adds nothing to the origin.
      Ox = (VO_SceneHandle->MapWidth / kCellWidth) * 2 * 48;
      Oy = (VO_SceneHandle->MapHeight / kCellHeight) * 2 * 16;
    }
    RoomRect = chosen.room;
    WalkRect = chosen.room;
  }
  // Comes last because the walk grid made from the floor depends on the room rectangle set above.
  if (RebuildScene) {
    RebuildScene();
  } else {
    HouseBuilding().RebuildFromFloor();
  }
}

// The door is pasted after the layers, so it covers what they drew there. It appears only on an
// odd map with door state 2, and styles outside the table get none. For style 7 with the view at
// (10, 20), picture 2 lands at (54, 178).
void TZEB_KDraw::DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) {
  DrawPlayLayers(viewX, viewY, upright);
  if (CurrentMap % 2 == 0 || door != 2) return;
  Tqo_PlainPic* canvas = Canvas();
  if (canvas == nullptr || canvas->pixels == nullptr) return;
  const int32_t kind = HomeHandle().currentStyle;
  for (const THouseDoorPlace& place : kHouseDoorPlaces) {
    if (kind < place.firstKind || kind > place.lastKind) continue;
    const Tqo_Mem8bit& picture = DoorPictures[place.picture];
    if (picture.pixels != nullptr) canvas->PastePicture(place.x - ViewX, place.y - ViewY, picture, true);
  }
}

void TZEB_KDraw::DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t entry) {
  if (entry < 0 || entry >= TPictureLayer::kEntries) return;
  // DrawUprightPicture receives only the entry number, so the view has to reach DrawScenePicture
  // through these fields.
  ViewX = viewX;
  ViewY = viewY;
  const TLayerEntry& e = Layers[1].Entries[static_cast<size_t>(entry)];
  if (e.Picture == 0) return;
  const uint8_t state = FloorPieceOf(e.Slot).State;
  if (state == 1 || state == 2) {
    DrawPiecePicture(viewX, viewY, e.Slot, 0, 0, kBlockedPiecePicture, 1, e.J, e.I);
  } else if (state == 0) {
    DrawUprightPicture(entry);
  }
}

// Adds the scene mode, the player's position relative to the view and the hover owner to each
// request. Without a picture store it draws nothing and returns -1, the same value as for no
// see-through slot.
int32_t TZEB_KDraw::DrawPiecePicture(int32_t viewX, int32_t viewY, int32_t pieceSlot, int32_t tintGroup,
                                     int32_t tintSelector, uint16_t picture, int32_t layer, int32_t cellJ,
                                     int32_t cellI) {
  if (PictureStore == nullptr) return -1;
  const int32_t mode = CurrentSceneMode();
  const int32_t ownX = (ActorServices != nullptr ? ActorServices->OwnX() : 0) - viewX;
  const int32_t ownY = (ActorServices != nullptr ? ActorServices->OwnY() : 0) - viewY;
  // The installed callback takes precedence over the general lookup, even when it answers null.
  const void* owner = PieceModuleOf ? PieceModuleOf(pieceSlot) : HousePieceHoverOwner(pieceSlot);
  return PictureStore->DrawPiecePicture(*this, viewX, viewY, pieceSlot, tintGroup, tintSelector, picture,
                                        layer, cellJ, cellI, mode, ownX, ownY, owner);
}

// Slots outside 0..119 get an empty record before the callback or table is touched, so neither has
// to check the range. The record is returned by value; changing it does not alter the floor.
HousePieceRecord TZEB_KDraw::FloorPieceOf(int32_t slot) const {
  if (slot < 0 || slot >= kPieceSlots) return {};
  if (FloorPiece) return FloorPiece(slot);
  const THouseFloorTable* floor = HouseBuilding().CurrentFloor();
  return floor != nullptr ? (*floor)[static_cast<size_t>(slot)] : HousePieceRecord{};
}

// With a kind 10 piece anchored at (500, 400) and the view at (100, 50), the name starts at (410,
// 240). The kind check must precede the table access, which uses kind - 1.
void TZEB_KDraw::DrawPieceLabel(int32_t slot, int32_t mapViewX, int32_t mapViewY) {
  const HousePieceRecord piece = FloorPieceOf(slot);
  if (piece.Kind < 1 || piece.Kind > static_cast<int32_t>(kHouseLabelShifts.size())) return;
  const std::string& name = GroupName(GroupOfKind(piece.Kind) - 1);
  TDirectDrawSurface* back = BackSurface();
  if (name.empty() || back == nullptr || qo_Chinese == nullptr) return;
  const THouseLabelShift shift = kHouseLabelShifts[static_cast<size_t>(piece.Kind - 1)];
  const IntPoint anchor = CellToPoint(piece.CellI, piece.CellJ);
  qo_Chinese->DrawText(anchor.x - mapViewX - shift.dx, anchor.y - mapViewY - shift.dy, 0, kHouseLabelColour,
                       0, kHouseLabelWrap, kHouseLabelLineHeight, name, *back, true);
}

// Without a picture store the width stays 0, while anchor and height adjustment still come from
// the attributes.
TPictureSortInfo TZEB_KDraw::SortInfoOf(uint16_t picture) {
  const TPictureAttribute& attribute = PieceFiles.AttributeOf(picture);
  TPictureSortInfo info{.Width = 0, .Anchor = attribute.Anchor, .HeightAdjust = attribute.HeightAdjust};
  if (PictureStore != nullptr) info.Width = PictureStore->Picture(PictureStore->GetPicture(picture)).width;
  return info;
}

void TZEB_KDraw::DrawScenePicture(uint16_t picture, int32_t i, int32_t j, int16_t slot, int32_t layer,
                                  uint8_t tint) {
  // The cell arguments change places here: this method receives i before j, DrawPiecePicture
  // expects J before I.
  DrawPiecePicture(ViewX, ViewY, slot, 0, tint, picture, layer, j, i);
}

void TZEB_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  if (VO_SceneHandle == nullptr) return;
  // The room picture sits lower than the cell grid: 35 pixels on the lower floors of the second
  // series, 15 elsewhere. The upright elements the ground lists are not drawn.
  const bool lowerTown = CurrentMap / 1000 == 24 && CurrentMap % 2 != 0;
  std::vector<TSortedElement> unused;
  int32_t count = 0;
  // Map 24025 adds 35 to viewY; 24026, an even map, and 23025, of the other series, add 15.
  VO_SceneHandle->DrawGround(viewX, viewY + (lowerTown ? 35 : 15), unused, count);
}

uint8_t TZEB_KDraw::EditTool() const {
  return HousingServices != nullptr ? HousingServices->PlacementMode(TArrangementWindow::House) : 0;
}

void CreateHouseInterior() {
  // Freeing first drops an interior left from an earlier call, so the new phases lead to a new
  // object.
  FreeHouseInterior();
  // The phases are drawn here, where the interior was once made, so that the random numbers the world
  // draws after its entry are the same whether or not a house is entered.
  houseInteriorPhases = TInteriorScene::DrawAnimationPhases();
}

// The order matters: the registration is withdrawn while ZEB_KDraw still identifies the object,
// and the object is destroyed last, so mode 8 is not left with a dangling pointer. Dropping the
// phases makes HouseInterior() return null until the next CreateHouseInterior. The blank drawer is
// not affected.
void FreeHouseInterior() {
  houseInteriorPhases.reset();
  if (InteriorOfMode(8) == ZEB_KDraw) RegisterInterior(8, nullptr);
  ZEB_KDraw = nullptr;
  houseInteriorOwner.reset();
}

TZEB_KDraw* HouseInterior() {
  if (ZEB_KDraw != nullptr || !houseInteriorPhases) return ZEB_KDraw;
  houseInteriorOwner = std::make_unique<TZEB_KDraw>(*houseInteriorPhases);
  // With the phases gone and ZEB_KDraw still null, a nested call during loading returns null
  // instead of making a second interior.
  houseInteriorPhases.reset();
  try {
    houseInteriorOwner->LoadFiles();
  } catch (const std::exception& e) {
    // An unreadable archive leaves the house without pictures; the house is still entered.
    WriteErrorLog(Format("house interior files: %s", e.what()));
  }
  ZEB_KDraw = houseInteriorOwner.get();
  RegisterInterior(8, ZEB_KDraw);
  return ZEB_KDraw;
}

// The reference may be to the blank drawer, which has no picture store and so draws no pieces. Do
// not hold it across FreeHouseInterior or ResetHouseDrawer, since either can destroy its object.
TZEB_KDraw& HouseDrawer() {
  if (TZEB_KDraw* house = HouseInterior()) return *house;
  if (houseBlankDrawer == nullptr) houseBlankDrawer = std::make_unique<TZEB_KDraw>();
  return *houseBlankDrawer;
}

void ResetHouseDrawer() {
  houseBlankDrawer.reset();
}
