// The ship layout editor as message 186 and the pointer reach it: the hull table, the stock order and
// groups, the benches and their materials, the costs, the hire question, installing, taking out and
// throwing away parts, and leaving the yard.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "support/null_hud_services.h"
#include "support/sea_yard_fixture.h"
#include "ui/buttons.h"

namespace {

// The centre of a layout place and of a stock cell (screen).
std::pair<int32_t, int32_t> PlaceCentre(const TDox_BuildShip& yard, int32_t place) {
  // Places count from 1 and the rectangles from 0, so place 1 reads placeRects[0]. A place of 0
  // would turn into a huge index.
  const TRect& r = yard.placeRects[static_cast<size_t>(place - 1)];
  return {r.Left + 30, r.Top + 30};
}
std::pair<int32_t, int32_t> CellCentre(const TDox_BuildShip& yard, int32_t cell) {
  // Cells count from 1 as well; cell 1 reads cellRects[0].
  const TRect& r = yard.cellRects[static_cast<size_t>(cell - 1)];
  return {r.Left + 30, r.Top + 30};
}

class YardEditorTest : public ::testing::Test, public YardFixture {
 protected:
  // Presses at one point and releases at the other with no pointer move between, so the editor has
  // to judge the drop by the release point alone. The editor must exist, as the pointer is not
  // checked.
  void Drag(std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> to) {
    Dox_BuildShip->MouseDown(from.first, from.second);
    Dox_BuildShip->MouseUp(to.first, to.second);
  }
};

TEST(YardTablesTest, HullRowsOfferTheirSlotsAndEveryClassTheCaptainsRoom) {
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> offered = {
      {1, {5, 9, 10, 13, 14, 15, 16, 17}},
      {2, {2, 5, 9, 10, 11, 13, 14, 15, 16, 17, 28, 29, 30}},
      {0, {13}},
      {7, {13}},
  };
  // Classes 0 and 7 have no hull row of their own and still offer slot 13, the captain's room.
  // Scanning all 42 slots also catches a slot offered by mistake, which spot checks would miss.
  for (const auto& [shipClass, slots] : offered) {
    std::vector<int32_t> seen;
    for (int32_t slot = 1; slot <= 42; ++slot) {
      if (HullOffersSlot(shipClass, slot)) seen.push_back(slot);
    }
    EXPECT_EQ(seen, slots) << "class " << shipClass;
  }
  EXPECT_TRUE(HullOffersSlot(6, 23));
  EXPECT_TRUE(HullOffersSlot(6, 38));
  EXPECT_FALSE(HullOffersSlot(6, 39));
  EXPECT_FALSE(HullOffersSlot(6, 7));
  // The slot class decides which parts fit: neighbouring slots 8, 9 and 10 belong to three
  // different classes, so it can't be worked out from the row.
  EXPECT_EQ(LayoutSlotClass(8), 1);
  EXPECT_EQ(LayoutSlotClass(9), 4);
  EXPECT_EQ(LayoutSlotClass(10), 3);
  EXPECT_EQ(LayoutSlotClass(42), 6);
}

TEST(YardTablesTest, StockTextsSortOrdinallyWithTheHashBeforeTheDigits) {
  // Each pair is a part id byte and a durability byte, compared as the text "id#durability".
  // "105#50" precedes "12#1" because 0 sorts before 2, and "15#40" precedes "15#5" because 4 sorts
  // before 5, although 40 is the larger number.
  const std::string pairs{"\x0F\x28\x69\x32\x0C\x01\x0F\x05", 8};  // 15#40, 105#50, 12#1, 15#5
  const std::vector<std::pair<uint16_t, uint8_t>> expected = {{105, 50}, {12, 1}, {15, 40}, {15, 5}};
  EXPECT_EQ(SortStockPairs(pairs), expected);
}

TEST_F(YardEditorTest, EnteringTheYardFillsTheLayoutAndOpensTheStockWindow) {
  form.targetGroup = 1;
  Send(YardResultBody(1));
  ASSERT_NE(Dox_BuildShip, nullptr);
  EXPECT_EQ(Dox_BuildShip->captainId, kYardOwnId);
  // The result message uses up the target group: it goes back to 0, so a test that wants another
  // new ship must set it again.
  EXPECT_EQ(form.targetGroup, 0);
  // The catalogue can only be put in now, since the result message above is what creates the
  // editor.
  Dox_BuildShip->shipItems = YardCatalogue();
  Send(YardEnterBody(3, 1, GB("海龙号"), {{10, 20, 90}, {14, 60, 70}}));
  EXPECT_TRUE(journal.empty());
  TDox_BuildShip& yard = *Dox_BuildShip;
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smShipBuilding);
  EXPECT_EQ(yard.shipSlot, 3);
  EXPECT_EQ(yard.shipName, GB("海龙号"));
  EXPECT_EQ(yard.slots[10].partId, 20);
  EXPECT_EQ(yard.slots[10].durability, 90);
  EXPECT_EQ(yard.slots[10].slotClass, 3);
  EXPECT_EQ(yard.slots[14].partId, 60);
  // The body names slots 10 and 14 only; the editor fills slot 13 with the captain's room by
  // itself.
  EXPECT_EQ(yard.slots[13].partId, TDox_BuildShip::kCaptainRoomPart);
  EXPECT_EQ(yard.slots[13].picture, "B070");
  EXPECT_FALSE(yard.SlotOffered(18));
  ASSERT_NE(Dox_BuildStock, nullptr);
  EXPECT_TRUE(manager.IsRegistered(Dox_BuildStock));
  // Class 1 offers no slot from 28 up, so the lower row has nothing to scroll to and both its
  // arrows are hidden.
  EXPECT_FALSE(Dox_BuildStock->lowerLeft->visible);
  EXPECT_FALSE(Dox_BuildStock->lowerRight->visible);
  // The middle row of a class-1 ship never scrolls right: slot 18 is not offered.
  Dox_BuildStock->MiddleRowRight();
  EXPECT_EQ(yard.middleStart, 13);
  EXPECT_FALSE(Dox_BuildStock->middleRight->visible);
}

TEST_F(YardEditorTest, ASlotOrBenchOutsideTheYardAbandonsTheMessageKeepingWhatCameBefore) {
  // Slots run from 1 to 42, so 43 stops the message at its second entry. Slot 10 was stored before
  // that and stays; slot 14 comes after it and is never read.
  TDox_BuildShip& yard = OpenYard(1, {{10, 20, 90}, {43, 21, 5}, {14, 60, 70}});
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped"}));
  journal.clear();
  EXPECT_EQ(yard.slots[10].partId, 20);
  EXPECT_EQ(yard.slots[14].partId, 0);
  AddPlayer(kYardOwnId + 1, GB("木匠"));
  // Each entry is a bench number, the worker's id and the part, 15 hex being part 21. Bench 5 is
  // outside the yard, so bench 2 is filled and bench 3, a valid one, is not reached.
  std::string benches = std::string(1, '\x02') + Int32ToLeBytes(kYardOwnId + 1) + std::string(1, '\x15') +
                        std::string(1, '\x05') + Int32ToLeBytes(kYardOwnId + 1) + std::string(1, '\x15') +
                        std::string(1, '\x03') + Int32ToLeBytes(kYardOwnId + 1) + std::string(1, '\x15');
  Send(TFamilyBody(5).Raw(benches));
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped"}));
  EXPECT_EQ(yard.benches[2].partId, 21);
  EXPECT_EQ(yard.benches[3].partId, 0);
  // A ship name longer than the body ends 186/4 after the ship slot and class were stored.
  journal.clear();
  // The name claims 20 bytes and only two follow. Ship slot 7 is already stored by then, while the
  // name keeps its former value.
  Send(TFamilyBody(4).Byte(7).Byte(2).Byte(20).Raw("AB"));
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped"}));
  EXPECT_EQ(yard.shipSlot, 7);
  EXPECT_EQ(yard.shipName, GB("海龙号"));
}

TEST_F(YardEditorTest, TheStockKeepsTwelveGroupsAndFiftyPartsInSortedOrder) {
  TDox_BuildShip& yard = OpenYard(2);
  // The kind is the part id divided by ten, and a new group begins when the kind changes in sorted
  // order. 105 (kind 10) sorts first and gets group 1; 12 and 15 (kind 1) share group 2.
  Send(YardStockBody({{15, 40}, {105, 50}, {12, 1}}));
  EXPECT_EQ(yard.stock[1][1].partId, 105);
  EXPECT_EQ(yard.stock[2][1].partId, 12);
  EXPECT_EQ(yard.stock[2][2].partId, 15);
  EXPECT_EQ(yard.stock[2][2].durability, 40);
  EXPECT_EQ(yard.stockHasRoom, 1);

  // Thirteen kinds: the thirteenth group abandons the list with a range error, the twelve before stay.
  std::vector<std::pair<uint8_t, uint8_t>> kinds;
  // Ids 10 to 130 give thirteen different kinds, one more than there are groups.
  for (uint8_t kind = 1; kind <= 13; ++kind) kinds.push_back({static_cast<uint8_t>(kind * 10), 9});
  Send(YardStockBody(kinds));
  int32_t groups = 0;
  for (int32_t g = 1; g <= 12; ++g) groups += yard.stock[static_cast<size_t>(g)][1].partId != 0 ? 1 : 0;
  EXPECT_EQ(groups, 12);
  // "10#9" < "100#9" < .. < "130#9" < "20#9" < .. < "90#9": the ninetieth part's group is the thirteenth.
  EXPECT_EQ(yard.stock[1][1].partId, 10);
  EXPECT_EQ(yard.stock[2][1].partId, 100);
  EXPECT_EQ(yard.stock[12][1].partId, 80);
  EXPECT_EQ(yard.stock[12][2].partId, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped"}));
  journal.clear();
  // So does a fifty-first part of one kind, and a part of kind 0 before any group.
  Send(YardStockBody(std::vector<std::pair<uint8_t, uint8_t>>(51, {20, 7})));
  EXPECT_EQ(yard.stock[1][50].partId, 20);
  // Part 5 has kind 5 / 10 = 0, so it opens no group and the message stops. Group 1 is empty
  // afterwards although it held fifty parts, which shows that a stock message clears the old stock
  // before it files anything.
  Send(YardStockBody({{5, 1}}));
  EXPECT_EQ(yard.stock[1][1].partId, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"stopped", "stopped"}));
  journal.clear();

  const std::vector<std::pair<uint8_t, uint8_t>> fortyNine(49, {20, 7});
  // Set by hand so that the check does not depend on the abandoned lists above. Forty-nine parts
  // leave place 50 of the group free and the flag at 1; the fiftieth fills the group and turns it
  // to 0.
  yard.stockHasRoom = 1;
  Send(YardStockBody(fortyNine));
  EXPECT_EQ(yard.stockHasRoom, 1);
  std::vector<std::pair<uint8_t, uint8_t>> fifty = fortyNine;
  fifty.push_back({20, 7});
  Send(YardStockBody(fifty));
  EXPECT_EQ(yard.stockHasRoom, 0);
  EXPECT_EQ(yard.FirstFreeInGroup(1), -1);
}

TEST_F(YardEditorTest, ANewShipIsPaidOnlyWithEnoughMoney) {
  // Twelve pieces are enough in both rounds, so only the money decides.
  for (uint32_t item = 0; item < 12; ++item) qo_Role->AddItem(44155, 0, 200, 0);
  qo_Role->Money = 40000;
  form.targetGroup = 1;
  Send(YardResultBody(1));
  // A new ship costs 50000 and ten pieces. With 40000 neither is taken, not even the pieces; with
  // 60000 both are, leaving 10000 and two pieces.
  EXPECT_EQ(qo_Role->Money, 40000u);
  EXPECT_EQ(Pieces(44155), 12);
  DestroyBuildShip();
  qo_Role->Money = 60000;
  // Needed again, because the first result has set the group back to 0.
  form.targetGroup = 1;
  Send(YardResultBody(1));
  EXPECT_EQ(qo_Role->Money, 10000u);
  EXPECT_EQ(Pieces(44155), 2);
}

TEST_F(YardEditorTest, InstallingOnAnOccupiedSlotHoldsTheOldPartUntilTheServerAnswers) {
  // The stock sorts as "12#4", "21#33", so cell 1 shows the mast and cell 2 the gun.
  TDox_BuildShip& yard = OpenYard(2, {{10, 20, 90}});
  Send(YardStockBody({{21, 33}, {12, 4}}));
  ASSERT_EQ(yard.stock[2][1].partId, 21);
  // A mast does not fit the gun slot.
  Drag(CellCentre(yard, 1), PlaceCentre(yard, 10));
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("装错位置")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(yard.dragState, 0);

  Drag(CellCentre(yard, 2), PlaceCentre(yard, 10));
  // After the two leading bytes come the ship slot 3, the layout slot 10 (0A), the part 21 (15)
  // and its durability 33 (21).
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 06 03 0A 15 21"});
  // The old gun is set aside here because the server may still refuse; the layout and the stock
  // change only when the answer comes.
  EXPECT_EQ(yard.held, 1);
  EXPECT_EQ(yard.heldPart.partId, 20);
  EXPECT_EQ(yard.dragState, 2);  // kept until the answer

  Send(YardInstalledBody(10, 21, 33));
  EXPECT_EQ(yard.dragState, 0);
  EXPECT_EQ(yard.held, 0);
  EXPECT_EQ(yard.slots[10].partId, 21);
  EXPECT_EQ(yard.slots[10].slotClass, 3);
  // The gun left the stock and the old one came back into the (now empty) guns' group.
  EXPECT_EQ(yard.stock[2][1].partId, 20);
  EXPECT_EQ(yard.stock[2][1].durability, 90);
  // The returned gun took the place of the one that left, so the group still holds exactly one
  // part.
  EXPECT_EQ(yard.stock[2][2].partId, 0);
}

TEST_F(YardEditorTest, TakingOutAndThrowingAwayParts) {
  TDox_BuildShip& yard = OpenYard(2, {{10, 20, 90}, {5, 40, 8}});
  Send(YardStockBody({{21, 33}}));
  // A layout part dropped on the stock row asks to take it out.
  Drag(PlaceCentre(yard, 10), CellCentre(yard, 3));
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 14 03 0A"});
  // Result 2 means no room and leaves the held flag at 1, so a later result 1 for the same slot
  // can still file the gun.
  Send(YardTakeOutBody(10, 2));
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("仓库已满")});
  EXPECT_EQ(yard.held, 1);
  Send(YardTakeOutBody(10, 1));
  EXPECT_EQ(yard.slots[10].partId, 0);
  EXPECT_EQ(yard.stock[1][2].partId, 20);  // filed behind the other gun
  EXPECT_EQ(yard.selectedCell, 1);

  // The discard box: a layout part, then a stock part.
  Drag(PlaceCentre(yard, 5), {720, 550});
  yard.selectedCell = 0;
  Drag(CellCentre(yard, 1), {720, 550});
  // The fourth byte is the layout slot, 0 for a part from the stock. The second request carries 14
  // 5A, part 20 with durability 90: the cell gives the gun filed last, not part 21 in place 1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9C 05 03 05 28 08", "9C 05 03 00 14 5A"}));
  // Dragging from one layout place to another ends the drag without a request.
  Drag(PlaceCentre(yard, 5), PlaceCentre(yard, 9));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(yard.dragState, 0);
}

TEST_F(YardEditorTest, ARefundNeverWrapsTheMoney) {
  struct Case {
    uint32_t money;
    int32_t refund;
    uint32_t after;
  };
  // The second refund is a charge. 1000 - 2000 would fall below zero and 5999000 + 1000 would
  // reach 6000000; in both cases the money stays as it was instead of being cut to a limit.
  const Case cases[] = {{1000, 500, 1500}, {1000, -500, 500}, {1000, -2000, 1000}, {5999000, 1000, 5999000}};
  TDox_BuildShip& yard = OpenYard(2, {{10, 20, 90}});
  for (const Case& c : cases) {
    qo_Role->Money = c.money;
    // Each discard empties the slot, so it is filled again for the next case.
    yard.slots[10].partId = 20;
    Send(YardDiscardedBody(c.refund, 10, 20, 90));
    EXPECT_EQ(qo_Role->Money, c.after) << c.refund;
    EXPECT_EQ(yard.slots[10].partId, 0);
  }
  EXPECT_EQ(Tickers().back(), GB("船长已成功丢弃") + GB("长炮"));
  // With another captain the same message must not pay the own role.
  yard.captainId = kYardOtherId;
  Send(YardDiscardedBody(500, 10, 20, 90));
  EXPECT_EQ(qo_Role->Money, 5999000u);
}

TEST_F(YardEditorTest, OnlyTheCaptainMayPickUpOrOpenABench) {
  TDox_BuildShip& yard = OpenYard(2, {{10, 20, 90}});
  Send(YardStockBody({{21, 33}}));
  yard.captainId = kYardOtherId;
  Drag(PlaceCentre(yard, 10), CellCentre(yard, 1));
  yard.MouseDown(CellCentre(yard, 1).first, CellCentre(yard, 1).second);
  yard.MouseDown(760, 100);  // a free bench
  const std::string refusal = GB("你不是船长，无法使用");
  // One refusal for each press: the layout part, the stock cell and the bench. The release that
  // ends the drag adds none, because nothing was picked up.
  EXPECT_EQ(Tickers(), (std::vector<std::string>{refusal, refusal, refusal}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(yard.dragState, 0);
  // Places 7, 8 and 13 are never picked up, and say nothing.
  for (int32_t place : {7, 8, 13})
    yard.MouseDown(PlaceCentre(yard, place).first, PlaceCentre(yard, place).second);
  EXPECT_TRUE(Tickers().empty());
}

TEST_F(YardEditorTest, AFinishedPartIsFiledAndOnlyItsMakersClientPaysTheMaterials) {
  TDox_BuildShip& yard = OpenYard(2);
  AddPlayer(kYardOtherId, GB("木匠"));
  for (int i = 0; i < 30; ++i) qo_Role->AddItem(44155, 0, 200, 0);
  // Both benches make the same part, so a payment taken for the wrong worker would show in the
  // count of pieces. The own worker is found by id and gives ownWorkerSlot 1.
  Send(YardBenchesBody({{1, kYardOwnId, 45}, {2, kYardOtherId, 45}}));
  EXPECT_EQ(yard.ownWorkerSlot, 1);
  EXPECT_EQ(yard.benches[2].workerName, GB("木匠"));
  EXPECT_EQ(yard.benches[1].slotClass, 1);
  // The hired worker's part: filed on the captain's client, the captain's bags untouched.
  Send(YardBenchDoneBody(kYardOtherId, 2, 77));
  EXPECT_EQ(Pieces(44155), 30);
  EXPECT_EQ(yard.benches[2].partId, 0);
  EXPECT_EQ(yard.stock[1][1].partId, 45);
  EXPECT_EQ(yard.stock[1][1].durability, 77);
  // The captain's own part: filed into the same group, the materials paid here.
  Send(YardBenchDoneBody(kYardOwnId, 1, 70));
  // Part 45 costs ten pieces: 30 - 10 = 20 here, and 20 - 10 = 10 for the hired job below.
  EXPECT_EQ(Pieces(44155), 20);
  EXPECT_EQ(yard.stock[1][2].partId, 45);
  EXPECT_EQ(Dox_BuildStock->shownNumber, 2);

  // A hired worker's own client pays its materials and leaves the yard; the editor stays.
  yard.captainId = kYardOtherId;
  Send(YardBenchStartBody(kYardOwnId, 3, 45));
  Send(YardBenchDoneBody(kYardOwnId, 3, 60));
  EXPECT_EQ(Pieces(44155), 10);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
  EXPECT_EQ(Dox_BuildStock, nullptr);
  ASSERT_NE(Dox_BuildShip, nullptr);
  // The editor object outlives the visit, but its stock is emptied along with the closing of the
  // window.
  EXPECT_EQ(yard.stock[1][1].partId, 0);
  EXPECT_TRUE(journal.empty());
}

// Keeps the answer callback instead of calling it, so a test can look at the state while the
// question is open and then answer it as it likes.
class HireQuestions : public TNullHudServices {
 public:
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked.push_back(question);
    // The parameters hide the members of the same name, so without this-> the values would be
    // assigned to the parameters and lost.
    this->tag = tag;
    this->answer = std::move(answer);
  }
  void PostTickerNotice(const std::string& text, int32_t) override { tickers.push_back(text); }
  std::vector<std::string> asked;
  std::vector<std::string> tickers;
  int32_t tag = 0;
  std::function<void(bool, int32_t)> answer;
};

TEST_F(YardEditorTest, AHireQuestionIsAnsweredByTheChecks) {
  HireQuestions questions;
  // The questions object is declared first and so is destroyed last; the global slot never points
  // to a dead object.
  ScopedGlobal<THudServices> hud{HudServices, &questions};
  // A hire message creates the editor if there is none. Ship slot and hire code are stored even
  // though the unknown captain means that no question is asked.
  Send(YardHireBody(kYardOtherId, 45, 3000, 4, 9));
  ASSERT_NE(Dox_BuildShip, nullptr);
  TDox_BuildShip& yard = *Dox_BuildShip;
  yard.shipItems = YardCatalogue();
  EXPECT_EQ(yard.shipSlot, 4);
  EXPECT_EQ(yard.hireCode, 9);
  EXPECT_TRUE(questions.asked.empty());  // the captain is not in the directory
  EXPECT_EQ(yard.captainId, -1);

  AddPlayer(kYardOtherId, GB("木匠"));
  // 3000000000 is above the largest signed 32-bit number, 2147483647, so the price must stay
  // unsigned up to the text or it would show as negative.
  Send(YardHireBody(kYardOtherId, 45, 3000000000u, 4, 9));
  ASSERT_EQ(questions.asked.size(), 1u);
  EXPECT_EQ(questions.asked[0], GB("木匠愿意出价 3000000000元聘雇你帮他制造铜甲，你是否答应？"));
  EXPECT_EQ(questions.tag, 45);
  // Accepting does not settle it: the checks run now, and missing materials send answer code 3,
  // while a plain no sends 2 (see the end of the test). Either request ends with the hire code 9.
  questions.answer(true, questions.tag);
  EXPECT_EQ(questions.tickers, std::vector<std::string>{GB("铁木原料不够")});
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 03 D2 07 00 00 04 03 09"});
  EXPECT_EQ(yard.captainId, -1);

  // Ten pieces satisfy the material check, so the skill check behind it is the one that fails now.
  for (int i = 0; i < 10; ++i) qo_Role->AddItem(44155, 0, 200, 0);
  questions.tickers.clear();
  EXPECT_FALSE(yard.CanMakePart(45));
  EXPECT_EQ(questions.tickers, std::vector<std::string>{GB("伐木技能不足")});
  qo_Role->LifeSkills[0].level = 3;
  EXPECT_TRUE(yard.CanMakePart(45));
  EXPECT_TRUE(yard.CanMakePart(99));  // absent from the catalogue
  // The first answer set the captain back to -1, so it is put in again for the request to name
  // him.
  yard.captainId = kYardOtherId;
  yard.HireAnswer(false, 45);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9C 03 D2 07 00 00 04 02 09"});
}

TEST_F(YardEditorTest, InstalledSlotsMoveTheRowWindowsToShowThem) {
  struct Case {
    int32_t slot;
    uint8_t middleBefore;
    uint8_t middleAfter;
    uint8_t lowerBefore;
    uint8_t lowerAfter;
  };
  // The middle row runs from slot 13 to 27 and its last start is 23, so slot 26 gives 23, not 26.
  // The lower row begins at 28 and its last start is 39, so slot 41 gives 39. A slot of one row
  // leaves the other row's start alone.
  const Case cases[] = {
      {15, 13, 13, 28, 28},  // inside the window
      {20, 13, 20, 28, 28},  // after it, below 24: the window starts there
      {14, 16, 14, 28, 28},  // before it
      {26, 13, 23, 28, 28},  // 24..27 outside: the last start
      {33, 13, 13, 28, 33}, {41, 13, 13, 28, 39},
  };
  TDox_BuildShip& yard = OpenYard(6);
  for (const Case& c : cases) {
    // Both starts are set for every case, since the previous installation may have moved them.
    yard.middleStart = c.middleBefore;
    yard.lowerStart = c.lowerBefore;
    yard.PartInstalled(c.slot, 60, 10);
    EXPECT_EQ(yard.middleStart, c.middleAfter) << c.slot;
    EXPECT_EQ(yard.lowerStart, c.lowerAfter) << c.slot;
  }
}

TEST_F(YardEditorTest, LeavingTheYard) {
  TDox_BuildShip& yard = OpenYard(2);
  Send(YardClosedBody());  // the captain's own client stays
  EXPECT_EQ(Dox_BuildShip, &yard);
  // Deletes the editor, so the yard reference is dead from here on and only the global pointer may
  // be looked at.
  Send(YardFinishedBody(2));
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("建造「海龙号」号，尚未完成，加油！")});
  EXPECT_EQ(Dox_BuildShip, nullptr);
  EXPECT_EQ(Dox_BuildStock, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
  // Messages after the yard closed find no editor.
  Send(YardInstalledBody(10, 20, 1));
  EXPECT_EQ(Dox_BuildShip, nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(YardEditorTest, BenchesStepTheirStagesEveryTenSeconds) {
  TDox_BuildShip& yard = OpenYard(2);
  Send(YardBenchStartBody(kYardOwnId, 2, 20));
  ASSERT_NE(Dox_BuildStock->timeBars[2], nullptr);
  std::vector<int32_t> stages;
  for (int32_t step = 0; step <= 2; ++step) {
    yard.Animate();
    stages.push_back(yard.animation[2].stage);
    // One millisecond more than ten seconds, so that each step is clearly past the interval.
    h.Tick(10001);
  }
  yard.Animate();
  stages.push_back(yard.animation[2].stage);
  // The first call already shows stage 1, two intervals bring 2 and 3, and the third changes
  // nothing: the last stage holds and does not start over. Bench 1 has no work and stays at 0.
  EXPECT_EQ(stages, (std::vector<int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(yard.animation[1].stage, 0);
}

}  // namespace
