// The storage bag window: the contents read as whole entries, the store and withdraw checks, the bytes
// sent on OK and the window freed through the window manager's queue.
#include "items/storage_bag_form.h"

#include <gtest/gtest.h>

#include <map>

#include "common/format.h"
#include "support/scoped_global.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// Drives the storage bag window, TDox_SuperPiLi, against a fake world whose limits are plain
// fields and whose log keeps sends, flag changes and notices in one order. Make opens a window
// over bytes from StorageEntries; the tests then choose items with StoreOne or WithdrawOne and
// read the grids back through StorageItems. Window, fixture and test share the one world_, so
// changing a field between calls changes what the next check sees. A window that has closed still
// waits for FlushQueues, which is why the tests end with that call.
struct StorageWorld : TStorageBagWorld {
  int32_t load = 0;
  int32_t maxLoad = 1000;
  int32_t carried = 0;
  int32_t carriedWithoutFive = 0;
  std::map<uint16_t, uint8_t> transfer;
  std::map<uint16_t, uint8_t> weight;
  std::vector<std::string> log;
  int32_t CurrentLoad() override { return load; }
  int32_t MaxLoad() override { return maxLoad; }
  int32_t CountCarriedSlots(bool skipBagFive) override { return skipBagFive ? carriedWithoutFive : carried; }
  bool RefuseActivatedItem(uint16_t item, uint16_t, uint8_t) override { return item == 999; }
  // An item the test did not list reads as 0, because operator[] adds a zero entry for a missing
  // key.
  uint8_t TransferClass(uint16_t item) override { return transfer[item]; }
  uint8_t Weight(uint16_t item) override { return weight[item]; }
  void SendGameCmd(uint8_t subCode, const std::string& body) override {
    std::string hex;
    // The loop variable is unsigned so that a byte such as E8 prints as "e8" and is not
    // sign-extended to "ffffffe8".
    for (unsigned char c : body) hex += Format("%02x", c);
    log.push_back(Format("send %u ", subCode) + hex);
  }
  void SetStorageBagNotEmpty(bool flag) override { log.push_back(flag ? "not empty" : "empty"); }
  void PostTickerNotice(const std::string& text) override { log.push_back("notice " + text); }
};

// n entries of item 1000 + i, second value i, grade 7.
std::string StorageEntries(int32_t n) {
  std::string bytes;
  for (int32_t i = 0; i < n; ++i) {
    const auto item = static_cast<uint16_t>(1000 + i);
    // Five bytes an entry, low byte first: for i = 1, item 1001 is 0x03E9 and the bytes are E9 03
    // 01 00 07. The second value fits its low byte because the tests ask for at most 101 entries.
    bytes += {static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(i), 0, 7};
  }
  return bytes;
}

// Reads the first tab only and skips slots with item 0, which are empty. The result follows slot
// order, so comparisons also check where items were placed.
std::vector<uint16_t> StorageItems(const TDox_Grid& grid) {
  std::vector<uint16_t> items;
  for (const GridSlot& slot : grid.TabAt(0)->slots) {
    if (slot.itemId != 0) items.push_back(static_cast<uint16_t>(slot.itemId));
  }
  return items;
}

class StorageBagTest : public ::testing::Test {
 protected:
  // manager_ is declared before managerScope_, so it is built first and destroyed last, and the
  // scope never outlives the manager it was given.
  StorageBagTest() : managerScope_(qo_MenuHandler, &manager_) {}
  TDox_SuperPiLi& Make(int32_t mode, std::string_view contents) {
    window_ = new TDox_SuperPiLi(mode, &world_);
    // The global is set by hand here, before Open runs; the confirm test later expects OK to have
    // cleared it.
    dox_SuperPiLi = window_;
    manager_.AddWindow(window_);
    window_->Open(contents);
    return *window_;
  }
  StorageWorld world_;
  Tqo_MenuHandler manager_;
  ScopedGlobal<Tqo_MenuHandler> managerScope_;
  TDox_SuperPiLi* window_ = nullptr;
};

TEST_F(StorageBagTest, ContentsFillOnlyWholeEntriesUpToOneHundred) {
  struct Case {
    size_t bytes;
    size_t stored;
  };
  const std::string entries = StorageEntries(101);
  // 4 bytes are short of one entry, and 12 hold two entries with 2 bytes left over. 505 bytes are
  // 101 entries, of which the last is dropped because the bag holds 100.
  for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{12, 2}, Case{500, 100}, Case{505, 100}}) {
    SCOPED_TRACE(c.bytes);
    TDox_SuperPiLi& window =
        Make(TDox_SuperPiLi::kWithdrawMode, std::string_view(entries).substr(0, c.bytes));
    EXPECT_EQ(window.storedList.size(), c.stored);
    EXPECT_EQ(StorageItems(*window.leftGrid).size(), c.stored);
    EXPECT_EQ(window.remaining, 100 - static_cast<int32_t>(c.stored));
    if (c.stored == 2) {
      // The text is the item in five digits, the second value in five and the grade in three:
      // 01001, 00001, 007.
      EXPECT_EQ(window.storedList[1], "0100100001007");
    }
    window.Close();
    // Flushed on each pass, so that the closed window is gone before Make opens the next one.
    manager_.FlushQueues();
  }
}

TEST_F(StorageBagTest, StoreChecksCapacityUnstorableAndActivatedItems) {
  // The class alone does not decide: 58405 and 501 both have class 4 but only 58405 is taken, and
  // 40943 is refused although it shares class 0 with 500.
  world_.transfer = {{500, 0}, {58405, 4}, {501, 4}, {40943, 0}};
  // 98 stored entries leave two free places, so the second accepted item fills the bag.
  TDox_SuperPiLi& window = Make(TDox_SuperPiLi::kStoreMode, StorageEntries(98));
  window.StoreOne(58405, 0, 0, 0);
  EXPECT_EQ(window.remaining, 1);
  window.StoreOne(40943, 0, 0, 0);
  window.StoreOne(501, 0, 0, 0);
  window.StoreOne(999, 0, 0, 0);  // refused without a notice
  window.StoreOne(500, 0, 0, 0);
  EXPECT_EQ(window.remaining, 0);
  window.StoreOne(500, 1, 0, 0);
  // AcceptStore posts its notice even when called directly, hence the second "too many" line in
  // the log after the one from StoreOne.
  EXPECT_FALSE(window.AcceptStore(500));
  EXPECT_EQ(StorageItems(*window.rightGrid), (std::vector<uint16_t>{58405, 500}));
  EXPECT_EQ(world_.log,
            (std::vector<std::string>{"notice " + GB("此物品不可存放"), "notice " + GB("此物品不可存放"),
                                      "notice " + GB("数量过多"), "notice " + GB("数量过多")}));
  // Resetting gives back the places of both chosen items, so remaining returns from 0 to 2.
  window.ResetChoice();
  EXPECT_EQ(window.remaining, 2);
  EXPECT_TRUE(StorageItems(*window.rightGrid).empty());
  window.Close();
  manager_.FlushQueues();
}

TEST_F(StorageBagTest, WithdrawLoadAndSpaceLimits) {
  world_.load = 990;
  world_.weight = {{1000, 4}, {1001, 6}, {1002, 1}};
  TDox_SuperPiLi& window = Make(TDox_SuperPiLi::kWithdrawMode, StorageEntries(3));
  window.WithdrawOne(1000, 0, 7, 0);
  window.WithdrawOne(1001, 1, 7, 1);  // 990 + 4 + 6 = 1000: exactly the capacity
  // One more unit would make 1001 against a capacity of 1000, so 1002 is refused and does not
  // reach the right grid.
  window.WithdrawOne(1002, 2, 7, 2);
  EXPECT_FALSE(window.AcceptWithdraw(1002));
  // Back and chosen again: the weight counted is the right grid's.
  window.UnchooseToStorage(1001, 1, 7, 1);
  // Fits only if putting 1001 back also took its weight off: 990 + 4 + 6 is 1000 again, while a
  // stale count would give 1006.
  window.WithdrawOne(1001, 1, 7, 0);
  EXPECT_EQ(StorageItems(*window.rightGrid), (std::vector<uint16_t>{1000, 1001}));
  EXPECT_EQ(world_.log,
            (std::vector<std::string>{"notice " + GB("身上负重已满"), "notice " + GB("负重不足")}));

  // Assigned in place, since the open window keeps a pointer to world_. The weights and the log
  // are cleared too, so only the space limit can refuse from here on.
  world_ = StorageWorld{};
  world_.carried = 299;
  world_.carriedWithoutFive = 299;
  TDox_SuperPiLi& second = Make(TDox_SuperPiLi::kWithdrawMode, StorageEntries(2));
  // Asking does not choose anything: the same item is still accepted by WithdrawOne on the next
  // line. That choice takes the last free place beside the 299 carried, so 1001 is refused.
  EXPECT_TRUE(second.AcceptWithdraw(1000));
  second.WithdrawOne(1000, 0, 7, 0);
  second.WithdrawOne(1001, 1, 7, 1);
  EXPECT_FALSE(second.AcceptWithdraw(1001));
  EXPECT_EQ(world_.log, (std::vector<std::string>{"notice " + GB("空间不足"), "notice " + GB("空间不足")}));
  window.Close();
  second.Close();
  manager_.FlushQueues();
}

TEST_F(StorageBagTest, ConfirmSendsChosenItemsAndClosesThroughTheQueue) {
  struct Case {
    int32_t mode;
    int32_t withdrawn;
    std::vector<std::string> log;
  };
  // The body repeats the five-byte entry: 1000 is 0x03E8, giving e803, then 0000 and 07. Taking
  // one of the two entries reports "not empty", taking both reports "empty", and storing reports
  // neither. With nothing chosen OK sends nothing but still closes the window.
  const Case cases[] = {
      {TDox_SuperPiLi::kWithdrawMode, 0, {}},
      {TDox_SuperPiLi::kWithdrawMode, 1, {"send 174 e803000007", "not empty"}},
      {TDox_SuperPiLi::kWithdrawMode, 2, {"send 174 e803000007e903010007", "empty"}},
      {TDox_SuperPiLi::kStoreMode, 1, {"send 173 f401020003"}},
  };
  for (const Case& c : cases) {
    world_.log.clear();
    TDox_SuperPiLi& window = Make(c.mode, StorageEntries(2));
    for (int32_t i = 0; i < c.withdrawn; ++i) {
      if (c.mode == TDox_SuperPiLi::kStoreMode) {
        window.StoreOne(500, 2, 3, 0);
      } else {
        window.WithdrawOne(static_cast<uint16_t>(1000 + i), static_cast<uint16_t>(i), 7, i);
      }
    }
    window.okButton->onClick(window.okButton, 0);
    EXPECT_EQ(world_.log, c.log);
    EXPECT_EQ(dox_SuperPiLi, nullptr);
    // Checked before the flush: OK takes the window off the manager's register at once, while the
    // object itself waits for the queue.
    EXPECT_FALSE(manager_.IsRegistered(window_));
    manager_.FlushQueues();
  }
}

}  // namespace
