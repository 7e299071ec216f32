// The mall catalogue: the page table's pages and its counts capped at 255 (never cut modulo 256), the
// bulletin file (the section marker, notices and continuation lines, 38-byte pieces that may split a
// character and a displayed text without the dangling byte, an absent file) and the catalogue look-up.
#include "features/commerce/mall_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "platform/streams.h"
#include "support/mall_bulletin_writer.h"
#include "support/test_dirs.h"

namespace {

// The goods are all alike because the page table looks only at how many there are. The series are
// equally long too, so a test may check the last one for all of them.
TMox_Bracket CatalogueBracket(size_t seriesCount, size_t goodsEach) {
  TMox_Bracket bracket;
  bracket.series.resize(seriesCount);
  for (TMox_Series& series : bracket.series) series.entries.resize(goodsEach, MallEntry{7, 1});
  return bracket;
}

TEST(MallCatalogueTest, PagesCountFourSeriesTenGoodsAndSevenNoticesWithCountsCappedAt255) {
  struct Case {
    size_t series;
    size_t goods;
    uint8_t lastSeriesPage;
    uint8_t seriesCount;
    uint8_t lastGoodsPage;
    uint8_t goodsCount;
  };
  // The last page counts from 0 and is (count - 1) / page size, taken from the capped count. 5
  // series give page 1 and 11 goods page 1. 256 series become 255, and 254 / 4 = 63, where a byte
  // cut modulo 256 would hold 0. 300 goods become 255, and 254 / 10 = 25.
  const Case cases[] = {
      {1, 0, 0, 1, 0, 0}, {4, 10, 0, 4, 0, 10},         {5, 11, 1, 5, 1, 11},
      {9, 1, 2, 9, 0, 1}, {256, 300, 63, 255, 25, 255}, {600, 256, 63, 255, 25, 255},
  };
  for (const Case& c : cases) {
    const TMallPageEntry entry = MallBracketPages(CatalogueBracket(c.series, c.goods));
    EXPECT_EQ(entry.lastSeriesPage, c.lastSeriesPage) << c.series;
    EXPECT_EQ(entry.seriesCount, c.seriesCount) << c.series;
    // Stops the test here if the sizes differ, since back() on an empty vector is undefined.
    ASSERT_EQ(entry.series.size(), c.seriesCount);
    EXPECT_EQ(entry.series.back().lastGoodsPage, c.lastGoodsPage) << c.goods;
    EXPECT_EQ(entry.series.back().goodsCount, c.goodsCount) << c.goods;
  }
  // With nothing to show, the count and the last page are both 0; count - 1 must not be formed for
  // an empty bracket.
  EXPECT_EQ(MallBracketPages(TMox_Bracket{}).seriesCount, 0);
  EXPECT_EQ(MallBracketPages(TMox_Bracket{}).lastSeriesPage, 0);
  // Notices go seven to a page: 7 still fit on page 0, 8 need page 1. 300 are capped first, so the
  // last page is 254 / 7 = 36 and not 299 / 7 = 42.
  for (const auto& [notices, last] : {std::pair{0, 0}, {7, 0}, {8, 1}, {300, 36}})
    EXPECT_EQ(MallBulletinPages(static_cast<size_t>(notices)).series[0].lastGoodsPage, last) << notices;
}

TEST(MallCatalogueTest, TheBulletinFileGivesNoticesWithThirtyEightBytePiecesAndContinuations) {
  const std::vector<TMox_Bulletin> bulletin = ParseMallBulletin(SplitTextLines(MallBulletinText()));
  ASSERT_EQ(bulletin.size(), 2u);
  EXPECT_EQ(bulletin[0].title.str(), GB("商城开张"));
  const std::string field = MallBulletinLongField();
  // One long field gives three of the four lines. The fourth comes from a continuation line of the
  // file and joins the notice before it.
  ASSERT_EQ(bulletin[0].lines.size(), 4u);
  // The field is cut by bytes at 38 and 76, without regard for characters. The pieces must be kept
  // as cut: joined again they give the field, and a lead byte dropped from one of them would be
  // missing there.
  EXPECT_EQ(bulletin[0].lines[0].str(), field.substr(0, 38));
  EXPECT_EQ(bulletin[0].lines[1].str(), field.substr(38, 38));
  EXPECT_EQ(bulletin[0].lines[2].str(), field.substr(76));
  EXPECT_EQ(bulletin[0].lines[3].str(), GB("续行"));
  // The first piece ends in the lead byte of a character: shown without it, stored with it.
  EXPECT_EQ(MallDisplayText(bulletin[0].lines[0].str()), field.substr(0, 37));
  // A text that ends in a whole character passes unchanged, so the trimming is not simply a matter
  // of the last byte's value.
  EXPECT_EQ(MallDisplayText(bulletin[0].lines[3].str()), GB("续行"));
  EXPECT_EQ(bulletin[1].title.str(), GB("第二则"));
  ASSERT_EQ(bulletin[1].lines.size(), 1u);
  EXPECT_EQ(bulletin[1].lines[0].str(), GB("短讯"));
}

TEST(MallCatalogueTest, TitlesAreCutAndAnotherMarkerStartsTheNoticesAgain) {
  const std::string longTitle(70, 'T');
  // The row before the first marker is ignored, and the second marker discards both notices read
  // after the first. Of the last three rows, one is a notice with a body; the other two have no
  // title and no text, or text that must not become a body line.
  const std::vector<std::string> lines = {
      "x\tbefore the marker", GB("公告项目"), "1\t" + longTitle + "\t", "1\tplain", GB("公告项目"),
      "9\tagain\tbody",       "\t\t",         "\tnot a title\t"};
  const std::vector<TMox_Bulletin> bulletin = ParseMallBulletin(lines);
  ASSERT_EQ(bulletin.size(), 1u);
  EXPECT_EQ(bulletin[0].title.str(), "again");
  EXPECT_EQ(bulletin[0].lines.size(), 1u);
  const std::vector<TMox_Bulletin> cut = ParseMallBulletin({GB("公告项目"), "1\t" + longTitle});
  ASSERT_EQ(cut.size(), 1u);
  // The title is 70 bytes long and its first 60 are kept. With no second field the notice still
  // counts, but has no lines.
  EXPECT_EQ(cut[0].title.str(), longTitle.substr(0, 60));
  EXPECT_TRUE(cut[0].lines.empty());
  EXPECT_TRUE(ParseMallBulletin({"1\tno marker\tbody"}).empty());
}

TEST(MallCatalogueTest, AnAbsentFileLeavesTheBulletinAndAPresentOneReplacesIt) {
  ScratchDir dir;
  // Three empty notices, a count the file does not have: it tells a kept list (3) from a replaced
  // one (2) and from one that was added to (5).
  std::vector<TMox_Bulletin> bulletin(3);
  EXPECT_FALSE(ReadMallBulletinFile(dir / "dat/MoxBulletin.dat", bulletin));
  EXPECT_EQ(bulletin.size(), 3u);
  EXPECT_TRUE(ReadMallBulletinFile(WriteMallBulletin(dir.Path()), bulletin));
  EXPECT_EQ(bulletin.size(), 2u);
}

TEST(MallCatalogueTest, FindMallGoodsTakesTheFirstInCatalogueOrderAndWritesNothingWhenMissing) {
  // The catalogue is a global, so its content is moved aside here and put back in the last line.
  // An ASSERT in between could return early and leave the test data behind for other tests.
  std::vector<TMox_Bracket> kept = std::exchange(MallCatalogue, {});
  MallCatalogue.resize(2);
  MallCatalogue[0].series.resize(1);
  MallCatalogue[0].series[0].entries = {{5, 10}};
  // Series 0 stays empty, so the search has to walk past a series without goods. Id 9 stands twice
  // in series 2, and the entry at index 1 must win over the one at index 2.
  MallCatalogue[1].series.resize(3);
  MallCatalogue[1].series[2].entries = {{6, 20}, {9, 30}, {9, 40}};
  MallCatalogue[1].series[1].entries = {{8, 1}};
  int32_t bracket = -1;
  int32_t series = -1;
  int32_t goods = -1;
  EXPECT_TRUE(FindMallGoods(9, bracket, series, goods));
  EXPECT_EQ((std::vector<int32_t>{bracket, series, goods}), (std::vector<int32_t>{1, 2, 1}));
  // Id 4 is not in the catalogue. The three outputs keep the position found before, so a caller
  // has to look at the return value and not at the numbers.
  EXPECT_FALSE(FindMallGoods(4, bracket, series, goods));
  EXPECT_EQ((std::vector<int32_t>{bracket, series, goods}), (std::vector<int32_t>{1, 2, 1}));
  MallCatalogue = std::move(kept);
}

}  // namespace
