// Message 188's land and house transactions, house shops, purchase orders and house services.
#include "handlers/second_level_rows.h"

std::span<const TSubCodeRow> EstateTradeRows() {
  return {};
}
