// Message 184: the family's sub-code routing, the storage bag's contents (whole 5-byte entries, at most
// 100, opened only with the storage bag carried and a store or withdraw choice made; the withdraw's load
// and slot refusals) and the two codes that open the bonus window's codes display.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/bonus_form.h"
#include "features/lists/server_choice_lists.h"
#include "features/lists/storage_lists.h"
#include "handlers/leisure_rows.h"
#include "handlers/receive_dispatcher.h"
#include "hud/list_form.h"
#include "items/storage_bag_form.h"
#include "platform/exceptions.h"
#include "services/hud_services.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// Carried or not per case; the bag weighs nothing but takes up one slot, which counts in the slot
// limit cases.
constexpr uint16_t kLeisureBagItem = 58276;
constexpr uint16_t kLeisureHeavy = 300;  // weight 250
constexpr uint16_t kLeisureFiller = 301;

// Keeps the ticker texts in order of arrival, so a case can demand exactly one notice or none at
// all.
class LeisureHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// n entries of item 1000 + i, second value i, grade 3.
std::string LeisureEntries(int32_t n) {
  // Each entry is five bytes with the item number low byte first: item 1000 is 0x03E8, so entry 0
  // is E8 03 00 00 03. The second value has its high byte fixed at 0, which holds for the 101
  // entries used at most here.
  std::string bytes;
  for (int32_t i = 0; i < n; ++i) {
    const auto item = static_cast<uint16_t>(1000 + i);
    bytes += {static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(i), 0, 3};
  }
  return bytes;
}

// Calls the family's handler directly with a sub-code byte and its data. The scopes are declared
// after the objects they point at, so they are destroyed first and no global is left on a dead
// object.
class LeisureFamilyTest : public ::testing::Test {
 protected:
  // Bag and filler weigh 0, so the load cases depend on the heavy item alone and the slot cases
  // never run into the load.
  void SetUp() override {
    items.Add({.id = kLeisureBagItem, .kind = 1, .maxUses = 1, .weight = 0, .name = "bag"});
    items.Add({.id = kLeisureHeavy, .kind = 1, .maxUses = 1, .weight = 250, .name = "heavy"});
    items.Add({.id = kLeisureFiller, .kind = 1, .maxUses = 1, .weight = 0, .name = "fill"});
    role.Strength = 2;
  }
  void TearDown() override {
    // The choice and the window pointers are globals that outlive the fixture. The windows are
    // closed before the queues are flushed, while the manager still exists.
    BagOfPlentyAction = 0;
    if (listForm.Showing) listForm.CloseList();
    if (dox_SuperPiLi != nullptr) dox_SuperPiLi->Close();
    if (Dox_Bonus != nullptr) Dox_Bonus->Close();
    manager.FlushQueues();
  }
  void Send(const std::string& body) {
    // The handler works on a local copy, so the caller's body can be sent again unchanged.
    std::string copy = body;
    HandleFamily184(h.Context(), copy);
  }
  // Reads the first tab of the left grid and skips empty slots, whose item is 0. The window must
  // be open, as the pointer is not checked here.
  std::vector<uint16_t> LeftItems() const {
    std::vector<uint16_t> found;
    for (const GridSlot& slot : dox_SuperPiLi->leftGrid->TabAt(0)->slots) {
      if (slot.itemId != 0) found.push_back(static_cast<uint16_t>(slot.itemId));
    }
    return found;
  }

  StageHarness h;
  ItemTableFixture items;
  Tqo_Role role;
  LeisureHud hud;
  TDox_Form listForm;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<TDox_Form> listScope{Dox_Form, &listForm};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

// Every case runs the same steps with another bag, choice and contents. The refusals apply to
// withdrawing (2) only; storing (1) opens even with the load and the slots full.
TEST_F(LeisureFamilyTest, TheStorageBagOpensWithItsWholeEntriesOnly) {
  struct Case {
    const char* name;
    bool carried;
    int32_t action;  // the bag-of-plenty list's choice
    std::string contents;
    int32_t heavyPieces;  // 250 each against the load of strength 2
    int32_t fillerSlots;
    int32_t openedMode;  // 0: no window
    size_t stored;
    std::string notice;
  };
  // Thirteen bytes: two whole entries and three bytes of a third, so two are stored. The length is
  // given explicitly to keep exactly those three bytes.
  const std::string partial = LeisureEntries(2) + std::string("\x01\x02\x03", 3);
  // The carried storage bag fills a slot too: 299 fillers make 300 and are refused, 298 make 299
  // and open. The two stored entries do not matter for that limit, since 299 plus 2 would pass it.
  const Case cases[] = {
      {"store: the partial entry is left out", true, 1, partial, 0, 0, 1, 2, ""},
      {"withdraw: the left grid holds the whole entries", true, 2, partial, 0, 0, 2, 2, ""},
      {"an empty list still opens", true, 1, "", 0, 0, 1, 0, ""},
      {"past 100 entries the rest is left out", true, 2, LeisureEntries(101), 0, 0, 2, 100, ""},
      {"without the storage bag nothing opens", false, 1, partial, 0, 0, 0, 0, ""},
      {"no choice made: nothing opens", true, 0, partial, 0, 0, 0, 0, ""},
      {"another choice value: nothing opens", true, 3, partial, 0, 0, 0, 0, ""},
      {"withdraw over the load", true, 2, partial, 1, 0, 0, 0, GB("身上负重已满")},
      {"withdraw with 300 slots carried", true, 2, partial, 0, 299, 0, 0, GB("空间不足")},
      {"withdraw with 299 slots carried", true, 2, partial, 0, 298, 2, 2, ""},
      {"store ignores load and slots", true, 1, partial, 1, 299, 1, 2, ""},
  };
  for (const Case& c : cases) {
    // Role and notices are shared by all cases, so both start empty again; items left from the
    // case before would shift the slot count.
    role.ClearBags();
    hud.notices.clear();
    if (c.carried) {
      ASSERT_TRUE(role.AddItem(kLeisureBagItem, 0, 1, 0));
    }
    for (int32_t i = 0; i < c.heavyPieces; ++i) role.AddItem(kLeisureHeavy, 0, 1, 0);
    for (int32_t i = 0; i < c.fillerSlots; ++i) role.AddItem(kLeisureFiller, 0, 1, 0);
    BagOfPlentyAction = c.action;
    // 0xB1 is sub-code 177; the entries follow it directly, without a count.
    Send(std::string(1, '\xB1') + c.contents);
    if (c.openedMode == 0) {
      EXPECT_EQ(dox_SuperPiLi, nullptr) << c.name;
    } else {
      ASSERT_NE(dox_SuperPiLi, nullptr) << c.name;
      EXPECT_EQ(dox_SuperPiLi->mode, c.openedMode) << c.name;
      EXPECT_EQ(dox_SuperPiLi->storedList.size(), c.stored) << c.name;
      if (c.stored > 0) {
        // The stored form is decimal digits of fixed width: 01000 for the item, 00000 for the
        // second value and 003 for the grade.
        EXPECT_EQ(dox_SuperPiLi->storedList[0], "0100000000003") << c.name;
      }
      // Only withdrawing lists the entries in the left grid; when storing it stays empty although
      // storedList is filled.
      EXPECT_EQ(LeftItems().size(), c.openedMode == 2 ? c.stored : 0u) << c.name;
      EXPECT_EQ(dox_SuperPiLi->remaining, 100 - static_cast<int32_t>(c.stored)) << c.name;
      // Without closing and flushing, the window would still be there in the next case, and those
      // expecting no window would fail.
      dox_SuperPiLi->Close();
      manager.FlushQueues();
    }
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
}

// The choice has to survive a second list using the same form. It is made through the list's own
// callback, copied out first so that it can be called after the list is closed.
TEST_F(LeisureFamilyTest, TheBagOpensAsChosenWhenAnotherListOpenedBeforeTheAnswer) {
  ASSERT_TRUE(role.AddItem(kLeisureBagItem, 0, 1, 0));
  ShowServerChoiceList(255, 121, "");
  ASSERT_TRUE(listForm.OnChoose);
  const TListRowEvent choose = listForm.OnChoose;
  listForm.CloseList();
  choose(2);
  // The bounty list comes before the server's answer and resets the window's values.
  ShowServerChoiceList(115, 0, "");
  EXPECT_EQ(listForm.Value1, 0);
  Send(std::string(1, '\xB1') + LeisureEntries(1));
  ASSERT_NE(dox_SuperPiLi, nullptr);
  // Mode 2 is the value passed to choose, so the handler did not take it from the form, whose
  // Value1 is already 0.
  EXPECT_EQ(dox_SuperPiLi->mode, 2);
}

TEST_F(LeisureFamilyTest, WholeEntriesAreCutAtFiveBytesAndAHundred) {
  // 14 bytes hold two entries and 4 over, giving 10; 4 bytes hold none; 503 hold exactly 100
  // entries and 3 over, giving 500.
  EXPECT_EQ(WholeStorageEntries(std::string(14, 'x')).size(), 10u);
  EXPECT_EQ(WholeStorageEntries(std::string(4, 'x')).size(), 0u);
  EXPECT_EQ(WholeStorageEntries(std::string(503, 'x')).size(), 500u);
}

TEST_F(LeisureFamilyTest, TheTwoCodesOpenTheBonusDisplayOnce) {
  // The codes have fixed lengths, 10 and then 20 bytes with no separator; the trailing four bytes
  // end up in neither.
  Send(std::string(1, '\x0D') + "ABCDEFGHIJ" + "klmnopqrstuvwxyz0123" + "tail");
  ASSERT_NE(Dox_Bonus, nullptr);
  EXPECT_EQ(Dox_Bonus->mode, 3);
  EXPECT_EQ(Dox_Bonus->firstCode, "ABCDEFGHIJ");
  EXPECT_EQ(Dox_Bonus->secondCode, "klmnopqrstuvwxyz0123");
  // A second message while the window is open changes nothing.
  TDox_Bonus* first = Dox_Bonus;
  Send(std::string(1, '\x0D') + "ZZZZZZZZZZ");
  EXPECT_EQ(Dox_Bonus, first);
  EXPECT_EQ(Dox_Bonus->firstCode, "ABCDEFGHIJ");
}

TEST_F(LeisureFamilyTest, UnknownSubCodesAreDroppedAndAnEmptyBodyRaises) {
  // Bag and choice are both in place, so only the sub-code keeps the window shut: 0xB2 is 178, one
  // above the 177 that opens it.
  role.AddItem(kLeisureBagItem, 0, 1, 0);
  BagOfPlentyAction = 1;
  Send(std::string(1, '\xB2') + LeisureEntries(1));
  Send(std::string(1, '\x00'));
  EXPECT_EQ(dox_SuperPiLi, nullptr);
  EXPECT_EQ(Dox_Bonus, nullptr);
  // An empty body has no sub-code byte to read, which raises instead of being dropped.
  EXPECT_THROW(Send(""), EReadError);
}

// Asks each table separately for every possible byte, so a code in two tables counts 2 and fails
// just like a listed code with no row.
TEST(LeisureFamilyRouting, EveryRouteHasOneRowAndNoOtherCodeHasAny) {
  const std::vector<std::pair<int, int>> routes = {
      {1, 11},   {13, 13},   {16, 33},   {35, 43},   {51, 65},   {70, 78},
      {90, 119}, {150, 154}, {160, 164}, {170, 206}, {210, 210},
  };
  int32_t routed = 0;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code <= 255; ++code) {
    const auto sub = static_cast<uint8_t>(code);
    int32_t tables = 0;
    for (auto rows : {LeisureFamilyRows(), LeisurePastimeRows(), GameTableRows(), MahjongRows(),
                      BoardGameRows(), LookChangeRows()}) {
      if (FindSubCodeRowAmong({rows}, sub) != nullptr) ++tables;
    }
    bool listed = false;
    for (const auto& [first, last] : routes) listed = listed || (code >= first && code <= last);
    EXPECT_EQ(tables, listed ? 1 : 0) << code;
    routed += tables;
  }
  // The ranges include both ends: 11 + 1 + 18 + 9 + 15 + 9 + 30 + 5 + 5 + 37 + 1 = 141. A new row
  // needs both its range and this sum changed.
  EXPECT_EQ(routed, 141);
}

}  // namespace
