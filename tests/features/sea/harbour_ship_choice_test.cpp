// The ship choice window as message 186 opens it: the records of each list, what a click on a ship sends in
// each mode, the refusals that keep the window, and the sale and consignment answers.
#include "features/sea/ship_choice_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/sea/harbour_windows.h"
#include "harbour_world.h"
#include "hud/command_window_target.h"
#include "hud/list_form.h"
#include "support/sea_harbour_bodies.h"
#include "ui/editor.h"

namespace {

// Each test delivers a list by message 186, whose sub-code settles the window's mode, then clicks
// a row and compares the request, the notices and whether the window survived. The ships differ in
// what the modes refuse: ghost is class 7, bomb is class 8, and broken carries state 1.
class ShipChoiceTest : public HarbourWorldTest {
 protected:
  // A new list can replace the window, so a reference from an earlier call may be dead; use the
  // one returned here.
  TDox_SelReBuildShip& Deliver186(const TFamilyBody& body) {
    EXPECT_TRUE(Send(186, body.Bytes()));
    EXPECT_NE(Dox_SelReBuildShip, nullptr);
    return *Dox_SelReBuildShip;
  }
  static void Click(TDox_SelReBuildShip& w, int32_t row) {
    w.MouseDown({}, w.left + 100, w.top + 80 + 25 * row + 8);
  }

  // The fields are id, class, name, state and amount. Id 7 and class 3 differ, so a test can tell
  // which of them was used.
  const ListedOwnShipFixture dragon{7, 3, GB("海龙号"), 0, 5000};
  const ListedOwnShipFixture ghost{8, 7, GB("幽灵"), 0, 0};
  const ListedOwnShipFixture broken{9, 2, GB("破船"), 1, 0};
  const ListedOwnShipFixture bomb{10, 8, GB("火船"), 0, 0};
};

TEST_F(ShipChoiceTest, EachListOpensItsMode) {
  struct Case {
    TFamilyBody body;
    uint8_t mode;
    const char* verb;
  };
  const std::vector<Case> cases = {
      {ShipChoiceStateBody(14, {dragon}), 1, "改造"},  {ShipChoiceIdBody(15, {dragon}), 2, "启航"},
      {ShipChoiceIdBody(44, {dragon}), 3, "补给"},     {ShipChoiceAmountBody(47, {dragon}), 4, "变卖"},
      {ShipChoiceAmountBody(49, {dragon}), 5, "修理"}, {ShipChoiceStateBody(83, {dragon}), 6, "装霹雳弹"},
  };
  for (const Case& c : cases) {
    TDox_SelReBuildShip& w = Deliver186(c.body);
    EXPECT_EQ(w.mode, c.mode);
    EXPECT_EQ(w.title, GB("请选择要") + Utf8ToGb(c.verb) + GB("的船只"));
    ASSERT_EQ(w.rows.size(), 1u);
    EXPECT_EQ(w.rows[0].className, GB("虎级战船"));
    EXPECT_EQ(w.rows[0].name, GB("海龙号"));
    EXPECT_EQ(manager.modalWindow, &w);
  }
  EXPECT_EQ(Dox_SelReBuildShip->rows[0].id, 0);  // modes 1 and 6 carry no id
  Flush();
  EXPECT_EQ(manager.WindowCount(), 2);  // the text input and one list: each list replaced the one before
}

TEST_F(ShipChoiceTest, TheModifyListNeitherReplacesAWindowNorOpensEmpty) {
  TDox_SelReBuildShip& open = Deliver186(ShipChoiceIdBody(15, {dragon}));
  // The message still counts as handled, though the sail list in mode 2 stays open as it was.
  EXPECT_TRUE(Send(186, ShipChoiceStateBody(14, {dragon}).Bytes()));
  EXPECT_EQ(Dox_SelReBuildShip, &open);
  EXPECT_EQ(open.mode, 2);
  open.Close();
  EXPECT_TRUE(Send(186, ShipChoiceStateBody(14).Bytes()));
  EXPECT_EQ(Dox_SelReBuildShip, nullptr);
  EXPECT_EQ(Notices(), GB("你没有任何船只") + "|");
}

TEST_F(ShipChoiceTest, BadRecordsEndTheListAfterTheRowsBefore) {
  struct Case {
    std::string body;
    size_t rows;
  };
  TFamilyBody negative = ShipChoiceAmountBody(49, {dragon});
  negative.Byte(3).Byte(1).Counted("x").Long(-1);
  // Classes run from 1 to 8, so 9 and 0 end the list, as do a record one byte short and a negative
  // amount. The dragon before them stays; in the last case the only record is cut, and the window
  // opens with no rows.
  const Case cases[] = {
      {ShipChoiceIdBody(15, {dragon, {4, 9, "x"}}).Bytes(), 1},
      {ShipChoiceIdBody(15, {dragon, {4, 0, "x"}}).Bytes(), 1},
      {ShipChoiceAmountBody(47, {dragon, dragon}).Cut(1), 1},
      {negative.Bytes(), 1},
      {ShipChoiceStateBody(83, {dragon}).Cut(1), 0},
  };
  for (const Case& c : cases) {
    Send(186, c.body);
    ASSERT_NE(Dox_SelReBuildShip, nullptr);
    EXPECT_EQ(Dox_SelReBuildShip->rows.size(), c.rows);
    EXPECT_TRUE(Dox_SelReBuildShip->visible);
  }
}

TEST_F(ShipChoiceTest, AChosenShipRunsTheCommandOfTheMode) {
  struct Case {
    const char* name;
    TFamilyBody body;
    int32_t row;
    uint32_t money;
    std::string sent;
    const char* notice;
    bool stays;
    int32_t pending;
  };
  // Modes 1 and 6 send the row counted from 1, so the dragon in the second row goes as 02; the
  // other modes here send its id, 07. Money equal to the fee is enough: 5000 pays a repair of
  // 5000, 4999 does not. After supply or setting sail the pending value is the ship's class, 3.
  const std::vector<Case> cases = {
      {"modify by row number", ShipChoiceStateBody(14, {ghost, dragon}), 1, 10000, "9C 0A 02", "", false,
       4321},
      {"modify without money", ShipChoiceStateBody(14, {dragon}), 0, 9999, "", "改造费要一万元，身上钱不够",
       false, 0},
      {"modify a ghost", ShipChoiceStateBody(14, {ghost}), 0, 10000, "", "幽灵船不能改造", true, 0},
      {"modify one awaiting repair", ShipChoiceStateBody(14, {broken}), 0, 10000, "",
       "待修复，修理好才能改造", true, 0},
      {"set sail by id", ShipChoiceIdBody(15, {ghost, dragon}), 1, 0, "9C 0C 07", "", false, 3},
      {"supply by id", ShipChoiceIdBody(44, {dragon}), 0, 0, "9C 19 07", "", false, 3},
      {"repair", ShipChoiceAmountBody(49, {dragon}), 0, 5000, "9C 2D 07", "", false, 0},
      {"repair too dear", ShipChoiceAmountBody(49, {dragon}), 0, 4999, "", "修理费要5000", false, 0},
      {"repair a ghost", ShipChoiceAmountBody(49, {ghost}), 0, 5000, "", "幽灵船不能修复", false, 0},
      {"shells by row number", ShipChoiceStateBody(83, {ghost, dragon}), 1, 0, "9C 35 02", "", false, 0},
      {"shells for a ghost", ShipChoiceStateBody(83, {ghost}), 0, 0, "", "幽灵船不能补给弹药", false, 0},
      {"shells for a fire ship", ShipChoiceStateBody(83, {bomb}), 0, 0, "", "爆炸船不能补给弹药", false, 0},
  };
  for (const Case& c : cases) {
    SetCommandPendingValue(0);
    SetMoney(c.money);
    TDox_SelReBuildShip& w = Deliver186(c.body);
    Click(w, c.row);
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(Notices(), *c.notice ? Utf8ToGb(c.notice) + "|" : "") << c.name;
    EXPECT_EQ(Dox_SelReBuildShip != nullptr, c.stays) << c.name;
    EXPECT_EQ(CommandPendingValue(), c.pending) << c.name;
    // A modify list does not replace an open window, so one left by the refused ghost would still
    // show its row when the broken ship's list arrives.
    if (Dox_SelReBuildShip != nullptr) Dox_SelReBuildShip->Close();
  }
}

TEST_F(ShipChoiceTest, ASaleIsConfirmedFirst) {
  TDox_SelReBuildShip& w = Deliver186(ShipChoiceAmountBody(47, {dragon}));
  EXPECT_EQ(w.mode, 4);
  Click(w, 0);
  EXPECT_EQ(manager.modalWindow, &question);
  // Cancelling returns to the list, where the same row can be clicked again; the request leaves
  // only on confirm.
  question.Cancel();
  EXPECT_EQ(manager.modalWindow, &w);
  EXPECT_EQ(Sent(), "");
  Click(w, 0);
  question.Confirm();
  EXPECT_EQ(Sent(), "9C 1C 07");
  EXPECT_EQ(Dox_SelReBuildShip, nullptr);
}

TEST_F(ShipChoiceTest, AConsignmentAsksAPriceWithinTwelveMillion) {
  // The general list window's sell choice marked the request: sub-code 47 becomes a consignment.
  ListForm().DataList1 = {156};
  TDox_SelReBuildShip& w = Deliver186(ShipChoiceAmountBody(47, {bomb, dragon}));
  EXPECT_EQ(w.mode, 7);
  // The mark is used up by this list, so it can't turn a later sale into a consignment.
  EXPECT_TRUE(ListForm().DataList1.empty());
  Click(w, 0);
  EXPECT_EQ(Notices(), GB("此等级的船不能寄卖") + "|");
  EXPECT_EQ(Dox_SelReBuildShip, &w);

  const std::string dragonRow = "02";
  struct Case {
    std::string typed;
    std::string sent;
  };
  // The limit itself is accepted: 12000000 is B71B00 in hex and goes out low byte first as 00 1B
  // B7 00, after the row number 02.
  const Case cases[] = {{"12000001", ""}, {"", ""}, {"12000000", "9C 41 02 00 1B B7 00"}};
  for (const Case& c : cases) {
    Click(w, 1);
    // Eight digits fit 12000000 but also 12000001, so the length alone can't keep the limit. The
    // input is shared, and its 16 must come back after each answer, refused or not.
    EXPECT_EQ(input.Editor().maxLength, 8);
    AnswerText(c.typed);
    EXPECT_EQ(input.Editor().maxLength, 16);
    EXPECT_EQ(Sent(), c.sent) << c.typed;
  }
  EXPECT_EQ(Dox_SelReBuildShip, nullptr);
  EXPECT_EQ(Notices(), GB("金额不正确") + "|" + GB("金额不正确") + "|");
}

}  // namespace
