// The attribute point window through server message 176: opened by each opening code with its type and
// free points, the change limits, the rules of the types, reset, the message with the type's mark, the
// server's result closing it, and the close box.
#include "features/growth/points/attribute_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/growth_live.h"
#include "hud/standard_dialogs.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// The tests drive the window through its own route: message 176 opens it, presses move points, and
// the queue, the notices and the manager show the outcome. The window hangs on the global
// VOTransmigration, so a reference from OpenWith holds until that window is closed or replaced.
class AttributePointsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1305);
    // Empties the queue after the start, so that a test can compare the whole queue with its one
    // expected message.
    h.TakeQueued();
  }
  void TearDown() override {
    CloseTransmigration();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // Message 176 opening with the code and seven equal values.
  TVOTransmigration& OpenWith(uint8_t code, uint8_t value = 20) {
    std::string body(1, static_cast<char>(code));
    body += std::string(7, static_cast<char>(value));
    EXPECT_TRUE(Send(176, body));
    EXPECT_NE(VOTransmigration, nullptr);
    return *VOTransmigration;
  }
  void Plus(TVOTransmigration& form, int32_t k) {
    // Attributes count from 1, as in RaiseAttribute, and the button vectors from 0.
    form.plusButtons[static_cast<size_t>(k - 1)]->MouseDown({}, 0, 0);
  }
  void Minus(TVOTransmigration& form, int32_t k) {
    form.minusButtons[static_cast<size_t>(k - 1)]->MouseDown({}, 0, 0);
  }
  // Presses until the value stops moving; the value reached.
  int32_t PressToTheEnd(TVOTransmigration& form, int32_t k, bool raise) {
    // 120 presses exceed the whole range up to 100, so the value stops at a rule or at the end of
    // the free points, not for lack of presses.
    for (int32_t i = 0; i < 120; ++i) raise ? form.RaiseAttribute(k) : form.LowerAttribute(k);
    return form.values[static_cast<size_t>(k - 1)];
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_MessageForm messageBox;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MessageForm> messageScope{qo_MessageForm, &messageBox};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(AttributePointsTest, OnePointMovedThenSentAndTheResultClosesTheWindow) {
  TVOTransmigration& form = OpenWith(7);
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible && manager.modal && manager.modalWindow == &form);
  EXPECT_EQ(form.type, 3);
  EXPECT_EQ(form.freePoints, 0);
  // Type 3 opens with no free point, so attribute 1 has to give one up first: 20 falls to 19 and
  // one point is free, then attribute 2 takes it, 20 to 21, and none is left.
  Minus(form, 1);
  Plus(form, 2);
  EXPECT_EQ(form.values[0], 19);
  EXPECT_EQ(form.values[1], 21);
  EXPECT_EQ(form.freePoints, 0);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_FALSE(form.plusButtons[i]->visible);
    EXPECT_FALSE(form.minusButtons[i]->visible);
  }
  form.okButton->MouseDown({}, 0, 0);
  // 0x13 is 19, 0x15 is 21, the five 0x14 are the untouched 20s, and the last byte is the mark of
  // type 3.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8D 13 15 14 14 14 14 14 03"});
  EXPECT_EQ(VOTransmigration, &form) << "open until the result";
  ASSERT_TRUE(Send(176, HexBytes("02 03")));
  EXPECT_EQ(hud.TakeNotices(), GB("设定属性成功") + "|");
  EXPECT_EQ(VOTransmigration, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_FALSE(manager.modal);
}

TEST_F(AttributePointsTest, EachOpeningCodeGivesItsTypeFreePointsAndMark) {
  struct Case {
    uint8_t code;
    int32_t type;
    int32_t free;
    std::string mark;  // the byte after the seven values ("" none)
  };
  // The mark does not follow the type number: type 3 carries 03 but type 5 carries 02. Type 1 has
  // none, so its message is one byte shorter.
  const std::vector<Case> cases = {
      {1, 1, 0, ""},     {4, 2, 0, " 01"},   {7, 3, 0, " 03"},   {9, 4, 0, " 04"},
      {5, 5, 1, " 02"},  {11, 6, 1, " 05"},  {13, 7, 1, " 06"},  {15, 8, 0, " 07"},
      {17, 9, 1, " 08"}, {19, 10, 0, " 09"}, {21, 11, 0, " 0A"}, {23, 12, 0, " 0B"},
  };
  for (const Case& c : cases) {
    TVOTransmigration& form = OpenWith(c.code);
    EXPECT_EQ(form.type, c.type) << +c.code;
    EXPECT_EQ(form.freePoints, c.free) << +c.code;
    // OK refuses while a point is free, so the types that open with one spend it on attribute 7,
    // whose byte becomes 0x15.
    if (c.free == 1) form.RaiseAttribute(7);
    form.Confirm();
    EXPECT_EQ(h.TakeQueued(),
              std::vector<std::string>{
                  std::string(c.free == 1 ? "8D 14 14 14 14 14 14 15" : "8D 14 14 14 14 14 14 14") + c.mark})
        << +c.code;
  }
}

TEST_F(AttributePointsTest, ChangeLimitsTruncateAndLoweringStopsAbove15) {
  struct Case {
    uint8_t initial;
    int32_t highest;
    int32_t lowest;
  };
  // The numbers fit a change limit of 40% of the opening value up to 25 and of 20% from 26, cut to
  // whole points: 26 gives 5.2, so 5, hence 31 and 21. The outer bounds cut in as well: 20 less 8
  // would be 12 but stops at 15, and 95 plus 19 would be 114 but stops at 100.
  for (const Case& c : {Case{20, 28, 15}, Case{50, 60, 40}, Case{15, 21, 15}, Case{25, 35, 15},
                        Case{26, 31, 21}, Case{95, 100, 76}}) {
    TVOTransmigration& form = OpenWith(1, c.initial);
    // Enough free points that they never end the raising. Attribute 1 is raised and attribute 2
    // lowered, so both runs start from the opening value.
    form.freePoints = 200;
    EXPECT_EQ(PressToTheEnd(form, 1, true), c.highest) << +c.initial;
    EXPECT_EQ(PressToTheEnd(form, 2, false), c.lowest) << +c.initial;
  }
}

TEST_F(AttributePointsTest, OnePointTypeHidesTheButtonsAndResetBringsThemBack) {
  TVOTransmigration& form = OpenWith(7, 70);
  Plus(form, 1);
  EXPECT_EQ(form.values[0], 70) << "no free point yet";
  Minus(form, 1);
  Minus(form, 1);
  EXPECT_EQ(form.values[0], 69) << "one point only";
  EXPECT_EQ(form.freePoints, 1);
  // The refused raise costs nothing: the point stays free and the buttons stay shown.
  Plus(form, 2);
  EXPECT_EQ(form.values[1], 70) << "not below 60";
  EXPECT_TRUE(form.plusButtons[1]->visible);
  form.Reset();
  EXPECT_EQ(form.values[0], 70);
  EXPECT_EQ(form.freePoints, 0);
  // Load sets values, type and free points without a message. 50 is below 60, so this time the
  // point can be placed, which hides the buttons.
  form.Load({50, 50, 50, 50, 50, 50, 50}, 3, 0);
  Minus(form, 3);
  Plus(form, 4);
  EXPECT_FALSE(form.plusButtons[0]->visible);
  form.Reset();
  EXPECT_EQ(form.values[2], 50);
  EXPECT_EQ(form.values[3], 50);
  EXPECT_EQ(form.freePoints, 0);
  EXPECT_TRUE(form.plusButtons[0]->visible && form.minusButtons[6]->visible);
}

TEST_F(AttributePointsTest, RaiseOnlyTypesRefuseEveryLoweringAndType7StopsAt90) {
  TVOTransmigration& form = OpenWith(13, 89);
  Minus(form, 1);
  EXPECT_EQ(hud.TakeNotices(), GB("无法使用") + "|");
  EXPECT_EQ(form.values[0], 89);
  form.freePoints = 5;
  // Five free points would carry 89 to 94, so the stop at 90 is type 7's own top.
  EXPECT_EQ(PressToTheEnd(form, 1, true), 90);
  // A reset of these types gives back their one free point; so does type 10's.
  form.Reset();
  EXPECT_EQ(form.freePoints, 1);
  EXPECT_EQ(OpenWith(19).freePoints, 0);
  // Goes through the global because the opening above replaced the window that form referred to.
  VOTransmigration->Reset();
  EXPECT_EQ(VOTransmigration->freePoints, 1);
  // 100 is the top for every type.
  TVOTransmigration& plain = OpenWith(1, 99);
  plain.freePoints = 5;
  EXPECT_EQ(PressToTheEnd(plain, 1, true), 100);
}

TEST_F(AttributePointsTest, BandTypeMovesOnlyBetween15And30) {
  TVOTransmigration& form = OpenWith(21, 31);
  form.freePoints = 3;
  // 31 lies outside the band, so neither direction moves it, not even the step down to 30.
  Plus(form, 1);
  Minus(form, 1);
  EXPECT_EQ(form.values[0], 31);
  EXPECT_EQ(form.freePoints, 3);
  form.Load({15, 15, 15, 15, 15, 15, 15}, 11, 1);
  Minus(form, 1);
  EXPECT_EQ(form.values[0], 15);
  EXPECT_EQ(PressToTheEnd(form, 1, true), 16) << "one free point";
  form.freePoints = 40;
  // Under the change limit 15 would stop at 21, as in the limits test; here it climbs to 30 and
  // uses 15 of the 40 points.
  EXPECT_EQ(PressToTheEnd(form, 2, true), 30) << "no change limit, the band alone";
  EXPECT_EQ(PressToTheEnd(form, 2, false), 15);
  // Type 11 refuses silently, where type 7 posts a notice for a refused lowering.
  EXPECT_TRUE(hud.TakeNotices().empty());
}

TEST_F(AttributePointsTest, FreePointsLeftAreRefusedAndTheCloseBoxSendsNothing) {
  TVOTransmigration& form = OpenWith(5);
  form.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(manager.modalWindow, &messageBox);
  EXPECT_EQ(messageBox.text, GB("属性点未分配完毕"));
  EXPECT_TRUE(h.TakeQueued().empty());
  form.CloseForm();
  EXPECT_EQ(VOTransmigration, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(AttributePointsTest, ResultsCloseTheWindowByCodeAndVerdict) {
  struct Case {
    std::string body;
    bool closes;
  };
  // Code and verdict have to fit together: 03 closes on 01 but not on 00, and verdict 04 closes
  // after 06 but not after 02, which closes on 03 in the first test.
  for (const Case& c : {Case{"02 04", false}, Case{"03 00", false}, Case{"03 01", true}, Case{"06 04", true},
                        Case{"10 04", true}, Case{"16 01", true}, Case{"19 04", true}, Case{"1A 01", false},
                        Case{"00 01", false}}) {
    TVOTransmigration& form = OpenWith(1);
    EXPECT_TRUE(Send(176, HexBytes(c.body)));
    EXPECT_EQ(VOTransmigration == nullptr, c.closes) << c.body;
    EXPECT_EQ(manager.IsRegistered(&form), !c.closes) << c.body;
    manager.FlushQueues();
  }
  // A new opening replaces an open window.
  TVOTransmigration& first = OpenWith(1);
  TVOTransmigration& second = OpenWith(4);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.type, 2);
  EXPECT_FALSE(manager.IsRegistered(&first));
  EXPECT_TRUE(manager.IsRegistered(&second));
}

}  // namespace
