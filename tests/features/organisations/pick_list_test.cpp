// The scrolled pick list: scrolling by buttons and thumb in the theme layout, a list shorter than its
// rows, the clicks that pick and those that do not; the member list of 173/16 with its exchange order,
// its cut-short body and its window made once.
#include "features/organisations/pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/organisations/organisation_live.h"
#include "support/org_member_bodies.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

class PickListTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeOrgMemberList(); }

  // A list of `count` items "0", "1", ... with `rows` visible rows, opened for a theme pick.
  static void Fill(Tfy_AirLightList& list, int32_t count, int32_t rows) {
    for (int32_t i = 0; i < count; ++i) list.AddItem(std::to_string(i));
    list.visibleRows = rows;
    list.Open(TPickPurpose::Theme);
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(PickListTest, TwentySixThemesInSixRowsScrollToTwentyWithTheThumbAtTheBottom) {
  Tfy_AirLightList list("tnd005");
  Fill(list, 26, 6);
  EXPECT_EQ(list.shownRows, 6);
  for (int i = 0; i < 30; ++i) list.ScrollDown();
  EXPECT_EQ(list.topIndex, 20);
  EXPECT_EQ(list.thumb->Position(), 81);
  list.ScrollUp();
  EXPECT_EQ(list.topIndex, 19);
  EXPECT_EQ(list.thumb->Position(), 17 + 64 * 19 / 20);
  // The thumb dragged half way: (26 - 6) x (49 - 17) / 64.
  list.thumb->SetTop(49);
  list.ThumbMoved();
  EXPECT_EQ(list.topIndex, 10);
  for (int i = 0; i < 15; ++i) list.ScrollUp();
  EXPECT_EQ(list.topIndex, 0);
  EXPECT_EQ(list.thumb->Position(), 17);
}

TEST_F(PickListTest, AShortListShowsEveryItemAndNeitherThumbNorButtonsScrollIt) {
  Tfy_AirLightList list("tnd006");
  Fill(list, 3, 6);
  EXPECT_EQ(list.shownRows, 3);
  list.thumb->SetTop(83);
  list.ThumbMoved();
  EXPECT_EQ(list.topIndex, 0);
  list.ScrollDown();
  EXPECT_EQ(list.topIndex, 0);
  EXPECT_EQ(list.thumb->Position(), 13);
}

TEST_F(PickListTest, AClickPicksTheRowUnderItAndAClickBesideTheRowsPicksNothing) {
  Tfy_AirLightList list("add007");
  list.SetLeft(100);
  list.SetTop(50);
  std::vector<int32_t> picks;
  list.onPick = [&](int32_t index) { picks.push_back(index); };
  Fill(list, 20, 16);
  list.ScrollDown();
  // Rows start at y 15 with a pitch of 17 and a height of 16; a click counts from x 15 to 230.
  struct Case {
    const char* name;
    int32_t x;
    int32_t y;
    int32_t picked;  // the absolute index, -1 none
  };
  const Case cases[] = {
      {"first row", 115, 65, 1},
      {"third row, last pixel line", 200, 65 + 34 + 15, 3},
      {"gap between rows", 115, 65 + 16, -1},
      {"left of the rows", 114, 65, -1},
      {"right edge", 330, 65, 1},
      {"beyond the right edge", 331, 65, -1},
      {"below the last shown row", 115, 65 + 17 * 16, -1},
  };
  for (const Case& c : cases) {
    picks.clear();
    list.selectedIndex = 0;
    list.MouseDown(0, c.x, c.y);
    if (c.picked < 0) {
      EXPECT_TRUE(picks.empty()) << c.name;
      EXPECT_EQ(list.selectedIndex, 0) << c.name;
    } else {
      EXPECT_EQ(picks, std::vector<int32_t>{c.picked}) << c.name;
      EXPECT_EQ(list.selectedIndex, c.picked) << c.name;
    }
  }
}

TEST_F(PickListTest, AListWithFewerItemsThanRowsPicksNothingBelowItsLastItem) {
  Tfy_AirLightList list("tnd005");
  int32_t picks = 0;
  list.onPick = [&](int32_t) { ++picks; };
  Fill(list, 2, 6);
  list.MouseDown(0, 10, 5 + 17 * 2 + 3);
  EXPECT_EQ(picks, 0);
  list.MouseDown(0, 10, 5 + 17 + 3);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(list.selectedIndex, 1);
}

TEST(OrgMemberLines, RanksAreOrderedByTheirFirstDigitWithTheExchangeOfTheList) {
  const auto line = [](int rank, const std::string& name) {
    return GB("第") + std::to_string(rank) + GB("位阶") + "  " + name;
  };
  struct Case {
    const char* name;
    std::vector<OrgMemberRecord> members;
    size_t cut;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"ranks 3, 1, 2", {{3, "c"}, {1, "a"}, {2, "b"}}, 0, {line(1, "a"), line(2, "b"), line(3, "c")}},
      {"ranks 12 and 2 by the digits 1 and 2", {{2, "b"}, {12, "l"}}, 0, {line(12, "l"), line(2, "b")}},
      // The exchange is not stable: of two members of one rank the later may come first.
      {"unstable", {{2, "x"}, {2, "y"}, {1, "z"}}, 0, {line(1, "z"), line(2, "y"), line(2, "x")}},
      {"an empty name", {{4, ""}}, 0, {line(4, "")}},
      {"cut inside the last name", {{1, "ann"}, {2, "bob"}}, 1, {line(1, "ann")}},
      {"cut after a rank byte", {{1, "ann"}, {2, "bob"}}, 4, {line(1, "ann")}},
      {"nothing", {}, 0, {}},
  };
  for (const Case& c : cases) {
    const std::string body = OrgMemberListBody(c.members, c.cut);
    EXPECT_EQ(OrgMemberLines(std::string_view(body).substr(1)), c.lines) << c.name;
  }
}

TEST_F(PickListTest, TheMemberMessageMakesTheListOnceAndOpensItWithFourteenRows) {
  TOrganisationLive& live = OrganisationLive();
  live.HandleOrgDiplomacyNotice(OrgMemberListBody({{2, "bo"}, {1, "ann"}}).substr(1));
  ASSERT_NE(fy_OrgMemberForm, nullptr);
  Tfy_OrgMemberForm* made = fy_OrgMemberForm;
  EXPECT_TRUE(manager.IsRegistered(made));
  EXPECT_EQ(made->left, 90);
  EXPECT_EQ(made->top, 60);
  EXPECT_EQ(made->visibleRows, 14);
  EXPECT_EQ(made->shownRows, 2);
  EXPECT_EQ(made->purpose, TPickPurpose::Members);
  EXPECT_EQ(made->items.front(), GB("第1位阶  ann"));
  ASSERT_NE(made->closeBox, nullptr);
  manager.FlushQueues();
  EXPECT_TRUE(made->visible);

  // A click only marks the row; the close box takes the list back to its top.
  made->topIndex = 1;
  made->MouseDown(0, 90 + 80, 60 + 90 + 2);
  EXPECT_EQ(made->selectedIndex, 1);
  made->CloseBoxClick();
  EXPECT_EQ(made->topIndex, 0);

  live.HandleOrgDiplomacyNotice(OrgMemberListBody({{5, "eve"}}).substr(1));
  EXPECT_EQ(fy_OrgMemberForm, made);
  EXPECT_EQ(made->items, std::vector<std::string>{GB("第5位阶  eve")});
  EXPECT_EQ(manager.WindowCount(), 1);
}

TEST_F(PickListTest, TheFourLayoutsFollowTheirFrameNames) {
  EXPECT_EQ(PickListLayoutOf("alf001").rowRight, 525);
  EXPECT_TRUE(PickListLayoutOf("alf001").closeBox);
  EXPECT_EQ(PickListLayoutOf("add007").textX, 15);
  EXPECT_EQ(PickListLayoutOf("tnd006").thumbMax, 83);
  // A frame of no layout gets the theme layout.
  EXPECT_EQ(&PickListLayoutOf("none"), &PickListLayoutOf("tnd005"));
  Tfy_AirLightList names("add007");
  EXPECT_EQ(names.width, 254);
  EXPECT_EQ(names.height, 300);
  EXPECT_EQ(names.closeBox, nullptr);
  EXPECT_EQ(names.upButton->left, 230);
  EXPECT_EQ(names.downButton->top, 276);
}

}  // namespace
