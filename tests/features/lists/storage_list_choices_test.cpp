// The store lists' choices on lists the server's messages filled: the safe box's rows after an entry of
// count 0, its amount answers and modality, the storage box's takes with their bag and load checks and
// bytes, the money-house deposit with its result, the tooltips and the grantor withdrawal prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/storage_list_choices.h"
#include "features/lists/store_lists.h"
#include "support/family_body.h"
#include "support/storage_fixture.h"
#include "support/storage_records.h"

namespace {

class StorageChoicesTest : public StorageWorldTest {
 public:
  void SetUp() override {
    StorageWorldTest::SetUp();
    Tmav_HighLevelSkill::StoreAmount = 0;
    Tmav_HighLevelSkill::StoreItemId = 0;
  }
  TStoreLists& Lists() { return StoreLists; }
  bool ListIsModal() const { return manager.modal && manager.modalWindow == &list; }
  // The safe box: an emptied entry first (Rice, 0), then Sword x 5 and Tea x 3.
  void ShowSafeBox() {
    ASSERT_TRUE(Send(185, TFamilyBody(36)
                              .Raw(StoreItemRecord(300, 0, 0, 0))
                              .Raw(StoreItemRecord(40301, 7, 9, 5))
                              .Raw(StoreItemRecord(500, 4, 2, 3))
                              .Bytes()));
    recorder.TakeCalls();
  }
  // The storage box of kind 2: Rice x 2, Tea x 0, Sword x 4.
  void ShowStorageBox() {
    ASSERT_TRUE(Send(169, TFamilyBody(177)
                              .Byte(2)
                              .Raw(StoreItemRecord(40301, 7, 9, 4))
                              .Raw(StoreItemRecord(300, 1, 2, 2))
                              .Raw(StoreItemRecord(500, 0, 0, 0))
                              .Bytes()));
  }
};

TEST_F(StorageChoicesTest, SafeBoxChoicesNameTheEntryBehindTheRowAfterAnEmptiedEntry) {
  ShowSafeBox();
  // Row 1 shows the sword, entry 2: the question and the answer name it.
  list.OnRightChoose(1);
  EXPECT_EQ(input.text, GB("您将提领") + "Sword" + GB("  请输入数量 1..") + "5");
  EXPECT_EQ(Lists().SafeBoxEntry, 2);
  EXPECT_FALSE(list.HighlightHover);
  // A list shown in the meantime does not change what the answer speaks of.
  ASSERT_TRUE(Send(185, TFamilyBody(36).Raw(StoreItemRecord(500, 0, 0, 1)).Bytes()));
  input.numberAnswer(true, 6);
  EXPECT_EQ(Notices(), "0 " + GB("您没有那么多 ") + "Sword" + GB(" 请重新输入") + "|");
  EXPECT_TRUE(recorder.TakeCalls().empty());
  input.numberAnswer(true, 5);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"safe box 2"});
  EXPECT_EQ(Lists().SafeBoxEntry, 2);
  EXPECT_EQ(Lists().SafeBoxAmount, 5);

  ShowSafeBox();
  list.OnChoose(2);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"safe box 1"});
  EXPECT_EQ(Lists().SafeBoxEntry, 3);
  EXPECT_FALSE(list.HighlightHover);
  // The tooltip of row index 1 is the tea's, with its attribute word and slot byte.
  list.OnHover(1);
  EXPECT_EQ(recorder.TakeCalls(),
            std::vector<std::string>{Format("tooltip 500 4 2 at %d %d price -1", list.left - 100, list.top)});
  list.OnChoose(3);
  list.OnRightChoose(0);
  EXPECT_TRUE(recorder.TakeCalls().empty()) << "rows that do not exist choose nothing";
}

TEST_F(StorageChoicesTest, CancelOrNoAmountGivesTheListBackItsModalityAndHighlight) {
  for (const auto& [ok, amount] : {std::pair{false, -1}, std::pair{true, -1}, std::pair{true, 0}}) {
    ShowSafeBox();
    list.OnRightChoose(2);
    manager.SetModal(true, &input);
    EXPECT_FALSE(list.HighlightHover);
    input.numberAnswer(ok, amount);
    EXPECT_TRUE(list.Showing);
    EXPECT_TRUE(ListIsModal());
    EXPECT_TRUE(list.HighlightHover);
    EXPECT_TRUE(recorder.TakeCalls().empty());
  }
}

TEST_F(StorageChoicesTest, StorageBoxTakesCheckTheBagsAndSendTheEntry) {
  ShowStorageBox();
  Sent();
  list.OnChoose(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 78 02 2C 01 01 00 02 01"});
  EXPECT_EQ(Lists().StorageBoxEntry, 1);
  // An entry of count 0 takes nothing.
  list.OnChoose(2);
  list.OnRightChoose(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(input.text.empty());

  const struct {
    const char* name;
    int32_t bagOne;
    int32_t bagFive;
    uint8_t strength;
    std::string notice;
  } refusals[] = {
      {"bags one to four full", 301, 0, 100, "0 " + GB("空间或负重不足") + "|"},
      {"no slot left", 250, 50, 100, "2 " + GB("空间不足") + "|"},
      {"too heavy", 0, 0, 0, "0 " + GB("空间或负重不足") + "|"},
  };
  for (const auto& r : refusals) {
    qo_Role->BagFilled[0] = r.bagOne;
    qo_Role->BagFilled[4] = r.bagFive;
    qo_Role->Strength = r.strength;
    list.OnChoose(3);
    EXPECT_EQ(Notices(), r.notice) << r.name;
    EXPECT_TRUE(Sent().empty()) << r.name;
    EXPECT_TRUE(list.HighlightHover) << r.name;
  }
}

TEST_F(StorageChoicesTest, StorageBoxAmountsAreCheckedAgainstTheEntryTheBagsAndTheLoad) {
  ShowStorageBox();
  Sent();
  list.OnRightChoose(3);
  EXPECT_EQ(input.text, GB("您将提领") + "Sword" + GB("  请输入数量 1..") + "4");
  EXPECT_FALSE(list.HighlightHover);
  input.numberAnswer(true, 5);
  EXPECT_EQ(Notices(), "0 " + GB("您没有那么多 ") + "Sword" + GB(" 请重新输入") + "|");
  EXPECT_TRUE(ListIsModal());
  EXPECT_TRUE(Sent().empty());
  // 101 swords of weight 5 weigh more than the 500 the own character carries.
  input.numberAnswer(true, 101);
  EXPECT_EQ(Notices(), "0 " + GB("空间或负重不足") + "|");
  // 299 used slots and two pieces: no room.
  qo_Role->BagFilled[0] = 299;
  input.numberAnswer(true, 2);
  EXPECT_EQ(Notices(), "2 " + GB("空间不足") + "|");
  qo_Role->BagFilled[0] = 0;
  input.numberAnswer(true, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 78 02 6D 9D 07 00 09 03 00"});
  EXPECT_EQ(Lists().StorageBoxAmount, 3);
  EXPECT_EQ(Lists().StorageBoxEntry, 3);
  EXPECT_TRUE(list.HighlightHover);

  list.OnHover(0);
  EXPECT_EQ(recorder.TakeCalls(),
            std::vector<std::string>{Format("tooltip 300 1 2 at %d %d price -1", list.left - 100, list.top)});
}

TEST_F(StorageChoicesTest, DepositAmountMovesThroughTheModelAndItsResultLowersTheRow) {
  ASSERT_TRUE(Send(188, TFamilyBody(48).Word(2).Long(41000).Word(1).Long(300).Word(10).Bytes()));
  // A bound item cannot be deposited.
  list.OnRightChoose(1);
  EXPECT_EQ(Notices(), "0 " + GB("此物品不能放入物流中心") + "|");
  EXPECT_TRUE(input.text.empty());

  list.OnRightChoose(2);
  EXPECT_EQ(input.text, GB("您将存入") + "Rice" + GB("  请输入数量 1..") + "10");
  input.numberAnswer(true, 11);
  input.numberAnswer(true, 3);
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"deposit 0 -1", "deposit 1 3"}));
  EXPECT_EQ(Tmav_HighLevelSkill::StoreItemId, 300u);
  EXPECT_EQ(Tmav_HighLevelSkill::StoreAmount, 3);
  ASSERT_TRUE(Send(188, TFamilyBody(47).Byte(1).Bytes()));
  EXPECT_EQ(list.Lines[1], std::string("Rice") + std::string(20, ' ') + "x 7");

  // The tooltips of the logistics lists carry attribute word 0 and the item's uses.
  list.OnHover(0);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{Format("tooltip 41000 0 0 at %d %d price -1",
                                                                  list.left - 100, list.top)});

  ASSERT_TRUE(Send(188, TFamilyBody(51).Long(3).Counted("Lee").Word(1).Long(40301).Word(2).Bytes()));
  list.OnRightChoose(1);
  EXPECT_EQ(input.text, GB("您将存入") + "Sword" + GB("  请输入数量 1..") + "2");
  input.numberAnswer(true, 2);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"grantor withdraw 1 2"});
  EXPECT_EQ(Lists().ChosenStoreLine, 1);
}

}  // namespace
