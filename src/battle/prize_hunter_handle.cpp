// The bounty-hunter feature object: none is ever made, so freeing it does nothing.
#include "battle/prize_hunter_handle.h"

void FreePrizeHunterHandle() {}
