// The items on the battle's cells: items laid on cells (228) and an item picked up (232).
#pragma once

#include <string>

class TQM_Fight;

// Each reads its body and raises to end the message.
void SetCellItems(TQM_Fight& fight, const std::string& body);
void PickUpItem(TQM_Fight& fight, const std::string& body);
