// The pass-code table: a 40,000-byte file of letters and digits is taken whole, the code of a row and
// column lies at ((row - 1) x 100 + column - 1) x 4, anything else is refused, and rows or columns
// outside 1..100 raise.
#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"
#include "common/pass_code_table.h"
#include "support/stall_records.h"
#include "support/test_dirs.h"

namespace {

TEST(PassCodeTable, TheFixtureFileIsReadAndLookedUpByRowAndColumn) {
  ScratchDir dir;
  WritePassCodeTable(dir);
  TPassCodeTable table;
  ASSERT_TRUE(table.Load(dir.Path() + "DAT\\passcode.DAT"));  // the resolver ignores case
  for (const auto& [row, column] : {std::pair{1, 1}, {1, 100}, {2, 1}, {57, 13}, {100, 100}}) {
    EXPECT_EQ(table.Code(row, column), PassCodeAt(row, column)) << row << " " << column;
  }
  for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {101, 1}, {1, 101}}) {
    EXPECT_THROW(table.Code(row, column), ERangeError) << row << " " << column;
  }
}

TEST(PassCodeTable, OnlyAWholeTableOfLettersAndDigitsIsTaken) {
  const std::string whole = PassCodeTableBytes();
  std::string bad = whole;
  bad[777] = '-';
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"short", whole.substr(1)}, Case{"long", whole + "A"}, Case{"symbol", bad}, Case{"empty", ""}}) {
    SCOPED_TRACE(c.name);
    TPassCodeTable table;
    EXPECT_FALSE(
        table.LoadBytes(std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size())));
    EXPECT_FALSE(table.Loaded());
    EXPECT_THROW(table.Code(1, 1), ERangeError);
  }
  TPassCodeTable missing;
  EXPECT_FALSE(missing.Load("/nonexistent/dat\\PassCode.dat"));
}

TEST(PassCodeTable, TheClientsTableIsReadOnceUntilForgotten) {
  ScratchDir dir;
  ForgetPassCodeTable();
  EXPECT_FALSE(PassCodeTable(dir.Path() + "dat\\PassCode.dat").Loaded());
  WritePassCodeTable(dir);
  EXPECT_FALSE(PassCodeTable(dir.Path() + "dat\\PassCode.dat").Loaded());
  ForgetPassCodeTable();
  EXPECT_EQ(PassCodeTable(dir.Path() + "dat\\PassCode.dat").Code(3, 4), PassCodeAt(3, 4));
  ForgetPassCodeTable();
}

}  // namespace
