// The steps of the battle screen's draw order that the battle screen's drawing fills (banners, cells,
// the depth-sorted scene, the combatant and status overlays, the scene effects), and the picture laid
// over the whole battle screen last (the fog of one battle).
#pragma once

#include <cstdint>
#include <functional>

class TQM_Fight;

// One drawing step onto the battle work picture; empty: skipped.
using TBattleScreenStep = std::function<void(TQM_Fight& fight)>;

// The steps TQM::DrawBattleScreen calls between and after its own, in this order (the director's own
// ground layer comes first, its ground objects and overlay layer after CombatantOverlay, the fog last).
struct TBattleScreenSteps {
  TBattleScreenStep SideBanner;             // TQM.DrawSideBanner, kind-4 battles
  TBattleScreenStep CellLayer;              // TMyImage.DrawSpecialCellMarkers on "Chip2"
  TBattleScreenStep CellMarks;              // TQM.DrawCellMarks, kinds 4 and 9
  TBattleScreenStep CellItems;              // TQM.DrawCellItems
  TBattleScreenStep BuildDrawList;          // TQM.BuildDrawList
  TBattleScreenStep CellFigures;            // TQM.DrawCellFigures, kind 19
  TBattleScreenStep AreaEffects;            // TQM.DrawAreaEffects
  TBattleScreenStep SortedScene;            // TQM.DrawSortedScene
  TBattleScreenStep SpecialCells;           // TQM.DrawSpecialCells
  TBattleScreenStep CombatantOverlay;       // TQM.DrawCombatantOverlay
  TBattleScreenStep CreatureEffectsAtMark;  // TQM.DrawCreatureEffectsAtMark, kind 8
  TBattleScreenStep PointerCell;            // TMyImage.DrawPointerCell on "Chip2"
  TBattleScreenStep StatusOverlay;          // TMyImage.DrawStatusOverlay on "Chip2"
  TBattleScreenStep SceneEffects;           // TQM.RunSceneEffects
};
// Filled by the battle screen's drawing as its steps are built; every step is empty until then.
extern TBattleScreenSteps BattleScreenSteps;

// A picture drifting over the whole battle screen (Tmav_MovingPic, the battle fog): made by the battle
// start's handler, owned by the director until the battle is left.
class TBattleScreenCover {
 public:
  virtual ~TBattleScreenCover() = default;
  // Moves the picture on and pastes it onto the battle work picture shifted by the battle's scroll.
  virtual void Draw(int32_t scrollX, int32_t scrollY) = 0;
};
