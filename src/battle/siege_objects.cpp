// Ground objects of the siege battles. Until the objects are kept here there is no core to approach,
// no tower to aim, no trap to spring, no object to mark and nothing drawn see-through.
#include "battle/fight_state.h"

void TQM_Fight::SetupSiegeField() {}
void TQM_Fight::CheckCoreApproach() {}
void TQM_Fight::TowersPickTargets() {}
void TQM_Fight::TriggerTraps(int32_t /*y*/, int32_t /*x*/, int32_t /*side*/) {}
void TQM_Fight::MarkHoveredObjects() {}

bool TQM_Fight::OwnPieceOnCell(int32_t /*y*/, int32_t /*x*/, int32_t /*side*/) const {
  return false;
}
void TQM_Fight::ClearObjectAreaMarks() {}
bool TQM_Fight::IsItemTargetCell(int32_t /*y*/, int32_t /*x*/) const {
  return false;
}
void TQM_Fight::MarkObjectsInArea(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::MarkObjectsInRange(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::MarkShadowedObjects() {}

// Items on cells and life changes of fighters concern no siege object yet.
void TQM_Fight::GroundItemPlaced(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::GroundItemTaken(int32_t /*y*/, int32_t /*x*/) {}
void TQM_Fight::GuardianLifeChanged(int32_t /*slot*/, int32_t /*life*/) {}
void TQM_Fight::WakeSleepingGuard(int32_t /*slot*/) {}
