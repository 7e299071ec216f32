// The multi-layout window: the quiz box of 189/66 with its heading, reward line and countdown; the text
// records' adjustment; the suit view; the tip text; the inner-elixir pages rebuilt by 189/69 through the
// live NPC services and the elixir buttons' checks, questions and requests.
#include "features/kit/normal_form.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "features/kit/mall_widgets.h"
#include "features/lists/item_list_window.h"
#include "hud/dialog_buttons.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "services/npc_services.h"
#include "shell/npc_live_services.h"
#include "support/family_body.h"
#include "support/test_dirs.h"
#include "support/tip_file_writer.h"
#include "ui/form.h"
#include "upgrade_fixture.h"

namespace {

// Routes NPC messages to the live services, so a sent 189 body really opens or rebuilds the
// window. The 50 knowledge and 30 learning points are the limits that the amount tests run into.
class NormalFormTest : public UpgradeWindowTest {
 protected:
  void SetUp() override {
    UpgradeWindowTest::SetUp();
    InstallLiveNpcServices();
    qo_Role->KnowledgePoints = 50;
    qo_Role->LearningPoints = 30;
  }
  // The window closes before the services are removed, and the global state hook is cleared so
  // that it cannot outlive the test's window.
  void TearDown() override {
    if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
    RemoveLiveNpcServices();
    ElixirStateHook = nullptr;
    UpgradeWindowTest::TearDown();
  }
  // The elixir state record of 189/69/2.
  void SendElixirState(uint8_t attribute, uint16_t level, uint8_t effect, int32_t value, uint8_t gathered,
                       uint8_t strengthening) {
    // The order and width of these fields form the message layout: level is two bytes, value four,
    // the others one, with zero gaps between. A changed gap would shift every later field.
    ASSERT_TRUE(Send(189, TFamilyBody(69)
                              .Byte(2)
                              .Zeros(4)
                              .Byte(attribute)
                              .Word(level)
                              .Byte(effect)
                              .Long(value)
                              .Byte(gathered)
                              .Zeros(4)
                              .Byte(strengthening)
                              .Zeros(11)
                              .Bytes()));
  }
  TMox_NormalForm& OpenElixir(int32_t layout) {
    OpenElixirWindow(layout);
    EXPECT_NE(Mox_NormalForm, nullptr);
    return *Mox_NormalForm;
  }
  // Reads through the global pointer, so it describes the window open at the moment and not a
  // reference taken earlier.
  std::vector<std::string> StatusTexts() const {
    std::vector<std::string> texts;
    for (const TMox_StrList& line : Mox_NormalForm->statusLines) texts.push_back(line.text);
    return texts;
  }

  // Declared before its scope object so that the global pointer is released before the form is
  // destroyed.
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

TEST_F(NormalFormTest, AQuizQuestionShowsItsHeadingRewardAndDoubledMark) {
  ASSERT_TRUE(Send(189, TFamilyBody(66).Word(26).Byte(1).Text("why").Bytes()));
  ASSERT_NE(Mox_NormalForm, nullptr);
  TMox_NormalForm& form = *Mox_NormalForm;
  EXPECT_EQ(form.layout, TMox_NormalForm::kQuizLayout);
  EXPECT_TRUE(form.visible);
  EXPECT_FALSE(manager.modal) << "the quiz box is not modal";
  EXPECT_EQ(form.question.text, "Q:why");
  const std::string heading = GB("第") + "26" + GB("题");
  EXPECT_EQ(form.header.text, heading);
  ASSERT_TRUE(form.doubledShown);
  // Text sizes are in bytes and a GB character takes two, at 8 pixels a byte. The heading has 6
  // bytes, so the mark stands at 6 * 8 + 17 = 65.
  EXPECT_EQ(form.doubledMark.x, static_cast<int32_t>(heading.size()) * 8 + 17);
  const std::string reward = GB("名声") + ":100 " + GB("江湖历练") + ":100";
  EXPECT_EQ(form.rewardLine.text, reward);
  // The reward line is right-aligned at 470: its 21 bytes take 168 pixels, so it starts at 302.
  EXPECT_EQ(form.rewardLine.x, 470 - static_cast<int32_t>(reward.size()) * 8);
  EXPECT_EQ(form.countdown.text, GB("倒数") + "5");

  // Only the byte 1 doubles; a new question replaces the box.
  ASSERT_TRUE(Send(189, TFamilyBody(66).Word(31).Byte(2).Text("").Bytes()));
  // The replaced window is not released before a flush, so its address cannot be reused and the
  // comparison does prove a new window.
  ASSERT_NE(Mox_NormalForm, &form);
  EXPECT_FALSE(Mox_NormalForm->doubledShown);
  // Question 31 has no reward, so the line is empty and does not show zeros.
  EXPECT_EQ(Mox_NormalForm->rewardLine.text, "");
  // A body that ends after the question number is refused.
  EXPECT_FALSE(Send(189, TFamilyBody(66).Word(1).Bytes()));

  // The reward is a step of 20 for every ten questions up to 20, 60 for 21 to 25, then a figure
  // for each question up to 200 at 30. Numbers outside 1 to 30 give 0.
  const std::vector<std::pair<int32_t, int32_t>> rewards = {
      {0, 0},    {1, 20},   {10, 20},  {11, 40},  {20, 40},  {21, 60}, {25, 60},
      {26, 100}, {27, 120}, {28, 140}, {29, 160}, {30, 200}, {31, 0}};
  for (const auto& [number, figure] : rewards) EXPECT_EQ(QuizReward(number), figure) << number;
}

TEST_F(NormalFormTest, TheCountdownStepsAfterMoreThanASecondAndClosesTheBoxAtZero) {
  // The clock is set by hand, so each paint sees an exact elapsed time.
  SetMillisecondsSinceStart(100000);
  Tqo_Form other;
  manager.SetModal(true, &other);
  OpenQuizBox(3, false, "q");
  TMox_NormalForm* form = Mox_NormalForm;
  ASSERT_NE(form, nullptr);
  SetMillisecondsSinceStart(101000);
  form->PaintAndHitTest(manager);
  EXPECT_EQ(form->secondsLeft, 5) << "exactly a second is not more than one";
  // 3.5 seconds have passed since opening, and one paint takes off all three whole seconds: 5 - 3
  // = 2. A slow frame therefore does not stretch the countdown.
  SetMillisecondsSinceStart(103500);
  form->PaintAndHitTest(manager);
  EXPECT_EQ(form->secondsLeft, 2);
  EXPECT_EQ(form->countdown.text, GB("倒数") + "2");
  SetMillisecondsSinceStart(106000);
  form->PaintAndHitTest(manager);
  EXPECT_EQ(form->secondsLeft, 0);
  EXPECT_EQ(Mox_NormalForm, form) << "the window closes on the step after reaching 0";
  // The clock has not moved, so reaching 0 on the previous paint is enough for this one to close
  // the box.
  form->PaintAndHitTest(manager);
  EXPECT_EQ(Mox_NormalForm, nullptr);
  EXPECT_EQ(manager.modalWindow, &other) << "the other window keeps its modality";
  // The other form is a local and the manager outlives it, so its modality is given up before it
  // goes out of scope.
  manager.SetModal(false, &other);
  manager.FlushQueues();
}

TEST(NormalFormRecords, TheAdjustmentFollowsTheLinesTheTextTakesAndAZeroWrapIsOneLine) {
  // The adjustment is one line's height, 24 for style 2 and 16 for style 0, divided by the number
  // of lines. A text that exactly fills the wrap width already counts as two lines.
  struct Case {
    size_t bytes;
    int32_t wrap;
    uint8_t style;
    int32_t adjust;
  };
  const Case cases[] = {
      {10, 456, 2, 24},  // 120 / 456 + 1 = 1 line of large glyphs
      {40, 456, 2, 12},  // 480 / 456 + 1 = 2 lines
      {10, 128, 0, 16},  // small glyphs: 80 / 128 + 1 = 1 line
      {16, 128, 0, 8},   // 128 / 128 + 1 = 2 lines
      {10, 0, 0, 16},    // no wrap width: one line, no division
      {10, -5, 2, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    TMox_StrList record;
    TMox_NormalForm::SetTextRecord(record, std::string(c.bytes, 'a'), 1, 2, c.wrap, 20, 31, c.style);
    EXPECT_EQ(record.adjust, c.adjust);
    // The record keeps the wrap width as given, even 0 or -5; only the line count treats those as
    // no wrapping.
    EXPECT_EQ(record.width, c.wrap);
  }
}

TEST_F(NormalFormTest, SuitViewAndTipTextLayouts) {
  // The NPC click of scene 2800 reaches the suit view through the live NPC services.
  ASSERT_NE(NpcServices, nullptr);
  NpcServices->ShowStatueItemGroup(3);
  ASSERT_NE(Mox_NormalForm, nullptr);
  EXPECT_EQ(Mox_NormalForm->suitImages[4]->pictureId, 34463);
  OpenSuitView(2);
  ASSERT_NE(Mox_NormalForm, nullptr);
  EXPECT_EQ(Mox_NormalForm->layout, TMox_NormalForm::kSuitLayout);
  EXPECT_EQ(Mox_NormalForm->suitImages[0]->pictureId, 34744);
  EXPECT_EQ(Mox_NormalForm->suitImages[7]->pictureId, 34804);
  EXPECT_TRUE(manager.modal);
  OpenSuitView(4);
  EXPECT_TRUE(Mox_NormalForm->suitImages[0]->empty) << "rows outside 1..3 show nothing";

  OpenTipText("a tip");
  TMox_NormalForm& tip = *Mox_NormalForm;
  EXPECT_EQ(tip.layout, TMox_NormalForm::kTipLayout);
  EXPECT_EQ(tip.question.text, "a tip");
  EXPECT_EQ(tip.question.colour, 0xFFE0u);
  EXPECT_EQ(tip.question.height, 15);
  // The text ends 10 pixels left of the close box, which stands at 292.
  EXPECT_EQ(tip.question.width, 292 - 10);
  EXPECT_EQ(tip.question.adjust, 10);
  EXPECT_EQ(tip.closeBox->left, 292);
  tip.closeBox->onClick(tip.closeBox, 0);
  EXPECT_EQ(Mox_NormalForm, nullptr);
  manager.FlushQueues();
}

TEST_F(NormalFormTest, TheRedemptionCodeSlotIsEmptiedWithItsWindow) {
  CloseRedeemCodeWindow();  // an empty slot: nothing happens
  auto* window = new Tqo_Form;
  manager.AddWindow(window);
  manager.SetModal(true, window);
  RedeemCodeWindow = window;
  // Empties the global slot, ends the modality and queues the window for release. The slot must
  // not keep a pointer to a window that the next flush frees.
  CloseRedeemCodeWindow();
  EXPECT_EQ(RedeemCodeWindow, nullptr);
  EXPECT_FALSE(manager.modal);
  manager.FlushQueues();  // frees it (ASan reports a leak otherwise)
}

TEST_F(NormalFormTest, TheTipsListShowsTheChosenTipInTheTipLayout) {
  ScratchDir dir;
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = dir.Path();
  dir.Write("dat/tip.dat", TipFile(2, TipBytes("1", "first", "read the map") + TipBytes("2", "second", "")));
  ShowTipListLive();
  // The tips are in memory by now. Restoring the root before the first assertion that can end the
  // test keeps the temporary directory from leaking into later ones.
  ResourceRoot = savedRoot;
  TDox_Form& list = ListForm();
  ASSERT_EQ(list.Lines.size(), 2u);
  EXPECT_EQ(list.Lines[0], Format("1.%-35s", "first"));
  EXPECT_EQ(list.Title, GB("霁老师的小提醒"));
  // Choices count from 1, so 2 is the second line, whose tip text is empty.
  list.OnChoose(2);
  EXPECT_EQ(Mox_NormalForm, nullptr) << "an empty tip shows nothing";
  list.OnChoose(1);
  ASSERT_NE(Mox_NormalForm, nullptr);
  EXPECT_EQ(Mox_NormalForm->layout, TMox_NormalForm::kTipLayout);
  EXPECT_EQ(Mox_NormalForm->question.text, "read the map");
  // The list form is reached through a shared accessor, so it is closed here; the fixture's
  // TearDown only closes the multi-layout window.
  list.CloseList();
}

TEST_F(NormalFormTest, TheElixirStateMessageRebuildsTheVisiblePageOnly) {
  TMox_NormalForm& form = OpenElixir(TMox_NormalForm::kElixirLayout);
  SendElixirState(3, 995, 64, 4999990, 0, 4);
  // A level is shown in hundreds with the rest as a percentage: 995 becomes 9 and 95%. The effect
  // comes from the record's own byte, 64, and not from the level.
  EXPECT_EQ(StatusTexts(), (std::vector<std::string>{
                               GB("内丹属性:") + GB("土"), GB("内丹等级:") + "9" + GB("级") + "95%",
                               GB("内丹效果:") + GB("增加攻击威力") + "64%", GB("内丹值:") + "4999990"}));
  EXPECT_EQ(form.statusLines[1].y, form.top + 55 + 30);
  EXPECT_EQ(form.elixirImage->pictureId, 37311);

  // A new level sets the effect from it.
  ASSERT_TRUE(Send(189, TFamilyBody(69).Byte(3).Word(1000).Bytes()));
  EXPECT_EQ(form.statusLines[2].text, GB("内丹效果:") + GB("增加攻击威力") + "65%");

  // The strengthening page: level 4 has no extra text; a level past 12 has no bonus; an attribute past 5 no
  // name and no picture.
  TMox_NormalForm& strength = OpenElixir(TMox_NormalForm::kElixirStrengthLayout);
  SendElixirState(9, 100, 11, 20, 0, 4);
  std::vector<std::string> texts = StatusTexts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0], GB("内丹属性:"));
  // The attack bonus is ten for each strengthening level, so 4 gives 40.
  EXPECT_EQ(texts[3], GB("增加攻") + "40");
  EXPECT_EQ(texts[5], "");
  EXPECT_TRUE(strength.elixirImage->empty);
  ASSERT_TRUE(Send(189, TFamilyBody(69).Byte(8).Byte(1).Byte(9).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("强化成功") + "|");
  // The answer carries success and the new level 9, and level 9 brings the extra text that level 4
  // lacks.
  EXPECT_EQ(StatusTexts()[5], "(+12%)");
  // The extra text follows directly after the effect line, so its x depends on that line's length
  // in bytes.
  EXPECT_EQ(strength.statusLines[5].x, strength.left + 164 + static_cast<int32_t>(texts[2].size()) * 8);
  SendElixirState(1, 100, 11, 20, 0, 200);
  // Level 200 leaves the label without a figure, and the extra text disappears again.
  EXPECT_EQ(StatusTexts()[3], GB("增加攻"));
  EXPECT_EQ(StatusTexts()[5], "");
}

TEST_F(NormalFormTest, ElixirButtonsRefuseWithTheirNoticesAndSendNothing) {
  struct Case {
    const char* name;
    int32_t tag;
    uint16_t level;
    int32_t value;
    uint8_t gathered;
    uint8_t strengthening;
    int32_t knowledge;
    uint16_t learning;
    std::string notice;
  };
  const Case cases[] = {
      {"level at the top", 1, 1000, 0, 0, 0, 50, 30, GB("等级已达上限")},
      {"no knowledge points", 1, 10, 0, 0, 0, 0, 30, GB("学识点数不足")},
      {"value full", 2, 10, 5000000, 0, 0, 50, 30, GB("内丹值已满")},
      {"no learning points", 2, 10, 0, 0, 0, 50, 0, GB("学点不足")},
      {"gathered", 5, 10, 0, 1, 0, 50, 30, GB("卸劲状态下才可强化")},
      {"top strengthening with beads", 5, 10, 0, 0, 12, 50, 30, GB("已达最大上限")},
      {"no bodhi beads", 6, 10, 0, 0, 0, 50, 30, GB("无足够菩提珠")},
  };
  // With this bead in the bag, button 5 can only be stopped by the state or the top level, while
  // button 6 still lacks its own bead.
  qo_Role->AddItem(TMox_NormalForm::kSteadyBead, 0, 1, 0);
  TMox_NormalForm& form = OpenElixir(TMox_NormalForm::kElixirStrengthLayout);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State and points are set afresh for every case, so a refusal cannot come from values left by
    // the case before.
    SendElixirState(1, c.level, 0, c.value, c.gathered, c.strengthening);
    qo_Role->KnowledgePoints = c.knowledge;
    qo_Role->LearningPoints = c.learning;
    form.ElixirButtonClick(c.tag);
    EXPECT_EQ(hud.TakeNotices(), c.notice + "|");
  }
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(Mox_NormalForm, &form);
}

TEST_F(NormalFormTest, ElixirAnswersCapTheAmountsAndSendTheActions) {
  TMox_NormalForm& form = OpenElixir(TMox_NormalForm::kElixirStrengthLayout);
  SendElixirState(1, 995, 0, 4999990, 0, 3);
  form.ElixirButtonClick(1);
  EXPECT_EQ(input.text, GB("请输入要修炼的学识点数"));
  form.AnswerTrainLevel(true, 20);  // 995 + 20 passes 1000: 5 are sent
  // Asking for more than the role holds is refused with a notice and not cut down, unlike an
  // amount that only passes the level's top. The two calls after it are dropped silently.
  form.AnswerTrainLevel(true, 60);  // more than the 50 knowledge points
  form.AnswerTrainLevel(false, 3);  // cancelled
  form.AnswerTrainLevel(true, -1);  // an empty input
  form.ElixirButtonClick(2);
  EXPECT_EQ(input.text, GB("请输入要转换的学点数"));
  // 5000000 - 4999990 leaves room for 10, so 10 of the 20 points are sent, as 0A 00.
  form.AnswerStoreValue(true, 20);  // 10 left below 5,000,000
  form.AnswerStoreValue(true, 31);  // more than the 30 learning points
  EXPECT_EQ(hud.TakeNotices(), GB("学识点数不足") + "|" + GB("学点不足") + "|");
  qo_Role->AddItem(TMox_NormalForm::kBodhiBead, 0, 1, 0);
  form.ElixirButtonClick(6);
  // The question's tag remembers which button asked, and confirming it leads to the same request
  // as an accepted answer for that button.
  EXPECT_EQ(question.integerTag, 6);
  question.Confirm();
  form.AnswerBeadStrengthen(true, 5);
  form.AnswerBeadStrengthen(false, 6);
  // The confirmed question for button 6 sends 9F 92 and the direct answer for button 5 sends 9E
  // 92. The refused answer adds nothing, so four requests remain.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"31 AF 03 05 00", "31 AF 04 0A 00", "31 AF 08 9F 92",
                                                      "31 AF 08 9E 92"}));

  // Buttons 3 and 4 send only in the matching state, and close the window either way.
  form.ElixirButtonClick(3);
  EXPECT_EQ(Mox_NormalForm, nullptr);
  TMox_NormalForm& gathered = OpenElixir(TMox_NormalForm::kElixirLayout);
  SendElixirState(1, 0, 0, 0, 1, 0);
  gathered.ElixirButtonClick(3);
  // This window gets no state record, so button 4 acts on the state the window opens with and
  // sends 31 AF 06.
  TMox_NormalForm& released = OpenElixir(TMox_NormalForm::kElixirLayout);
  released.ElixirButtonClick(4);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"31 AF 05", "31 AF 06"}));
  manager.FlushQueues();
}

}  // namespace
