// The shared item rules of commerce: the transfer classes each mode refuses, the activated special items
// with their remaining value, the release of a set-aside bag slot, and the slot listing rule.
#include "features/commerce/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"

namespace {

// These ids exist only through SetUp, which must register them with the bag and class noted here.
// The tests read the bag back by number, so changing a kind there moves the item away from the
// slots they look at.
constexpr uint16_t kRulesFree = 300;      // bag 1, class 0
constexpr uint16_t kRulesBound = 301;     // bag 1, class 4
constexpr uint16_t kRulesStorable = 302;  // bag 1, class 9
constexpr uint16_t kRulesCoat = 303;      // bag 3
// Registered with the same kind as the coat, so both land in bag 3. The different answer the
// listing test expects for it can therefore come only from its id.
constexpr uint16_t kRulesEscortJob = 47040;

// Gives each test a fresh item table, an empty role and a notice recorder. roleScope is declared
// after role and so is destroyed first: the global pointer is dealt with while the role it points
// to still exists.
class ItemRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.Add({.id = kRulesFree, .kind = 1, .maxUses = 1});
    items.Add({.id = kRulesBound, .kind = 1, .maxUses = 1, .transferClass = 4});
    items.Add({.id = kRulesStorable, .kind = 1, .maxUses = 1, .transferClass = 9});
    items.Add({.id = kRulesCoat, .kind = 20, .maxUses = 1});
    items.Add({.id = kRulesEscortJob, .kind = 20, .maxUses = 1});
  }
  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices hud;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

// The same item can change its answer with the mode. Class 9 is refused for a trade but may be
// stored, class 4 is refused for both, and mode 2 lets both through.
TEST_F(ItemRulesTest, EachModeRefusesItsTransferClasses) {
  struct Case {
    uint16_t item;
    int32_t mode;
    bool allowed;
  };
  for (const Case& c : std::vector<Case>{{kRulesFree, kTransferTrade, true},
                                         {kRulesBound, kTransferTrade, false},
                                         {kRulesBound, kTransferStorage, false},
                                         {kRulesStorable, kTransferTrade, false},
                                         {kRulesStorable, kTransferStorage, true},
                                         {kRulesBound, 2, true},
                                         {kRulesStorable, 2, true}}) {
    EXPECT_EQ(CanTransferItem(c.item, c.mode), c.allowed) << c.item << " mode " << c.mode;
  }
}

// Checks the answer and its side effect together: a refusal shows exactly one notice, and a
// permitted item shows none.
TEST_F(ItemRulesTest, ActivatedSpecialItemsAreRefusedWithTheirNotice) {
  struct Case {
    uint16_t item;
    uint16_t secondValue;
    uint8_t grade;
    bool refused;
  };
  // For 11178 the remaining value is (second value & 3) x 256 + grade, and 1000 means unused: 3
  // and 231 give 999, which is refused. 26098 and 26099 take the second value alone. With 999 and
  // 232 the first formula would give 3 x 256 + 232 = 1000 and let 26099 pass, yet it is refused;
  // with 1000 and 5 it would give 5, yet 26098 passes. An ordinary item passes even with zeros.
  for (const Case& c : std::vector<Case>{{11178, 3, 232, false},  // 3 x 256 + 232 = 1000: fresh
                                         {11178, 7, 232, false},  // only the low two bits count
                                         {11178, 3, 231, true},
                                         {24086, 0, 0, true},
                                         {26098, 1000, 5, false},
                                         {26099, 999, 232, true},
                                         {kRulesFree, 0, 0, false}}) {
    EXPECT_EQ(RefuseActivatedItem(c.item, c.secondValue, c.grade), c.refused) << c.item << " " << c.grade;
    // Takes the notices and empties the recorder in one step, so a notice from one row cannot be
    // counted for the next.
    const std::vector<std::string> notices = std::exchange(hud.texts, {});
    EXPECT_EQ(notices, c.refused ? std::vector<std::string>{GB("该物品已启用，无法执行此动作")}
                                 : std::vector<std::string>{})
        << c.item;
  }
  // The running commerce service answers the callers of other subsystems with the same rule.
  EXPECT_TRUE(CommerceLive().RefuseActivatedItem(11178, 3, 231));
  EXPECT_FALSE(CommerceLive().RefuseActivatedItem(11178, 3, 232));
}

TEST_F(ItemRulesTest, ReleasingAMarkFreesOnlyTheFirstSetAsideSlotOfTheVariant) {
  // Fills slots 0 to 3 of bag 1 with the same item and variant 7. The states are set by hand
  // afterwards, so the slots differ only in what the test changes.
  for (int i = 0; i < 4; ++i) role.AddItem(kRulesFree, 7, 1, 0);
  Bag& bag = role.BagAt(1);
  bag[0].state = kSlotLinked;  // the same variant kept for another reason
  bag[1].state = kSlotChosen;
  bag[2].state = kSlotChosen;
  // Slot 3 carries the mark but is another variant, so a search by item id and state alone would
  // wrongly accept it.
  bag[3].valueWord = 8;
  bag[3].state = kSlotChosen;
  // The search passes slot 0, whose state is not the chosen one, clears slot 1 and stops there.
  // Slot 2 matches just as well and must keep its mark, because one call releases one slot.
  ReleaseBagSlotMark(kRulesFree, 7, 1);
  EXPECT_EQ(bag[0].state, kSlotLinked);
  EXPECT_EQ(bag[1].state, 0);
  EXPECT_EQ(bag[2].state, kSlotChosen);
  EXPECT_EQ(bag[3].state, kSlotChosen);
  // No matching slot: nothing changes.
  ReleaseBagSlotMark(kRulesFree, 7, 2);
  // The same item and variant were asked for, but with 2 as the last argument instead of 1. Slot 2
  // would match otherwise, so its kept mark shows that this argument takes part in the match.
  EXPECT_EQ(bag[2].state, kSlotChosen);
}

TEST_F(ItemRulesTest, OnlyUsableSlotsOfTheFourBagsAreOffered) {
  // The order of these calls fixes the slot numbers in the table below: the first three fill slots
  // 0 to 2 of bag 1, the coat and the escort goods slots 0 and 1 of bag 3.
  role.AddItem(kRulesFree, 0, 1, 0);
  // The state becomes 0x8F. The slot must still be offered, so the rule has to look past bit 0x80
  // before it judges the rest of the state.
  role.AddItem(kRulesFree, 0, 1, 0x80 | 15);
  role.AddItem(kRulesFree, 0, 1, kSlotShopMark);
  role.AddItem(kRulesCoat, 0, 1, 0);
  role.AddItem(kRulesEscortJob, 0, 1, 0);
  struct Case {
    int32_t bag;
    int32_t slot;
    bool offered;
  };
  // The last four rows name a bag or slot outside what can be listed. They expect a plain false,
  // so the range has to be checked before a bag is indexed, for a negative slot as well as for one
  // that is too high.
  for (const Case& c : std::vector<Case>{{1, 0, true},
                                         {1, 1, true},  // the timed bit does not count
                                         {1, 2, false},
                                         {1, 3, false},  // empty
                                         {3, 0, true},
                                         {3, 1, false},  // an escort job's goods
                                         {0, 0, false},
                                         {5, 0, false},
                                         {1, 515, false},
                                         {1, -1, false}}) {
    // A static call, so no sell window has to be open. The bags come from the fixture's role
    // through qo_Role.
    EXPECT_EQ(TVO_SellsHandle::IsSlotOfferable(c.bag, c.slot), c.offered) << c.bag << "/" << c.slot;
  }
}

}  // namespace
