// The jewel box: which bag-4 items the grid lists, the contents read from the server's records (at
// most 30, cut records ignored), the deposit's entry search and its refusals, the withdrawal's count and
// load checks, the one-byte counts, the list's scrolling and thumb, and the row click.
#include "features/growth/storage/jewel_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// Values matter here: 59201 is 0xE741, so it travels as the bytes 41 E7, and 59301 lies one past
// the first accepted range.
constexpr uint16_t kJewelA = 59201;
constexpr uint16_t kJewelB = 61810;
constexpr uint16_t kJewelPlain = 59301;  // a bag-4 item the box does not take

class JewelHud : public TNullHudServices {
 public:
  // Notices are kept in call order, so comparing the whole vector also proves that a refusal
  // posted nothing else.
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Records of the server's list: item id low byte first, then the stored count.
std::string JewelRecords(const std::vector<std::pair<uint16_t, uint8_t>>& entries) {
  // Each record is three bytes with no header or separator: {59201, 4} becomes 41 E7 04.
  std::string bytes;
  for (const auto& [item, count] : entries) {
    bytes += static_cast<char>(item & 0xFF);
    bytes += static_cast<char>(item >> 8);
    bytes += static_cast<char>(count);
  }
  return bytes;
}

class JewelBoxTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The server's records carry only id and count, so the box's name and weight checks depend on
    // these table entries. Pieces of this kind land in BagLength[3], and each added piece takes a
    // slot of its own.
    for (uint16_t id : {kJewelA, kJewelB, kJewelPlain})
      items.Add({.id = id, .kind = 34, .maxUses = 1, .weight = 10, .name = "gem"});
  }
  void TearDown() override {
    // Close and flush come before the sender is unset and before the fixture's members are
    // destroyed, so the window is dealt with while its manager still exists.
    if (mav_JewelBox != nullptr) mav_JewelBox->Close();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  Tmav_JewelBox& Open(const std::string& list) {
    OpenJewelBoxWindow(list);
    // A fatal gtest ASSERT cannot stand here, because it needs a function returning void.
    EXPECT_NE(mav_JewelBox, nullptr);
    return *mav_JewelBox;
  }
  std::vector<uint16_t> GridItems() const {
    std::vector<uint16_t> ids;
    // An item id of 0 marks an empty cell; the filled ones are returned in slot order.
    for (const GridSlot& slot : mav_JewelBox->grid->TabAt(0)->slots)
      if (slot.itemId != 0) ids.push_back(uint16_t{slot.itemId});
    return ids;
  }

  ItemTableFixture items;
  Tqo_Role role;
  JewelHud hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  // Members are destroyed in reverse order, so the scopes must stay declared below the objects
  // they point at.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

// Both ranges include their ends, 59201..59300 and 61766..61810; the second loop takes the nearest
// id outside each end.
TEST(JewelBoxItems, TheTwoRangesQualify) {
  for (uint16_t id : {59201, 59300, 61766, 61810}) EXPECT_TRUE(IsJewelBoxItem(id)) << id;
  for (uint16_t id : {59200, 59301, 61765, 61811}) EXPECT_FALSE(IsJewelBoxItem(id)) << id;
}

TEST_F(JewelBoxTest, TheGridListsEveryQualifyingItemOfBagFourBeyondSlot256) {
  // The filler pushes the two jewels to slots 300 and 301. An eight-bit slot index would wrap
  // there, 300 becoming 44, and would find only filler.
  for (int32_t i = 0; i < 300; ++i) role.AddItem(kJewelPlain, 0, 1, 0);
  role.AddItem(kJewelA, 7, 1, 0);
  role.AddItem(kJewelB, 8, 1, 0);
  ASSERT_EQ(role.BagLength[3], 302);
  Open(JewelRecords({}));
  EXPECT_EQ(GridItems(), (std::vector<uint16_t>{kJewelA, kJewelB}));
  EXPECT_EQ(uint16_t{mav_JewelBox->grid->TabAt(0)->slots[0].secondValue}, 7);
}

TEST_F(JewelBoxTest, TheListIsReadUpToThirtyRecordsAndACutRecordIsIgnored) {
  JewelBoxTable[29].item = 1;  // cleared when the window is made
  std::vector<std::pair<uint16_t, uint8_t>> many(31, {kJewelA, 2});
  many[1] = {kJewelB, 4};
  // The thirty-first record and the odd byte both lie past the limit, so 30 entries remain.
  Tmav_JewelBox& box = Open(JewelRecords(many) + "\x01");
  EXPECT_EQ(box.entryCount, 30);
  EXPECT_EQ(JewelBoxTable[1].item, kJewelB);
  EXPECT_EQ(JewelBoxTable[1].count, 4);
  EXPECT_EQ(JewelBoxTable[1].name, "gem");
  EXPECT_EQ(JewelBoxTable[1].weight, 10);
  EXPECT_EQ(box.rowsShown, 6);
  // Five bytes hold one whole record; the last two lack a count byte, so the parse returns 1.
  EXPECT_EQ(box.ParseEntries(JewelRecords({{kJewelA, 1}}) + "\x02\x03"), 1);
  EXPECT_TRUE(manager.modal);

  // A second list while the box is open changes nothing.
  OpenJewelBoxWindow(JewelRecords({{kJewelB, 1}}));
  EXPECT_EQ(mav_JewelBox, &box);
}

TEST_F(JewelBoxTest, DepositingFindsOrTakesAnEntryAndChecksTheCount) {
  for (int32_t i = 0; i < 3; ++i) role.AddItem(kJewelA, 0, 1, 0);
  Tmav_JewelBox& box = Open(JewelRecords({{kJewelB, 5}, {kJewelA, 3}}));

  box.AskDeposit(kJewelB);
  // An entry already holding 5 is refused before a number is asked for, so no answer callback is
  // set.
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("已超过存放上限")});
  EXPECT_FALSE(input.numberAnswer);

  hud.notices.clear();
  box.AskDeposit(kJewelA);
  EXPECT_EQ(box.chosen, 1);
  // Three pieces are held, yet the prompt ends at 2. The figures fit a limit of five per entry: 5
  // - 3 stored = 2.
  EXPECT_EQ(input.text, GB("您将存入") + "gem" + GB("  请输入数量 1..2"));
  ASSERT_TRUE(input.numberAnswer);
  struct Case {
    std::string name;
    bool ok;
    int32_t n;
    std::string sent;
    std::string notice;
  };
  // In the sent bytes the first 41 belongs to the request and the second is the low byte of
  // 0xE741.
  const std::vector<Case> cases = {
      {"two of three held", true, 2, "9E 41 41 E7 02", ""},
      {"more than the prompt says is left to the server", true, 3, "9E 41 41 E7 03", ""},
      {"more than held", true, 4, "", GB("输入数量不符")},
      {"cancelled", false, 2, "", ""},
      {"no number", true, -1, "", ""},
      {"zero", true, 0, "", ""},
  };
  for (const Case& c : cases) {
    hud.notices.clear();
    // The same callback can run for each case because entry 1 stays chosen. It compares with the
    // three pieces held, not with the prompt's 2, so 3 is sent and 4 refused. SentHex returns only
    // what was sent since its last call.
    input.numberAnswer(c.ok, c.n);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }

  // A count that one byte cannot carry is refused, even when the bags hold that many.
  for (int32_t i = 0; i < 300; ++i) role.AddItem(kJewelA, 0, 1, 0);
  hud.notices.clear();
  // The bags now hold 303, so the held check alone would let 256 through, and its low byte is 00.
  box.AnswerDeposit(true, 256);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("输入数量不符")});

  // A new item takes the first free entry with nothing stored.
  box.AskDeposit(kJewelPlain);
  EXPECT_EQ(box.chosen, 2);
  EXPECT_EQ(JewelBoxTable[2].item, kJewelPlain);
  EXPECT_EQ(box.rowsShown, 2) << "the rows keep the number computed at opening";
}

TEST_F(JewelBoxTest, AFullBoxRefusesANewItem) {
  // All thirty entries hold the other item, so the search finds neither a match nor a free entry.
  std::vector<std::pair<uint16_t, uint8_t>> full(30, {kJewelB, 1});
  Tmav_JewelBox& box = Open(JewelRecords(full));
  box.AskDeposit(kJewelA);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("聚宝盒空间已满")});
  EXPECT_FALSE(input.numberAnswer);
}

TEST_F(JewelBoxTest, WithdrawingNeedsRoomForTheWholeStoredAmount) {
  Tmav_JewelBox& box = Open(JewelRecords({{kJewelA, 4}}));
  const int32_t row0Y = box.top + 292 + 3;
  // Rows start at top + 292 and are 21 pixels high; with one entry listed, a click one row lower
  // chooses nothing.
  box.MouseDown({}, box.left + 110 + 5, row0Y + 21);  // no second row
  EXPECT_FALSE(input.numberAnswer);
  box.MouseDown({}, box.left + 110 + 5, row0Y);
  EXPECT_EQ(box.chosen, 0);
  EXPECT_EQ(input.text, GB("您将存入") + "gem" + GB("  请输入数量 1..4"));
  ASSERT_TRUE(input.numberAnswer);

  // 4 pieces of weight 10: the load limit must leave 40 units free even to take one.
  role.Strength = 8;  // 40
  // The limit of 40 equals the 4 x 10 needed, and an exact fit is accepted.
  input.numberAnswer(true, 1);
  EXPECT_EQ(SentHex(), "9E 42 41 E7 01");
  // The limits fit 5 per Strength and 3 per Constitution: 6 x 5 + 3 x 3 = 39, one short of 40, so
  // even a single piece of weight 10 is refused.
  role.Strength = 6;
  role.Constitution = 3;  // 39
  input.numberAnswer(true, 1);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("负重不足")});
  hud.notices.clear();
  // The load limit is still 39, yet only the count notice appears: the count check comes first and
  // ends the answer.
  input.numberAnswer(true, 5);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("输入数量不符")});
}

TEST_F(JewelBoxTest, SevenEntriesScrollOneRowWithButtonsAndThumb) {
  std::vector<std::pair<uint16_t, uint8_t>> seven(7, {kJewelA, 1});
  Tmav_JewelBox& box = Open(JewelRecords(seven));
  EXPECT_EQ(box.rowsShown, 6);
  // The last scroll position is 7 entries - 6 rows = 1; a step beyond either end changes nothing.
  box.ScrollUp();
  EXPECT_EQ(box.scrollPosition, 0);
  box.ScrollDown();
  box.ScrollDown();
  EXPECT_EQ(box.scrollPosition, 1);
  EXPECT_EQ(box.thumb->Position(), Tmav_JewelBox::kThumbBottom);
  // ThumbMoved goes the other way, from the thumb's place to the row: 346 gives 0 and 412 gives 1.
  box.thumb->SetBounds(box.thumb->left, 346, 10, 10);
  box.ThumbMoved();
  EXPECT_EQ(box.scrollPosition, 0);
  box.thumb->SetBounds(box.thumb->left, 412, 10, 10);
  box.ThumbMoved();
  EXPECT_EQ(box.scrollPosition, 1);
  // The first row now shows entry 1.
  box.MouseDown({}, box.left + 120, box.top + 292 + 1);
  // Row 0 plus scroll position 1 names entry 1.
  EXPECT_EQ(box.chosen, 1);
  box.ScrollUp();
  EXPECT_EQ(box.thumb->Position(), Tmav_JewelBox::kThumbTop);
}

TEST_F(JewelBoxTest, TheGrowthServiceOpensOnceAndClosesTheBox) {
  TGrowthServices& growth = GrowthLive();
  EXPECT_FALSE(growth.JewelBoxExists());
  growth.OpenJewelBox(JewelRecords({{kJewelA, 1}}));
  ASSERT_TRUE(growth.JewelBoxExists());
  // The address is kept because closing sets the global to null; afterwards it is only compared,
  // not read through.
  Tmav_JewelBox* box = mav_JewelBox;
  EXPECT_TRUE(manager.IsRegistered(box));
  EXPECT_TRUE(manager.modal);
  growth.CloseJewelBox();
  EXPECT_FALSE(growth.JewelBoxExists());
  EXPECT_FALSE(manager.IsRegistered(box));
  EXPECT_FALSE(manager.modal);
  manager.FlushQueues();

  // The close box does the same.
  Tmav_JewelBox& again = Open(JewelRecords({}));
  again.closeBox->onClick(nullptr, 0);
  EXPECT_EQ(mav_JewelBox, nullptr);
}

}  // namespace
