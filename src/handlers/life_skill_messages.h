// Message 188's life skills, owls, masters, marks and weather, and the pause of the activities a
// battle interrupts.
#pragma once

#include "handlers/handler_context.h"

// At a battle's start: the work loop stops unless it is in state 1, the hired book boy is dismissed
// (158/55 with 2), and the holy-beast window and the choice pop-up close.
void PauseActivitiesForBattle(THandlerContext& ctx);
