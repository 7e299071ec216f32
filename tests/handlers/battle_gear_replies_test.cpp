// Message 190's battle and gear sub-codes against the real own character and person: 22 replaces the
// broken firearm (or only tells that it broke), 23 the broken kite, 18 turns the first camp's marks of 1
// into 2 while a battle runs; bodies cut short change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "support/byte_builder.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr uint16_t kGun = 58100;  // an item of the fixture table; its bag takes it back
constexpr uint16_t kNewGun = 58101;

// Starts the world with a recording hud, so the tests can compare the exact notices a message
// raised, including none.
class BattleGearRepliesTest : public WorldHandlerTest {
 public:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 1001); }
  // Dresses both sides that the tests check afterwards: the role's equipment slot and the person's
  // worn look. The two take their values in different orders, the slot as item, second, grade and
  // the look as item, grade, second.
  void Wear(int32_t slot, uint16_t item, uint16_t second, uint8_t grade) {
    qo_Role->EquipAt(slot) = EquipSlot{item, second, grade, kSlotNormal};
    own->SetWornItem(slot, item, grade, second);
  }
  // Five bytes per piece: two for the item, two for the second value, one for the grade.
  static std::string Piece(uint16_t item, uint16_t second, uint8_t grade) {
    return Le16(item) + Le16(second) + Le8(grade);
  }
  NoticeRecordingHud hud;
};

TEST_F(BattleGearRepliesTest, TheBrokenFirearmLeavesSlotBagsAndLookForTheNewOne) {
  // An intact copy of the same gun in the bags stays there.
  qo_Role->AddItem(kGun, 9, 2, kSlotNormal);
  // The worn gun equals the bag copy in all three values, so a final count of 1 shows that the
  // broken gun was not put back and the copy was not taken.
  Wear(6, kGun, 9, 2);
  Deliver(190, Le8(22) + Piece(kGun, 9, 2) + Piece(kNewGun, 3, 4));
  const EquipSlot& slot = qo_Role->EquipAt(6);
  EXPECT_EQ(std::vector<int>({slot.item, slot.valueWord, slot.uses, slot.state}),
            std::vector<int>({kNewGun, 3, 4, kSlotNormal}));
  // Equipment slot 6 appears as look entry 2, and slot 3 as entry 1.
  EXPECT_EQ(own->WornItems[2].item, kNewGun);
  EXPECT_EQ(own->WornItems[2].valueWord, 3);
  EXPECT_EQ(qo_Role->CountItemVariant(kGun, 9, 2), 1);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(BattleGearRepliesTest, WithoutANewPieceTheSlotEmptiesAndTheBreakIsTold) {
  struct Case {
    const char* name;
    int32_t slot, look;
    std::string body;
    std::string notice;
  };
  // The firearm body names the broken piece and then an all-zero new one; the kite body has just a
  // single zero after the sub-code.
  const Case cases[] = {
      {"firearm", 6, 2, Le8(22) + Piece(kGun, 9, 2) + Piece(0, 0, 0), GB("火枪已损坏")},
      {"kite", 3, 1, Le8(23) + Le8(0), GB("风筝已损坏")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one hud, so the firearm's notice would otherwise still be there when the
    // kite's is compared.
    hud.notices.clear();
    Wear(c.slot, kGun, 9, 2);
    Deliver(190, c.body);
    EXPECT_EQ(int{qo_Role->EquipAt(c.slot).item}, 0);
    EXPECT_EQ(own->WornItems[static_cast<size_t>(c.look)].item, 0);
    EXPECT_EQ(qo_Role->CountItemVariant(kGun, 9, 2), 0) << "the broken piece is not in the bags";
    EXPECT_EQ(hud.notices, std::vector<std::string>{c.notice});
  }
}

TEST_F(BattleGearRepliesTest, ANewKiteTakesTheWornKitesPlace) {
  Wear(3, kGun, 9, 2);
  // Unlike 22, sub-code 23 carries only the new piece, not the broken one.
  Deliver(190, Le8(23) + Piece(kNewGun, 1, 5));
  EXPECT_EQ(int{qo_Role->EquipAt(3).item}, kNewGun);
  EXPECT_EQ(own->WornItems[1].item, kNewGun);
  EXPECT_EQ(qo_Role->CountItemVariant(kGun, 9, 2), 0);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(BattleGearRepliesTest, BodiesCutShortChangeNothing) {
  Wear(6, kGun, 9, 2);
  Wear(3, kGun, 9, 2);
  // The broken piece is complete here and only the new one is cut, so slot 6 must stay untouched
  // until the whole body has been read.
  EXPECT_THROW(Deliver(190, Le8(22) + Piece(kGun, 9, 2) + Le16(kNewGun)), EReadError);
  EXPECT_THROW(Deliver(190, Le8(23) + Le16(kNewGun)), EReadError);
  EXPECT_EQ(int{qo_Role->EquipAt(6).item}, kGun);
  EXPECT_EQ(int{qo_Role->EquipAt(3).item}, kGun);
  EXPECT_EQ(own->WornItems[2].item, kGun);
}

TEST_F(BattleGearRepliesTest, MarksOfOneBecomeTwoWhileABattleRuns) {
  Deliver(190, Le8(18));  // no battle: nothing to do
  auto fight = std::make_unique<TQM_Fight>();
  // Declared after the fight, so it is destroyed first, while the object it refers to still
  // exists.
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  fight->CampOneCount = 2;
  for (size_t i = 0; i < 2; ++i) {
    fight->CampOne[i].InUse = 1;
    // Marks start as 1 and 2; both must end as 2, which shows that a 2 is left alone rather than
    // raised to 3.
    fight->CampOne[i].Mark = static_cast<uint8_t>(i + 1);
  }
  Deliver(190, Le8(18));
  EXPECT_EQ(fight->CampOne[0].Mark, 2);
  EXPECT_EQ(fight->CampOne[1].Mark, 2);
  // With this kind the message is refused: the mark stays 1 and a notice appears. It is the only
  // one in the list, so the two earlier deliveries were silent.
  fight->WarKind = 32;
  fight->CampOne[0].Mark = 1;
  Deliver(190, Le8(18));
  EXPECT_EQ(fight->CampOne[0].Mark, 1);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("模拟比武,无法使用")});
}

}  // namespace
