// The child function menu: what each button does for an idle child, the refusals while the child rides
// along, works or is busy, the rename prompt, and the hand-over to the spouse by distance.
#include "features/social/kids_menu.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/companions/child_actor_fixture.h"
#include "features/kit/companion_live.h"
#include "features/social/child_menu.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "media/mouse_hover.h"
#include "services/list_window_services.h"
#include "support/null_list_window_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Drives the child function menu the way a player would and checks each effect as one line of
// text. A press opens the menu and clicks a button by its position, then a single collector reads
// the notices, lists, sent messages, child window and pointer. The collector also clears what it
// read and closes the windows, so it has to run between two presses or the next line would show
// leftovers. The list recorder and the menu handler, ticker, input form, pointer and command form
// are fixture members put behind the program's globals for one test. Person and child state come
// from the base fixture.
class KidsMenuLists : public TNullListWindowServices {
 public:
  // Records the request as "kind/value", with the text after a blank only when there is one; 255
  // and 112 without text become "255/112".
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    shown.push_back(Format("%d/%d", kind, value) + (text.empty() ? "" : " " + text));
  }
  std::vector<std::string> shown;
};

class KidsMenuTest : public ChildActorFixture {
 protected:
  // The base fixture goes first because MakeChild needs what it prepares. A fatal failure here
  // keeps the test body from running, so the tests can use child without checking it.
  void SetUp() override {
    ChildActorFixture::SetUp();
    child = &MakeChild(kOwnChildId, 500, 500);
    ASSERT_EQ(manager.OwnChild, child);
  }
  // Windows are closed and the queues flushed while the handler and the other members still exist.
  // The hover pointer may point at the member spouse, so it is cleared before that object goes
  // away.
  void TearDown() override {
    if (Dox_KidsMenu != nullptr) Dox_KidsMenu->Close();
    if (Dox_ChildMenu != nullptr) Dox_ChildMenu->Close();
    windows.FlushQueues();
    MouseHover.widgetUnderMouse = nullptr;
    ChildActorFixture::TearDown();
  }
  // Opens the menu and presses the entry's button in its middle.
  void Press(int32_t entry) {
    OpenKidsMenu();
    ASSERT_NE(Dox_KidsMenu, nullptr);
    // Entries count from 1, down the left column and then down the right one. If kRows is 6, entry
    // 8 gives (8 - 1) % 6, row 1 of the right column.
    const int32_t row = (entry - 1) % TDox_KidsMenu::kRows;
    const int32_t column =
        entry <= TDox_KidsMenu::kRows ? TDox_KidsMenu::kLeftColumn : TDox_KidsMenu::kRightColumn;
    Dox_KidsMenu->MouseDown(
        {}, Dox_KidsMenu->left + column + 46,
        Dox_KidsMenu->top + TDox_KidsMenu::kFirstRowTop + TDox_KidsMenu::kRowPitch * row + 21);
  }
  // What the last press did, as one line: notices, lists, messages, the own child window's kind and the
  // pointer's kind, then whether the menu stays.
  std::string Outcome() {
    // The order of these lines fixes the order inside every expected string. The menu counts as
    // staying while its global is set, even when it is hidden.
    std::string text;
    for (const std::string& notice : ticker.texts) text += notice + ";";
    for (const std::string& list : lists.shown) text += "list " + list + ";";
    for (const std::string& message : Sent()) text += "sent " + ToHex(message) + ";";
    if (ChildMenuOpen()) text += Format("kind %d;", ChildMenuKind());
    if (cursor.armed) text += Format("cursor %d;", cursor.cursorKind);
    if (Dox_KidsMenu != nullptr) text += "menu stays;";
    ticker.texts.clear();
    lists.shown.clear();
    cursor.armed = false;
    cursor.cursorKind = 0;
    if (Dox_KidsMenu != nullptr) Dox_KidsMenu->Close();
    if (Dox_ChildMenu != nullptr) Dox_ChildMenu->Close();
    windows.FlushQueues();
    return text;
  }
  // The spouse standing at (x, y), under the pointer.
  Tqo_Man& SpouseAt(int32_t x, int32_t y) {
    // The id is set again on each call, so a test that wants a stranger has to change PersonId
    // after this returns.
    spouse.PersonId = kSpouseId;
    spouse.X = x;
    spouse.Y = y;
    MouseHover.widgetUnderMouse = AsHoverOwner(&spouse);
    return spouse;
  }

  static constexpr int32_t kSpouseId = 8765;
  // Each object stands before the ScopedGlobal that publishes it. Members are destroyed in reverse
  // order, so the global is restored before the object it pointed to is gone.
  Tqo_MenuHandler windows;
  ScopedGlobal<Tqo_MenuHandler> windowsSlot{qo_MenuHandler, &windows};
  TickerNotices ticker;
  KidsMenuLists lists;
  ScopedGlobal<TListWindowServices> listsSlot{ListWindowServices, &lists};
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandsSlot{qo_CommandForm, &commands};
  Tqo_Man spouse;
  TDox_ChildMan* child = nullptr;
};

// Whole lines are compared, so an extra notice, list or message fails a row too. Entry 6 is left
// out of the table because it waits for an answer instead of closing the menu.
TEST_F(KidsMenuTest, EachButtonOfAnIdleChildDoesItsCommandAndClosesTheMenu) {
  const struct {
    int32_t entry;
    std::string outcome;
  } rows[] = {
      {1, "kind 1;"},  {2, "kind 3;"},     {3, "kind 4;"},       {4, "list 255/112;"},
      {5, "kind 5;"},  {7, "sent A4 0D;"}, {8, "list 255/111;"}, {9, "list 255/113;"},
      {10, "kind 7;"}, {11, "kind 6;"},    {12, "cursor 6;"},
  };
  for (const auto& row : rows) {
    Press(row.entry);
    EXPECT_EQ(Outcome(), row.outcome) << "entry " << row.entry;
  }
  // The rename keeps the menu, hidden, until the answer.
  Press(6);
  ASSERT_NE(Dox_KidsMenu, nullptr);
  EXPECT_FALSE(Dox_KidsMenu->visible);
  EXPECT_TRUE(input.textAnswer);
  EXPECT_EQ(Outcome(), "menu stays;");
  // Between the buttons and beside them nothing is chosen.
  OpenKidsMenu();
  Dox_KidsMenu->MouseDown({}, Dox_KidsMenu->left + 150, Dox_KidsMenu->top + 100);
  Dox_KidsMenu->MouseDown({}, Dox_KidsMenu->left + 60, Dox_KidsMenu->top + 125);
  EXPECT_EQ(Outcome(), "menu stays;");
}

// The child is working a skill, so each of the two clicks on it also gives the notice to stop
// first. That is why the expected line holds the notice twice, although there is one menu.
TEST_F(KidsMenuTest, AClickOnTheOwnChildOpensTheMenuOnce) {
  ScopedGlobal<TCompanionServices> live{CompanionServices, &CompanionLive()};
  child->State = kChildStoppedWork;
  child->RightClick({}, 0, 0);
  ASSERT_NE(Dox_KidsMenu, nullptr);
  TDox_KidsMenu* menu = Dox_KidsMenu;
  EXPECT_TRUE(menu->visible);
  EXPECT_EQ(windows.modalWindow, menu);
  EXPECT_EQ(menu->labels.size(), 12u);
  // Modality is taken off the menu before the second click; the same pointer afterwards shows that
  // the open menu was reused.
  windows.SetModal(false, menu);
  child->RightClick({}, 0, 0);
  EXPECT_EQ(Dox_KidsMenu, menu);
  EXPECT_EQ(Outcome(), GB("请先停止小孩做技能状态") + ";" + GB("请先停止小孩做技能状态") + ";menu stays;");
  // Another player's child opens nothing.
  TDox_ChildMan& other = MakeChild(kOwnChildId + 1);
  // Outcome() has closed the first menu, so a null global here means that this click opened none.
  other.RightClick({}, 0, 0);
  EXPECT_EQ(Dox_KidsMenu, nullptr);
}

// The item starts in slot 5 of the first page with the slots before it unset. Pressing entry 2
// must move it to slot 0 and leave slot 5 empty, not copy it.
TEST_F(KidsMenuTest, TheItemWindowsFindTheChildsItemsAtTheFrontOfTheirPages) {
  manager.CarriedPages[0][5] = {41001, 0, 4, 0};
  Press(2);
  EXPECT_EQ(manager.CarriedPages[0][0].item, 41001);
  EXPECT_EQ(manager.CarriedPages[0][5].item, 0);
  EXPECT_EQ(Outcome(), "kind 3;");
}

TEST_F(KidsMenuTest, ARidingWorkingOrBusyChildRefusesTheCommandsItCannotDo) {
  const std::string refused = GB("目前状态，无法使用此指令") + ";";
  const std::string stopFirst = GB("请先停止小孩做技能状态") + ";";
  struct Row {
    const char* name;
    int32_t scene;
    int32_t carriage;
    uint8_t state;
    int32_t entry;
    std::string outcome;
  };
  const Row rows[] = {
      {"scene 1802, selling trip", 1802, 0, kChildIdle, 3, refused},
      {"scene 1802, status pages", 1802, 0, kChildIdle, 7, "sent A4 0D;"},
      {"scene 1802, equipment", 1802, 0, kChildIdle, 2, "kind 3;"},
      {"in a carriage, buying", 1000, 9, kChildIdle, 8, refused},
      {"in a carriage, kept resources", 1000, 9, kChildIdle, 10, refused},
      {"working a skill, equipment", 1000, 0, kChildStoppedWork, 2, stopFirst},
      {"working a skill, status", 1000, 0, kChildStoppedWork, 1, "kind 1;"},
      {"on a route, nanny", 1000, 0, kChildRouteA, 12, refused},
      {"in a work area, put on", 1000, 0, kChildInWorkArea, 5, refused},
      {"in a work area, skills list", 1000, 0, kChildInWorkArea, 4, "list 255/112;"},
  };
  // Scene, carriage and state are all set for each row, so no restriction carries over into the
  // next one.
  for (const Row& row : rows) {
    scene.scene = row.scene;
    child->CarriageId = row.carriage;
    child->State = row.state;
    Press(row.entry);
    EXPECT_EQ(Outcome(), row.outcome) << row.name;
  }
}

// The stored callback is called directly in place of the dialog; its first argument tells accepted
// from cancelled. A blank inside the name brings a notice, while a cancelled or an empty answer
// ends silently.
TEST_F(KidsMenuTest, TheRenameSendsAValidNameAndClosesTheMenuWhateverTheAnswer) {
  Press(6);
  input.textAnswer(true, GB("小明"));
  EXPECT_EQ(Outcome(), "sent " + ToHex("\xA4\x0C" + GB("小明")) + ";");
  Press(6);
  input.textAnswer(true, "a b");
  EXPECT_EQ(Outcome(), GB("请输入适当的文字") + ";");
  Press(6);
  input.textAnswer(false, GB("小明"));
  EXPECT_EQ(Outcome(), "");
  Press(6);
  input.textAnswer(true, "");
  EXPECT_EQ(Outcome(), "");
}

// Distance counts from the own role at (1000, 1000), not from the child at (500, 500). Offsets 90
// and 120 give the root of 8100 + 14400, which is 150 and still allowed. The INT_MIN row has a
// difference that does not fit 32 bits and must still read as too far.
TEST_F(KidsMenuTest, TheChildGoesToTheSpouseWithin150Pixels) {
  ASSERT_NE(persons.EnterScene(1000, 1000), nullptr);
  qo_Role->Spouse = kSpouseId;
  Press(12);
  ASSERT_EQ(Outcome(), "cursor 6;");
  const struct {
    int32_t x, y;
    std::string outcome;
  } rows[] = {
      {1000 + 90, 1000 + 120, "sent A4 16 3D 22 00 00;"},  // 150 exactly
      {1000 - 150, 1000, "sent A4 16 3D 22 00 00;"},
      {1000 + 91, 1000 + 120, "sent A4 16 3D 22 00 00;"},  // 150.6, truncated to 150
      {1000 + 107, 1000 - 107, GB("距离太远") + ";"},      // 151.3
      {1000 + 151, 1000, GB("距离太远") + ";"},
      {INT_MIN, INT_MAX, GB("距离太远") + ";"},
  };
  for (const auto& row : rows) {
    SpouseAt(row.x, row.y);
    // Cleared for every row, so a target left by an earlier hand-over cannot pass for a new one.
    // The id 8765 is 0x223D, sent low byte first as 3D 22 00 00.
    commands.targetId = 0;
    TDox_KidsMenu::PickNanny();
    const bool handed = row.outcome.starts_with("sent");
    EXPECT_EQ(Outcome(), row.outcome) << row.x << "," << row.y;
    EXPECT_EQ(commands.targetId, handed ? kSpouseId : 0);
  }
  // The person stands at distance 0, so only the id, which differs from the role's Spouse, can
  // cause the refusal.
  SpouseAt(1000, 1000).PersonId = 77;
  TDox_KidsMenu::PickNanny();
  EXPECT_EQ(Outcome(), GB("对方不是你的配偶") + ";");
  MouseHover.widgetUnderMouse = nullptr;
  TDox_KidsMenu::PickNanny();
  EXPECT_EQ(Outcome(), "");
}

}  // namespace
