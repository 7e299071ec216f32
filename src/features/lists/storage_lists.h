// The storage menus and withdraw lists of the server choice lists: the medicine box (255/102 menu, 255/103
// withdraw list), the school storehouse (255/106 menu, 191/17 withdraw list) and the bag of plenty
// (255/121 menu). A withdraw list takes one piece of a row's item on a left click, asks how many on a
// right click and shows the row's item tooltip while the mouse rests on it.
#pragma once

#include <cstdint>

void ChooseMedicineBoxAction(int32_t row);
void WithdrawOneMedicine(int32_t row);
void AskMedicineAmount(int32_t row);
void ShowMedicineTooltip(int32_t index);
void ChooseSchoolItemsAction(int32_t row);
void WithdrawOneSchoolItem(int32_t row);
void AskSchoolItemAmount(int32_t row);
// The tooltip of the row's item kept in DataStrings as "id@word@byte"; the child purchase list uses it
// too.
void ShowRowItemTooltip(int32_t index);
// The bag of plenty's choice: 1 store (row 1), 2 take out; kept in the list window's Value1 and in
// BagOfPlentyAction, then game command 175 asks the server for the bag's contents.
void ChooseBagAction(int32_t row);

// The bag of plenty's last choice (0 none), which the answer of 184/177 opens the storage bag with: a
// list opened before the answer comes cannot change it.
extern int32_t BagOfPlentyAction;
