// The child purchase, skill and setting lists: the choices behind them.
#pragma once

#include <cstdint>
#include <string>

// The purchase list: the amount of the row's item asked (AnswerChildPurchaseAmount checks it against the
// child's capacity and writes it into the row), the order sent (OK) or every amount set back to 0
// (Cancel).
void AskChildPurchaseAmount(int32_t row);
void ConfirmChildPurchase();
void ClearChildPurchaseAmounts();
// Rows 1..4 arm the work pointer of a life skill for the own child, row 5 stops its work (17).
void ChooseChildSkill(int32_t row);
// Loads the two pointer files (below the resource root) as cursors 64 and 67, shows 64, switches the
// work-spot picking on and arms the click for the child manager.
void ArmChildWorkCursor(const std::string& file, const std::string& secondFile);
// Row 1 opens the child window on its information page, row 3 asks the inner-force refill minimum.
void ChooseChildSetting(int32_t row);
void AnswerInnerForceRefill(bool ok, int32_t number);
// Child command 30 with row - 1 (on the child, bank, safe box); the safe box only for its owner.
void ChooseResourceDestination(int32_t row);
// The amount written in a purchase row (bytes 21 to 30).
int32_t PurchaseRowAmount(const std::string& row);
