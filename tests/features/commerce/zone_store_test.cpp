// The zone material shop: steps that stop at 0 and at 32 bits, the 64-bit total against the money, the
// purchase message in row order, and the window's end by buying or by its close box.
#include "features/commerce/zone_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class ZoneStoreTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    OpenZoneStore();
    ASSERT_NE(Lir_ZoneStoreResForm, nullptr);
  }
  // A window that ended during the test has left the global null: the removal is then skipped and
  // the delete does nothing. A window still open is taken out of the manager before it is freed.
  void TearDown() override {
    manager.FlushQueues();
    if (Lir_ZoneStoreResForm != nullptr) manager.RemoveWindow(Lir_ZoneStoreResForm);
    delete Lir_ZoneStoreResForm;
    CatalogueTest::TearDown();
  }
  // Needs an open window: after a purchase or the close box the global is null until OpenZoneStore
  // runs again.
  TLir_ZoneStoreResForm& Store() { return *Lir_ZoneStoreResForm; }
  void Steps(int32_t material, int32_t times, bool more = true) {
    for (int32_t i = 0; i < times; ++i) Store().StepQuantity(material, more);
  }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
};

TEST_F(ZoneStoreTest, OpensModalAndStepsStayWithinZeroAndThirtyTwoBits) {
  EXPECT_TRUE(manager.IsRegistered(&Store()));
  EXPECT_EQ(manager.modalWindow, &Store());
  Store().StepQuantity(0, false);
  EXPECT_EQ(Store().quantities[0], 0);
  Steps(1, 2);
  Steps(1, 1, false);
  EXPECT_EQ(Store().quantities[1], 10000);
  // A step is 10000, so one more would pass the 32-bit limit by 5000. The quantity stays as it was
  // and is not raised to the limit.
  Store().quantities[2] = std::numeric_limits<int32_t>::max() - 5000;
  Store().StepQuantity(2, true);
  EXPECT_EQ(Store().quantities[2], std::numeric_limits<int32_t>::max() - 5000);
}

TEST_F(ZoneStoreTest, TheTotalIsComparedWithTheMoneyWhole) {
  role.Money = 30000;
  // Rows 0 and 3 hold 20000 each, 40000 together, too much for 30000. The buying test below goes
  // through with the same money and 30000 in all.
  Steps(0, 2);
  Steps(3, 2);
  Store().Buy();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("金钱不足")});
  EXPECT_EQ(SentHex(), "");
  ASSERT_NE(Lir_ZoneStoreResForm, nullptr) << "the window stays with its quantities";
  // Four quantities near the 32-bit limit overflow a 32-bit total; in 64 bits they exceed any money.
  role.Money = std::numeric_limits<uint32_t>::max();
  // The plain sum is 8589934588. Cut to 32 unsigned bits it would be 4294967292, just below the
  // money of 4294967295, and the purchase would wrongly pass.
  Store().quantities.fill(std::numeric_limits<int32_t>::max());
  Store().Buy();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts.size(), 2u);
}

TEST_F(ZoneStoreTest, BuyingSendsTheMaterialsInRowOrderAndEndsTheWindow) {
  role.Money = 30000;
  Steps(0, 2);
  Steps(3, 1);
  TLir_ZoneStoreResForm* window = &Store();
  Store().Buy();
  // After the sub code, row 0 gives 02 and 20000 (20 4E 00 00, low byte first), then row 3 gives
  // 01 and 10000. Rows at 0 are left out.
  EXPECT_EQ(SentHex(), "93 0F 02 20 4E 00 00 01 10 27 00 00");
  EXPECT_EQ(Lir_ZoneStoreResForm, nullptr);
  EXPECT_FALSE(manager.IsRegistered(window));
  EXPECT_FALSE(manager.modal);
}

TEST_F(ZoneStoreTest, NothingChosenSendsTheSubCodeAloneAndTheCloseBoxSendsNothing) {
  Store().Buy();
  EXPECT_EQ(SentHex(), "93 0F");
  OpenZoneStore();
  Steps(1, 1);
  Store().CloseWindow();
  // The earlier SentHex call took the purchase message, so an empty text here shows that closing
  // sent nothing.
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Lir_ZoneStoreResForm, nullptr);
}

}  // namespace
