// The item quick actions as the running client has them: their world over the own character and
// person, the inventory window's selection and checks, the shared dialogs and the message sender, and
// the opener that a bag cell's double click reaches.
#pragma once

#include "items/item_quick_actions.h"

// The world the bonus window's quick-action mode acts in: the one set, else the live one.
TQuickActionWorld& QuickActionWorld();
// A world for tests; null: the live one again.
void SetQuickActionWorld(TQuickActionWorld* world);

// The quick-action menu of the inventory window's selection (the bonus window in mode 4 with its text);
// nothing while a bonus window exists.
void OpenQuickActionWindow();
