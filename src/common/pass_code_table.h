// The pass-code table of dat\PassCode.dat: 10,000 codes of four letters and digits, 100 rows by 100
// columns, that the server's pass-code challenge names by row and column (the server holds the same
// table). The file is exactly 40,000 bytes of ASCII letters and digits, row 1 columns 1..100 first, then
// row 2 and so on; any other file is refused whole.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TPassCodeTable {
 public:
  static constexpr int32_t kRows = 100;
  static constexpr int32_t kColumns = 100;
  static constexpr size_t kCodeBytes = 4;
  static constexpr size_t kFileBytes = kRows * kColumns * kCodeBytes;

  // Takes the file's bytes; false (the table left empty) unless they have the form above.
  bool LoadBytes(std::span<const uint8_t> bytes);
  // Reads the file; false when it is missing, unreadable or malformed.
  bool Load(std::string_view fileName);
  bool Loaded() const { return !codes_.empty(); }
  // The code of row and column 1..100; ERangeError outside, or while nothing is loaded.
  std::string Code(int32_t row, int32_t column) const;

 private:
  std::string codes_;
};

// The table the client uses, read from `fileName` on the first call only (later calls return it as it
// is, loaded or empty); a file that cannot be used is logged once.
const TPassCodeTable& PassCodeTable(std::string_view fileName);
// Forgets the table so that the next call reads the file again (tests, module shut-down).
void ForgetPassCodeTable();
