// The battlefield's draw order: the flat things drawn before the depth-sorted pass (the side banner of
// kind 4, the tile marks of kinds 4 and 9, the items lying on cells), the draw list of scenery and
// combatants by their foot line, and the sorted pass with its scenery entries (tile scenery, scene
// elements, headquarters objects and their wrecks, the animated cell markers of kind 14).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TQM_Fight;
struct CellMarker;
struct TSortedElement;

// What the draw order and the cell layer paint besides the battle sheets: an item's map picture
// (Tqo_DXSurItemDB.DrawItemImageHitTest with no mouse point), a battle text of kind 1 with line height 15
// (TQM.DrawText), a figure (Tmainrole.DrawFigure) and a small icon (Tqo_DXSurItemDB's item icon). Empty
// members paint nothing.
struct TBattlePainter {
  std::function<void(uint16_t item, int32_t x, int32_t y)> item;
  std::function<void(int32_t x, int32_t y, const std::string& text, uint16_t colour)> text;
  std::function<void(int32_t figure, int32_t x, int32_t y)> figure;
  std::function<void(uint16_t item, int32_t x, int32_t y)> icon;
};
// The game's painter: the item picture store, the battle text and the figure renderer.
TBattlePainter GameBattlePainter();

// The battle kinds fought on a scene map (their scenery is the scene's upright elements in view) and
// the headquarters kinds (their scenery is the headquarters drawer's pieces, ground object k).
bool IsSceneBattleKind(uint8_t kind);
bool IsHeadquartersBattleKind(uint8_t kind);

// The active entry of cell-marker list 1..3 at a cell (column, row); null when none (an entry left
// unused at the same cell does not count).
const CellMarker* ActiveCellMarker(const TQM_Fight& fight, int32_t list, int32_t column, int32_t row);
CellMarker* ActiveCellMarker(TQM_Fight& fight, int32_t list, int32_t column, int32_t row);

// The combatants of the combined list that the draw list takes (both camps, at most 500).
int32_t DrawnCombatantCount(const TQM_Fight& fight);
// The scenery count of this frame: the headquarters kinds 5, 11, 13 and 15 and the battles 9601..9603
// take the ground objects in use; kind 13's battle 136 has none; otherwise the count the ground drawing
// left (held to the elements it listed).
int32_t DrawnSceneryCount(const TQM_Fight& fight, int32_t listedElements);

// Fills the battle's draw list (and, for tile scenery and kind 14's markers, its cell-mark list) from the
// scene's upright elements in view. Positions beyond the list's last (2,750) are not written.
void BuildBattleDrawList(TQM_Fight& fight, const std::vector<TSortedElement>& elements);
// The draw-list positions 0..N (N = combatants + scenery, at most 2,750) in drawing order: by y, equal
// y keeping their list order; empty entries left out.
std::vector<int32_t> SortedDrawPositions(const TQM_Fight& fight, int32_t sceneryCount);

// The marker animation of kind 14's battles 1736603 and 1739900: the frame (0..41) of the marker strips
// "twelve_5" (frames 0..11), "twelve_6" (12..21) and "twelve_7" (22..41) at cell mark (x, y). The
// frame advances on a millisecond tick divisible by 3 and wraps from 41 to 0; any value outside 0..41
// draws nothing and stays as it is.
void DrawMarkerAnimation(int32_t& frame, int32_t x, int32_t y, uint32_t tick);
// Strip 5, 6 or 7 and its column for marker frame 0..41; false for any other frame.
bool MarkerStripFrame(int32_t frame, int32_t& strip, int32_t& column);
// Frame 0..41 of the marker strips pasted with its key at (x - 50, y - 380); other frames draw nothing.
// The team battle's ground effects use the same strips.
void DrawMarkerFrame(int32_t frame, int32_t x, int32_t y);

// The look of sea-battle (kind 8) scene element `number`, whose picture code (its name as a number,
// mod 1000) is `code`, in the own scene: the frame row and tint that its battlefield object's state
// and flags give (8 under the pointer, 6 in reach); nullopt when it is not drawn (a destroyed object
// outside codes 100..199, codes from 300, a ship part outside its ship state).
struct TSeaElementLook {
  uint8_t frame = 0, tint = 0;
  friend bool operator==(const TSeaElementLook&, const TSeaElementLook&) = default;
};
std::optional<TSeaElementLook> SeaElementLook(const TQM_Fight& fight, int32_t number, int32_t code,
                                              int32_t scene);

// The flat drawing before the sorted pass, onto the battle work picture.
void DrawSideBannerOf(const TQM_Fight& fight);
void DrawCellMarksOf(TQM_Fight& fight);
void DrawCellItemsOf(TQM_Fight& fight, const TBattlePainter& painter);

// Fills the draw order's steps of the battle screen (SideBanner, CellMarks, CellItems, BuildDrawList,
// SortedScene of BattleScreenSteps).
void InstallDrawOrderSteps();
