// The consignment selection: the checks a bag slot passes (in the order of its bag) before it joins the
// batch set aside, the pieces question bounded by the free entries, the price bounds with the batch sent
// or given back, and the cells that take an item out of the batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_fixture.h"
#include "common/format.h"

namespace {

using AuctionConsignTest = AuctionTest;

// The first slot of the bag holding the item.
int32_t SlotOf(const Tqo_Role& role, int32_t bag, uint16_t item) {
  const Bag& slots = role.BagAt(bag);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].item == item) return static_cast<int32_t>(i);
  }
  return -1;
}

TEST_F(AuctionConsignTest, ABagSlotPassesItsBagsChecksInOrderBeforeItIsSetAside) {
  struct Case {
    const char* name;
    uint16_t item;
    uint16_t secondValue;
    uint8_t grade;
    bool waistPackFull;
    std::vector<std::string> notices;
    bool added;
  };
  const std::vector<Case> cases = {
      {"free sword", kAuctionSword, 0, 5, false, {}, true},
      {"bound item", kAuctionBound, 0, 1, false, {GB("此物品不可拍卖")}, false},
      {"negative price", kAuctionPriceless, 0, 1, false, {}, false},
      // Bags 1 and 2 look at the price before the wear; bag 4 at the wear first.
      {"worn lamp in bag 1", kAuctionLamp, 999, 0, false, {}, false},
      {"worn charm in bag 4", kAuctionCharm, 3, 231, false, {GB("该物品已启用，无法执行此动作")}, false},
      // The full waist pack is named before its transfer class.
      {"full waist pack", kAuctionWaistPack, 0, 1, true, {GB("请先卸下霹雳腰包上的东西")}, false},
      {"empty waist pack", kAuctionWaistPack, 0, 1, false, {GB("此物品不可拍卖")}, false},
      {"herb", kAuctionHerb, 0, 1, false, {}, true},
  };
  OpenSelection(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.ClearBags();
    role.WaistPack.fill({});
    VO_SellsHandle->ClearBatch();
    VO_SellsHandle->BatchCount = 0;
    role.AddItem(c.item, c.secondValue, c.grade, 0);
    if (c.waistPackFull) role.WaistPack[1].item = kAuctionSword;
    const int32_t bag = BagOfKind(ItemDefinitionOfId(c.item).ItemKind);
    const int32_t slot = SlotOf(role, bag, c.item);
    ASSERT_GE(slot, 0);
    VO_SellsSelectObjForm->AddSlotToBatch(bag, slot);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(VO_SellsHandle->Batch[0].item, c.added ? c.item : 0);
    EXPECT_EQ(VO_SellsHandle->BatchCount, c.added ? 1 : 0);
    EXPECT_EQ(role.BagAt(bag)[static_cast<size_t>(slot)].state, c.added ? kAuctionSetAside : 0);
    EXPECT_EQ(TVO_SellsHandle::IsSlotOfferable(bag, slot), !c.added) << "a set-aside slot is not listed";
  }

  // A batch holds one variant only: another grade is refused; the same slot is never added twice.
  role.ClearBags();
  VO_SellsHandle->ClearBatch();
  VO_SellsHandle->BatchCount = 0;
  role.AddItem(kAuctionSword, 0, 5, 0);
  role.AddItem(kAuctionSword, 0, 6, 0);
  VO_SellsSelectObjForm->AddSlotToBatch(1, 0);
  VO_SellsSelectObjForm->AddSlotToBatch(1, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("同一批之拍卖物品必须完全相同")});
  VO_SellsSelectObjForm->AddSlotToBatch(1, 0);
  EXPECT_EQ(VO_SellsHandle->BatchCount, 1);
  EXPECT_EQ(VO_SellsHandle->BatchUsed(), 1);
}

TEST_F(AuctionConsignTest, ThePiecesQuestionOffersNoMoreThanTheFreeEntries) {
  for (int32_t i = 0; i < 30; ++i) role.AddItem(kAuctionSword, 0, 5, 0);
  TVO_SellsSelectObjForm& selection = OpenSelection(2);
  for (int32_t slot = 0; slot < 20; ++slot) selection.AddSlotToBatch(1, slot);
  ASSERT_EQ(VO_SellsHandle->BatchCount, 20);
  selection.AskPieces(1, 25);
  EXPECT_EQ(manager.modalWindow, &input);
  EXPECT_EQ(selection.mostPieces, 4);
  EXPECT_NE(input.text.find(GB("请输入要拍卖") + "sword" + GB("的数量") + "(1..4)"), std::string::npos)
      << input.text;
  ASSERT_TRUE(input.numberAnswer);
  input.numberAnswer(true, 10);
  EXPECT_EQ(VO_SellsHandle->BatchCount, 24);
  EXPECT_EQ(Held(kAuctionSword, kAuctionSetAside), 24);
  EXPECT_EQ(manager.modalWindow, &selection) << "the selection takes the modality back";
  // A full batch asks nothing more and ignores a dropped bag cell.
  input.numberAnswer = nullptr;
  selection.AskPieces(1, 28);
  EXPECT_FALSE(input.numberAnswer);
  selection.CellDropped(*selection.bagCells[0]);
  EXPECT_EQ(Held(kAuctionSword, kAuctionSetAside), 24);
}

TEST_F(AuctionConsignTest, APriceUnderTwelveMillionSendsTheBatchAndAnyOtherGivesItBack) {
  struct Case {
    bool ok;
    int32_t price;
    std::string sentPrefix;  // empty: the batch given back
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {true, 11999999, "35 04 64 00 00 00 05 03 FF 1A B7 00", {}},
      {true, 12000000, "", {GB("数目不能太大或零")}},
      {true, 0, "", {GB("数目不能太大或零")}},
      {true, -5, "", {GB("数目不能太大或零")}},
      {false, -1, "", {}},
  };
  for (int32_t i = 0; i < 3; ++i) role.AddItem(kAuctionSword, 0, 5, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    TVO_SellsSelectObjForm& selection = OpenSelection(3);
    for (int32_t slot = 0; slot < 3; ++slot) selection.AddSlotToBatch(1, slot);
    selection.okButton->onClick(nullptr, 0);
    EXPECT_FALSE(selection.visible) << "hidden while the price is asked";
    ASSERT_TRUE(input.numberAnswer);
    input.numberAnswer(c.ok, c.price);
    const std::string sent = SentHex();
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(manager.modalWindow, VO_SellsMainForm);
    EXPECT_EQ(VO_SellsHandle->BatchUsed(), 0);
    EXPECT_EQ(VO_SellsHandle->BatchCount, 0);
    if (c.sentPrefix.empty()) {
      EXPECT_EQ(sent, "");
      EXPECT_EQ(Held(kAuctionSword), 3);
      continue;
    }
    EXPECT_EQ(sent.substr(0, c.sentPrefix.size()), c.sentPrefix);
    EXPECT_EQ(VO_SellsHandle->LastBatch.item, kAuctionSword);
    EXPECT_EQ(VO_SellsHandle->LastBatchPieces, 3);
    // The slots stay set aside until the server answers; the hall's end leaves them so.
    EXPECT_EQ(Held(kAuctionSword, kAuctionSetAside), 3);
    for (int32_t slot = 0; slot < 3; ++slot) role.BagAt(1)[static_cast<size_t>(slot)].state = 0;
  }
}

TEST_F(AuctionConsignTest, ABatchCellTakesItsItemOutAndTheCloseBoxGivesTheRestBack) {
  role.AddItem(kAuctionSword, 0, 5, 0);
  role.AddItem(kAuctionSword, 0, 5, 0);
  TVO_SellsSelectObjForm& selection = OpenSelection(0);
  selection.CellDropped(*selection.bagCells[0]);
  selection.CellDropped(*selection.bagCells[1]);
  ASSERT_EQ(VO_SellsHandle->BatchCount, 2);
  // Entry (column 0, row 1) leaves; a count already 0 stays 0.
  selection.CellDropped(*selection.batchCells[1]);
  EXPECT_EQ(VO_SellsHandle->Batch[1].item, 0);
  EXPECT_EQ(VO_SellsHandle->BatchCount, 1);
  EXPECT_EQ(Held(kAuctionSword, kAuctionSetAside), 1);
  VO_SellsHandle->BatchCount = 0;
  selection.CellDropped(*selection.batchCells[0]);
  EXPECT_EQ(VO_SellsHandle->BatchCount, 0);
  EXPECT_EQ(Held(kAuctionSword), 2);

  // Cancel gives the batch back and stays; the close box gives it back and returns to the hall.
  selection.CellDropped(*selection.bagCells[0]);
  selection.cancelButton->onClick(nullptr, 0);
  EXPECT_EQ(Held(kAuctionSword), 2);
  EXPECT_TRUE(selection.visible);
  selection.CellDropped(*selection.bagCells[0]);
  selection.OnCloseClick();
  EXPECT_EQ(Held(kAuctionSword), 2);
  EXPECT_FALSE(selection.visible);
  EXPECT_EQ(manager.modalWindow, VO_SellsMainForm);
}

}  // namespace
