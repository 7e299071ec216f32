// The number lottery's own-ticket listings in tests: one case of a listing (count, kind, the records as the
// server sends them, the rows expected) and the rows a list holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/row_list_box.h"

struct LotteryListingCase {
  const char* name;
  uint16_t count;
  uint8_t kind;
  std::string data;
  std::vector<std::string> rows;
};

// The rows' texts from row `from` on.
inline std::vector<std::string> ListRowsOf(const TB_ListBox& list, size_t from = 0) {
  std::vector<std::string> rows;
  for (int64_t i = static_cast<int64_t>(from); i < list.Count(); ++i)
    rows.push_back(list.GetRow(static_cast<int32_t>(i)).text.str());
  return rows;
}
