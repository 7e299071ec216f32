// The storage menus and withdraw lists: the menus' choices, the withdraw rows (one per distinct key, in
// key order), the bytes of a piece taken by a click and of an amount asked for, the leader's rights, the
// tooltips, and answers that keep their row's item when another list opens before them.
#include <gtest/gtest.h>

#include "actors/directories/faction_manager.h"
#include "actors/directories/school_guild_directories.h"
#include "features/lists/choice_list_fixture.h"
#include "features/lists/storage_lists.h"
#include "platform/exceptions.h"
#include "ui/window_manager.h"

namespace {

// Checks the lists for the medicine box, the school storehouse and the bag of plenty, from the
// menu row to the bytes sent. Show plays a server message, Choose and RightChoose act on a row,
// and AnswerNumber answers the amount question that a right choice opens. Medicine rows are built
// from the own role's ItemCounts, storehouse rows from the records in the message. Sent requests
// are compared with the Withdraw and SchoolWithdraw byte strings, which the tests build
// themselves. Leader rights have to be set before a storehouse list is shown, because its choices
// are attached at that moment.
constexpr uint16_t kHerb = 20001;
constexpr uint16_t kPill = 20002;
constexpr uint16_t kSchoolId = 500;

class StorageListsTest : public ChoiceListTest {
 public:
  // The base goes first because items and the role belong to its set-up; TearDown runs the other
  // way round and frees the directories before the base.
  void SetUp() override {
    ChoiceListTest::SetUp();
    items.Add({.id = kHerb, .kind = 18, .maxUses = 4, .name = "herb"});
    items.Add({.id = kPill, .kind = 18, .maxUses = 1, .name = "pill"});
    CreateSchoolAndGuildDirectories();
  }
  void TearDown() override {
    FreeSchoolAndGuildDirectories();
    ChoiceListTest::TearDown();
  }
  // Clears the whole box before filling it from slot 0, so nothing of an earlier call stays and an
  // empty list empties the box. The slots given must not outnumber ItemCounts.
  void FillBox(std::initializer_list<ItemCountEntry> slots) {
    qo_Role->ItemCounts = {};
    size_t i = 0;
    for (const ItemCountEntry& slot : slots) qo_Role->ItemCounts[i++] = slot;
  }
  // Both steps are needed: the school is registered under the own character's id, and the role is
  // put into that same school.
  void MakeOwnLeader() {
    qo_FactionManager->AddSchool(kWorldOwnId, kSchoolId, "s");
    qo_Role->SetFactionId(kSchoolId);
  }
  // Six bytes, the words low byte first: one piece of item 20001 (0x4E21) is 98 99 21 4E 01 00.
  static std::string Withdraw(uint16_t id, uint16_t pieces) {
    return ToHex(Le8(152) + Le8(153) + Le16(id) + Le16(pieces));
  }
  // Nine bytes. Word and byte are the second and third values of a storehouse record; together
  // with the id they tell apart stacks of one item.
  static std::string SchoolWithdraw(uint16_t id, uint16_t word, uint8_t byte, uint16_t pieces) {
    return ToHex(Le8(161) + Le8(18) + Le16(id) + Le16(word) + Le8(byte) + Le16(pieces));
  }
};

TEST_F(StorageListsTest, TheMedicineMenuStoresOrListsTheBox) {
  Show(255, 102, "");
  EXPECT_EQ(form.Lines, (std::vector<std::string>{GB("1.存放药材"), GB("2.提领药材")}));
  EXPECT_EQ(form.Mode, 1);
  Choose(1);
  EXPECT_EQ(world.calls, std::vector<std::string>{"store window 3 ''"});
  Show(255, 102, "");
  Choose(2);
  EXPECT_EQ(hud.TakeNotices(), GB("药箱是空的") + "|");
  EXPECT_FALSE(form.Showing);
  // Same item and amount twice: one row; other amounts: a row each, the smaller first.
  FillBox({{kPill, 2}, {kHerb, 5}, {kHerb, 2}, {0, 9}, {kHerb, 5}});
  Show(255, 102, "");
  Choose(2);
  ASSERT_TRUE(form.Showing);
  // The menu was shown with value 102, but its second row opens the same list that Show(255, 103)
  // opens directly in other tests.
  EXPECT_EQ(form.ListValue, 103);
  // Five slots give three rows: the slot with id 0 is skipped and the second herb x 5 falls
  // together with the first.
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"herb        x 2", "herb        x 5", "pill        x 2"}));
  EXPECT_EQ(form.DataList1, (std::vector<int32_t>{kHerb, kHerb, kPill}));
  // The list has to stay open so that several pieces can be taken one after another.
  EXPECT_FALSE(form.CloseOnChoose);
  EXPECT_FALSE(form.CloseOnRightChoose);
}

TEST_F(StorageListsTest, AMedicineClickTakesOnePieceReadFromTheBox) {
  FillBox({{kHerb, 5}, {kPill, 1}});
  Show(255, 103, "");
  Choose(1);
  EXPECT_EQ(form.Lines[0], "herb        x 4");
  // The box changes only with the server's answer: the next click shows 4 again.
  Choose(1);
  EXPECT_EQ(form.Lines[0], "herb        x 4");
  Choose(2);
  // The pill row held 1, so taking one leaves 0 and the row is removed instead of showing "x 0".
  EXPECT_EQ(form.Lines, std::vector<std::string>{"herb        x 4"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{Withdraw(kHerb, 1), Withdraw(kHerb, 1), Withdraw(kPill, 1)}));
  // An item gone from the box ignores the click.
  FillBox({});
  Choose(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StorageListsTest, AnAskedAmountIsTakenUpToTheRowsAmount) {
  struct Case {
    const char* name;
    std::string typed;
    bool ok;
    std::vector<std::string> sent;
    std::vector<std::string> rows;
  };
  // A typed 9 is cut to the row's 5 and empties the list; 0, no number and Cancel leave the row
  // alone. The rest after an amount is written "X2", without the space and small x that a click
  // leaves.
  const Case cases[] = {
      {"3 of 5", "3", true, {Withdraw(kHerb, 3)}, {"herb        X2"}},
      {"more than the row holds takes it all", "9", true, {Withdraw(kHerb, 5)}, {}},
      {"0 sends nothing", "0", true, {}, {"herb        x 5"}},
      {"no number sends nothing", "", true, {}, {"herb        x 5"}},
      {"Cancel", "3", false, {}, {"herb        x 5"}},
  };
  for (const Case& c : cases) {
    // Box and list are set up anew for each case, since an accepted amount changes or removes the
    // row.
    FillBox({{kHerb, 5}});
    Show(255, 103, "");
    RightChoose(1);
    EXPECT_TRUE(input.visible) << c.name;
    EXPECT_NE(input.text.find("herb"), std::string::npos) << c.name;
    EXPECT_FALSE(form.HighlightHover) << c.name;
    AnswerNumber(c.typed, c.ok);
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(form.Lines, c.rows) << c.name;
    EXPECT_TRUE(form.HighlightHover) << c.name;
    form.CloseList();
  }
}

TEST_F(StorageListsTest, TheStorehouseListIsOrderedAndOnlyTheLeaderTakesFromIt) {
  // Records come out of key order and the last one twice, so five records give four rows. The two
  // bytes added in the next line are no whole record and must be ignored.
  const std::string body = StorehouseBody(
      {{kPill, 3, 1, 2}, {kHerb, 7, 2, 9}, {kHerb, 7, 1, 4}, {kHerb, 2, 9, 1}, {kHerb, 2, 9, 1}});
  Show(191, 17, body + "\x01\x02");
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"herb                X 1", "herb                X 4",
                                                  "herb                X 9", "pill                X 2"}));
  EXPECT_EQ(form.DataStrings, (std::vector<std::string>{"20001@2@9", "20001@7@1", "20001@7@2", "20002@3@1"}));
  // DataList1 holds the amounts here, with the key in DataStrings; in the medicine list it holds
  // the item ids.
  EXPECT_EQ(form.DataList1, (std::vector<int32_t>{1, 4, 9, 2}));
  // Without the rights the list only shows, with its tooltips.
  EXPECT_FALSE(form.OnChoose);
  EXPECT_FALSE(form.OnRightChoose);
  // Hover counts rows from 0 and choices from 1: index 2 is the third row, key 20001@7@2.
  form.OnHover(2);
  EXPECT_EQ(world.calls, std::vector<std::string>{"tooltip 20001 7 2 210 80 -1"});

  MakeOwnLeader();
  Show(255, 106, "");
  EXPECT_EQ(form.Lines[1], GB("2.提领门派物品"));
  Choose(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(Le8(161) + Le8(19))});
  Show(191, 17, body);
  Choose(3);
  EXPECT_EQ(form.Lines[2], "herb                x 8");
  // This row held a single piece and disappears, so the stack 20001@7@1 with 4 pieces moves up to
  // row 1. The right choice below takes 3 of those and leaves 1, in the text and in DataList1
  // alike.
  Choose(1);
  EXPECT_EQ(form.Lines.size(), 3u);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{SchoolWithdraw(kHerb, 7, 2, 1), SchoolWithdraw(kHerb, 2, 9, 1)}));
  RightChoose(1);
  AnswerNumber("3");
  EXPECT_EQ(form.Lines[0], "herb                X1");
  EXPECT_EQ(form.DataList1[0], 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{SchoolWithdraw(kHerb, 7, 1, 3)});
}

TEST_F(StorageListsTest, AStorehouseCountWithoutRecordsShowsNothing) {
  // A count with no record behind it is an error, and so is a body too short for the two-byte
  // count. Once one whole record has arrived, a count that is too high is tolerated.
  EXPECT_THROW(Show(191, 17, Le16(3)), EReadError);
  EXPECT_FALSE(form.Showing);
  EXPECT_THROW(Show(191, 17, "\x01"), EReadError);
  // A count beyond the records takes the whole ones that arrived.
  Show(191, 17, StorehouseBody({{kHerb, 0, 0, 1}}, 5) + "\x01");
  EXPECT_EQ(form.Lines.size(), 1u);
}

// The question has to carry the item's key and amount itself. By the time of the answer the
// window's rows belong to the bounty list, so reading them then would name the wrong thing or
// change a foreign row.
TEST_F(StorageListsTest, AnAmountAnswerTakesTheAskedRowWhenAnotherListOpenedMeanwhile) {
  MakeOwnLeader();
  Show(191, 17, StorehouseBody({{kHerb, 7, 2, 9}}));
  RightChoose(1);
  Show(115, 0, BountyBody({{"x", 1}}));
  const std::vector<std::string> rows = form.Lines;
  AnswerNumber("2");
  EXPECT_EQ(Sent(), std::vector<std::string>{SchoolWithdraw(kHerb, 7, 2, 2)});
  EXPECT_EQ(form.Lines, rows);
  EXPECT_EQ(form.ListKind, 115);
  EXPECT_FALSE(form.HighlightHover) << "the bounty list's own setting stays";
}

TEST_F(StorageListsTest, TheMedicineTooltipShowsOncePerRow) {
  FillBox({{kHerb, 5}});
  Show(255, 103, "");
  form.OnHover(0);
  // The 4 is the herb's maxUses, not the 5 pieces in the box.
  EXPECT_EQ(world.calls, std::vector<std::string>{Format("tooltip %u 0 4 %d %d -1", unsigned{kHerb},
                                                         form.left + 440, form.top + 200)});
}

TEST_F(StorageListsTest, TheBagOfPlentyKeepsItsChoiceAndAsksForTheContents) {
  // Row 1 comes last on purpose: the check after the loop expects the kept choice to be 1. Both
  // rows send the same two bytes, so BagOfPlentyAction alone tells storing from taking out.
  for (int32_t row : {2, 1}) {
    Show(255, 121, "");
    EXPECT_EQ(form.Lines, (std::vector<std::string>{GB("1.存放物品"), GB("2.取出物品")}));
    Choose(row);
    EXPECT_EQ(BagOfPlentyAction, row == 1 ? 1 : 2);
    EXPECT_EQ(form.Value1, BagOfPlentyAction);
    EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(Le8(152) + Le8(175))});
  }
  // Another list resets the window's value; the kept choice stays.
  Show(115, 0, "");
  EXPECT_EQ(form.Value1, 0);
  EXPECT_EQ(BagOfPlentyAction, 1);
  // The global outlives the test and would carry the choice into later ones.
  BagOfPlentyAction = 0;
}

}  // namespace
