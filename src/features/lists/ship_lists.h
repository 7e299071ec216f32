// The ship dealer's menu and the equipment list of a ship offered for sale: the choices behind them.
#pragma once

#include <cstdint>
#include <string>

// Row 1 sells (156 kept in DataList1 for the server's answer, ship command 27), row 2 buys (66).
void ChooseShipDealerAction(int32_t row);
// OK: the offer still selected in the harbour menu asks the new ship's name, else "船已售出".
void ConfirmShipPurchase();
// Cancel: the list closed and the harbour menu modal again.
void CancelShipPurchase();
