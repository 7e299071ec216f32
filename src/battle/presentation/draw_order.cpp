// The battlefield's draw order: side banner, tile marks, cell items, the draw list and its sorted pass.
#include "battle/presentation/draw_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/my_image.h"
#include "battle/siege_objects.h"
#include "battle/siege_pieces.h"
#include "battle/zone_rules.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "media/figure_drawing.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/picture_store_setup.h"
#include "media/role_appearance.h"
#include "platform/clock.h"
#include "scene/scene_map.h"
#include "services/housing_services.h"

namespace draw_order {

using DrawListEntry = TQM_Fight::DrawListEntry;
using CellMarkEntry = TQM_Fight::CellMarkEntry;

// The last position of the draw list (it holds kDrawListSize entries).
constexpr int32_t kLastPosition = TQM_Fight::kDrawListSize - 1;
// Scenery keys start here; combatant keys lie below.
constexpr int32_t kSceneryKey = 1000;
// Kind 4's banner shows in this sub-mode.
constexpr int32_t kBannerSubMode = 2;
// Tile scenery of mark kind 2 goes through the draw list.
constexpr uint8_t kTallTileMark = 2;
// The object state that turns a headquarters piece into its wreck and hides the sea-battle
// elements outside codes 100 to 199.
constexpr uint8_t kDestroyed = 2;
// The marker battles of kind 14.
constexpr int32_t kMarkerBattleA = 1736603, kFigureMarkerBattle = 1739700, kMarkerBattleB = 1739900;
// The length of the marker animation over its three strips of 12, 10 and 20 columns; it must agree
// with the ranges in MarkerStripFrame.
constexpr int32_t kMarkerFrames = 42;
constexpr int32_t kMarkerStripWidth = 194, kMarkerStripHeight = 410;
// The item numbers of the side's own bombs, shown only to that side.
constexpr uint16_t kFirstSideItem = 58027, kLastSideItem = 58030;

// The view position of a layer: the negated sum of a scroll and an offset, held to 32 bits.
int32_t NegatedView(int32_t scroll, int32_t offset) {
  // The sum is made in 64 bits because scroll plus offset, or the negation of INT32_MIN, could
  // overflow 32 bits. A scroll of -300 with an offset of 20 gives 280.
  return static_cast<int32_t>(std::clamp<int64_t>(-(int64_t{scroll} + offset), INT32_MIN, INT32_MAX));
}

// While this holds, the tile marks and the sorted scenery are left out, but combatants and cell
// markers are still drawn.
bool GameMasterHoldsCtrl(const TQM_Fight& fight) {
  return fight.ShowDetails != 0 && Within(fight.CampOne[0].Number, 90, 400);
}

// These battles take their scenery from the ground objects whatever their war kind, unless it is a
// tile kind, so the list building and the drawing must both ask this.
bool IsZoneBattleNumber(int32_t number) {
  return Within(number, 9601, 9603);
}

// In these kinds the scenery comes from the terrain of the field cells, not from scene elements or
// ground objects.
bool IsTileKind(uint8_t kind) {
  return kind == 4 || kind == 9;
}

// Only the battle number is looked at; DrawSortedScene adds the test for kind 14 itself.
bool IsMarkerBattle(const TQM_Fight& fight) {
  const int32_t n = fight.BattleId;
  return n == kMarkerBattleA || n == kFigureMarkerBattle || n == kMarkerBattleB;
}

// Null when there is no director, so callers test the result before drawing.
TMyImage* Sheet(const char* name) {
  return QM != nullptr ? QM->Picture(name) : nullptr;
}

// The cell's screen position recomputed from its map position and the scroll; true when on screen.
bool PlaceCell(TQM_Fight& fight, int32_t row, int32_t column) {
  BattleCell& cell = fight.CellAt(row, column);
  // The new position is stored in the cell, so a visitor can read PointX and PointY directly.
  // Before this call they may still hold the place of an earlier scroll.
  cell.PointX = cell.BaseX + fight.ViewX;
  cell.PointY = cell.BaseY + fight.ViewY;
  return UpdateCellOnScreen(fight, row, column);
}

int32_t LastGridIndex(const TQM_Fight& fight) {
  // This is the last index, not a count: the loops over it run with <=. It is held to kGridLimit
  // so that a larger GridSize cannot lead outside the tables.
  return std::min<int32_t>(fight.GridSize, kGridLimit);
}

// Calls `visit(row, column, cell)` for every field cell that is on screen, row by row.
template <typename Visit>
void ForEachShownFieldCell(TQM_Fight& fight, Visit&& visit) {
  const int32_t last = LastGridIndex(fight);
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t column = 0; column <= last; ++column) {
      // The field test comes first, so cells outside the field are neither placed nor visited.
      if (fight.OccupancyAt(row, column).InField == 0 || !PlaceCell(fight, row, column)) continue;
      visit(row, column, fight.CellAt(row, column));
    }
}

// Added to a combatant's screen y to give the y it is sorted by, which lets it be compared with
// the scenery's. In kind 14, for example, ScreenY 200 with ViewY -50 sorts at 200 - 50 + 143 =
// 293.
int32_t CombatantFootLift(const TQM_Fight& fight) {
  const uint8_t kind = fight.WarKind;
  if (IsTileKind(kind)) return 100;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 ||
      (kind == 12 && IsZoneBattleNumber(fight.BattleId)))
    return 90;
  return 143;
}

// The ground object a headquarters scenery entry names, with its anchor cell; null when the index or
// the cell lies outside the tables.
const GroundObject* HeadquartersObject(const TQM_Fight& fight, int32_t k) {
  if (k < 0 || k >= kGroundObjectSlots) return nullptr;
  const GroundObject& object = fight.GroundObjects[static_cast<size_t>(k)];
  if (object.AnchorRow > kGridLimit || object.AnchorColumn > kGridLimit) return nullptr;
  return &object;
}

// Writes into the fixed arrays of the fight and refuses a position outside them, so the building
// loops can run on without overrunning the list. A mark and its scenery entry use the same number
// k: the entry's key is 1000 + k, and k finds the mark again when drawing.
class ListBuilder {
 public:
  explicit ListBuilder(TQM_Fight& fight) : fight_(fight) {}

  // Scenery entry k at (x, y); false once the list is full.
  bool Scenery(int32_t k, int32_t x, int32_t y) { return Put(k, {x, y, kSceneryKey + k}); }
  bool Put(int32_t position, const DrawListEntry& entry) {
    if (position < 0 || position > kLastPosition) return false;
    fight_.DrawList[static_cast<size_t>(position)] = entry;
    return true;
  }
  bool Mark(int32_t position, const CellMarkEntry& mark) {
    if (position < 0 || position > kLastPosition) return false;
    fight_.CellMarkList[static_cast<size_t>(position)] = mark;
    return true;
  }

 private:
  TQM_Fight& fight_;
};

void PasteMarkerStrip(int32_t strip, int32_t column, int32_t x, int32_t y) {
  if (QM == nullptr) return;
  // Strips count from 1: strip 5 is read from slot 39 + 5 - 1 = 43.
  const Tqo_Mem8bit* picture = QM->Slots.EffectPicture(TDirectorSlots::kTwelveStripSlot + strip - 1);
  Tqo_PlainPic* target = BattleWorkPicture();
  if (picture == nullptr || picture->pixels == nullptr || target == nullptr || target->pixels == nullptr)
    return;
  // The columns lie side by side, so column 2 covers x 388 to 582. The paste below moves the strip
  // 50 left and 380 up, so that its lower part meets the cell.
  const TRect part{kMarkerStripWidth * column, 0, kMarkerStripWidth * (column + 1), kMarkerStripHeight};
  target->PastePicturePart(x - 50, y - 380, *picture, part, true);
}

// Tile scenery of kinds 4 and 9 (cell mark k).
void DrawTileScenery(const TQM_Fight& fight, const CellMarkEntry& mark) {
  if (mark.Kind != kTallTileMark) return;
  const int32_t variant = fight.FieldVariant;
  TMyImage* tree = Sheet("T010");
  TMyImage* objects = Sheet("Obj0");
  // Variants 0 to 3 draw the tree, and variant 3 then puts an object over it. Variant 4 has the
  // object alone, and other variants draw nothing.
  if (Within(variant, 0, 3) && tree != nullptr)
    tree->DrawCell(0, 0, 0, 0, 353, 366, mark.X - 133, mark.Y - 331, true, 0);
  if (variant == 3 && objects != nullptr) {
    // The argument is wrapped into 0..255: a mark frame of 255 asks with 1. A draw of 1 selects
    // frame 3, and the other results frame 0.
    const int32_t frame = RandomDraw(fight, (mark.Frame + 2) % 256, 2) == 1 ? 3 : 0;
    objects->DrawCell(0, frame, 350, 0, 100, 150, mark.X - 25, mark.Y - 38, true, 0);
  } else if (variant == 4 && objects != nullptr) {
    objects->DrawCell(0, mark.Frame, 650, 0, 200, 100, mark.X - 175, mark.Y - 2, true, 0);
  }
}

// The wreck picture of a destroyed headquarters object and its cell size.
struct Wreck {
  const char* name;
  int32_t width, height;
};
// The name and the cell size belong together, as they go into the same DrawCell call. Kinds
// without a wreck of their own fall back to "Break3".
Wreck WreckOf(uint16_t kind) {
  if (kind == 45001) return {"t00920", 48, 96};
  if (kind == 45023 || kind == 45024 || kind == 45026 || kind == 45027 || kind == 45028)
    return {"t00921", 97, 190};
  if (kind == 45025 || kind == 45029) return {"t00923", 96, 190};
  return {"Break3", 57, 108};
}

// The state a standing headquarters piece is drawn in: 8 under the pointer, 6 in the reach of the own
// fighter's prepared command (2..6 or 27, no action in progress), 10 seen through, else 0.
uint8_t HeadquartersPieceState(const TQM_Fight& fight, const GroundObject& object) {
  // The order of the tests is the priority: a piece that is both under the pointer and in reach
  // gets 8.
  if (object.Hovered != 0) return 8;
  const uint8_t command = fight.CurrentCommand();
  if (object.InReach != 0 && (Within(command, 2, 6) || command == 27) && fight.CampOne[0].ActionKind == 0)
    return 6;
  if (object.Shadowed == 1) return 10;
  return 0;
}

// On the floors 9606..9613 of kind 5 the pieces of kinds 42 and 105..154 show no life bar.
bool HeadquartersPieceWithoutBar(const TQM_Fight& fight, const GroundObject& object) {
  // The numbers 42 and 105 to 154 are compared with Serial, not with the Kind numbers that choose
  // wrecks and offsets.
  return fight.WarKind == 5 && Within(fight.BattleId, 9606, 9613) &&
         (object.Serial == 42 || Within(int32_t{object.Serial}, 105, 154));
}

// Kind 44008 lies between the first two ranges and is drawn. The caller asks this before it looks
// at the state, so these kinds show no wreck either.
bool DrawsNoHeadquartersPiece(uint16_t kind) {
  return Within(kind, 44003, 44007) || Within(kind, 44009, 44999) || Within(kind, 41391, 41399);
}

void DrawHeadquartersEntry(TQM_Fight& fight, int32_t k) {
  const GroundObject* found = HeadquartersObject(fight, k);
  if (found == nullptr) return;
  const GroundObject& object = *found;
  if (DrawsNoHeadquartersPiece(object.Kind)) return;
  const BattleCell& cell = fight.CellAt(object.AnchorRow, object.AnchorColumn);
  // Worked out from the base position and the scroll, since the cell's stored PointX and PointY
  // may not have been refreshed for this frame.
  const int32_t cellX = cell.BaseX + fight.ViewX, cellY = cell.BaseY + fight.ViewY;
  // These x and y, with the corrections for three kinds, only place the life bar. The wreck uses
  // cellX and cellY, and the standing piece is placed through the view passed on below.
  int32_t x = cellX, y = cellY + 20;
  if (object.Kind == 45019) x -= 80;
  if (object.Kind == 45006) x -= 20;
  if (object.Kind == 45002) y = cellY + 50;
  // A destroyed object shows just its wreck: the return skips both the piece and its life bar.
  if (object.State == kDestroyed) {
    const Wreck wreck = WreckOf(object.Kind);
    if (TMyImage* picture = Sheet(wreck.name))
      picture->DrawCell(0, object.Variant, 0, 0, wreck.width, wreck.height, cellX, cellY - 20, true, 0);
    return;
  }
  if (HousingServices != nullptr)
    HousingServices->DrawHeadquartersPiece(k, NegatedView(fight.ViewX, 0), NegatedView(fight.ViewY, 0),
                                           HeadquartersPieceState(fight, object));
  // The bar shows with the details switched on, outside the safe rows. It is raised by 16 pixels
  // for each row of the object, so Rows 3 lifts it by 48.
  if (fight.ShowDetails != 0 && !IsSafeRow(fight, object.AnchorRow) && QM != nullptr &&
      !HeadquartersPieceWithoutBar(fight, object))
    QM->DrawGaugeBar(35, 2, x + 48, y - 16 * object.Rows, object.HitLevel);
}

// --- Sea battles (kind 8): the scene element's code (its picture name as a number, mod 1000) with the
// battlefield object of the same number decides its frame and tint.
constexpr uint8_t kSeaBattleKind = 8;
constexpr uint8_t kHoveredTint = 8, kInReachTint = 6;
// Compared after an integer division by 100, so the scene ids 9800 to 9899 count as sea scenes.
constexpr int32_t kSeaScenes = 98;  // scene id / 100 of the sea scenes
constexpr int32_t kLowerSeaPlace = 990200, kUpperSeaPlace = 990300;

// The ship control window's ship state byte (2..6): the sea windows keep none yet, so it reads 0, as
// it does outside the sea scenes.
uint8_t ShipControlState() {
  return 0;
}

// A ship's element (code below 100) shows only in its ship state; other codes below 100 always do.
bool SeaCodeShown(const TQM_Fight& fight, int32_t code, int32_t scene) {
  const uint8_t ship = scene / 100 == kSeaScenes ? ShipControlState() : 0;
  const bool lower = fight.BattleId == kLowerSeaPlace;
  switch (code) {
    case 1:
    case 2:
      return ship == 2 && fight.BattleId == kUpperSeaPlace;
    case 6:
      return ship == 3 && lower;
    case 7:
      return ship == 4 && lower;
    case 18:
      return ship == 5 && lower;
    case 19:
      return ship == 6 && lower;
    case 25:
      return (ship == 5 || ship == 6) && lower;
    default:
      // Codes 8 and 9 also wait for the battle's sea flag, which nothing sets yet.
      return true;
  }
}

// The frame (row selector) of a sea-battle element by its code and its object's state; nullopt when
// the element is not drawn.
std::optional<uint8_t> SeaElementFrame(int32_t code, uint8_t state) {
  // A destroyed object normally makes its element vanish; only codes 100 to 199 have a frame for
  // it.
  if (state == kDestroyed && !Within(code, 100, 199)) return std::nullopt;
  // Must stand before the general rule for 100 to 199, which would give frame 1 or 3 here instead
  // of 6 or 7.
  if (code == 107) return state == kDestroyed ? 7 : 6;
  // The frame follows the state by one: state 0 gives frame 1, and the destroyed state 2 gives
  // frame 3.
  if (Within(code, 100, 199)) return static_cast<uint8_t>(state + 1);
  if (Within(code, 200, 299)) return 0;
  if (code >= 300) return std::nullopt;
  return 0;
}

void DrawSeaBattleEntry(const TQM_Fight& fight, int32_t number, int32_t scene) {
  if (VO_SceneHandle == nullptr) return;
  const int32_t viewX = NegatedView(fight.ViewX, fight.GroundOffsetX);
  const int32_t viewY = NegatedView(fight.ViewY, fight.GroundOffsetY);
  int32_t ex = 0, ey = 0, count = 0;
  std::string name;
  // Fills the place, the name and the count by reference; only the name is used afterwards, to get
  // the code.
  VO_SceneHandle->ElementInfo(viewX, viewY, number, ex, ey, name, count);
  int32_t code = 0;
  // A name that is no number counts as code 0, which is drawn with frame 0 unless its object is
  // destroyed.
  if (!TryTextToInt(name, code)) code = 0;
  // Only the last three digits count: the name "8107" gives code 107.
  if (const std::optional<TSeaElementLook> look = SeaElementLook(fight, number, code % 1000, scene))
    VO_SceneHandle->DrawSortedElement(viewX, viewY, number, look->frame, look->tint);
}

// Kind 15's cell items come from the own role's placement grid: the placed value (the first byte) is a
// bomb, the listed value (the second byte) one of nine items.
constexpr uint16_t kItemNameColour = 0xFFE0;
// Indexed by the listed value minus one, so the order matters: value 1 is item 28055 and value 9
// is item 58027.
constexpr std::array<uint16_t, 9> kListedItems{28055, 28056, 28059, 28060, 28042, 28043, 28036, 26022, 58027};
constexpr uint8_t kPlainBombValue = 9;

// 0 stands for no item, and the caller then draws nothing.
uint16_t PlacedItem(uint8_t placed) {
  switch (placed) {
    case 4:
      return 58028;
    case 5:
      return 58029;
    case 6:
      return 58030;
    case 7:
      return 58031;
    case kPlainBombValue:
      return 58027;
    default:
      return 0;
  }
}

// The name shown with Ctrl held over a placed bomb (value 4 has none).
std::string PlacedName(uint8_t placed) {
  switch (placed) {
    case 5:
      return GB("特制炸弹");
    case 6:
      return GB("疯狂炸弹");
    case 7:
      return GB("遥控炸弹");
    case kPlainBombValue:
      return GB("普通炸弹");
    default:
      return {};
  }
}

std::string ListedName(uint8_t listed) {
  // Value 9 is also the last entry of kListedItems, so this test must come first for it to get the
  // fixed name rather than the one from the item table.
  if (listed == kPlainBombValue) return GB("普通炸弹");
  if (!Within<int32_t>(listed, 1, static_cast<int32_t>(kListedItems.size()))) return {};
  return ItemNameOfRecord(ItemRecordOfNumber(kListedItems[static_cast<size_t>(listed - 1)]));
}

uint16_t ListedItem(uint8_t listed) {
  return Within<int32_t>(listed, 1, static_cast<int32_t>(kListedItems.size()))
             ? kListedItems[static_cast<size_t>(listed - 1)]
             : uint16_t{0};
}

// An item's name with Ctrl held: centred over the cell's item, in yellow.
void CellItemName(const TBattlePainter& painter, const BattleCell& cell, const std::string& name) {
  // A painter without a text callback shows no names.
  if (name.empty() || !painter.text) return;
  // Four pixels per byte to the left of PointX + 48: an 8-byte name starts at PointX + 16.
  painter.text(cell.PointX + 48 - 4 * static_cast<int32_t>(name.size()), cell.PointY, name, kItemNameColour);
}

}  // namespace draw_order

std::optional<TSeaElementLook> SeaElementLook(const TQM_Fight& fight, int32_t number, int32_t code,
                                              int32_t scene) {
  using namespace draw_order;
  // An element number outside the object table has no object. It then counts as state 0 and gets
  // no tint, but can still be drawn.
  const BattlefieldObject* object = Within(number, 0, kBattlefieldObjectSlots - 1)
                                        ? &fight.BattlefieldObjects[static_cast<size_t>(number)]
                                        : nullptr;
  const uint8_t state = object != nullptr ? object->State : 0;
  const std::optional<uint8_t> frame = SeaElementFrame(code, state);
  // Codes below 100 must pass SeaCodeShown as well; for the higher codes the frame alone decides.
  if (!frame || (code < 100 && !SeaCodeShown(fight, code, scene))) return std::nullopt;
  // The pointer goes before the reach, so an object with both flags gets the hovered tint.
  const uint8_t tint = object == nullptr      ? 0
                       : object->Hovered != 0 ? kHoveredTint
                       : object->InReach != 0 ? kInReachTint
                                              : 0;
  return TSeaElementLook{*frame, tint};
}

// The lists count from 1 to 3, and any other number finds nothing. The arguments are column then
// row, the reverse of CellAt. Only used markers match, and if two share a cell the first one wins.
const CellMarker* ActiveCellMarker(const TQM_Fight& fight, int32_t list, int32_t column, int32_t row) {
  if (list < 1 || list > 3) return nullptr;
  for (const CellMarker& m : fight.MarkerLists[static_cast<size_t>(list - 1)])
    if (m.Used != 0 && m.X == column && m.Y == row) return &m;
  return nullptr;
}

CellMarker* ActiveCellMarker(TQM_Fight& fight, int32_t list, int32_t column, int32_t row) {
  // Casting const away is valid because the fight came in as non-const; the caller may therefore
  // change the marker, as the animation does with its Value.
  return const_cast<CellMarker*>(ActiveCellMarker(static_cast<const TQM_Fight&>(fight), list, column, row));
}

bool IsSceneBattleKind(uint8_t kind) {
  // Kinds 12 and 13 are in this list and in the headquarters list too. Callers therefore exclude
  // kind 13 and the zone battle numbers before they treat a battle as a scene battle.
  static constexpr std::array<uint8_t, 22> kKinds{1,  3,  6,  7,  8,  10, 12, 13, 14, 17, 18,
                                                  19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31};
  return kind == 32 || std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

bool IsHeadquartersBattleKind(uint8_t kind) {
  return kind == 5 || kind == 11 || kind == 12 || kind == 13 || kind == 15;
}

int32_t DrawnCombatantCount(const TQM_Fight& fight) {
  // The sum of both camps is held to the size of the Fighters array, which the list building
  // indexes with it.
  return std::min<int32_t>(fight.CampOneCount + fight.CampTwoCount, TQM_Fight::kFighterSize);
}

int32_t DrawnSceneryCount(const TQM_Fight& fight, int32_t listedElements) {
  const uint8_t kind = fight.WarKind;
  // This one battle draws no scenery, so it must be tested before the general rule for kind 13.
  if (kind == 13 && fight.BattleId == 136) return 0;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 || draw_order::IsZoneBattleNumber(fight.BattleId))
    return UsedGroundObjects(fight);
  // Never more than the elements on hand: a SceneryCount of 40 with 25 elements gives 25. The
  // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  return std::clamp(fight.SceneryCount, 0, std::max(listedElements, 0));
}

// Lays the list out as scenery from position 0, then the combatants, then one empty entry.
// SceneryCount is the border between the first two parts, and DrawSortedScene must run after this
// with the same counts.
void BuildBattleDrawList(TQM_Fight& fight, const std::vector<TSortedElement>& elements) {
  const int32_t combatants = DrawnCombatantCount(fight);
  int32_t count = DrawnSceneryCount(fight, static_cast<int32_t>(elements.size()));
  // Entries 0..combatants + scenery: the last one is a spare that stays empty.
  const int32_t cleared = std::min(combatants + count, draw_order::kLastPosition);
  for (int32_t p = 0; p <= cleared; ++p) fight.DrawList[static_cast<size_t>(p)] = draw_order::DrawListEntry{};
  // Stays 0 except for scene battles, which set it to the number of scene elements below.
  fight.ListedElementCount = 0;
  draw_order::ListBuilder list(fight);
  const uint8_t kind = fight.WarKind;
  if (draw_order::IsTileKind(kind)) {
    // The tile kinds ignore the count from above and number the tall tiles as they are found.
    count = 0;
    draw_order::ForEachShownFieldCell(fight, [&](int32_t, int32_t, const BattleCell& cell) {
      if (cell.TerrainType != draw_order::kTallTileMark) return;
      // When the list is full the count does not grow, so the later tall cells are dropped one by
      // one.
      if (!list.Mark(count, {cell.PointX, cell.PointY, cell.TerrainSubType, draw_order::kTallTileMark}))
        return;
      // The entry is sorted 16 pixels below the cell's own position.
      list.Scenery(count, cell.PointX, cell.PointY + 16);
      ++count;
    });
  } else if (IsSceneBattleKind(kind) && kind != 13 && !draw_order::IsZoneBattleNumber(fight.BattleId)) {
    // Kind 13 counts and draws headquarters pieces, so it is placed by them too (below).
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(elements.size()); ++k)
      list.Scenery(k, 0, elements[static_cast<size_t>(k)].sortKey + fight.ViewY + fight.GroundOffsetY);
    // Taken before the markers are added: keys from here up to SceneryCount are cell markers,
    // lower ones scene elements. DrawSortedScene tells them apart by this.
    fight.ListedElementCount = count;
    if (draw_order::IsMarkerBattle(fight)) {
      draw_order::ForEachShownFieldCell(fight, [&](int32_t row, int32_t column, const BattleCell& cell) {
        if (ActiveCellMarker(fight, 1, column, row) == nullptr) return;
        // For markers the last two fields of the mark carry the column and the row, not a frame
        // and a kind; DrawSortedScene reads them back in that sense.
        if (!list.Mark(count,
                       {cell.PointX, cell.PointY, static_cast<uint8_t>(column), static_cast<uint8_t>(row)}))
          return;
        list.Scenery(count, cell.PointX, cell.PointY + 24);
        ++count;
      });
    }
  } else if (IsHeadquartersBattleKind(kind)) {
    for (int32_t k = 0; k < count; ++k) {
      const GroundObject* object = draw_order::HeadquartersObject(fight, k);
      if (object == nullptr) continue;  // an element beyond the tables stays empty
      const BattleCell& cell = fight.CellAt(object->AnchorRow, object->AnchorColumn);
      // The position stays the object's index even when earlier objects were skipped, because
      // DrawHeadquartersEntry uses the key to find the object.
      list.Scenery(k, cell.BaseX + fight.ViewX, cell.BaseY + fight.ViewY);
    }
  }
  // Stored so that DrawSortedScene sorts over the scenery really listed, including the tiles or
  // markers counted above.
  fight.SceneryCount = count;
  const int32_t lift = draw_order::CombatantFootLift(fight);
  for (int32_t i = 0; i < combatants; ++i) {
    const Human& h = fight.Fighters[static_cast<size_t>(i)];
    // A combatant's key is its index in Fighters, without the scenery offset. When the list is
    // full the remaining combatants are left out.
    if (!list.Put(count + i, {h.ScreenX + fight.ViewX, h.ScreenY + fight.ViewY + lift, i})) break;
  }
  // The spare entry after the combatants stays empty, also when the scenery found on the cells
  // outgrew the entries cleared above.
  list.Put(count + combatants, draw_order::DrawListEntry{});
}

std::vector<int32_t> SortedDrawPositions(const TQM_Fight& fight, int32_t sceneryCount) {
  const int32_t n =
      std::clamp(DrawnCombatantCount(fight) + std::max(sceneryCount, 0), 0, draw_order::kLastPosition);
  // One more than the clamped count, so the spare position is sorted along; it drops out below
  // when its key is negative.
  std::vector<int32_t> order(static_cast<size_t>(n) + 1);
  std::iota(order.begin(), order.end(), 0);
  // A stable sort gives the order of the neighbour-swapping sort that swaps only on a strictly smaller y.
  std::stable_sort(order.begin(), order.end(), [&fight](int32_t a, int32_t b) {
    // A smaller y is drawn earlier and so lies behind. On equal y the list order stays, which puts
    // a combatant over scenery, since scenery comes first in the list.
    return fight.DrawList[static_cast<size_t>(a)].Y < fight.DrawList[static_cast<size_t>(b)].Y;
  });
  // Empty entries have a negative key. Removing them here means the callers need no test of their
  // own.
  std::erase_if(order, [&fight](int32_t p) { return fight.DrawList[static_cast<size_t>(p)].Key < 0; });
  return order;
}

// Frame 25, for example, is strip 7, column 3. On a false result strip and column are left
// untouched.
bool MarkerStripFrame(int32_t frame, int32_t& strip, int32_t& column) {
  if (Within(frame, 0, 11)) {
    strip = 5, column = frame;
  } else if (Within(frame, 12, 21)) {
    strip = 6, column = frame - 12;
  } else if (Within(frame, 22, draw_order::kMarkerFrames - 1)) {
    strip = 7, column = frame - 22;
  } else {
    return false;
  }
  return true;
}

void DrawMarkerFrame(int32_t frame, int32_t x, int32_t y) {
  int32_t strip = 0, column = 0;
  if (MarkerStripFrame(frame, strip, column)) draw_order::PasteMarkerStrip(strip, column, x, y);
}

// Advances the caller's own frame number, so the animation goes on from frame to frame and wraps
// from 41 to 0. A number outside 0..41 is neither changed nor drawn.
void DrawMarkerAnimation(int32_t& frame, int32_t x, int32_t y, uint32_t tick) {
  if (!Within(frame, 0, draw_order::kMarkerFrames - 1)) return;
  // The tick is a time in milliseconds, not a frame count: the animation steps only in draws whose
  // tick divides by three.
  if (tick % 3 == 0) frame = (frame + 1) % draw_order::kMarkerFrames;
  DrawMarkerFrame(frame, x, y);
}

void DrawSideBannerOf(const TQM_Fight& fight) {
  if (fight.WarKind != 4 || fight.SubMode != draw_order::kBannerSubMode) return;
  // Each of the two sides has its own sheet and place; other values show no banner. The place
  // moves with the scroll, so the banner stays fixed to the field.
  if (fight.SideByte == 0) {
    if (TMyImage* banner = draw_order::Sheet("B10200"))
      banner->DrawCell(0, 0, 0, 0, 407, 728, fight.ViewX + 527, fight.ViewY + 98, true, 0);
  } else if (fight.SideByte == 1) {
    if (TMyImage* banner = draw_order::Sheet("B11200"))
      banner->DrawCell(0, 0, 0, 0, 407, 728, fight.ViewX - 3, fight.ViewY + 99, true, 0);
  }
}

void DrawCellMarksOf(TQM_Fight& fight) {
  if (!draw_order::IsTileKind(fight.WarKind) || draw_order::GameMasterHoldsCtrl(fight)) return;
  TMyImage* objects = draw_order::Sheet("Obj0");
  if (objects == nullptr) return;
  draw_order::ForEachShownFieldCell(fight, [&](int32_t, int32_t, const BattleCell& cell) {
    const int32_t x = cell.PointX, y = cell.PointY, frame = cell.TerrainSubType;
    // Type 2, the tall tile, is missing here on purpose of order: it goes through the draw list,
    // so combatants can pass before and behind it.
    switch (cell.TerrainType) {
      case 1:
        objects->DrawCell(0, frame, 0, 0, 50, 100, x, y - 26, true, 0);
        break;
      case 3:
        objects->DrawCell(0, frame, fight.FieldVariant == 3 ? 450 : 250, 0, 100, 100, x - 3, y - 43, true, 0);
        break;
      case 9:
        objects->DrawCell(0, frame, 150, 0, 100, 150, x - 25, y - 38, true, 0);
        break;
      default:
        break;
    }
  });
}

void DrawCellItemsOf(TQM_Fight& fight, const TBattlePainter& painter) {
  if (!painter.item) return;
  const uint8_t kind = fight.WarKind;
  const uint8_t ownSide = fight.CampOne[0].Side;
  // For the side's own items the cell's ItemKind holds the side; other items are shown to both.
  const auto sideItemShown = [ownSide](const BattleCell& cell) {
    return !Within(cell.ItemId, draw_order::kFirstSideItem, draw_order::kLastSideItem) ||
           cell.ItemKind == ownSide;
  };
  const auto drawCellItem = [&](const BattleCell& cell) {
    if (Within(cell.ItemId, draw_order::kFirstSideItem, draw_order::kLastSideItem))
      painter.item(cell.ItemId, cell.PointX + 29, cell.PointY);
    else
      painter.item(cell.ItemId, cell.PointX + 29, cell.PointY - 6);
  };
  // These kinds draw only the prize cell and the listed cells and never scan the whole field.
  if (kind == 5 || kind == 7) {
    const int32_t row = fight.PrizeCellY, column = fight.PrizeCellX;
    if (fight.OccupancyAt(row, column).InField != 0 && draw_order::PlaceCell(fight, row, column)) {
      const BattleCell& cell = fight.CellAt(row, column);
      if (cell.ItemId != 0) painter.item(cell.ItemId, cell.PointX + 29, cell.PointY - 6);
    }
    // Holds the count to the array's size, so a bad count cannot read past it.
    const int32_t listed =
        std::clamp<int32_t>(fight.ItemCellCount, 0, static_cast<int32_t>(fight.ItemCells.size()));
    for (int32_t k = 0; k < listed; ++k) {
      const auto& entry = fight.ItemCells[static_cast<size_t>(k)];
      // The entry holds the column first and the row second, the reverse of the cell functions.
      const int32_t c = entry[0], r = entry[1];
      // InGrid must come first, because the calls after it use r and c as indexes.
      if (!TQM_Fight::InGrid(r, c) || fight.OccupancyAt(r, c).InField == 0 ||
          !draw_order::PlaceCell(fight, r, c))
        continue;
      const BattleCell& cell = fight.CellAt(r, c);
      // Listed cells show just the bombs of the own side; other items in them are not drawn here.
      if (Within(cell.ItemId, draw_order::kFirstSideItem, draw_order::kLastSideItem) &&
          cell.ItemKind == ownSide)
        painter.item(cell.ItemId, cell.PointX + 29, cell.PointY);
    }
    return;
  }
  if (kind == 13) {
    // The ten prize cells (row, column, item).
    for (const TSpecialBattleValues::Spot& spot : fight.Special.Spots) {
      // The item number is tested first, so an unused spot costs nothing, and InGrid guards the
      // lookups behind it.
      if (spot.Value == 0 || !TQM_Fight::InGrid(spot.A, spot.B) ||
          fight.OccupancyAt(spot.A, spot.B).InField == 0 || !draw_order::PlaceCell(fight, spot.A, spot.B))
        continue;
      const BattleCell& cell = fight.CellAt(spot.A, spot.B);
      painter.item(spot.Value, cell.PointX + 29, cell.PointY - 5);
      if (fight.ShowDetails != 0)
        draw_order::CellItemName(painter, cell, ItemNameOfRecord(ItemRecordOfNumber(spot.Value)));
    }
    return;
  }
  if (kind == 15) {
    if (qo_Role == nullptr) return;
    const TOwnContestMarks& marks = qo_Role->ContestMarks;
    draw_order::ForEachShownFieldCell(fight, [&](int32_t row, int32_t column, const BattleCell& cell) {
      // The own role's grid holds rows and columns 0..150.
      if (row >= TOwnContestMarks::kPlacementCells || column >= TOwnContestMarks::kPlacementCells) return;
      const TOwnContestMarks::Placement& placement =
          marks.Placements[static_cast<size_t>(row * TOwnContestMarks::kPlacementCells + column)];
      if (const uint16_t item = draw_order::PlacedItem(placement.Placed); item != 0)
        painter.item(item, cell.PointX + 29, cell.PointY - 5);
      // A cell can carry both values; the listed item is then drawn over the placed one at the
      // same spot.
      if (const uint16_t item = draw_order::ListedItem(placement.Listed); item != 0)
        painter.item(item, cell.PointX + 29, cell.PointY - 5);
      if (fight.ShowDetails == 0) return;
      draw_order::CellItemName(painter, cell, draw_order::PlacedName(placement.Placed));
      draw_order::CellItemName(painter, cell, draw_order::ListedName(placement.Listed));
    });
    return;
  }
  // The remaining kinds scan the field only when this flag is set.
  if (fight.CellItemsChanged == 0) return;
  const bool markerItems = kind == 14 && fight.BattleId == draw_order::kMarkerBattleA;
  draw_order::ForEachShownFieldCell(fight, [&](int32_t row, int32_t column, const BattleCell& cell) {
    if (cell.ItemId == 0) return;
    if (sideItemShown(cell)) drawCellItem(cell);
    if (!markerItems) return;
    // In this battle the markers of list 2 hold an item number. The range test keeps the cast to
    // 16 bits from turning a larger value into another item.
    if (const CellMarker* marker = ActiveCellMarker(fight, 2, column, row); marker != nullptr)
      if (Within(marker->Value, 1, 65535))
        painter.item(static_cast<uint16_t>(marker->Value), cell.PointX + 29, cell.PointY - 6);
  });
}

TBattlePainter GameBattlePainter() {
  TBattlePainter painter;
  // The globals are tested at each call, not when the painter is made, so a painter built before
  // the item store exists simply draws nothing.
  painter.item = [](uint16_t item, int32_t x, int32_t y) {
    if (qo_DXSurItemDB != nullptr && FrameCanvas != nullptr)
      qo_DXSurItemDB->DrawItemImageHitTest(-1, -1, x, y, item);
  };
  painter.text = [](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    TQM::DrawText(1, x, y, text, 15, colour);
  };
  painter.figure = [](int32_t figure, int32_t x, int32_t y) {
    Tqo_PlainPic* target = BattleWorkPicture();
    if (mainrole == nullptr || target == nullptr || target->pixels == nullptr) return;
    DrawFigure(*mainrole, x, y, nullptr, figure, 1, 0, 0, *target, 0, false, true, false, 0, 0);
  };
  painter.icon = [](uint16_t item, int32_t x, int32_t y) {
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemIcon(x, y, item, true);
  };
  return painter;
}

void TQM::DrawSideBanner() {
  if (Fight() != nullptr) DrawSideBannerOf(*Fight());
}

void TQM::DrawCellMarks() {
  if (Fight() != nullptr) DrawCellMarksOf(*Fight());
}

void TQM::DrawCellItems() {
  if (Fight() != nullptr) DrawCellItemsOf(*Fight(), GameBattlePainter());
}

void TQM::BuildDrawList() {
  if (Fight() != nullptr) BuildBattleDrawList(*Fight(), SceneElements);
}

void TQM::DrawSortedScene() {
  TQM_Fight* fight = Fight();
  if (fight == nullptr) return;
  // The scenery count of the list as built this frame (the tile kinds and kind 14's markers set it).
  const int32_t scenery = fight->SceneryCount;
  const int32_t elements = fight->ListedElementCount;
  const bool markers = fight->WarKind == 14 && draw_order::IsMarkerBattle(*fight);
  for (const int32_t p : SortedDrawPositions(*fight, scenery)) {
    const int32_t key = fight->DrawList[static_cast<size_t>(p)].Key;
    // Keys below 1000 are combatants. The call gets the list position, not the key.
    if (key < draw_order::kSceneryKey) {
      DrawCombatantEntry(p);
    } else if (markers && key - draw_order::kSceneryKey >= elements &&
               key - draw_order::kSceneryKey < scenery) {
      const draw_order::CellMarkEntry& mark =
          fight->CellMarkList[static_cast<size_t>(key - draw_order::kSceneryKey)];
      // Looked up again by column and row to reach the live marker: one no longer used is skipped,
      // and the animation can write its next frame into Value.
      CellMarker* marker = ActiveCellMarker(*fight, 1, mark.Frame, mark.Kind);
      if (marker == nullptr) continue;
      // In this battle the marker's Value is a figure number; in the other two it is the current
      // animation frame.
      if (fight->BattleId == draw_order::kFigureMarkerBattle) {
        if (const TBattlePainter painter = GameBattlePainter(); painter.figure)
          painter.figure(marker->Value, mark.X + 48, mark.Y + 12);
      } else {
        DrawMarkerAnimation(marker->Value, mark.X, mark.Y, MillisecondsSinceStart());
      }
    } else {
      DrawSortedEntry(p);
    }
  }
}

void TQM::DrawSortedEntry(int32_t position) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || !Within(position, 0, draw_order::kLastPosition) ||
      draw_order::GameMasterHoldsCtrl(*fight))
    return;
  const int32_t k = fight->DrawList[static_cast<size_t>(position)].Key - draw_order::kSceneryKey;
  // Also turns away combatant keys, for which k is negative, before k is used as an index.
  if (!Within(k, 0, draw_order::kLastPosition)) return;
  const uint8_t kind = fight->WarKind;
  const bool zoneNumber = draw_order::IsZoneBattleNumber(fight->BattleId);
  // The branches follow the same order of kinds as BuildBattleDrawList, since the kind decides
  // whether k means a cell mark, a scene element or a ground object. A change to one must be made
  // in the other.
  if (draw_order::IsTileKind(kind)) {
    // k finds the mark stored together with this entry; its frame and place were taken when the
    // list was built.
    draw_order::DrawTileScenery(*fight, fight->CellMarkList[static_cast<size_t>(k)]);
  } else if (kind == draw_order::kSeaBattleKind && !zoneNumber) {
    if (k < static_cast<int32_t>(SceneElements.size()))
      draw_order::DrawSeaBattleEntry(*fight, SceneElements[static_cast<size_t>(k)].number,
                                     BattleSurroundings().SceneNumber());
  } else if (IsSceneBattleKind(kind) && kind != 13 && !zoneNumber) {
    // The element list is checked again here, so an index beyond its present end is skipped.
    if (VO_SceneHandle == nullptr || k >= static_cast<int32_t>(SceneElements.size())) return;
    VO_SceneHandle->DrawSortedElement(draw_order::NegatedView(fight->ViewX, fight->GroundOffsetX),
                                      draw_order::NegatedView(fight->ViewY, fight->GroundOffsetY),
                                      SceneElements[static_cast<size_t>(k)].number, 0, 0);
  } else {
    draw_order::DrawHeadquartersEntry(*fight, k);
  }
}

// The first three steps draw the fight they are handed. The last two ignore it and go through the
// director, because the scene elements and the entry drawing belong to it; they do nothing while
// there is no director.
void InstallDrawOrderSteps() {
  BattleScreenSteps.SideBanner = [](TQM_Fight& fight) { DrawSideBannerOf(fight); };
  BattleScreenSteps.CellMarks = [](TQM_Fight& fight) { DrawCellMarksOf(fight); };
  BattleScreenSteps.CellItems = [](TQM_Fight& fight) { DrawCellItemsOf(fight, GameBattlePainter()); };
  BattleScreenSteps.BuildDrawList = [](TQM_Fight&) {
    if (QM != nullptr) QM->BuildDrawList();
  };
  BattleScreenSteps.SortedScene = [](TQM_Fight&) {
    if (QM != nullptr) QM->DrawSortedScene();
  };
}
