// Using the item of a bag cell (its right click). For now only the plain use request of a bag-3 slot:
// the per-item rules, the wearing from bags 1 and 2 and the guards before them come with the item-use
// work.
#pragma once

#include <cstdint>

class Tqo_GrBasic;

// The cell's window is hidden after a request was handed on.
void UseItemFromBagCell(Tqo_GrBasic* window, int32_t bag, int32_t slot);
