// The gold stove: the level, servant money and material checks of a treasure row, the quantity question
// and its answer (digits only, saturating), the units and the finish request once per cycle, the load
// check, the server's 189/34-36 and the explanation window that opens the stove.
#include "features/growth/lifeskills/gold_stove.h"

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/kit/high_level_skill.h"
#include "hud/list_form.h"
#include "repair_world.h"
#include "services/actor_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"

namespace {

using Skill = Tmav_HighLevelSkill;

TEST(StoveRules, RowsProductsFloorsAndQuantities) {
  EXPECT_EQ(StoveRowRequirement(1), 1);
  EXPECT_EQ(StoveRowRequirement(3), 26);
  EXPECT_EQ(StoveRowRequirement(6), 100);
  EXPECT_EQ(StoveRowRequirement(0), 0);
  EXPECT_EQ(StoveRowRequirement(7), 0);
  // The product is 61537 + row for kind 1 and 61531 + row for kind 2, with 0 for a kind or row
  // outside the tables. Here the kind comes first; StoveServantMoneyFloor takes the row first.
  EXPECT_EQ(StoveProductOf(1, 1), 61538);
  EXPECT_EQ(StoveProductOf(1, 6), 61543);
  EXPECT_EQ(StoveProductOf(2, 1), 61532);
  EXPECT_EQ(StoveProductOf(0, 1), 0);
  EXPECT_EQ(StoveProductOf(2, 7), 0);
  EXPECT_EQ(StoveServantMoneyFloor(1, 1), 220);
  EXPECT_EQ(StoveServantMoneyFloor(4, 2), 470);
  EXPECT_EQ(StoveServantMoneyFloor(5, 1), 0);
  EXPECT_EQ(StoveServantMoneyFloor(1, 3), 0);
  struct Case {
    const char* text;
    bool digits;
    int32_t quantity;
  };
  for (const Case& c : {Case{"12", true, 12}, Case{"", true, 0}, Case{"2147483647", true, 2147483647},
                        Case{"99999999999", true, 2147483647}, Case{"00000000000000000003", true, 3},
                        Case{"1a", false, 0}, Case{"-1", false, 0}, Case{" 1", false, 0}}) {
    int32_t quantity = 0;
    EXPECT_EQ(StoveQuantityOf(c.text, quantity), c.digits) << c.text;
    // The quantity is compared for accepted texts alone, so callers should not rely on its value
    // after a refusal. An empty text is accepted as 0, which leaves the caller to reject it.
    if (c.digits) {
      EXPECT_EQ(quantity, c.quantity) << c.text;
    }
  }
}

class GoldStoveTest : public RepairWorldTest {
 protected:
  void SetUp() override {
    RepairWorldTest::SetUp();
    // The clock starts above zero because a unitStart of 0 stands for no unit running.
    FrameTick = 100000;
    std::vector<ItemDefinition> definitions = {Item(44007, 20, 1, 0, "Ore"), Item(44014, 20, 1, 0, "Coal")};
    for (uint16_t product = 61532; product <= 61543; ++product)
      definitions.push_back(Item(product, 20, 1, 0, "Gem"));
    UseItems(definitions);
    // Tool rows 1-3 need 3 ore (row 2 also 2 coal); row 4 has no recipe.
    UseRecipes({Recipe(61538, 0, 0, 0, {{44007, 3}}), Recipe(61539, 0, 0, 0, {{44007, 3}, {44014, 2}}),
                Recipe(61540, 0, 0, 0, {{44007, 3}}), Recipe(61537, 0, 0, 0, {{44007, 1}})});
    qo_Role->StoveKind = 1;
    // One below the 26 that row 3 asks for, so raising it by one is enough to open that row.
    qo_Role->StoveValue16 = 25;
    qo_Role->StoveValue32 = 777;
    qo_Role->Strength = 20;
    // Seven ore at three a unit cover two units, with one left over.
    for (int32_t i = 0; i < 7; ++i) qo_Role->AddItem(44007, 0, 1, 0);
  }
  Tmav_GoldStoveForm& Open() {
    Tmav_GoldStoveForm* stove = EnsureGoldStove();
    stove->ShowForm();
    return *stove;
  }
  // The quantity typed and OK pressed.
  void Answer(const std::string& text) {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on.
    ASSERT_TRUE(input.textAnswer);
    input.textAnswer(true, text);
  }
};

TEST_F(GoldStoveTest, LevelDecidesTheRows) {
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(3);
  EXPECT_EQ(Notices(), GB("等级不足") + "|");
  // StoveRowRequirement gives 0 for row 7, so comparing levels alone would let it through; a row
  // outside 1 to 6 has to be refused by itself.
  stove.SelectLevel(7);
  EXPECT_EQ(Notices(), GB("等级不足") + "|");
  stove.SelectLevel(1);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(input.text,
            GB("目前身上有") + "2" + GB("份原料可以合成「") + "Gem" + GB("」，你要系统自动帮你合成吗？"));
  EXPECT_EQ(stove.largestQuantity, 2);
  qo_Role->StoveValue16 = 26;
  stove.SelectLevel(3);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(stove.productId, 61540);
}

TEST_F(GoldStoveTest, MaterialsBoundTheQuantity) {
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(2);  // coal missing
  EXPECT_EQ(Notices(), GB("原料不够") + "|");
  EXPECT_EQ(Sent(), "");
  for (int32_t i = 0; i < 2; ++i) qo_Role->AddItem(44014, 0, 1, 0);
  stove.SelectLevel(2);
  // The scarcest material sets the limit: 7 / 3 = 2 units of ore against 2 / 2 = 1 of coal, so the
  // answer 2 is too many.
  EXPECT_EQ(stove.largestQuantity, 1);  // ore allows 2, coal 1
  Answer("2");
  EXPECT_EQ(Notices(), GB("超过可合成数量数量") + "|");
  stove.SelectLevel(2);
  Answer("x");
  EXPECT_EQ(Notices(), GB("请输入正确数字") + "|");
  stove.SelectLevel(2);
  // The empty text parses as 0, yet it gets the same notice as a wrong character: a quantity of 0
  // is not accepted here.
  Answer("");
  EXPECT_EQ(Notices(), GB("请输入正确数字") + "|");
  stove.SelectLevel(2);
  Answer("99999999999");  // saturates and so is more than the bags allow
  EXPECT_EQ(Notices(), GB("超过可合成数量数量") + "|");
  EXPECT_EQ(Sent(), "");
  stove.SelectLevel(2);
  Answer("1");
  // The recipe is sent by its position in the table, counted from 1, and not by the product id.
  EXPECT_EQ(Sent(), "A0 1D 02 00");  // recipe 2
  EXPECT_EQ(Skill::StoveRounds, 1);
  EXPECT_EQ(cursor.cursorKind, Tmav_GoldStoveForm::kCursorKind);
  EXPECT_TRUE(Skill::State.stoveWorking);
}

TEST_F(GoldStoveTest, ServantsNeedTheMoneyFloorAndRefineUnlimited) {
  Skill::StoveServant = 1;
  qo_Role->StoveValue16 = 100;
  // One below the floor of 220 for row 1 and kind 1. StoveValue16 is at 100, so no row is refused
  // for its level and the servant checks decide.
  qo_Role->Money = 219;
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(1);
  EXPECT_EQ(Notices(), GB("雇用仆人状态下 金钱不足") + "|");
  stove.SelectLevel(5);
  EXPECT_EQ(Notices(), GB("请先取消雇用仆人才能练制5级以上虚拟宝物") + "|");
  qo_Role->Money = 220;
  stove.SelectLevel(1);
  EXPECT_EQ(input.text, GB("你要系统自动帮你合成吗？"));
  // With a servant the question asks for no number, so the empty text refused in the material test
  // starts the work here.
  Answer("");
  EXPECT_EQ(Sent(), "A0 1D 01 00");
  EXPECT_EQ(Skill::StoveRounds, Tmav_GoldStoveForm::kAutoRefineUnits);
  EXPECT_EQ(Skill::StoveServantLevel, 1);
  // A servant's unit result does not count down while the money lasts, then stops the stove.
  ASSERT_TRUE(Send(189, HexBytes("24 62 F0 00 00 01 01")));
  EXPECT_EQ(Skill::StoveRounds, Tmav_GoldStoveForm::kAutoRefineUnits);
  EXPECT_EQ(Sent(), "A0 1D 01 00");
  EXPECT_EQ(Notices(), GB("得到") + "Gem|");
  // The floor is checked again at every unit result. At 219 the result brings the money notice
  // alone, with no gain notice and no further request.
  qo_Role->Money = 219;
  ASSERT_TRUE(Send(189, HexBytes("24 62 F0 00 00 01 01")));
  EXPECT_EQ(Notices(), GB("雇用仆人状态下 金钱不足") + "|");
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(cursor.cursorKind, 0);
}

TEST_F(GoldStoveTest, AutoRefiningItemStartsWithoutAQuestion) {
  qo_Role->Equipment[4].item = 23062;
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(1);
  EXPECT_EQ(Sent(), "A0 1D 01 00");
  // The worn item sets 144 units although the ore in the bags covers two, so the material limit
  // does not bound this count.
  EXPECT_EQ(Skill::StoveRounds, 144);
  EXPECT_EQ(input.text, "");
}

TEST_F(GoldStoveTest, ProductWithoutRecipeIsRefused) {
  // High enough for row 4, so the refusal comes from the missing recipe and not from the level.
  qo_Role->StoveValue16 = 60;
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(4);
  EXPECT_EQ(Notices(), GB("原料不够") + "|");
  EXPECT_EQ(Sent(), "");
  GrowthLive().OpenGoldStove(3, 61541);
  EXPECT_EQ(GrowthLive().StoveValueOf(61541), 0);
  EXPECT_EQ(GrowthLive().StoveValueOf(61538), 1);
  EXPECT_EQ(GrowthLive().StoveValueOf(-1), 0);
}

TEST_F(GoldStoveTest, FinishIsSentOncePerCycleAndTheLoadStopsASeries) {
  Tmav_GoldStoveForm& stove = Open();
  stove.SelectLevel(1);
  Answer("2");
  EXPECT_EQ(Sent(), "A0 1D 01 00");
  ASSERT_TRUE(Send(189, HexBytes("23")));
  // The cycle is timed from the server's 189/35 answer, not from the request that went out before
  // it.
  EXPECT_EQ(stove.unitStart, FrameTick);
  // One millisecond short of the cycle sends nothing; the finish goes out when the full cycle is
  // reached exactly.
  FrameTick += Tmav_GoldStoveForm::kCycleMs - 1;
  GrowthLive().StepGoldStove();
  EXPECT_EQ(Sent(), "");
  FrameTick += 1;
  GrowthLive().StepGoldStove();
  EXPECT_EQ(Sent(), "A0 1E");
  // Sending the finish uses up finishAllowed, so a second full cycle stays silent until a unit
  // result sets it again. Without that, every later step would repeat the request.
  FrameTick += Tmav_GoldStoveForm::kCycleMs;
  GrowthLive().StepGoldStove();
  EXPECT_EQ(Sent(), "");  // no result came in between
  // The result: one unit made, the next one asked for, the flag set again.
  ASSERT_TRUE(Send(189, HexBytes("24 62 F0 00 00 01 01")));
  // Bytes 62 F0 are the product id, low byte first: 0xF062 = 61538. The result takes the count
  // from 2 to 1 and asks for the next unit at once.
  EXPECT_EQ(Notices(), GB("得到") + "Gem|");
  EXPECT_EQ(Sent(), "A0 1D 01 00");
  EXPECT_EQ(Skill::StoveRounds, 1);
  EXPECT_EQ(stove.finishAllowed, 1);
  // The bags are full: the next unit is refused and the series ends.
  qo_Role->Strength = 0;
  qo_Role->StoveKind = 1;
  // Strength 0 leaves no load to spare. The refusal sends nothing and zeroes both the rounds and
  // unitStart, so later ticks have no unit to finish.
  stove.StartUnit();
  EXPECT_EQ(Notices(), GB("负重超载,无法合成") + "|");
  EXPECT_EQ(Skill::StoveRounds, 0);
  EXPECT_EQ(stove.unitStart, 0u);
  EXPECT_EQ(Sent(), "");
}

TEST_F(GoldStoveTest, GmCycleIsOneSecond) {
  Tmav_GoldStoveForm& stove = Open();
  Skill::StoveRounds = 3;
  stove.unitStart = FrameTick;
  struct GmActors : TNullActorServices {
    bool GmFlag() override { return true; }
  } gm;
  ScopedGlobal<TActorServices> actors(ActorServices, &gm);
  FrameTick += Tmav_GoldStoveForm::kGmCycleMs;
  // No 189/35 or unit result came first, so a newly opened stove must already be allowed to send
  // its finish.
  stove.Tick();
  EXPECT_EQ(Sent(), "A0 1E");
}

TEST_F(GoldStoveTest, RefineButtonListsTheSixTreasuresAndTheChoiceSelects) {
  Tmav_GoldStoveForm& stove = Open();
  stove.refineButton->onClick(stove.refineButton, 0);
  TDox_Form& list = ListForm();
  EXPECT_EQ(list.Title, GB("炼金术") + GB("<<炼工具>> "));
  ASSERT_EQ(list.Lines.size(), 6u);
  EXPECT_EQ(list.Lines[5], GB("第六级虚拟宝物"));
  EXPECT_EQ(list.FramePicture, "add005");
  // The choice counts from 1 and is the row itself: 3 meets the same level refusal as
  // SelectLevel(3), and 1 selects product 61538.
  list.OnChoose(3);
  EXPECT_EQ(Notices(), GB("等级不足") + "|");
  list.OnChoose(1);
  EXPECT_EQ(stove.productId, 61538);
  list.CloseList();
}

TEST_F(GoldStoveTest, InterruptClearsTheUnitAndClosingSendsNothing) {
  Tmav_GoldStoveForm& stove = Open();
  Skill::StoveRounds = 5;
  stove.unitStart = FrameTick;
  GrowthLive().ClearStove();
  EXPECT_EQ(Skill::StoveRounds, 0);
  EXPECT_EQ(stove.unitStart, 0u);
  // A whole cycle passes after the interrupt to show that a cleared unitStart keeps the finish
  // from being sent. The step after closing checks that it also copes with no stove.
  FrameTick += Tmav_GoldStoveForm::kCycleMs;
  GrowthLive().StepGoldStove();
  EXPECT_TRUE(GrowthLive().CloseGoldStove());
  GrowthLive().StepGoldStove();
  EXPECT_EQ(Sent(), "");
}

TEST_F(GoldStoveTest, ExplanationOpensTheStoveForARefiner) {
  qo_Role->StoveKind = 0;
  OpenStoveExplanation();
  ASSERT_NE(mav_ExplainForm, nullptr);
  mav_ExplainForm->okButton->onClick(mav_ExplainForm->okButton, 0);
  EXPECT_EQ(Notices(), GB("无炼金术技能 无法使用此工具") + "|");
  EXPECT_EQ(mav_ExplainForm, nullptr);
  EXPECT_EQ(mav_GoldStoveForm, nullptr);
  // Frees the first explanation window, which has closed but still waits in the queue, before a
  // second one is opened.
  manager.FlushQueues();
  qo_Role->StoveKind = 2;
  OpenStoveExplanation();
  mav_ExplainForm->OpenGoldStove();
  ASSERT_NE(mav_GoldStoveForm, nullptr);
  EXPECT_EQ(mav_GoldStoveForm->kindText, GB("<<炼丹>> "));
  EXPECT_TRUE(manager.IsRegistered(mav_GoldStoveForm));
  EXPECT_TRUE(GrowthLive().CloseGoldStove());
  // The return value says whether there was a stove to close, so the second call gives false.
  EXPECT_FALSE(GrowthLive().CloseGoldStove());
}

}  // namespace

namespace {

// The scene-ready message resumes a refining saved in the pending-action record: the stove opens with
// the saved units and product, and the unit is asked for only when the product has a recipe.
TEST_F(GoldStoveTest, SceneReadyResumesASavedRefining) {
  struct Case {
    uint16_t product;
    const char* sent;
  };
  for (const Case& c : {Case{61538, "A0 1D 01 00"}, Case{61541, ""}}) {
    SCOPED_TRACE(c.product);
    TPendingAction& record = h.stage->PendingAction;
    // The record is emptied for each case, so nothing is carried over from the resume before it.
    record = {};
    record.kind = 7;
    record.itemValue = c.product;
    // The saved number of units, which comes back as StoveRounds. It is restored for the product
    // without a recipe too, though no unit is asked for.
    record.slotValue = 3;
    h.stage->Dispatch(8, HexBytes("64 00 1E 00 28 00 02"));
    // The result is dropped on purpose: reading empties what the scene change has sent so far,
    // before message 49 starts the resume.
    Sent();
    h.stage->Dispatch(49, "");
    std::string sent;
    // Other messages may be queued as well, so just the unit request, A0 1D, is picked out; sent
    // stays empty when there is none.
    for (const std::string& message : h.TakeQueued())
      if (message.rfind("A0 1D", 0) == 0) sent = message;
    EXPECT_EQ(sent, c.sent);
    ASSERT_NE(mav_GoldStoveForm, nullptr);
    EXPECT_EQ(mav_GoldStoveForm->productId, c.product);
    EXPECT_EQ(Skill::StoveRounds, 3);
  }
}

}  // namespace
