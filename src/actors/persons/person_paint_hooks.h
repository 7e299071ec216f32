// The persons' part of the map paint pass: their overlays, name plates and fight marks on the screen
// surface, the rising spiral's hearts and the own person's leap targets on the scene picture, and the
// name-plate switch. Filled while the persons exist.
#pragma once

void FillPersonPaintHooks();
void ClearPersonPaintHooks();
