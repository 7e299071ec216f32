// Loading of the font-order patch files into the code tables.
#include "common/font_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/code_tables.h"
#include "common/errors.h"
#include "support/font_order_writer.h"
#include "support/test_dirs.h"

namespace {

// At namespace scope because the loader is handed CaptureErrorLine, a free function that has no
// fixture to write into. Lines pile up across loads until cleared.
std::vector<std::string> loggedLines;
void CaptureErrorLine(const std::string& text) {
  loggedLines.push_back(text);
}

// The loader patches global tables, so the fixture copies both before each test and puts them back
// afterwards, also when a test fails or a load throws.
class FontOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loggedLines.clear();
    savedGb_ = GBOrder;
    savedBig5_ = BID5Order;
  }
  void TearDown() override {
    GBOrder = savedGb_;
    BID5Order = savedBig5_;
  }
  // An empty list still creates its file, so a test can leave one table without entries and not
  // trip the missing-file path.
  void WriteFiles(const std::vector<std::string>& gbLines, const std::vector<std::string>& big5Lines) {
    dir_.Write("dat/FontAr.dat", FontOrderFileBytes(gbLines));
    dir_.Write("dat/FontAr_BIG5.dat", FontOrderFileBytes(big5Lines));
  }
  void Load() { LoadFontOrderTables(dir_.Path(), &CaptureErrorLine); }
  // The names as the loader resolves them under the root: the system's separators throughout.
  std::string GbName() const { return dir_.Path() + "dat/FontAr.dat"; }
  std::string Big5Name() const { return dir_.Path() + "dat/FontAr_BIG5.dat"; }
  bool TablesUnchanged() const { return GBOrder == savedGb_ && BID5Order == savedBig5_; }

  ScratchDir dir_;

 private:
  std::array<uint16_t, kGbOrderCount> savedGb_{};
  std::array<uint16_t, kBid5OrderCount> savedBig5_{};
};

TEST_F(FontOrderTest, PatchesBothTables) {
  // Each line is a decimal index, a comma and a hex value in either letter case.
  WriteFiles({FontOrderLine(13000, 0xC2C8), "5758,b943", "1,A1A2,extra"}, {FontOrderLine(2491, 0xB0A1)});
  Load();
  EXPECT_TRUE(loggedLines.empty());
  EXPECT_EQ(GBOrder[13000], 0xC2C8);
  EXPECT_EQ(GBOrder[5758], 0xB943);
  EXPECT_EQ(GBOrder[1], 0xA1A2) << "fields after the second are ignored";
  EXPECT_EQ(BID5Order[2491], 0xB0A1);
  // C2 C8 is the value patched in at index 13000, returned high byte first.
  EXPECT_EQ(ConvertGbToBig5("\xDE\xB9", true), "\xC2\xC8");
}

TEST_F(FontOrderTest, FindsFilesWhateverTheirCase) {
  dir_.Write("DAT/fontar.DAT", FontOrderFileBytes({FontOrderLine(7, 0xA4A4)}));
  dir_.Write("DAT/FONTAR_big5.dat", FontOrderFileBytes({FontOrderLine(8, 0xB0B0)}));
  Load();
  EXPECT_TRUE(loggedLines.empty());
  EXPECT_EQ(GBOrder[7], 0xA4A4);
  EXPECT_EQ(BID5Order[8], 0xB0B0);
}

// The pair loads together or not at all: here the GB file is present and valid, yet its entry for
// index 7 is not applied.
TEST_F(FontOrderTest, EitherFileMissingChangesNothing) {
  dir_.Write("dat/FontAr.dat", FontOrderFileBytes({FontOrderLine(7, 0xA4A4)}));
  Load();
  EXPECT_TRUE(TablesUnchanged());
  ASSERT_EQ(loggedLines, std::vector<std::string>{"QM_Read(dat\\FontAr.dat) -> Do Not Find File!"});

  // A fresh root holds only the Big5 file, which turns the case round.
  ScratchDir other;
  other.Write("dat/FontAr_BIG5.dat", FontOrderFileBytes({FontOrderLine(8, 0xB0B0)}));
  loggedLines.clear();
  LoadFontOrderTables(other.Path(), &CaptureErrorLine);
  EXPECT_TRUE(TablesUnchanged());
  EXPECT_EQ(loggedLines, std::vector<std::string>{"QM_Read(dat\\FontAr.dat) -> Do Not Find File!"});
}

// Index 13001 is one past the last GB entry, as 13000 loads in PatchesBothTables. The messages
// print values in decimal, so A1A1 shows as 41377. The GB file's lines come first because it is
// read first.
TEST_F(FontOrderTest, RefusedEntriesAndShortLinesAreLoggedAndSkipped) {
  WriteFiles({"13001,A1A1", "no commas here", FontOrderLine(3, 0x10000), FontOrderLine(4, 0xB0B0)},
             {"", FontOrderLine(14758, 0xA1A1), FontOrderLine(6, 0x12345)});
  Load();
  const std::vector<std::string> expected = {
      "QM_Read(" + GbName() + ") AddGBOrder is Error!(fileindex=13001, GBOrder[41377]=41377)",
      "QM_Read(" + GbName() + ") SpitCount > 2",
      "QM_Read(" + GbName() + ") AddGBOrder is Error!(fileindex=3, GBOrder[65536]=65536)",
      "QM_Read(" + Big5Name() + ") SpitCount > 2",
      "QM_Read(" + Big5Name() + ") AddBID5Order is Error!(fileindex=14758, GBOrder[41377]=41377)",
  };
  EXPECT_EQ(loggedLines, expected);
  EXPECT_EQ(GBOrder[4], 0xB0B0) << "reading goes on after a refused entry";
  // Unlike the GB value 0x10000, which is refused and logged, this one is stored as a blank and
  // leaves no line in the log.
  EXPECT_EQ(BID5Order[6], kBlankCodePair) << "an oversized Big5 entry is blanked";
}

TEST_F(FontOrderTest, MalformedNumbersRaise) {
  WriteFiles({"x1,A1A1"}, {});
  EXPECT_THROW(Load(), EConvertError);
  // Nine hex digits make 2^32, one more than 32 bits hold, so parsing itself raises. The smaller
  // 0x10000 parses and is only refused as an entry.
  WriteFiles({"1,100000000"}, {});
  EXPECT_THROW(Load(), EIntOverflow);
}

}  // namespace
