// Area spreading and walk paths on the battle grid: the walking and action costs flooded out from a
// cell, the side weights that make cells near other sides dearer, the straight screen line test, the
// waypoints of a walk and their following, the AI's open-cell search and single steps.
#pragma once

#include <cstdint>

class TQM_Fight;

// Area spreading and walk paths: the cost of reaching each cell from (y, x) for a side (mode 1:
// reach only), and a walking fighter's step along its waypoints.
void SpreadArea(TQM_Fight& fight, int32_t y, int32_t x, int32_t side, int32_t range, int32_t mode);
void FollowWaypoints(TQM_Fight& fight, int32_t camp, int32_t slot);

void AddSideWeights(TQM_Fight& fight, int32_t y, int32_t x, int32_t side);
void SpreadActionArea(TQM_Fight& fight, int32_t y, int32_t x, int32_t side, int32_t radius, int32_t mode);
void SpreadStepArea(TQM_Fight& fight, int32_t y, int32_t x, int32_t radius);

// Whether the screen line from cell (fromY, fromX) to (y, x) crosses only cheap cells of the
// current spread; (lastY, lastX) receive the sample taken before the last one examined.
bool LineIsClear(const TQM_Fight& fight, int32_t y, int32_t x, int32_t fromY, int32_t fromX, int32_t camp,
                 uint8_t& lastY, uint8_t& lastX);

// The waypoints of a walk from the destination (y, x) back to the fighter's cell (targetY, targetX)
// (direction 0; other directions continue a descent already under way).
void PlanWalkPath(TQM_Fight& fight, int32_t direction, int32_t y, int32_t x, int32_t targetY, int32_t targetX,
                  int32_t camp, int32_t slot);

// The cheapest cell with open neighbours within a camp-2 fighter's move range ((0, 0) when none),
// and one step in one of eight directions that turns back from cells outside the field.
void FindOpenCell(const TQM_Fight& fight, int32_t slot, int32_t& y, int32_t& x);
void StepCell(const TQM_Fight& fight, int32_t direction, int32_t& y, int32_t& x);
