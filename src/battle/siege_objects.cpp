// Ground objects of the siege battles. Until the objects are kept here no cell holds a piece or an
// item target and there is no object to mark.
#include "battle/fight_state.h"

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
