// Counts of pieces from the server bound only what they can act on: adding stops when the bags are full,
// removing when the item is no longer held. Each case sends its message with the largest count its field
// holds and counts the bag operations by the item services' gear-class question, which every placing and
// removing of a piece asks once.
#include "handlers/commerce_fixture.h"
#include "support/null_item_services.h"

namespace {

class CountingItemServices : public TNullItemServices {
 public:
  int32_t ItemGearClass(uint16_t /*item*/) override {
    ++asked;
    return 0;
  }
  int64_t asked = 0;
};

class ItemCountBoundsTest : public CommerceRepliesTest {
 protected:
  // Fills the bags with `count` swords in the normal state.
  void Hold(int32_t count) {
    for (int32_t i = 0; i < count; ++i) ASSERT_TRUE(qo_Role->AddItem(kCommerceSword, 7, 30, 0));
  }

  CountingItemServices counting;
  ScopedGlobal<TItemServices> countingScope{ItemServices, &counting};
};

std::string Sword() {
  return Le16(kCommerceSword) + Le16(7) + Le8(30);
}

TEST_F(ItemCountBoundsTest, AddingStopsWhenTheBagsAreFull) {
  struct AddCase {
    const char* name;
    uint8_t type;
    std::string body;
  };
  const std::vector<AddCase> cases = {
      {"39/1 bank item taken out", 39,
       Le8(1) + Le16(kCommerceSword) + Le16(7) + Le16(65535) + Le32(5) + Le8(30)},
      {"191/16 school items taken", 191, Le8(16) + Sword() + Le16(65535)},
      {"119 items received", 119, Sword() + Le8(255) + Sword() + Le8(255)},
  };
  for (const AddCase& c : cases) {
    qo_Role->ClearBags();
    Hold(kBagSlots - 3);
    counting.asked = 0;
    Send(c.type, c.body);
    // The three free slots are filled; the first piece that found no room ended the adding.
    EXPECT_EQ(Pieces(kCommerceSword), kBagSlots) << c.name;
    EXPECT_LE(counting.asked, 3 + 2) << c.name;
  }
}

TEST_F(ItemCountBoundsTest, RemovingStopsWhenTheItemIsNoLongerHeld) {
  struct RemoveCase {
    const char* name;
    uint8_t type;
    std::string body;
  };
  const std::vector<RemoveCase> cases = {
      {"39/0 bank item stored", 39,
       Le8(0) + Le16(kCommerceSword) + Le16(7) + Le16(65535) + Le32(5) + Le8(30)},
      {"11 items used up", 11, Sword() + Le8(255)},
      {"107 job failed", 107, Sword() + Le8(255)},
  };
  for (const RemoveCase& c : cases) {
    qo_Role->ClearBags();
    Hold(4);
    counting.asked = 0;
    Send(c.type, c.body);
    EXPECT_EQ(Pieces(kCommerceSword), 0) << c.name;
    // Four pieces removed, then one piece that found none (asked in each state it is looked for).
    EXPECT_LE(counting.asked, 4 * 3 + 3) << c.name;
  }
}

TEST_F(ItemCountBoundsTest, SaneCountsMoveThePiecesAsBefore) {
  qo_Role->ClearBags();
  Hold(5);
  Send(39, Le8(0) + Le16(kCommerceSword) + Le16(7) + Le16(2) + Le32(5) + Le8(30));
  EXPECT_EQ(Pieces(kCommerceSword), 3);
  Send(191, Le8(16) + Sword() + Le16(4));
  EXPECT_EQ(Pieces(kCommerceSword), 7);
  Send(107, Sword() + Le8(1));
  EXPECT_EQ(Pieces(kCommerceSword), 6);
}

}  // namespace
