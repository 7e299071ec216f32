// The pet shark window and the attribute-point window: the point rules of adjusting and of the two
// pills, the messages they send (159/18, 159/29), the games' refusals, the shark items of the third bag
// and their results.
#include "features/games/shark_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/game_live.h"
#include "hud/standard_dialogs.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Replaces the null services' shark record with one the test owns. OwnSharkRecord hands out a
// pointer to the member, so a value the test changes after a window is open is what the window
// reads at its next lookup.
class SharkShell : public TNullShellServices {
 public:
  TSharkRecord* OwnSharkRecord() override { return &record; }
  TSharkRecord record{};
};

// The standard shark has abilities 50, 30, 21 and 99, chosen so that the point rules meet a bound
// on different lines, three points to spend, and a fullness of 10, just enough for the games.
class SharkMenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    TSharkRecord& shark = shell.record;
    shark.sharkId = 77;
    shark.abilities[0] = 50;
    shark.abilities[1] = 30;
    shark.abilities[2] = 21;
    shark.abilities[3] = 99;
    shark.fifthAbility = 3;
    shark.fullness = 10;
  }
  // Runs before the members are destroyed, so the manager and the replaced globals still exist
  // while the windows are taken out and deleted. A test may have opened one window, both or
  // neither, hence the null check.
  void TearDown() override {
    manager.FlushQueues();
    for (Tqo_GrBasic* window : std::initializer_list<Tqo_GrBasic*>{Mox_SharkPoint, Mox_SharkMenu}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Presses a line's plus or minus `times` times.
  static void Press(TMox_SharkPoint& points, bool raise, int32_t line, int32_t times) {
    // Presses past a bound are meant to be refused, so `times` may exceed the points that can
    // move.
    for (int32_t i = 0; i < times; ++i) raise ? points.Raise(line) : points.Lower(line);
  }
  // Shark items in the third bag, from slot 0.
  void Carry(const std::vector<uint16_t>& items) {
    // The slot is the position in `items`, which lets a test name the slot it expects the menu to
    // find.
    for (size_t slot = 0; slot < items.size(); ++slot) role.Bags[2][slot] = {items[slot], 5, 1, 1, 0, 0};
    role.BagLength[2] = static_cast<int32_t>(items.size());
  }

  SharkShell shell;
  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  Tqo_Role role;
  TickerNotices notices;
  // The scopes are declared after the objects they point to, so they are destroyed first and no
  // global outlives its object.
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST_F(SharkMenuTest, TheResetPillMovesAttributesWithinTheirBounds) {
  TMox_SharkPoint& points = TMox_SharkPoint::Instance();
  // The pool starts empty in this mode: points have to be taken from one line before another can
  // rise.
  points.Open(TMox_SharkPoint::kResetMode, 0, "item");
  points.Raise(0);
  EXPECT_EQ(points.working[0], 50) << "an empty pool refuses";
  EXPECT_TRUE(notices.texts.empty()) << "silently";
  // The steps share one window, so order matters: the pool runs 0, 20, 7, 30, 19, 40, 41. A fall
  // ends at the first value at or below its bound (80 % of 99 is 79.2, so 79), a rise at the first
  // value above it (140 % of 30 is 42, so 43). Base 30 has the wider range of 60 to 140 %, but its
  // 60 %, 18, lies under the floor of 20.
  const struct {
    const char* name;
    bool raise;
    int32_t line;
    uint8_t reached;
    int32_t pool;
    const char* notice;
  } steps[] = {
      {"base 99 falls to 80 %", false, 3, 79, 20, "已达调整限制"},
      {"base 30 rises to 140 %", true, 1, 43, 7, "已达调整限制"},
      {"base 30 stops at 20 before its 60 %", false, 1, 20, 30, "已达属性下限"},
      {"base 50 rises to 120 %", true, 0, 61, 19, "已达调整限制"},
      {"base 50 falls to 80 %", false, 0, 40, 40, "已达调整限制"},
      {"21 falls to 20, no lower", false, 2, 20, 41, "已达属性下限"},
  };
  for (const auto& step : steps) {
    notices.texts.clear();
    // Thirty presses are more than the longest way, 23 points from 43 to 20, so the last press is
    // a refused one and its notice is the last in the list.
    Press(points, step.raise, step.line, 30);
    EXPECT_EQ(points.working[static_cast<size_t>(step.line)], step.reached) << step.name;
    EXPECT_EQ(points.pool, step.pool) << step.name;
    ASSERT_FALSE(notices.texts.empty()) << step.name;
    EXPECT_EQ(notices.texts.back(), Utf8ToGb(step.notice)) << step.name;
  }
}

TEST_F(SharkMenuTest, AUniversePillMovesExactlyItsValue) {
  TMox_SharkPoint& points = TMox_SharkPoint::Instance();
  // The value 1 is the number of points this pill moves. The second Lower is refused, leaving 49,
  // and the point must be placed on another line before Confirm sends.
  points.Open(TMox_SharkPoint::kUniverseMode, 1, "item");
  points.Lower(0);
  points.Lower(0);
  EXPECT_EQ(points.working[0], 49);
  points.Confirm();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("尚有点数未分配！")});
  points.Raise(1);
  points.Lower(3);
  EXPECT_EQ(points.working[3], 99) << "a second point may not be moved";
  points.item = HexBytes("46 D3 05 00 01");
  points.Confirm();
  // 159/29, the five item bytes unchanged, then the four abilities: 49, 31, 21 and 99.
  EXPECT_EQ(SentHex(), "9F 1D 46 D3 05 00 01 31 1F 15 63");
  EXPECT_FALSE(points.visible);
}

TEST_F(SharkMenuTest, AdjustingSpendsThePointsAndSendsThemOnlyWhenChanged) {
  TMox_SharkPoint& points = TMox_SharkPoint::Instance();
  points.Open(TMox_SharkPoint::kAdjustMode, 0, {});
  points.Confirm();
  EXPECT_TRUE(SentHex().empty());
  points.Open(TMox_SharkPoint::kAdjustMode, 0, {});
  points.Lower(0);
  EXPECT_EQ(points.working[0], 50) << "not below the base";
  // The ability stops at 100, so three presses on 99 spend one point and leave two of the three
  // from fifthAbility.
  Press(points, true, 3, 3);
  EXPECT_EQ(points.working[3], 100);
  Press(points, true, 2, 3);
  points.Lower(3);
  EXPECT_EQ(points.pool, 1);
  points.Confirm();
  // 159/18 with the abilities 50, 30, 23 and 99, then the one point not spent.
  EXPECT_EQ(SentHex(), "9F 12 32 1E 17 63 01");
}

TEST_F(SharkMenuTest, GamesNeedSatietyAndRest) {
  TMox_SharkMenu& menu = TMox_SharkMenu::Open();
  menu.ShowMenu();
  shell.record.fullness = 9;
  menu.Train();
  menu.PlayGame();
  // A fullness of 10 is enough where 9 was not. Tiredness of 10 stops training alone: PlayGame
  // below still sends 159/13 and hides the menu.
  shell.record.fullness = 10;
  shell.record.trainingTiredness = 10;
  menu.Train();
  EXPECT_EQ(notices.texts,
            (std::vector<std::string>{GB("鲨鱼肚子饿了，无法进行！"), GB("鲨鱼肚子饿了，无法进行！"),
                                      GB("鲨鱼今天已经很累了，不适宜再训练！")}));
  EXPECT_TRUE(SentHex().empty());
  menu.PlayGame();
  EXPECT_EQ(SentHex(), "9F 0D");
  EXPECT_FALSE(menu.visible);
}

TEST_F(SharkMenuTest, ItemsAreUsedOrRefusedAndThePillsOpenThePoints) {
  // Bag order differs from kind order, and 40000 is no shark item, so an entry's index in the menu
  // and its bag slot must not be mixed up: entry 0 is slot 1, entry 2 is slot 0.
  Carry({54106, 54101, 40000, 54102});
  TMox_SharkMenu& menu = TMox_SharkMenu::Open();
  menu.ShowMenu();
  // Kind order: 54101, 54102, 54106.
  ASSERT_EQ(menu.items.size(), 3u);
  EXPECT_EQ(menu.items[0].item, 54101);
  EXPECT_EQ(menu.items[2].slot, 0);
  // ItemClick counts from 1 while pendingItem counts from 0, so click 1 is entry 0. The message
  // carries 54101 as 55 D3, low byte first.
  menu.ItemClick(1);
  EXPECT_EQ(SentHex(), "9F 1C 55 D3 05 00 01");
  EXPECT_EQ(menu.pendingItem, 0);
  // The mark is compared in the low seven bits, leaving the top bit of the state out of it.
  EXPECT_EQ(role.Bags[2][1].state & 0x7F, kSharkItemInUse);
  // A refusal has to release the item in both places, the bag slot and the menu's entry, or it
  // would stay marked as in use.
  menu.HandleItemResult(1);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("目前鲨鱼还不饿")});
  EXPECT_EQ(role.Bags[2][1].state & 0x7F, 0);
  EXPECT_EQ(menu.items[0].state, 0);

  shell.record.resetPills = 1;
  // Entry 1, item 54102, is refused by the record's count before anything becomes pending.
  menu.ItemClick(2);
  EXPECT_EQ(notices.texts.back(), GB("你的鲨鱼已经服用过属性重整丹"));
  EXPECT_EQ(menu.pendingItem, -1);
  menu.ItemClick(3);
  ASSERT_NE(Mox_SharkPoint, nullptr);
  EXPECT_EQ(Mox_SharkPoint->mode, TMox_SharkPoint::kUniverseMode);
  // Closed without sending: the pill is free again.
  Mox_SharkPoint->CloseForm();
  EXPECT_EQ(menu.items[2].state, 0);
  menu.ItemClick(3);
  // Result 0 is success: the pill is counted in the shark's record.
  menu.HandleItemResult(0);
  EXPECT_EQ(shell.record.universePills, 1);
  menu.ItemClick(9);  // no entry
  EXPECT_EQ(menu.pendingItem, -1);
}

TEST_F(SharkMenuTest, TheServersRecordChangesRefreshTheOpenMenuWithoutDroppingThePendingItem) {
  shell.record.pictureKind = 1;
  TMox_SharkMenu& menu = TMox_SharkMenu::Open();
  menu.ShowMenu();
  const int32_t firstColour = menu.colourPicture;
  EXPECT_EQ(firstColour, FindInterfacePictureId("MoxS2"));
  // Set by hand as a marker, standing for an item still waiting for its result. A refresh that
  // rebuilt the whole menu would lose it.
  menu.pendingItem = 0;
  // Starting from kind 1, kinds 2 and 0 each change the picture, so a refresh that did nothing
  // would fail here.
  for (const uint8_t kind : {uint8_t{2}, uint8_t{0}}) {
    shell.record.pictureKind = kind;
    TableGameLive().RefreshSharkMenu();
    EXPECT_EQ(menu.colourPicture, FindInterfacePictureId(kind == 2 ? "MoxS3" : "MoxS4"));
  }
  shell.record.pictureKind = 1;
  TableGameLive().ShowSharkAbilities();
  EXPECT_EQ(menu.colourPicture, firstColour);
  EXPECT_EQ(menu.pendingItem, 0);
  EXPECT_TRUE(menu.visible);
}

TEST_F(SharkMenuTest, RenamingAndAbandoning) {
  TMox_SharkMenu& menu = TMox_SharkMenu::Open();
  menu.ShowMenu();
  menu.AnswerRename(true, "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("输入错误")});
  menu.AnswerRename(true, "fin");
  // 159/16 with the name's bytes alone, with neither a length nor a closing zero.
  EXPECT_EQ(SentHex(), "9F 10 66 69 6E");
  menu.AskAbandon();
  // Abandoning is sent from the dialog's confirmation, after which the menu hides.
  question.Confirm();
  EXPECT_EQ(SentHex(), "9F 11");
  EXPECT_FALSE(menu.visible);
}

}  // namespace
