// The bounty-hunter feature object (TVO_PrizeHunterHandle) as far as the licence answer needs it: the
// object is made by the bounty-hunter feature when the player asks for a licence; until that feature
// exists there is never one to free.
#pragma once

// Frees the bounty-hunter feature object when one exists.
void FreePrizeHunterHandle();
