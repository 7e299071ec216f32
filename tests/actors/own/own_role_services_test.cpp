// The own character record's answers to the actor services.
#include "actors/own/own_role_services.h"

#include <climits>

#include "actors/own/own_role_fixture.h"
#include "actors/persons/walk_requests.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace own_role_test {

using RoleServicesTest = OwnRoleTest;

TEST_F(RoleServicesTest, AnswersFromTheRecordAndNothingWithoutIt) {
  TOwnRoleServices services;
  EXPECT_EQ(services.BagSlotCount(3), 0);
  EXPECT_EQ(services.Money(), 0);
  CreateOwnRole(5);
  qo_Role->AddItem(kBagThreeItem, 4, 9, 0);
  qo_Role->AddItem(kBagOneItem, 0, 1, 0);
  qo_Role->EquipAt(9).item = kBagTwoItem;
  qo_Role->Status[9] = 31;
  qo_Role->Money = 3000000000u;
  EXPECT_EQ(services.BagSlotCount(kMainBag), 1);
  EXPECT_EQ(services.BagSlotAt(kMainBag, 0).item, kBagThreeItem);
  EXPECT_EQ(services.BagSlotAt(3, 0).secondValue, 4);
  EXPECT_EQ(services.BagSlotAt(1, 0).item, kBagOneItem);
  EXPECT_EQ(services.BagSlotAt(1, 1).item, 0);  // beyond the used length
  EXPECT_EQ(services.BagSlotAt(1, -1).item, 0);
  EXPECT_EQ(services.BagSlotCount(5), 0);
  EXPECT_EQ(services.EquipmentItem(9), kBagTwoItem);
  EXPECT_EQ(services.EquipmentItem(10), 0);
  EXPECT_EQ(services.Stun(), 31);
  EXPECT_EQ(services.Money(), INT32_MAX);
  EXPECT_TRUE(services.TestItemCount(kBagThreeItem, 2, 1));
  EXPECT_FALSE(services.TestItemCount(70000, 2, 0));
  FreeOwnRole();
  EXPECT_EQ(services.BagSlotCount(kMainBag), 0);
}

// The live actor services over the fixture's record: what stops a walk, the quick bar, a piece used on
// another person, the work of the pointer and the flags of the scene change.
class LiveRoleServicesTest : public OwnRoleTest {
 protected:
  TPersonWalkServices services;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
};

TEST_F(LiveRoleServicesTest, StatusValuesTheInvitationAndTheCarriageStopAWalk) {
  EXPECT_FALSE(services.Paralysed() || services.SealedPoints() || services.WaitingForAnswer() ||
               services.RidesCart());
  role.Status[3] = 4;
  EXPECT_TRUE(services.Paralysed());
  EXPECT_FALSE(services.SealedPoints());
  role.Status[3] = 0;
  role.Status[6] = 1;
  EXPECT_TRUE(services.SealedPoints());
  EXPECT_FALSE(services.Paralysed());
  role.ComboArtFlag = 1;
  EXPECT_TRUE(services.WaitingForAnswer());
  role.CarriageNumber = 600;
  EXPECT_TRUE(services.RidesCart());
  role.InnerForce = 5;
  EXPECT_EQ(services.InternalPower(), 5);
  ScopedGlobal<Tqo_Role> noRecord(qo_Role, nullptr);
  EXPECT_FALSE(services.Paralysed() || services.SealedPoints() || services.WaitingForAnswer() ||
               services.RidesCart());
  EXPECT_EQ(services.InternalPower(), 0);
}

TEST_F(LiveRoleServicesTest, QuickBarEntriesAnswerTheirItemAndPageAndAreClearedWhole) {
  role.QuickBar[2] = QuickBarEntry{kBagThreeItem, 4, 9, 1, 12, 1, 7};
  EXPECT_TRUE(services.QuickBarItemPresent(2));
  EXPECT_FALSE(services.QuickBarItemPresent(3));
  EXPECT_EQ(services.QuickBarEntryPage(2), 7);
  // Index 255 is the pointer's "no entry"; it answers as no page so that nothing is cleared.
  EXPECT_FALSE(services.QuickBarItemPresent(255));
  EXPECT_EQ(services.QuickBarEntryPage(255), -1);
  EXPECT_EQ(services.QuickBarEntryPage(8), -1);
  services.ClearQuickBarEntry(2);
  EXPECT_FALSE(services.QuickBarItemPresent(2));
  const QuickBarEntry cleared = role.QuickBar[2];
  EXPECT_EQ(cleared.valueWord, 0);
  EXPECT_EQ(cleared.page, 0);
}

TEST_F(LiveRoleServicesTest, APieceUsedOnAPersonLeavesTheBagsPreferringItsGrade) {
  role.AddItem(kBagThreeItem, 1, 3, 0);
  role.AddItem(kBagThreeItem, 2, 9, 0);
  role.AddItem(kBagThreeItem, 5, 9, kSlotDropRequested);
  // The slots are packed: their fields are read by value.
  auto itemAt = [this](size_t slot) -> uint16_t { return role.Bags[2][slot].item; };
  services.RemoveItemPiece(kBagThreeItem, 9);
  EXPECT_EQ(itemAt(0), kBagThreeItem);
  EXPECT_EQ(itemAt(1), 0);
  EXPECT_EQ(itemAt(2), kBagThreeItem);  // a slot waiting for the server stays
  // No piece of that grade: another piece of the item goes.
  services.RemoveItemPiece(kBagThreeItem, 9);
  EXPECT_EQ(itemAt(0), 0);
  EXPECT_EQ(itemAt(2), kBagThreeItem);
  EXPECT_EQ(role.BagFilled[2], 1);
  services.RemoveItemPiece(kBagThreeItem, 9);
  services.RemoveItemPiece(kNoBagItem, 1);
  EXPECT_EQ(role.BagFilled[2], 1);
}

TEST_F(LiveRoleServicesTest, TheAdvancedWorkChecksTheToolInHandAndReportsThePointersWork) {
  QueuedMessages queued;
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot(qo_Cursor, &cursor);
  cursor.workKind = 1;  // wood
  cursor.workValue = 6;
  role.ToolItem = 45302;  // an axe
  EXPECT_EQ(services.ToolInHand(), 45302);
  uint8_t kind = 0, value = 0;
  EXPECT_TRUE(services.CheckWorkTool(kind, value));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(value, 6);
  const std::pair<uint16_t, uint8_t> misfits[] = {{45211, 1}, {0, 1}, {45302, 2}, {45302, 4}};
  for (auto [tool, area] : misfits) {
    role.ToolItem = tool;
    cursor.workKind = area;
    EXPECT_FALSE(services.CheckWorkTool(kind, value)) << tool << " " << int{area};
  }
  cursor.workKind = 2;
  services.SendWorkState(2);
  services.SendWorkState(3);
  services.SendWorkState(0);  // no such state: nothing sent
  const std::vector<std::string> sent = queued.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "\xA0\x20");
  EXPECT_EQ(sent[0][6], 2);
  EXPECT_EQ(sent[1][6], 3);
  EXPECT_EQ(cursor.workKind, 0);  // the stop ends the pointer's work
  EXPECT_EQ(cursor.workValue, 0);
}

TEST_F(LiveRoleServicesTest, WorkValuesAreReadAndClearedOnTheRecord) {
  role.WorkCursorState = Tqo_Role::kWorkCursorShown;
  EXPECT_EQ(services.WorkValue(), 5);
  services.ClearWorkValue();
  EXPECT_EQ(role.WorkCursorState, 0);
  role.ToolKind = 3;
  services.ClearActionValue();
  EXPECT_EQ(role.ToolKind, 0);
  services.SetWorkState(2);
  EXPECT_EQ(services.WorkState(), 2);
  services.ClearRoleWorkFlag();
  EXPECT_EQ(role.WorkState, 0);
  services.SetWorkState(300);  // beyond the byte: kept as it was
  EXPECT_EQ(role.WorkState, 0);
}

TEST_F(LiveRoleServicesTest, TheSavedAutomaticWorkComesBackIntoTheRecord) {
  TAutoWorkFields fields;
  fields.mode = 2;
  fields.firstTarget = 320;
  fields.secondTarget = 410;
  fields.area = 3;
  fields.value = 77;
  fields.actionKind = 2;
  fields.toolCopy = 44201;
  fields.tool = 45001;
  services.RestoreAutoWork(fields);
  EXPECT_EQ(role.AutoWorkMode, 2);
  EXPECT_EQ(role.WorkSpotX, 320);
  EXPECT_EQ(role.WorkSpotY, 410);
  EXPECT_EQ(role.WorkAreaIndex, 3);
  EXPECT_EQ(role.WorkAreaValue, 77);
  EXPECT_EQ(role.WorkState, 2);
  EXPECT_EQ(static_cast<uint16_t>(role.AutoWorkMaterial), 44201);  // kept in a signed word
  EXPECT_EQ(services.ItemInUse(), 45001);
}

TEST_F(LiveRoleServicesTest, TheSceneChangeSetsAndClearsTheRecordsFlags) {
  role.SceneByte = 1;
  role.RaceFlag = role.SecondRaceFlag = role.SprintFlag = 1;
  role.HeroChosen = true;
  role.AutoWorkMode = 3;
  services.ClearSceneBoundFlag();
  services.SetAspectShow(false);
  services.SetPageBoyHired();
  services.ClearTeamBattleFlag();
  services.ClearAutoWorkFlag();
  EXPECT_EQ(role.SceneByte, 0);
  EXPECT_EQ(role.RaceFlag + role.SecondRaceFlag + role.SprintFlag, 0);
  EXPECT_EQ(role.BookBoyHired, 1);
  EXPECT_FALSE(role.HeroChosen);
  EXPECT_EQ(role.AutoWorkMode, 0);
  // The race map's show: its pictures asked for (none in this installation) and the race flag on.
  services.SetAspectShow(true);
  EXPECT_EQ(role.RaceFlag, 1);
}

}  // namespace own_role_test
