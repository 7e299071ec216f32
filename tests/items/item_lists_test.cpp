// The item lists of the general list window and the tips file: package contents and the package
// request, tips (file counts that lie, empty texts), running effects, the coin exchange and the
// air-light list with its deletion request.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/format.h"
#include "items/item_definition.h"
#include "items/item_lists.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/null_item_lists.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/tip_file_writer.h"

namespace {

// The list window's calls, one text each.
class ListsWindowLog : public TNullItemListWindow {
 public:
  void ClearLines() override { calls.push_back("clear"); }
  void AddLine(const std::string& line) override { calls.push_back("line " + line); }
  void ShowList(int32_t mode) override { calls.push_back(Format("show %d", mode)); }
  void SetPackageItem(uint16_t item) override { calls.push_back(Format("item %u", unsigned{item})); }
  void SetRowSpacing(int32_t spacing) override { calls.push_back(Format("spacing %d", spacing)); }
  void PrepareCoinExchange(const std::string&, const std::string&) override { calls.push_back("prepare"); }
  void CloseList() override { calls.push_back("close"); }
  // Kept in call order. Tests compare the whole vector or its indexes, so an extra, missing or
  // reordered call fails them.
  std::vector<std::string> calls;
};

class ListsFacts : public TNullItemListFacts {
 public:
  TPillTimer PillTimer(int32_t pill) override { return pills[pill]; }
  double Now() override { return now; }
  std::vector<TRunningEffect> RunningEffects() override { return effects; }
  std::vector<TCoinExchangeEntry> CoinExchangeEntries() override { return exchange; }
  // Slots count from 1, so slot 1 reads lights[0] and a caller must stay within 1 to 3. PillTimer
  // above counts from 0.
  TAirLightView AirLightSlot(int32_t slot) override { return lights[slot - 1]; }
  // Writes to the output only on a match, and the first light with that id wins.
  bool FindAirLight(int32_t id, TAirLightView& light) override {
    for (const TAirLightView& l : lights) {
      if (l.id == id) {
        light = l;
        return true;
      }
    }
    return false;
  }
  void AskOkCancel(const std::string& question, int32_t tag) override {
    // The tag is appended after the question, so a test also sees which id the answer will carry.
    asked.push_back(Format("%s #%d", question.c_str(), tag));
  }
  void CloseTipWindow() override { asked.push_back("close tip"); }
  void OpenTipWindow(const std::string& text) override { asked.push_back("tip " + text); }

  TPillTimer pills[3];
  double now = 0;
  std::vector<TRunningEffect> effects;
  std::vector<TCoinExchangeEntry> exchange;
  TAirLightView lights[3];
  // Questions and tip window calls share one log, which makes the order of closing and opening
  // visible.
  std::vector<std::string> asked;
};

TEST(ItemListTips, TheCountIsCheckedAgainstTheRecordsTheFileHolds) {
  const std::string two = TipBytes("1", "first", "hello") + TipBytes("2", "second", "");
  struct Row {
    const char* what;
    std::string bytes;
    size_t tips;
  };
  // The smaller of the stated count and the whole records present wins: 900 over two records gives
  // 2, and 1 over two gives 1. Cutting the data at 600 bytes leaves the second record incomplete,
  // so it is dropped.
  for (const Row& row :
       {Row{"as counted", TipFile(2, two), 2}, Row{"count above the records", TipFile(900, two), 2},
        Row{"a cut record is not read", TipFile(2, two.substr(0, 600)), 1},
        Row{"count below the records", TipFile(1, two), 1}, Row{"header cut", "\x01\x02\x03", 0},
        Row{"empty", "", 0}}) {
    EXPECT_EQ(ParseTips(row.bytes).size(), row.tips) << row.what;
  }
  std::string damaged = TipBytes("12345", "title", "x");
  damaged[0] = '\xFF';  // a number length past its field
  // Byte 6 is the title's length byte, after the number's length byte and its 5 characters. Both
  // lengths now say 255 and must be limited to the field sizes, 5 and 40.
  damaged[6] = '\xFF';
  const std::vector<TipRecord> tips = ParseTips(TipFile(1, damaged));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].Number.str().size(), 5u);
  EXPECT_EQ(tips[0].Title.str().size(), 40u);
  EXPECT_EQ(TipListLine(ParseTips(TipFile(1, TipBytes("7", "news", "")))[0]),
            "7.news" + std::string(31, ' '));
}

TEST(ItemListTips, LoadsOnceAndShowsOnlyTipsWithText) {
  ScratchDir dir;
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = dir.Path();
  std::vector<TipRecord> tips;
  // A failed load must not count as done: the next call, with the file in place, still has to read
  // it.
  EXPECT_EQ(LoadTips(tips), 0);  // no file: an empty list
  dir.Write("dat/tip.dat", TipFile(2, TipBytes("1", "first", "hello") + TipBytes("2", "second", "")));
  EXPECT_EQ(LoadTips(tips), 2);
  // A second read would now give 0, so the 2 below shows that the filled list is returned without
  // touching the file.
  dir.Write("dat/tip.dat", TipFile(0, ""));
  EXPECT_EQ(LoadTips(tips), 2);  // kept once read
  ResourceRoot = savedRoot;

  ListsWindowLog window;
  ListsFacts facts;
  TItemLists lists(window, facts);
  // Tip numbers count from 1. Each call closes the old window first, but only tip 1 opens a new
  // one: tip 2 has no text, and 3 and 0 lie outside the list.
  lists.ShowTip(tips, 1);
  lists.ShowTip(tips, 2);
  lists.ShowTip(tips, 3);
  lists.ShowTip(tips, 0);
  EXPECT_EQ(facts.asked,
            (std::vector<std::string>{"close tip", "tip hello", "close tip", "close tip", "close tip"}));
}

TEST(ItemListEffects, PillsStillRunningAndNamesPaddedOrDropped) {
  ListsWindowLog window;
  ListsFacts facts;
  facts.now = 100.0;
  // Pill times are in days, so one second is 1/86400.
  const double second = 1.0 / 86400;
  // Started 1200 seconds ago with a duration of 1200, this pill has nothing left and is not
  // listed. The next has 7200 - 7000 = 200 seconds, shown as 3 minutes 20. The third is inactive,
  // so its full remaining time does not matter.
  facts.pills[0] = {.exists = true, .active = true, .start = 100.0 - 1200 * second, .durationSeconds = 1200};
  facts.pills[1] = {.exists = true, .active = true, .start = 100.0 - 7000 * second, .durationSeconds = 7200};
  facts.pills[2] = {.exists = true, .active = false, .start = 100.0, .durationSeconds = 7200};
  // Effect times are in milliseconds: 61000 shows as 1 minute 1 second, and 1000 shows seconds
  // alone. Short names are padded to 16 bytes, the 15-byte name gets no space at all, and the
  // 24-byte name is left out.
  facts.effects = {{.name = "glow", .active = true, .remainingMs = 61000},
                   {.name = "fifteen-bytes!!", .active = true, .remainingMs = 1000},
                   {.name = "a name past twenty bytes", .active = true, .remainingMs = 1000},
                   {.name = "idle", .active = false, .remainingMs = 1000}};
  TItemLists(window, facts).ShowActiveEffects();
  EXPECT_EQ(window.calls, (std::vector<std::string>{
                              "line " + Utf8ToGb("练功丹") + std::string(10, ' ') + Utf8ToGb("3分20秒"),
                              "line glow" + std::string(12, ' ') + Utf8ToGb("1分1秒"),
                              "line fifteen-bytes!!" + Utf8ToGb("1秒"),
                          }));
}

class ItemListTableTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    ItemDefinition box = MakeItemDefinition(500, "box");
    box.PackageItems[0] = 501;
    box.PackageCounts[0] = 3;
    box.PackageItems[1] = 502;
    box.PackageCounts[1] = 1;
    ItemDefinition empty = MakeItemDefinition(503, "empty box");
    // Slot 0 stays empty while slot 1 is filled, so a listing that skipped gaps instead of
    // stopping at the first would show a pear.
    empty.PackageItems[1] = 501;
    // The leading record, with id 0, is written raw, while the records after it are scrambled.
    dir_.Write("dat/item3.dat",
               RawItemRecord(MakeItemDefinition(0, "")) +
                   ScrambledItemRecords({box, MakeItemDefinition(501, "pear"),
                                         MakeItemDefinition(502, "a very long prize name"), empty}));
    ASSERT_EQ(LoadItemTable(), "");
  }
  void TearDown() override {
    // The item table outlives the fixture, so it is emptied here to keep these items out of later
    // tests.
    ClearItemTable();
    ResourceRoot = savedRoot_;
    CatalogueTest::TearDown();
  }

  ListsWindowLog window_;
  ListsFacts facts_;
  // TItemLists receives no sender, so the global slot must point at the fixture's sender for
  // SentHex to see the messages.
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};

 private:
  ScratchDir dir_;
  std::string savedRoot_;
};

TEST_F(ItemListTableTest, PackageContentsAndTheChoice) {
  TItemLists lists(window_, facts_);
  lists.ShowPackageContents(3, 500);
  lists.ShowPackageContents(1, 503);  // the first content is 0: nothing listed
  EXPECT_EQ(window_.calls,
            (std::vector<std::string>{"item 500", "line pearx3", "line a very long prize namex1", "show 3",
                                      "item 503", "show 1"}));
  TItemLists::AnswerPackageChoice(500, 2);
  // 500 is 0x01F4 and goes out low byte first as F4 01, followed by the choice, 02.
  EXPECT_EQ(SentHex(), "A2 33 F4 01 02");
}

TEST_F(ItemListTableTest, CoinExchangeLinesAreAsLongAsTheHeader) {
  facts_.exchange = {{.item = 501, .price = 250}, {.item = 502, .price = 65535}};
  TItemLists(window_, facts_).ShowCoinExchangeList();
  // In GB encoding the header takes 4 + 12 + 8 = 24 bytes. "pear" and "250" use 7, leaving 17
  // spaces. The long name and 65535 already need 27, so they are joined without a space and
  // nothing is cut.
  const size_t header = Utf8ToGb("奖品").size() + 12 + Utf8ToGb("所需点数").size();
  // Stops the test here on a wrong count, before the indexes below could run past the end.
  ASSERT_EQ(window_.calls.size(), 6u);
  EXPECT_EQ(window_.calls[0], "prepare");
  EXPECT_EQ(window_.calls[1], "spacing 18");
  EXPECT_EQ(window_.calls[2], "line pear" + std::string(header - 7, ' ') + "250");
  EXPECT_EQ(window_.calls[3], "line a very long prize name65535");
  EXPECT_EQ(window_.calls[4], "show 2");
  // The narrower spacing applies only while this list is built and shown; 21 is set afterwards.
  EXPECT_EQ(window_.calls[5], "spacing 21");
}

TEST_F(ItemListTableTest, AirLightsListedAskedAndDeleted) {
  facts_.lights[0] = {.id = 0x0102, .running = true, .animated = true, .name = "dawn", .status = "on"};
  // Running but not animated, so it is left out of the list and "dusk" from slot 3 moves up to row
  // 2.
  facts_.lights[1] = {.id = 9, .running = true, .animated = false, .name = "still", .status = "on"};
  facts_.lights[2] = {.id = 7, .running = true, .animated = true, .name = "dusk", .status = "on"};
  TItemLists lists(window_, facts_);
  lists.ShowAirLightList();
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"clear", "line dawn  on", "line dusk  on"}));
  lists.AskDeleteAirLight(3);  // not filled
  lists.AskDeleteAirLight(0);
  // The argument is a row of the list just shown, not a slot: row 2 asks about "dusk" with id 7,
  // where slot 2 would be "still".
  lists.AskDeleteAirLight(2);
  EXPECT_EQ(facts_.asked, (std::vector<std::string>{Utf8ToGb("是否要删除光影[dusk]") + " #7"}));
  lists.AnswerDeleteAirLight(false, 7);
  EXPECT_EQ(SentHex(), "");
  // The two bytes of this id differ, so the message shows their order: 0x0102 is sent as 02 01.
  lists.AnswerDeleteAirLight(true, 0x0102);
  EXPECT_EQ(SentHex(), "9F 3A 03 02 01");
  EXPECT_EQ(window_.calls.back(), "close");
}

}  // namespace
