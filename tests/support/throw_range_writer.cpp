// The writer of the throw-range file "dat\snowlen.dat".
#include "support/throw_range_writer.h"

#include <algorithm>

#include "common/format.h"

// Builds the table from the inside out: ThrowRangeFixture picks the rows, RisingThrowRow fills
// their columns, and ThrowRangeFileBytes joins the text. The 31 columns of three characters and 30
// blanks give the 123 of the length byte; the cap at 999 keeps a larger value from widening its
// column.
std::string ThrowRangeRowBytes(const TThrowRangeRow& row) {
  std::string bytes(1, static_cast<char>(kThrowRangeRowBytes - 1));
  for (size_t k = 0; k < row.size(); ++k) {
    if (k != 0) bytes += ' ';
    bytes += Format("%3d", static_cast<int>(std::min<uint16_t>(row[k], 999)));
  }
  return bytes;
}

std::string ThrowRangeFileBytes(const std::vector<TThrowRangeRow>& rows) {
  std::string bytes;
  for (const TThrowRangeRow& row : rows) bytes += ThrowRangeRowBytes(row);
  return bytes;
}

TThrowRangeRow RisingThrowRow(uint16_t first, uint16_t step) {
  TThrowRangeRow row{};
  for (size_t k = 0; k < row.size(); ++k) row[k] = static_cast<uint16_t>(first + step * k);
  return row;
}

std::string ThrowRangeFixture(int32_t rows) {
  std::vector<TThrowRangeRow> table;
  for (int32_t r = 0; r < rows; ++r) {
    if (r == 0) {
      table.push_back(RisingThrowRow(100, 10));
    } else if (r == 1) {
      TThrowRangeRow falling{};
      // Columns 0 to 14 hold 300, columns 15 to 30 hold 200.
      for (size_t k = 0; k < falling.size(); ++k) falling[k] = k < 15 ? 300 : 200;
      table.push_back(falling);
    } else {
      // The last column reaches 50 + 20 * 30 = 650.
      table.push_back(RisingThrowRow(50, 20));
    }
  }
  return ThrowRangeFileBytes(table);
}
