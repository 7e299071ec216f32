// The safe-box and depot storage windows: the server's opening and quote, the counted and single-piece
// storage with the remainder walk, the one-byte count and the 32-bit cost, the scroll rows and cells past the
// bag, the refusals, the porter's loads, money checks and closing, and the depot's message.
#include "features/growth/storage/save_stuff_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "features/kit/high_level_skill.h"
#include "hud/list_form.h"
#include "storage_window_fixture.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"

namespace {

using Strings = std::vector<std::string>;

class SaveStuffTest : public StorageWindowTest {
 public:
  // The safe-box window as message 185/40 opens it.
  Tmav_SaveStuffForm& OpenBySever() {
    EXPECT_TRUE(Send(185, TFamilyBody(40).Bytes()));
    EXPECT_NE(mav_SaveStuffForm, nullptr);
    return *mav_SaveStuffForm;
  }
  // The server's fee quote for the item.
  void Quote(uint16_t item, int32_t fee) {
    EXPECT_TRUE(Send(185, TFamilyBody(37).Word(item).Long(fee).Bytes()));
  }
  static void Right(TSaveStuffFormBase& form, int32_t cell) {
    form.cells[static_cast<size_t>(cell)]->RightMouseDown({}, 0, 0);
  }
  static void Left(TSaveStuffFormBase& form, int32_t cell) {
    form.cells[static_cast<size_t>(cell)]->MouseDown({}, 0, 0);
  }
};

// The own character holds item 40000 in three slots of bag 1: a right click asks the fee of the lowest
// grade, the quote asks how many, and 2 of 3 go into the safe box in one record.
TEST_F(SaveStuffTest, TheServerOpensTheWindowAndACountedAmountIsStored) {
  Put(0, 1, kOre, 0, 1);
  Put(1, 3, kGem, 0, 4);
  Tmav_SaveStuffForm& form = OpenBySever();
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_EQ(form.porterMode, 0);

  Right(form, 2);
  EXPECT_EQ(Sent(), Strings{"99 27 40 9C 00 00 04"});
  Quote(kGem, 10);
  EXPECT_EQ(input.text, GB("您将存入") + "Gem" + GB("  请输入数量 1..") + "3");
  input.numberAnswer(true, 2);
  EXPECT_EQ(manager.modalWindow, &question) << "the confirmation follows the number";
  EXPECT_EQ(question.text, "Gem " + GB("此物品储存的费用共要") + "20" + GB("元") + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 2);
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"99 25 40 9C 00 00 04 02"});
  EXPECT_EQ(mav_SaveStuffForm, &form) << "open for more";

  // A left click stores the one piece at its own quote.
  Left(form, 0);
  EXPECT_EQ(Sent(), Strings{"99 27 41 9C 00 00 01"});
  Quote(kOre, 7);
  EXPECT_EQ(question.text, "Ore " + GB("此物品储存的费用共要") + "7" + GB("元") + GB("请问您愿意储存吗"));
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"99 25 41 9C 00 00 01 01"});
  EXPECT_EQ(Notices(), "");
}

TEST_F(SaveStuffTest, PiecesAreCountedByGradeAndWalkedInOrder) {
  Put(0, 70, kGem, 5, 3);
  Put(70, 50, kGem, 6, 5);
  Put(120, 2, kOre, 0, 1);
  Tmav_SaveStuffForm& form = OpenBySever();
  EXPECT_EQ(form.CollectPieces(kGem, 1), 120);
  ASSERT_EQ(form.pieces.size(), 2u);
  EXPECT_EQ(form.pieces[0].grade, 3);
  EXPECT_EQ(form.pieces[0].count, 70);
  EXPECT_EQ(form.pieces[1].grade, 5);
  EXPECT_EQ(form.pieces[1].secondValue, 6);
  EXPECT_EQ(form.pieces[1].count, 50);
  EXPECT_EQ(form.lowestGrade, 3);
  EXPECT_EQ(form.CollectPieces(kOre, 1), 2) << "only the item asked";
  EXPECT_EQ(form.CollectPieces(kGem, 5), 0);
  EXPECT_EQ(form.pieces.size(), 1u) << "a bag outside 1..4 changes nothing";

  const struct {
    int32_t n;
    std::vector<TStorageRecord> records;
  } walks[] = {
      {100, {{kGem, 5, 3, 70}, {kGem, 6, 5, 30}}},
      {70, {{kGem, 5, 3, 70}}},
      {120, {{kGem, 5, 3, 70}, {kGem, 6, 5, 50}}},
      {500, {{kGem, 5, 3, 70}, {kGem, 6, 5, 50}}},
      {0, {}},
  };
  form.CollectPieces(kGem, 1);
  for (const auto& walk : walks) {
    const std::vector<TStorageRecord> records = TakePiecesInOrder(form.pieces, walk.n);
    ASSERT_EQ(records.size(), walk.records.size()) << walk.n;
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].grade, walk.records[i].grade) << walk.n;
      EXPECT_EQ(records[i].count, walk.records[i].count) << walk.n;
    }
  }

  // The same through the window: the fee query names the lowest grade, 100 go out as two records.
  Right(form, 0);
  EXPECT_EQ(Sent(), Strings{"99 27 40 9C 05 00 03"});
  Quote(kGem, 1);
  input.numberAnswer(true, 100);
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"99 25 40 9C 05 00 03 46 40 9C 06 00 05 1E"});
}

// The number answer: cancelled, 0 or -1 nothing; above the pieces, or above what one count byte holds,
// the refusal; the cost of the rest in 64 bits.
TEST_F(SaveStuffTest, CountAnswersRefuseMoreThanHeldOrThanOneByteHolds) {
  Put(0, 300, kGem, 0, 2);
  Tmav_SaveStuffForm& form = OpenBySever();
  Right(form, 0);
  Sent();
  Quote(kGem, 0x7FFFFFFF);
  EXPECT_EQ(input.text, GB("您将存入") + "Gem" + GB("  请输入数量 1..") + "255") << "the prompt stops at 255";
  const std::string refusal = GB("您没有那么多 ") + "Gem" + GB(" 请重新输入") + "|";
  const struct {
    bool ok;
    int32_t n;
    std::string notice;
    bool asks;
  } cases[] = {
      {false, 5, "", false},       {true, 0, "", false},        {true, -1, "", false},
      {true, 256, refusal, false}, {true, 301, refusal, false}, {true, 1, "", true},
  };
  for (const auto& c : cases) {
    question.text.clear();
    form.AnswerCount(c.ok, c.n);
    EXPECT_EQ(Notices(), c.notice) << c.n;
    EXPECT_EQ(!question.text.empty(), c.asks) << c.n;
  }
  EXPECT_EQ(question.text,
            "Gem " + GB("此物品储存的费用共要") + "2147483647" + GB("元") + GB("请问您愿意储存吗"));
  // A cost beyond the signed 32-bit range raises, in the question as in the answer; nothing is sent.
  EXPECT_THROW(form.AnswerCount(true, 2), EIntOverflow);
  EXPECT_THROW(form.AnswerStore(true, 255), EIntOverflow);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(mav_SaveStuffForm, &form);
  // Far beyond the money: refused, the window closes and the porter request is cancelled.
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"9E 26"});
  EXPECT_EQ(Notices(), GB("您的钱不够喔") + "|" + GB("脚夫功能已取消") + "|");
  EXPECT_EQ(mav_SaveStuffForm, nullptr);
}

TEST_F(SaveStuffTest, ScrollRowsFollowEachBagAndCellsPastTheBagAreEmpty) {
  Tmav_SaveStuffForm& form = OpenBySever();
  const struct {
    int32_t length;
    int32_t maxRow;
  } lengths[] = {{0, 0}, {5, 0}, {6, 1}, {21, 4}, {515, 102}};
  for (const auto& c : lengths) {
    qo_Role->BagLength[1] = c.length;
    form.UpdateScrollRanges();
    EXPECT_EQ(form.maxScrollRow[1], c.maxRow) << c.length;
  }
  // Bag 2 scrolled to its last row, then shortened: the tab change lowers the row.
  form.tag = 2;
  form.SelectTab();
  EXPECT_TRUE(form.tabs[1]->selected);
  EXPECT_FALSE(form.tabs[0]->selected);
  form.scrollBar->SetPosition(102);
  form.ScrollChanged();
  EXPECT_EQ(form.scrollRow[1], 102);
  // The last cell of the last row names slot 529, beyond the 515 slots: nothing there.
  EXPECT_EQ(form.cells[19]->SlotIndex(), 529);
  EXPECT_EQ(form.SlotAt(529), nullptr);
  form.PaintAndHitTest(manager);
  EXPECT_TRUE(form.cells[19]->empty);
  form.cells[19]->RightMouseDown({}, 0, 0);
  form.cells[19]->MouseDown({}, 0, 0);
  EXPECT_TRUE(Sent().empty());
  qo_Role->BagLength[1] = 6;
  form.tag = 1;
  form.SelectTab();
  form.tag = 2;
  form.SelectTab();
  EXPECT_EQ(form.scrollRow[1], 1);
  EXPECT_EQ(form.scrollBar->position, 1);
}

TEST_F(SaveStuffTest, RefusedItemsSendNothing) {
  Put(0, 1, kGem, 0, 1, 20);  // linked: silent
  Put(1, 1, 41000, 0, 1);     // transfer class 12
  Put(2, 1, 41001, 0, 1);     // transfer class 10
  Put(3, 1, 40943, 0, 1);     // the waist pack, with items on it
  Put(4, 1, kOre, 0, 1);      // refused by the settings
  qo_Role->WaistPack[0].item = kGem;
  ScopedGlobal<bool(uint16_t)> hook{BankNonStorableItemHook, +[](uint16_t item) { return item == kOre; }};
  Tmav_SaveStuffForm& form = OpenBySever();
  const std::string refused = GB("此物品不可储存") + "|";
  const std::string notices[] = {"", refused, refused, GB("请先卸下霹雳腰包上的东西") + "|", refused};
  for (int32_t cell = 0; cell < 5; ++cell) {
    Left(form, cell);
    EXPECT_EQ(Notices(), notices[cell]) << cell;
    Right(form, cell);
    EXPECT_EQ(Notices(), notices[cell]) << cell;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SaveStuffTest, AQuoteWithoutTheWindowIsIgnored) {
  Quote(kGem, 10);
  EXPECT_TRUE(input.text.empty());
  EXPECT_TRUE(question.text.empty());
}

// The porter: a count left by an earlier right click is cut to whole batches and the first batch goes at
// once (to the bank here); three loads at most; closing with a load keeps the porter.
TEST_F(SaveStuffTest, PorterLoadsGoInBatchesOfFiftyAndClosingKeepsALoadedPorter) {
  using Skill = Tmav_HighLevelSkill;
  qo_Role->Money = 5000;
  Put(0, 120, kGem, 2, 3);
  Tmav_SaveStuffForm& form = OpenBySever();
  Right(form, 0);
  Sent();
  GrowthServices->OpenPorterStorage(1);
  EXPECT_EQ(mav_SaveStuffForm, &form) << "the open window is reused";
  EXPECT_EQ(form.porterMode, 1);
  Right(form, 0);
  EXPECT_TRUE(Sent().empty()) << "no counting while loading the porter";
  Left(form, 0);
  EXPECT_EQ(form.pieceCount, 100);
  EXPECT_EQ(Sent(), Strings{"99 27 40 9C 02 00 03"});
  Quote(kGem, 1);
  EXPECT_EQ(question.text, "Gem" + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 100);
  question.integerAnswer(true, question.integerTag);
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 26), "22 00 40 9C 02 00 03 64 00") << "message 34 with 100 pieces";
  EXPECT_EQ(Notices(), GB("脚夫正在帮你存放东西") + "|");
  EXPECT_EQ(Skill::PorterEntries[0].item, kGem);
  EXPECT_NE(Skill::PorterTick, 0u);

  Skill::PorterEntries[1] = {kOre, 0, 1};
  Skill::PorterEntries[2] = {kOre, 0, 2};
  Left(form, 0);
  EXPECT_EQ(Notices(), GB("脚夫要送物品已超过上限3个物品") + "|");
  EXPECT_TRUE(Sent().empty());

  form.Close();
  EXPECT_EQ(Notices(), GB("脚夫运送物品设定完成 雇用成功") + "|");
  EXPECT_EQ(mav_SaveStuffForm, nullptr);
  EXPECT_EQ(Skill::PorterMode, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SaveStuffTest, PorterRefusalsAndClosingUnloadedDismissThePorter) {
  using Skill = Tmav_HighLevelSkill;
  Put(0, 49, kGem, 0, 3);
  // To the safe box, a fresh window: 0 pieces counted; with 999 the money left would be below 1000.
  GrowthServices->OpenPorterStorage(2);
  Tmav_SaveStuffForm& form = *mav_SaveStuffForm;
  qo_Role->Money = 999;
  Left(form, 0);
  Quote(kGem, 5);
  EXPECT_EQ(question.integerTag, 0);
  Sent();
  question.integerAnswer(true, 0);
  EXPECT_EQ(Sent(), Strings{"9E 26"});
  EXPECT_EQ(Notices(), GB("您的钱不够喔") + "|" + GB("脚夫功能已取消") + "|");
  EXPECT_EQ(Skill::PorterMode, 0);
  EXPECT_EQ(mav_SaveStuffForm, &form) << "the window stays";

  // 49 pieces load the porter without a delivery now.
  Skill::PorterMode = 2;
  qo_Role->Money = 2000;
  form.pieceCount = 49;
  Left(form, 0);
  Quote(kGem, 5);
  Sent();
  question.integerAnswer(true, question.integerTag);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Skill::PorterEntries[0].item, kGem);
  EXPECT_EQ(Notices(), "");
  // A cancelled question after a load changes nothing.
  question.integerAnswer(false, 0);
  EXPECT_EQ(mav_SaveStuffForm, &form);

  Skill::PorterEntries = {};
  form.Close();
  EXPECT_EQ(Sent(), Strings{"9E 26"});
  EXPECT_EQ(Notices(), GB("脚夫功能已取消") + "|" + GB("脚夫运送物品尚未设定完成 雇用失败") + "|");
  EXPECT_EQ(Skill::PorterMode, 0);
  EXPECT_EQ(Skill::PorterTick, 0u);
}

TEST_F(SaveStuffTest, ACancelledConfirmationClosesTheStorageWindow) {
  Put(0, 1, kGem, 0, 3);
  Tmav_SaveStuffForm& form = OpenBySever();
  Left(form, 0);
  Quote(kGem, 5);
  Sent();
  question.integerAnswer(false, 1);
  EXPECT_EQ(mav_SaveStuffForm, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_EQ(StoreSinglePiece(), 0);
  EXPECT_TRUE(Sent().empty()) << "no servant to dismiss";
}

// The depot: no fee; a left click stores one piece of the chosen item, a counted store sends every
// grade counted with the typed count; the message names the depot the menu chose.
TEST_F(SaveStuffTest, TheDepotStoresWithoutFeeIntoTheChosenDepot) {
  Put(0, 70, kGem, 5, 3);
  Put(70, 50, kGem, 6, 5);
  list.Value1 = 7;
  GrowthServices->OpenStorageBoxWindow(0);
  ASSERT_NE(zeb_SaveStuffForm, nullptr);
  Tzeb_SaveStuffForm& depot = *zeb_SaveStuffForm;
  EXPECT_EQ(manager.modalWindow, &depot);
  list.Value1 = 9;  // another list later: the depot stays the one chosen

  Right(depot, 1);
  EXPECT_EQ(input.text, GB("您将存入") + "Gem" + GB("  请输入数量 1..") + "120");
  input.numberAnswer(true, 121);
  EXPECT_EQ(Notices(), GB("您没有那么多 ") + GB(" 请重新输入") + "|");
  input.numberAnswer(true, 100);
  EXPECT_EQ(question.text, " " + GB("请问您愿意储存吗"));
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"31 79 07 40 9C 05 00 03 64 00 40 9C 06 00 05 64 00"});

  depot.scrollRow[0] = 14;  // slot 70: the first of grade 5
  Left(depot, 0);
  EXPECT_EQ(question.text, GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 120);
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(Sent(), Strings{"31 79 07 40 9C 06 00 05 01 00"}) << "one piece whatever the tag";
  question.integerAnswer(false, 1);
  EXPECT_EQ(zeb_SaveStuffForm, &depot) << "a cancel keeps the depot window";
  depot.Close();
  EXPECT_EQ(zeb_SaveStuffForm, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
