// The bank, logistics and escort menus: the choice under a click (none between two choices), each
// choice's messages and state, the action rate that keeps a menu open, and the item openers.
#include "features/growth/storage/remote_service_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/escort_windows.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// Each menu lives in a global pointer. A test opens one, clicks a choice by its position, then
// checks the bytes sent, the handle or mode set, and whether the pointer went back to null. Menus,
// handles and GranteeMode are global and would outlast a test, so SetUp and TearDown reset them.
class RemoteMenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The action rate is measured on this tick, so time passes only when a test raises it.
    FrameTick = 100000;
    Tmav_HighLevelSkill::GranteeMode = 0;
  }
  void TearDown() override {
    // The casts give the three menu types one common base, which the braced list needs. Some tests
    // end with a menu still open, and it is closed here.
    for (TVIServiceMenu* menu :
         {static_cast<TVIServiceMenu*>(mav_VIBank), static_cast<TVIServiceMenu*>(mav_VIExpress),
          static_cast<TVIServiceMenu*>(mav_VIBodyGuard)}) {
      if (menu != nullptr) menu->Close();
    }
    manager.FlushQueues();
    // A handle left behind would change the next test, because opening a service keeps an existing
    // handle and its kind.
    FreeBodyGaurdHandle();
    FreeBankHandle();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // A click in the middle of choice i's first glyphs.
  static void ClickChoice(TVIServiceMenu& menu, int32_t i) {
    // Choices are 28 pixels apart, so choice 3 is clicked at top + 189. The offsets of 5 land
    // inside the rectangle, which starts at left + 80 and is 13 pixels high.
    menu.MouseDown({}, menu.left + 85, menu.top + 100 + 28 * i + 5);
  }

  Tqo_Role role;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(RemoteMenuTest, ChoicesAreHitOnlyInsideTheirRectangles) {
  OpenVIExpress();
  ASSERT_NE(mav_VIExpress, nullptr);
  TVIServiceMenu& menu = *mav_VIExpress;
  const int32_t x = menu.left;
  const int32_t y = menu.top;
  // The width follows the text's length in bytes, not in characters. With 12 bytes the rectangle
  // would run from x + 80 to x + 189, and x + 190 would miss.
  const int32_t length = static_cast<int32_t>(menu.choices[0].size());
  EXPECT_EQ(menu.ChoiceAt(x + 80, y + 100), 0);
  EXPECT_EQ(menu.ChoiceAt(x + 69 + 10 * length, y + 112), 0);
  EXPECT_EQ(menu.ChoiceAt(x + 70 + 10 * length, y + 105), -1);
  EXPECT_EQ(menu.ChoiceAt(x + 79, y + 105), -1);
  EXPECT_EQ(menu.ChoiceAt(x + 85, y + 113), -1) << "between choices 0 and 1";
  EXPECT_EQ(menu.ChoiceAt(x + 85, y + 128), 1);
  menu.MouseDown({}, x + 85, y + 120);
  EXPECT_EQ(mav_VIExpress, &menu) << "a click between two choices neither acts nor closes";
  EXPECT_EQ(SentHex(), "");
}

TEST_F(RemoteMenuTest, TheLogisticsChoicesSendTheirRequestsAndSetTheAuthoriseMode) {
  struct Case {
    int32_t choice;
    std::string sent;
    uint8_t mode;
  };
  // Choices 1, 2 and 5 send the same bytes; only GranteeMode, set to 1, 2 or 3, tells them apart.
  // The last choice sends nothing and just closes.
  const std::vector<Case> cases = {
      {0, "9E 2A", 0}, {1, "9E 2F", 1}, {2, "9E 2F", 2}, {3, "9E 2C", 0},
      {4, "9E 28", 0}, {5, "9E 2F", 3}, {6, "", 0},
  };
  for (const Case& c : cases) {
    Tmav_HighLevelSkill::GranteeMode = 0;
    OpenVIExpress();
    // The pointer is copied first because the click sets the global to null. IsRegistered then
    // needs only the address.
    TVIServiceMenu* menu = mav_VIExpress;
    ClickChoice(*menu, c.choice);
    EXPECT_EQ(SentHex(), c.sent) << "choice " << c.choice + 1;
    EXPECT_EQ(Tmav_HighLevelSkill::GranteeMode, c.mode) << "choice " << c.choice + 1;
    EXPECT_EQ(mav_VIExpress, nullptr) << "choice " << c.choice + 1 << " closes the menu";
    EXPECT_FALSE(manager.IsRegistered(menu));
    manager.FlushQueues();
  }
}

TEST_F(RemoteMenuTest, TheBankChoicesUseTheBankHandleAndTheActionRate) {
  OpenVIBank();
  ClickChoice(*mav_VIBank, 1);
  EXPECT_EQ(SentHex(), "23");
  ASSERT_NE(VO_BankHandle, nullptr);
  // Choices 1 and 3 both send 23, so the handle's Mode, 0 or 1, is what separates them.
  EXPECT_EQ(VO_BankHandle->Mode, 0);
  EXPECT_EQ(mav_VIBank, nullptr);

  // Five actions within one second use up the rate: choice 4 then does nothing and the menu stays.
  for (int32_t i = 0; i < 5; ++i) ASSERT_TRUE(role.AllowAction());
  OpenVIBank();
  ClickChoice(*mav_VIBank, 3);
  EXPECT_EQ(SentHex(), "");
  ASSERT_NE(mav_VIBank, nullptr);
  // More than a second passes, which frees the action rate again. The refused click left the menu
  // open, so the same click now works on it.
  FrameTick += 1500;
  ClickChoice(*mav_VIBank, 3);
  EXPECT_EQ(SentHex(), "23");
  // The handle made by the first click is reused, with its Mode changed from 0 to 1.
  EXPECT_EQ(VO_BankHandle->Mode, 1);
  EXPECT_EQ(mav_VIBank, nullptr);

  OpenVIBank();
  ClickChoice(*mav_VIBank, 5);
  EXPECT_EQ(mav_VIBank, nullptr) << "leaving closes";
  EXPECT_EQ(SentHex(), "");
}

TEST_F(RemoteMenuTest, TheEscortChoicesMakeTheHandleOfTheirKind) {
  OpenVIBodyGuard();
  ClickChoice(*mav_VIBodyGuard, 1);
  EXPECT_EQ(SentHex(), "3E");
  ASSERT_NE(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_BodyGaurdHandle->ServiceKind, 2);
  EXPECT_EQ(mav_VIBodyGuard, nullptr);

  // An existing handle is kept; the consignment window opens with its selection emptied.
  EscortSelection.items.push_back(5);
  OpenVIBodyGuard();
  ClickChoice(*mav_VIBodyGuard, 0);
  // Choice 0 would make a handle of kind 1, so a kind still at 2 proves that the old handle was
  // kept.
  EXPECT_EQ(VO_BodyGaurdHandle->ServiceKind, 2);
  EXPECT_NE(VO_BodyGaurdItemForm, nullptr);
  EXPECT_EQ(EscortSelection.Size(), 0u);
  EXPECT_EQ(SentHex(), "");
  CloseBodyGaurdItemForm();

  // Without this the earlier kind 2 handle would be kept again, and the click could not show kind
  // 1.
  FreeBodyGaurdHandle();
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  OpenVIBodyGuard();
  ClickChoice(*mav_VIBodyGuard, 0);
  ASSERT_NE(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_BodyGaurdHandle->ServiceKind, 1);
  EXPECT_EQ(commands.inventoryFlag, 0) << "the escort-dialogue byte";
  CloseBodyGaurdItemForm();

  // Refused by the action rate: no handle is made and the menu stays.
  FreeBodyGaurdHandle();
  for (int32_t i = 0; i < 5; ++i) role.AllowAction();
  OpenVIBodyGuard();
  ClickChoice(*mav_VIBodyGuard, 1);
  // The rate is checked before the handle is made, so a refusal leaves nothing to undo.
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_NE(mav_VIBodyGuard, nullptr);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(RemoteMenuTest, AMenuIsMadeOnceAndShownModal) {
  OpenVIBank();
  TVIServiceMenu* first = mav_VIBank;
  OpenVIBank();
  // The second call must return early; a new menu would replace the global and leave the first one
  // registered without an owner.
  EXPECT_EQ(mav_VIBank, first);
  EXPECT_TRUE(manager.IsRegistered(first));
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(first->choices.size(), 6u);
}

}  // namespace
