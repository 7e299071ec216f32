// The sea headquarters' beast, feeding, reward-price and depot windows, the learning-point conversion,
// and message 194 reaching the editor and the windows through the sea service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/sea/clear_learn_points.h"
#include "features/sea/sea_build_form.h"
#include "features/sea/sea_hall_forms.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_edit.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/sea_hq_bodies.h"
#include "support/seazone_records.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// The windows under test are globals that the code itself opens and closes, so a test may end with
// any of them still open. TearDown closes whatever is left, which keeps one test's window out of
// the next.
class SeaHallTest : public WorldHandlerTest {
 protected:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 2885); }
  void TearDown() override {
    if (PWA_FeedStBeast != nullptr) PWA_FeedStBeast->Close();
    if (PWA_FeedStBeastForm != nullptr) PWA_FeedStBeastForm->Close();
    if (PWA_RewardFeedForm != nullptr) PWA_RewardFeedForm->Close();
    if (PWA_InquireDepotForm != nullptr) PWA_InquireDepotForm->Close();
    if (Sea_Build != nullptr) Sea_Build->Close();
    PWA_SeaZoneEdit.reset();
    TClrLearnPt::CloseForm();
    // Flushed after the windows are closed and before the world goes, so that nothing queued by
    // closing them is left over.
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  std::string Notices() { return hud.TakeNotices(); }
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  // Fills a bag from its first slot. Bags count from 1, hence bag - 1 for the length. An item of 0
  // makes an empty slot that still counts towards the length.
  void Hold(int32_t bag, std::initializer_list<uint16_t> items) {
    Bag& slots = qo_Role->BagAt(bag);
    int32_t n = 0;
    for (const uint16_t item : items) slots[static_cast<size_t>(n++)] = BagSlot{item, 0, 1, 1, 0, 0};
    qo_Role->BagLength[static_cast<size_t>(bag - 1)] = n;
  }

  // With true each recorded notice carries a number in front, which is why the texts expected here
  // begin with "0 " or "2 ".
  NoticeRecordingHud hud{true};
  Tqo_MenuHandler manager;
  // Declared after the manager, so it is destroyed before the manager it points to.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TSeaServices> seaScope{SeaServices, &SeaLive()};
};

// The width is the whole percentage of the level's threshold, times 230, divided by 100. At level
// 0 the threshold is 500: 555 gives 111 percent and 255 pixels, the most a byte holds, while 560
// gives 112 percent and 257, which becomes 0 and does not wrap to 1. A feed of 2000000000 times
// 100 would overflow 32 bits. Level 5 has no bar, and a negative feed gives 0.
TEST(SeaBeastWindow, BarWidthFollowsTheLevelsThresholdIn64Bits) {
  struct Case {
    uint8_t level;
    int32_t feed;
    uint8_t width;
  };
  // Both divisions truncate: 1499 of 1500 is 99 percent, 227 pixels.
  const Case cases[] = {{2, 3750, 115}, {0, 500, 230}, {0, 555, 255},      {0, 560, 0},    {4, 0, 0},
                        {5, 375000, 0}, {3, -10, 0},   {0, 2000000000, 0}, {1, 1499, 227}, {4, 374999, 227}};
  for (const Case& c : cases)
    EXPECT_EQ(TPWA_FeedStBeast::BarWidth(c.level, c.feed), c.width) << int(c.level) << " " << c.feed;
}

TEST_F(SeaHallTest, BeastStateRefusesALevelAboveFiveAndTheFeedButtonOpensTheFeedingWindow) {
  SeaLive().OpenSacredBeastFeeding();
  ASSERT_NE(PWA_FeedStBeast, nullptr);
  EXPECT_FALSE(PWA_FeedStBeast->visible) << "shown by the server's answer";
  // Level 6 is outside the beast's levels: a range error, the window neither changed nor shown.
  EXPECT_FALSE(Send(194, HallBeastBody(6, 1000, 77).Bytes()));
  EXPECT_EQ(PWA_FeedStBeast->level, 0);
  // The stage takes the level and the total even from the refused message; only the window is
  // spared.
  EXPECT_EQ(h.stage->FeedBeastKind, 6);
  EXPECT_EQ(h.stage->FeedTotal, 77);
  EXPECT_FALSE(PWA_FeedStBeast->visible);
  EXPECT_TRUE(Send(194, HallBeastBody(5, 1000, 77).Bytes()));
  EXPECT_EQ(PWA_FeedStBeast->level, 5);
  EXPECT_TRUE(PWA_FeedStBeast->visible);
  EXPECT_EQ(PWA_FeedStBeast->width, 522);
  // The feed button: at level 5 nowhere, at level 4 elsewhere, at levels 0..3 at (520, 320).
  struct Case {
    uint8_t level;
    int32_t x, y;
    bool opens;
  };
  // The point (520, 320) opens the feeding window at level 0 but not at level 4, where (585, 313)
  // does, so the button's place has to be chosen by the level.
  for (const Case& c : {Case{5, 520, 320, false}, Case{4, 520, 320, false}, Case{4, 585, 313, true},
                        Case{0, 520, 320, true}}) {
    // A press that opens the feeding window closes this one, so the case after it has to open it
    // again.
    if (PWA_FeedStBeast == nullptr) SeaLive().OpenSacredBeastFeeding();
    EXPECT_TRUE(Send(194, HallBeastBody(c.level, 100, 0).Bytes()));
    PWA_FeedStBeast->MouseDown({}, c.x, c.y);
    EXPECT_EQ(PWA_FeedStBeastForm != nullptr, c.opens) << int(c.level);
    EXPECT_EQ(PWA_FeedStBeast == nullptr, c.opens) << int(c.level);
    // Closed so that the next case starts without a feeding window and its null check means
    // something.
    if (PWA_FeedStBeastForm != nullptr) PWA_FeedStBeastForm->Close();
  }
}

TEST_F(SeaHallTest, FeedingListsFeedItemsAndSendsOnlyAHeldAmount) {
  ItemTableFixture items;
  // Both items are of kind 48 and differ in the effect code, so the kind alone does not make an
  // item feed.
  items.Add({.id = 59097, .kind = 48, .effects = {{{7000, 0}}}});
  items.Add({.id = 40000, .kind = 48, .effects = {{{8002, 0}}}});
  // An item counts as feed by its number or by its effect code. 59001 and 61130 pass by number,
  // 61131 lies just past the end, and 40000 passes only through effect 8002.
  EXPECT_TRUE(TPWA_FeedStBeastForm::IsFeedItem(59001));
  EXPECT_TRUE(TPWA_FeedStBeastForm::IsFeedItem(61130));
  EXPECT_FALSE(TPWA_FeedStBeastForm::IsFeedItem(61131));
  EXPECT_FALSE(TPWA_FeedStBeastForm::IsFeedItem(59097)) << "neither its number nor its effect code";
  EXPECT_TRUE(TPWA_FeedStBeastForm::IsFeedItem(40000));

  // The form is not deleted here. The accepted amount closes it and clears the global, so the
  // pointer must not be used after the last answer.
  auto* form = new TPWA_FeedStBeastForm;
  PWA_FeedStBeastForm = form;
  manager.AddWindow(form);
  Hold(4, {59097, 40000, 59001, 0, 40000});
  form->Refill();
  int32_t listed = 0;
  for (const GridSlot& slot : form->grid->tabs[3].slots) listed += slot.itemId != 0 ? 1 : 0;
  // Bag 4 is tab 3. Of its five slots 59097 is no feed and one is empty, which leaves 40000 twice
  // and 59001 once.
  EXPECT_EQ(listed, 3);
  form->chosenItem = 40000;
  // The amount may equal the limit but not exceed it: 4 is refused and leaves the form open, 3 is
  // sent.
  form->amountLimit = 3;
  form->AnswerAmount(true, 4);
  EXPECT_EQ(Notices(), "0 " + GB("请输入正确数量") + "|");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(form->visible);
  form->AnswerAmount(false, -1);
  EXPECT_EQ(Notices(), "0 " + GB("请输入正确数量") + "|");
  form->AnswerAmount(true, 3);
  // Low byte first: 40 9C is item 40000 and 03 00 the amount.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A6 05 40 9C 03 00"}));
  EXPECT_EQ(PWA_FeedStBeastForm, nullptr);
}

TEST_F(SeaHallTest, RewardPriceAcceptsOneToTenThousand) {
  struct Case {
    const char* text;
    const char* notice;
    std::vector<std::string> sent;
    bool staysOpen;
    const char* textAfter;
  };
  // Three kinds of refusal differ in what remains. Too large a price gives a notice and empties
  // the editor, 0 says nothing and keeps its text, and text that is no number, or none at all,
  // gives a notice and closes the window. An accepted price goes out in four bytes, low byte
  // first: 10 27 00 00 is 10000.
  const Case cases[] = {
      {"10000", "", {"A6 07 10 27 00 00"}, false, ""},
      {"1", "", {"A6 07 01 00 00 00"}, false, ""},
      {"10001", "2 喂养单位值不可大于 1 万|", {}, true, ""},
      {"0", "", {}, true, "0"},
      {"12a", "0 别闹了！|", {}, false, ""},
      {"", "0 别闹了！|", {}, false, ""},
  };
  for (const Case& c : cases) {
    // Opened anew for each case, since most of them close the window.
    SeaLive().OpenRewardFeeding();
    ASSERT_NE(PWA_RewardFeedForm, nullptr);
    PWA_RewardFeedForm->editor->SetText(c.text);
    PWA_RewardFeedForm->Confirm();
    EXPECT_EQ(Notices(), Utf8ToGb(c.notice)) << c.text;
    EXPECT_EQ(Sent(), c.sent) << c.text;
    EXPECT_EQ(PWA_RewardFeedForm != nullptr, c.staysOpen) << c.text;
    if (PWA_RewardFeedForm != nullptr) {
      EXPECT_EQ(PWA_RewardFeedForm->editor->Text(), c.textAfter) << c.text;
      PWA_RewardFeedForm->Close();
    }
  }
}

TEST_F(SeaHallTest, DepotCountsPlacedAndStoredDevicesAndRewritesItsLines) {
  OpenSeaDepotWindow();
  ASSERT_NE(PWA_InquireDepotForm, nullptr);
  // Cleared so that the sums below come from this test's two messages and list alone.
  PWA_InquireDepotForm->numbers = {};
  // Two forts placed (whatever their hit points); the headquarters mark is no device.
  PWA_InquireDepotForm->CountPlaced(FacilityList({{30, 1, 1, 5000}, {30, 2, 2, 10}, {10, 3, 3, 0}}));
  EXPECT_TRUE(SeaLive().DepotWindowOpen());
  EXPECT_TRUE(Send(194, HallDevicesBody({{49053, 3}}).Bytes()));
  EXPECT_TRUE(PWA_InquireDepotForm->visible);
  EXPECT_EQ(Sea_Build, nullptr) << "the depot takes 194/2 while it is open";
  // The name is padded by its length in GB bytes: four characters are 8 bytes, so 12 spaces
  // follow. The first number is the total, 2 placed + 3 stored = 5, and the second the stored
  // ones, each filled up to 14 places.
  const std::string fort = GB("炮塔碉堡");
  const std::string line =
      fort + std::string(20 - fort.size(), ' ') + "5" + std::string(13, ' ') + "3" + std::string(13, ' ');
  EXPECT_EQ(PWA_InquireDepotForm->lines[0], line);
  EXPECT_EQ(PWA_InquireDepotForm->lines[1], GB("炮台")) << "nothing placed or stored: the bare name";
  EXPECT_TRUE(Send(194, HallDevicesBody({{49053, 3}}).Bytes()));
  EXPECT_EQ(PWA_InquireDepotForm->lines[0], line) << "rebuilt, not appended";
  PWA_InquireDepotForm->PageDown();
  EXPECT_EQ(PWA_InquireDepotForm->page, 1);
}

TEST_F(SeaHallTest, LearningPointConversionAsksOnlyWithANeededItemInTheThirdBag) {
  // The right item in the wrong bag: the fourth bag must not satisfy the check.
  Hold(4, {63524});
  // The form is closed at once after opening, because the question has to live on without it.
  TClrLearnPt::OpenForm();
  TClrLearnPt::CloseForm();
  EXPECT_EQ(Notices(), "0 " + GB("未持有该道具") + "|");
  EXPECT_TRUE(question.text.empty());
  // The item is in the second slot, so looking at the first slot alone would miss it.
  Hold(3, {1, 63524});
  TClrLearnPt::OpenForm();
  TClrLearnPt::CloseForm();
  EXPECT_EQ(ClrLearnPt, nullptr);
  EXPECT_EQ(question.text, GB("确定要转换?"));
  // The answer needs no instance.
  question.Cancel();
  EXPECT_EQ(Notices(), "0 " + GB("取消转换") + "|");
  EXPECT_TRUE(Sent().empty());
  // Asked again, because the cancelled question above has already been answered.
  TClrLearnPt::OpenForm();
  TClrLearnPt::CloseForm();
  question.Confirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A5 01"}));
  EXPECT_EQ(Notices(), "0 " + GB("开始转换") + "|");
}

TEST_F(SeaHallTest, Message194OpensTheEditorWithTheKeptListAndABattleClosesIt) {
  const std::string list = FacilityList({{20, 5344, 5584, 10000}, {30, 3000, 3000, 100}});
  // The list arrives before there is an editor, so it has to be kept until the layout message
  // opens one.
  EXPECT_TRUE(Send(194, TFamilyBody(1).Raw(list).Bytes()));
  EXPECT_TRUE(Send(194, HallDevicesBody({{49055, 2}}).Bytes()));
  ASSERT_NE(Sea_Build, nullptr) << "194/2 makes the edit window";
  EXPECT_EQ(Sea_Build->counters[2], 2);
  EXPECT_FALSE(Sea_Build->visible);
  EXPECT_TRUE(Send(194, HallLayoutBody(1).Bytes()));
  ASSERT_NE(PWA_SeaZoneEdit, nullptr);
  // The list is kept in the command window. Where none exists the editor still opens, but with no
  // facilities.
  EXPECT_EQ(PWA_SeaZoneEdit->facilities.size(), qo_CommandForm != nullptr ? 2u : 0u);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSeaZoneEditing);
  EXPECT_TRUE(Sea_Build->visible);
  EXPECT_TRUE(SeaLive().SeaZoneEditOpen());
  // The pointer, the press and the arrows of scene mode 12.
  SeaLive().SeaZoneMouseMoveAt(-4, 30);
  // The pointer's x of -4 is held at the edge of the map, 0.
  EXPECT_EQ(PWA_SeaZoneEdit->pointerX, 0);
  SeaLive().SeaZoneMouseDownAt(10, 10);
  EXPECT_EQ(PWA_SeaZoneEdit->scenePress, 1);
  SeaLive().ClearSeaZoneDrag();
  EXPECT_EQ(PWA_SeaZoneEdit->scenePress, 0);
  // Empties the queue, so that the next check sees only what the battle message causes.
  Sent();
  // The flag of 1 ends the editing as leaving would: the leave message is sent, both the editor
  // and its window go, and the scene returns to the map.
  EXPECT_TRUE(Send(182, TFamilyBody(20).Byte(1).Bytes()));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"A6 03"}));
  EXPECT_EQ(PWA_SeaZoneEdit, nullptr);
  EXPECT_EQ(Sea_Build, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
}

// 182/20's flag kept in the command window: an edit window open during the contest makes the map drawer
// show only the editor and ask to end the editing; without the window or the flag the map is drawn.
TEST_F(SeaHallTest, TheContestFlagWithTheEditWindowOpenTakesTheMapOver) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  THudWindows display;
  // The hooks are global function pointers that the map drawer calls; the test calls them directly
  // in its place.
  InstallSeaZoneEditHooks();
  display.SetSeaEditFlag(true);
  EXPECT_TRUE(commands.seaZoneBattle);
  // The flag alone is not enough, as no edit window exists yet.
  EXPECT_FALSE(MapPaintHooks.seaZoneEditRequested());
  ASSERT_NE(EnsureSeaBuild(), nullptr);
  EXPECT_TRUE(MapPaintHooks.seaZoneEditRequested());
  MapPaintHooks.drawSeaZoneEditWindows();  // no editor: nothing to draw
  display.SetSeaEditFlag(false);
  EXPECT_FALSE(MapPaintHooks.seaZoneEditRequested());
  // The hooks would outlive this test and its command window, so they are emptied for the tests
  // that follow.
  MapPaintHooks.seaZoneEditRequested = nullptr;
  MapPaintHooks.drawSeaZoneEditWindows = nullptr;
}

}  // namespace
