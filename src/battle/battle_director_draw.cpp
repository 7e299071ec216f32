// The battle director's draw entry: the battle screen composed on the work picture in its fixed order,
// with the director's own steps (the scene's ground and overlay layers at the battle's view, the
// flashing ground objects of headquarters battles and their cell marks, the fog) between the steps of
// the battle screen's drawing.
#include <algorithm>
#include <cstdint>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/siege_objects.h"
#include "battle/siege_pieces.h"
#include "common/ranges.h"
#include "scene/scene_map.h"
#include "services/housing_services.h"

TBattleScreenSteps BattleScreenSteps;

namespace {

// A hit ground object flashes while its hit state is this.
constexpr uint8_t kFlashingHitState = 2;
constexpr uint8_t kDestroyedState = 2;
// A flashing object stops after this many frames.
constexpr uint8_t kFlashFrames = 20;
// The cell marks of an object are sought this many cells around its cell.
constexpr int32_t kObjectCellReach = 3;
// The game masters' ids: holding Ctrl, they see the battle without the scene's top layers.
constexpr int32_t kFirstMasterId = 90;
constexpr int32_t kLastMasterId = 400;

// The negated sum of a scroll and an offset, held to 32 bits (the view position of a layer).
int32_t NegatedSum(int32_t scroll, int32_t offset) {
  return static_cast<int32_t>(std::clamp<int64_t>(-(int64_t{scroll} + offset), INT32_MIN, INT32_MAX));
}

bool FlashesWhenHit(uint8_t kind) {
  return kind == 5 || kind == 15;
}

}  // namespace

bool OverlayLayerDrawn(const TQM_Fight& fight) {
  const uint8_t kind = fight.WarKind;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15) return false;
  return fight.ShowDetails == 0 || !Within(fight.CampOne[0].Number, kFirstMasterId, kLastMasterId);
}

void TQM::DrawBattleScreen() {
  if (!fight_) return;
  TQM_Fight& fight = *fight_;
  const auto run = [&fight](const TBattleScreenStep& step) {
    if (step) step(fight);
  };
  const TBattleScreenSteps& steps = BattleScreenSteps;
  DrawGroundLayer();
  run(steps.SideBanner);
  run(steps.CellLayer);
  run(steps.CellMarks);
  run(steps.CellItems);
  run(steps.BuildDrawList);
  run(steps.CellFigures);
  run(steps.AreaEffects);
  run(steps.SortedScene);
  run(steps.SpecialCells);
  run(steps.CombatantOverlay);
  DrawGroundObjects();
  DrawOverlayLayer();
  run(steps.CreatureEffectsAtMark);
  run(steps.PointerCell);
  run(steps.StatusOverlay);
  run(steps.SceneEffects);
  if (FogFlag != 0 && FogPicture) FogPicture->Draw(fight.ViewX, fight.ViewY);
}

void TQM::DrawGroundLayer() {
  if (!fight_ || VO_SceneHandle == nullptr) return;
  TQM_Fight& fight = *fight_;
  VO_SceneHandle->DrawGround(NegatedSum(fight.ViewX, fight.GroundOffsetX),
                             NegatedSum(fight.ViewY, fight.GroundOffsetY), SceneElements, fight.SceneryCount);
}

void TQM::DrawOverlayLayer() {
  if (!fight_ || VO_SceneHandle == nullptr || !OverlayLayerDrawn(*fight_)) return;
  const TQM_Fight& fight = *fight_;
  VO_SceneHandle->DrawOverlayElements(NegatedSum(fight.ViewX, fight.GroundOffsetX),
                                      NegatedSum(fight.ViewY, fight.GroundOffsetY));
}

void TQM::DrawGroundObjects() {
  if (!fight_ || !FlashesWhenHit(fight_->WarKind)) return;
  TQM_Fight& fight = *fight_;
  // Piece i of the headquarters drawer's list is ground object i.
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t i = 0; i < count; ++i) {
    GroundObject& object = fight.GroundObjects[static_cast<size_t>(i)];
    if (object.Busy != kFlashingHitState || object.State == kDestroyedState) continue;
    if (HousingServices != nullptr)
      HousingServices->DrawHeadquartersPiece(i, NegatedSum(fight.ViewX, 0), NegatedSum(fight.ViewY, 0), 0);
    DrawObjectCells(i);
    ++object.PhaseByte;
    if (HousingServices != nullptr) HousingServices->SetDrawerPhase(object.PhaseByte);
    if (object.PhaseByte <= kFlashFrames) continue;
    if (object.HitLevel < 1) {
      object.State = kDestroyedState;
      if (HousingServices != nullptr) HousingServices->SetPieceState(i, kDestroyedState);
    }
    object.Busy = 0;
  }
}

void TQM::DrawObjectCells(int32_t object) {
  if (!fight_ || object < 0 || object >= kGroundObjectSlots || HousingServices == nullptr) return;
  const TQM_Fight& fight = *fight_;
  const GroundObject& o = fight.GroundObjects[static_cast<size_t>(object)];
  const int32_t last = fight.GridSize;
  const int32_t left = std::max(o.AnchorColumn - kObjectCellReach, 0);
  const int32_t right = std::min(o.AnchorColumn + kObjectCellReach, last);
  const int32_t top = std::max(o.AnchorRow - kObjectCellReach, 0);
  const int32_t bottom = std::min(o.AnchorRow + kObjectCellReach, last);
  for (int32_t x = left; x <= right; ++x)
    for (int32_t y = top; y <= bottom; ++y)
      if (ObjectCoversCell(fight, object, x, y))
        HousingServices->DrawHeadquartersCellMark(object, x, y, NegatedSum(fight.ViewX, 0),
                                                  NegatedSum(fight.ViewY, 0));
}
