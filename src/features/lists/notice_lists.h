// The death-notice, time-query, auto-connect warning and month lists: the choices behind them.
#pragma once

#include <cstdint>

// The death-notice choice: the list prepared again as the scrolled list of the killed (row 1) or kill
// (row 2) notices the per-character settings keep.
void ShowDeathNotices(int32_t row);
// Row 1 asks for the anti-addiction counter (bytes 49, 133), row 2 for the offline study (49, 181).
void ChooseTimeQuery(int32_t row);
// The warning's OK: the list closed and the option switches window modal again.
void CloseAutoConnectWarning();
// Message 127 with 2 (one month, row 1) or 2, 3 (three months, row 2).
void ChooseMonthsToConvert(int32_t row);
