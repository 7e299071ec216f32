// The camp-one step (own movement and arrival, pick-up, repeated and continuous actions, timed item
// effects), the sliding and jumping of walking pictures, the view (centring, scrolling, shaking), the
// copy of the own role's vitals and status, and the story playback of story battles.
#pragma once

#include <cstdint>

#include "battle/combatant.h"

class TQM_Fight;

// Brings the screen point (x + 81, y + 91) to the centre of the screen.
void CenterView(TQM_Fight& fight, int32_t x, int32_t y);

// The camp-one part of a step.
void StepCampOne(TQM_Fight& fight);

// A walker that came within 10 pixels of its destination arrives; settling ends its jump and walk
// and stands its picture (and rest point) on its cell.
bool ArrivesAtCell(const Human& h);
void SettleOnCell(TQM_Fight& fight, Human& h);

// SlideToWaypoint and UpdateJumpArc move a walking picture of camp 1 or 2; the view scrolls, the own
// vitals and status reach the panel, the story plays.
void SlideToWaypoint(TQM_Fight& fight, int32_t camp, int32_t index);
void UpdateJumpArc(TQM_Fight& fight, int32_t camp, int32_t index);
void ScrollView(TQM_Fight& fight);
void SyncOwnVitals(TQM_Fight& fight);
void SyncOwnStatus(TQM_Fight& fight);
void PlayStory(TQM_Fight& fight);

// What the own fighter finds on the cell it arrives on.
void PickUpOnArrival(TQM_Fight& fight);
