// The new ship window: the requirement table, the checks of a class in their order, the hover that shows
// a class, and the build request with its name.
#include "features/sea/new_boat_form.h"

#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "features/sea/harbour_windows.h"
#include "harbour_world.h"
#include "hud/command_window_target.h"

namespace {

// Tests open the window through its global pointer, aim the mouse by the row geometry below, and
// read back what was sent and noticed. Rows count from 0 here while ship classes count from 1, so
// a press on row 2 chooses class 3.
class NewShipTest : public HarbourWorldTest {
 protected:
  TDox_DoNewBoat& Open() {
    OpenDoNewBoat();
    EXPECT_NE(Dox_DoNewBoat, nullptr);
    return *Dox_DoNewBoat;
  }
  // The middle of row 0..5.
  static int32_t RowX(const TDox_DoNewBoat& w, int32_t row) {
    // Each row is centred by its own text width, so the press must start from that row's offset,
    // not from a common x.
    return w.left + w.rowOffsets[static_cast<size_t>(row)] + 4;
  }
  // Rows lie 26 apart and 8 is half of a 16-pixel line: row 2 is pressed at top + 150.
  static int32_t RowY(const TDox_DoNewBoat& w, int32_t row) { return w.top + 90 + 26 * row + 8; }
  static void Click(TDox_DoNewBoat& w, int32_t row) { w.MouseDown({}, RowX(w, row), RowY(w, row)); }
  // A character who meets the needs of classes 1 to 3.
  void Qualify() {
    SetMoney(150000);
    SetSkill(10, 40);
    SetSkill(2, 10);
    GiveItems(44155, 10);
    GiveItems(44154, 20);
    GiveItems(44153, 20);
    GiveItems(44152, 10);
    GiveItems(44019, 20);
  }
};

TEST_F(NewShipTest, RowsAreTheSixClassesCentred) {
  TDox_DoNewBoat& w = Open();
  ASSERT_EQ(w.rows.size(), 6u);
  EXPECT_EQ(w.rows[0], GB("小艇"));
  EXPECT_EQ(w.rowOffsets[0], (200 - 32) / 2);
  EXPECT_EQ(w.rowOffsets[5], (200 - 80) / 2);
  EXPECT_EQ(manager.modalWindow, &w);
  const TDox_BoatMatter& third = w.Requirements(3);
  // Money is held in ten-thousands: 15 here is the 150000 that class 3 asks for in the checks
  // below.
  EXPECT_EQ(third.money, 15);
  EXPECT_EQ(third.materials[2].id, 44019);
  EXPECT_EQ(third.materials[2].name, "wood44019");
  EXPECT_EQ(w.Requirements(1).materials[1].id, 0);
  EXPECT_EQ(w.Requirements(6).crewLimit, 7);
  EXPECT_EQ(w.RowAt(RowX(w, 0), w.top + 90 + 16), -1);  // between two rows
}

TEST_F(NewShipTest, ChecksStopAtTheFirstShortfall) {
  struct Case {
    const char* name;
    int32_t shipClass;
    uint32_t money;
    uint8_t fishing, craftsman;
    int32_t woods;  // pieces of each material held
    std::string notice;
  };
  // The last case lacks everything yet expects one notice, which shows that money is looked at
  // before the woods and that the check stops there.
  const Case cases[] = {
      {"exactly the money", 1, 50000, 20, 0, 10, ""},
      {"one short", 1, 49999, 20, 0, 10, "钱不够"},
      {"first wood short", 1, 50000, 20, 0, 9, "wood44155数量不够"},
      {"fishing short", 1, 50000, 19, 0, 10, "捕鱼技能等级不足"},
      {"craftsman short", 3, 150000, 40, 9, 20, "工匠技能等级不足"},
      {"money before wood", 3, 0, 0, 0, 0, "钱不够"},
  };
  for (const Case& c : cases) {
    // The role lasts through the loop; without this the pieces given in earlier cases would add up
    // and hide the case that holds 9.
    qo_Role->ClearBags();
    SetMoney(c.money);
    SetSkill(10, c.fishing);
    SetSkill(2, c.craftsman);
    for (uint16_t item : {44155, 44153, 44152, 44019}) GiveItems(item, c.woods);
    TDox_DoNewBoat w;
    EXPECT_EQ(w.CheckRequirements(c.shipClass), c.notice.empty()) << c.name;
    EXPECT_EQ(Notices(), c.notice.empty() ? "" : Utf8ToGb(c.notice.c_str()) + "|") << c.name;
  }
  TDox_DoNewBoat w;
  EXPECT_FALSE(w.CheckRequirements(0));
  EXPECT_FALSE(w.CheckRequirements(7));
}

TEST_F(NewShipTest, HoverShowsAClassUntilOneIsChosen) {
  TDox_DoNewBoat& w = Open();
  for (int32_t row : {0, 4, 1}) {
    manager.mouseX = RowX(w, row);
    manager.mouseY = RowY(w, row);
    w.PaintAndHitTest(manager);
    EXPECT_EQ(w.shownClass, row + 1);
  }
  // Only x moves: the pointer stays at the height of row 1 but left of its centred text, so no
  // class is shown.
  manager.mouseX = w.left + 5;
  w.PaintAndHitTest(manager);
  EXPECT_EQ(w.shownClass, -1);

  Qualify();
  Click(w, 2);
  EXPECT_EQ(w.chosenClass, 3);
  EXPECT_EQ(manager.modalWindow, &input);
  manager.mouseX = RowX(w, 0);
  manager.mouseY = RowY(w, 0);
  w.PaintAndHitTest(manager);
  EXPECT_EQ(w.shownClass, 3);  // the name input is open: the panel keeps the chosen class
}

TEST_F(NewShipTest, ANamedShipIsOrderedAndTheLayoutEditorAwaitsIt) {
  Qualify();
  TDox_DoNewBoat& w = Open();
  Click(w, 0);
  CancelText();
  EXPECT_EQ(w.chosenClass, -1);
  EXPECT_EQ(manager.modalWindow, &w);
  Click(w, 0);
  // An empty name is dropped without a notice and the window stays; the Notices() read below holds
  // only the one for the name with a space.
  AnswerText("");
  EXPECT_EQ(Dox_DoNewBoat, &w);
  Click(w, 0);
  AnswerText("a b");
  EXPECT_EQ(Notices(), GB("请输入适当的文字") + "|");
  EXPECT_EQ(Sent(), "");
  Click(w, 1);
  AnswerText("Swift");
  // Class 2, then the bytes of the name with no length before them.
  EXPECT_EQ(Sent(), "9C 01 02 53 77 69 66 74");
  EXPECT_EQ(CommandPendingValue(), 2);
  EXPECT_EQ(Dox_DoNewBoat, nullptr);
}

TEST_F(NewShipTest, AFailedCheckSendsNothing) {
  TDox_DoNewBoat& w = Open();
  Click(w, 5);
  EXPECT_EQ(Notices(), GB("钱不够") + "|");
  EXPECT_EQ(w.chosenClass, -1);
  EXPECT_EQ(manager.modalWindow, &w);
  EXPECT_EQ(Sent(), "");
}

}  // namespace
