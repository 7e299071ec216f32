// Fuzz target: the recipe file of the item exchange window, read as a damaged or hostile file would
// deliver it; every record the reader keeps lies inside the bytes, and the window's hint of its
// conditions is built from each.
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/commerce/item_exchange_form.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<ExchangeRecord> records = ParseExchangeTable(bytes);
  Check(records.empty() || 4 + records.size() * sizeof(ExchangeRecord) <= size);
  if (records.empty()) return 0;
  TItem_Exchange window;
  for (const ExchangeRecord& record : records) {
    Check(window.ConditionsText(record).size() < 200);
    Check(window.CheckExchange(record, 99) == TItem_Exchange::kConditionsUnmet);
  }
  return 0;
}
