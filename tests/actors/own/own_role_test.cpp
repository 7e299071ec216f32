// The own character record: creation, the bag reset, the maxima, the own horse and the bag of a kind.
#include "actors/own/own_role.h"

#include "actors/own/own_role_fixture.h"
#include "link/game_state_hooks.h"
#include "ui/cursor.h"

namespace own_role_test {

using RecordTest = OwnRoleTest;

TEST_F(RecordTest, FreshRecordIsEmptyWithItsEffectTimersStopped) {
  Tqo_Role fresh;
  EXPECT_EQ(fresh.TotalCount, 0);
  for (int32_t bag = 1; bag <= kBagCount; ++bag) {
    EXPECT_EQ(fresh.BagFilled[static_cast<size_t>(bag - 1)], 0);
    EXPECT_EQ(fresh.BagLength[static_cast<size_t>(bag - 1)], 0);
    for (const BagSlot& slot : fresh.BagAt(bag)) EXPECT_EQ(+slot.item, 0);
  }
  EXPECT_EQ(fresh.Money, 0u);
  EXPECT_EQ(fresh.Health, 0);
  // The one value checked here that starts at 1 rather than at 0.
  EXPECT_EQ(fresh.FeatureByte, 1);
  // A timer that ran from the start would end effects never begun ("药效已过" notices with no pill used).
  for (const KTime& timer : fresh.EffectTimers) EXPECT_FALSE(timer.Running());
  EXPECT_FALSE(fresh.BattleStateTimer.Running());
  ASSERT_NE(fresh.SyncInfo, nullptr);
}

TEST_F(RecordTest, CreateAndFreeSetTheGlobalAndTheIdHook) {
  CreateOwnRole(1234);
  ASSERT_NE(qo_Role, nullptr);
  EXPECT_EQ(qo_Role->OwnId, 1234u);
  EXPECT_EQ(OwnRoleId(), 1234u);
  FreeOwnRole();
  EXPECT_EQ(qo_Role, nullptr);
  // With no record the hook answers 0, so callers can ask for the id before creation and after
  // release.
  EXPECT_EQ(OwnRoleId(), 0u);
}

TEST_F(RecordTest, RestoreToMaximumKeepsStatusSeventeen) {
  role.MaxSpirit = 10;
  role.MaxHealth = 20;
  role.MaxEnergy = 30;
  role.MaxInnerForce = 40;
  // Every status starts away from 0, so one that the restore passes over shows up in the loop
  // below. Only index 17 may keep its 5.
  role.Status.fill(5);
  role.RestoreToMaximum();
  EXPECT_EQ(role.Spirit, 10);
  EXPECT_EQ(role.Health, 20);
  EXPECT_EQ(role.Energy, 30);
  EXPECT_EQ(role.InnerForce, 40);
  for (size_t i = 0; i < role.Status.size(); ++i) EXPECT_EQ(role.Status[i], i == 17 ? 5 : 0) << i;
}

// The bags, the quick bar and the equipment are emptied together with their counts. The waist pack
// is held apart from them and must survive.
TEST_F(RecordTest, ClearBagsKeepsTheWaistPack) {
  Fill(1, {{kBagOneItem, 0}});
  Fill(3, {{kBagThreeItem, 20}});
  role.QuickBar[2].item = kBagThreeItem;
  role.EquipAt(6).item = kGearTool;
  role.WaistPack[0].item = kBagOneItem;
  role.ClearBags();
  EXPECT_EQ(role.TotalCount, 0);
  EXPECT_EQ(role.BagLength[0], 0);
  EXPECT_EQ(+role.BagAt(3)[0].item, 0);
  EXPECT_EQ(+role.QuickBar[2].item, 0);
  EXPECT_EQ(+role.EquipAt(6).item, 0);
  EXPECT_EQ(+role.WaistPack[0].item, kBagOneItem);
}

TEST_F(RecordTest, ShowMountTakesOnlyHorseKindsZeroToFive) {
  // The kind byte holds the horse kind plus one, with 0 for no horse. Byte 1 shows horse 0 and
  // byte 6 shows horse 5; bytes 7 and 255 would give 6 and 254, which are outside 0 to 5, so they
  // show no horse.
  struct Case {
    uint8_t kindByte;
    const char* call;
  };
  const Case cases[] = {{0, "no horse"},
                        {1, "horse 0 Dobbin 5/9 300"},
                        {6, "horse 5 Dobbin 5/9 300"},
                        {7, "no horse"},
                        {255, "no horse"}};
  role.HorseName = "Dobbin";
  role.HorseStamina = 5;
  role.HorseMaxStamina = 9;
  role.HorseLife = 300;
  for (const Case& c : cases) {
    // The whole call list is compared, so the calls of the previous row must go first.
    person.calls.clear();
    role.HorseKind = c.kindByte;
    role.ShowMount();
    EXPECT_EQ(person.calls, std::vector<std::string>{c.call}) << int(c.kindByte);
  }
}

TEST_F(RecordTest, MustStableHorseOutsideTheHorseMaps) {
  // The cases sit on both sides of the limits: 9352 lets the horse stay and 9353 does not, and the
  // same holds for 9825 and 9826. Map 9854 allows it again, so the allowed maps are not one
  // unbroken range.
  const std::pair<int32_t, bool> cases[] = {{1000, false}, {9000, false}, {10000, true}, {1001, true},
                                            {9151, false}, {9350, false}, {9352, false}, {9353, true},
                                            {9801, false}, {9825, false}, {9826, true},  {9854, false}};
  person.horse = true;
  for (auto [map, expected] : cases) EXPECT_EQ(role.MustStableHorse(map), expected) << map;
  person.horse = false;
  // Map 1001 demanded the stable above; without a horse out there is nothing to put away.
  EXPECT_FALSE(role.MustStableHorse(1001));
}

TEST_F(RecordTest, CursorModeReportCarriesTheAimedItemUnlessModeFour) {
  QueuedMessages queued;
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = qo_Cursor;
  // The report reads the work kind and value from the global pointer, so the test puts its own in
  // place and restores the kept one before the local goes out of scope.
  qo_Cursor = &cursor;
  role.AimedItemId = 0x1234;
  role.AimedItemValueWord = 0x0506;
  role.AimedItemUses = 7;
  cursor.workKind = 2;
  cursor.workValue = 9;
  role.ReportCursorMode(1);
  cursor.workKind = 4;
  role.ReportCursorMode(3);
  const std::vector<std::string> sent = queued.Sent();
  ASSERT_EQ(sent.size(), 2u);
  // 160/32, sequence, state, mode, value word, item, aimed value word, uses byte, check byte.
  EXPECT_EQ(sent[0].substr(0, 2), "\xA0\x20");
  // Words go out low byte first, so 0x1234 becomes 34 12. The length 9 is given because the text
  // contains zero bytes and would otherwise end at the first one. The check byte is copied from
  // the message itself, so its value is not tested here.
  EXPECT_EQ(sent[0].substr(6), std::string("\x01\x02\x09\x00\x34\x12\x06\x05\x07", 9) + sent[0].back());
  // The value 9 is still sent, so the first report did not clear it. In mode 4 the aimed item, its
  // value word and its uses go out as zeros although the record still holds them.
  EXPECT_EQ(sent[1].substr(6), std::string("\x03\x04\x09\x00\x00\x00\x00\x00\x00", 9) + sent[1].back());
  // State 3 ends the pointer's work, but only after the message has been built from it.
  EXPECT_EQ(cursor.workKind, 0);
  EXPECT_EQ(cursor.workValue, 0);
  qo_Cursor = keptCursor;
}

TEST(BagKinds, EachKindChoosesItsBag) {
  // The table takes both ends of each run of kinds. Kinds 34 and 45 go to bag 4 although their
  // neighbours belong to bag 3, and kind 50 joins 40 to 43 in bag 5. Bag 0 means that the kind has
  // no bag, so it must not be used to index the bags.
  const std::pair<uint8_t, int32_t> cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4},
                                               {35, 3}, {39, 3}, {40, 5}, {43, 5}, {44, 3}, {45, 4}, {46, 3},
                                               {47, 3}, {48, 0}, {49, 0}, {50, 5}, {51, 0}, {255, 0}};
  for (auto [kind, bag] : cases) EXPECT_EQ(BagOfKind(kind), bag) << int(kind);
}

}  // namespace own_role_test
