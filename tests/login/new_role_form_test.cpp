// The character-creation window: the birthplace map, the attribute points with their plus and minus
// buttons, the figure codes, the name checks with the name question, and the creation record.
#include "login/new_role_form.h"

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "login_windows_fixture.h"
#include "support/hex_bytes.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"

namespace {

// Builds the window through its own create and free calls, then works it either by clicks at
// screen coordinates or by calling its handlers directly, which skips the hit test.
class NewRoleFormTest : public LoginWindowsTest {
 protected:
  // The windows go before the base teardown, because the manager they were shown through belongs
  // to the base fixture.
  void TearDown() override {
    FreeNewRoleWindows();
    LoginWindowsTest::TearDown();
  }
  // The returned pointer is the global one and holds only until FreeNewRoleWindows; a test that
  // creates the form in a loop must free it on each pass. The form opens with the map in front.
  Tqo_NewRoleForm* Create() {
    CreateNewRoleWindows();
    manager_.SetWindowVisible(qo_NewRoleForm, true);
    return qo_NewRoleForm;
  }
  // The window lies at (46, 10); the plus button of row i at (234, 191 + 34 i), the minus at 265.
  void PressPlus(int32_t row) { Click(46 + 240, 10 + 197 + 34 * row); }
  // Aims 6 pixels inside the button on both axes: row 2 gives (317, 275), while that button's
  // corner is (311, 269).
  void PressMinus(int32_t row) { Click(46 + 271, 10 + 197 + 34 * row); }
  // Frame states in row order: 0 is ready, 1 pressed, 2 disabled.
  static std::vector<int32_t> States(const std::array<Tqo_AddButton*, 7>& buttons) {
    std::vector<int32_t> states;
    for (const Tqo_AddButton* button : buttons) states.push_back(button->state);
    return states;
  }
};

TEST_F(NewRoleFormTest, TheFirstClickOnTheMapChoosesTheBirthplaceAndShowsTheForm) {
  struct Case {
    int32_t x, y;
    int16_t code;
  };
  // The spots differ in reach: 29 pixels from (120, 522) and 49 from (742, 87) still hit, while
  // (717, 497) is 30 and 40 away from (747, 457), so exactly 50 misses. A click that hits no spot
  // still closes the map and leaves 1305.
  const std::vector<Case> cases = {{125, 121, 1305},
                                   {120 + 29, 522, 3304},
                                   {742, 87 + 49, 2802},
                                   {747 - 30, 457 + 40, 1305} /* distance 50: outside */,
                                   {400, 300, 1305}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Tqo_NewRoleForm* form = Create();
    ASSERT_TRUE(form->mapShown);
    Click(c.x, c.y);
    EXPECT_FALSE(form->mapShown);
    EXPECT_EQ(form->birthplaceCode, c.code);
    // A second click lands on the form, not on the map.
    Click(747, 457);
    // (747, 457) is the centre of the spot for 8105, so the code would change here if the map
    // still took clicks.
    EXPECT_EQ(form->birthplaceCode, c.code);
    FreeNewRoleWindows();
  }
}

TEST_F(NewRoleFormTest, TheMapHighlightsTheSpotUnderThePointer) {
  Tqo_NewRoleForm* form = Create();
  // (154, 122) lies 29.02 from (125, 121); (155, 121) lies 30 from it.
  Frame(154, 122);
  // The reach is exclusive: 29.02 lights the spot and changes the cursor, exactly 30 does neither.
  EXPECT_EQ(Pixel(94, 100), 0x3434);
  EXPECT_EQ(form->GetCursorKind(), 4);
  // Wipes the highlight of the first frame, so that a pixel left over from it can't pass for a new
  // one.
  display_.Surface().Fill(0);
  Frame(155, 121);
  EXPECT_EQ(Pixel(94, 100), 0);
  EXPECT_EQ(form->GetCursorKind(), 0);
}

TEST_F(NewRoleFormTest, PointsRunOutAndComeBack) {
  Tqo_NewRoleForm* form = Create();
  // Puts the map away without a click; otherwise it would swallow the first button press.
  form->mapShown = false;
  ASSERT_EQ(form->pointsLeft, 5);  // no server kind announced
  // Every value starts at its minimum of 3, so nothing can be taken back yet.
  EXPECT_EQ(States(form->minusButtons), std::vector<int32_t>(7, 2));
  // Three, one and one presses spend exactly the 5 points: row 0 goes from 3 to 6, rows 2 and 6 to
  // 4. The eighth text, texts[7], shows the points left.
  for (int32_t i = 0; i < 3; ++i) PressPlus(0);
  PressPlus(2);
  PressPlus(6);
  EXPECT_EQ(form->values[0], 6);
  EXPECT_EQ(form->texts[0], "6");
  EXPECT_EQ(form->texts[7], "0");
  // All points spent: every plus button is disabled and shows frame 2.
  EXPECT_EQ(States(form->plusButtons), std::vector<int32_t>(7, 2));
  PressPlus(1);
  EXPECT_EQ(form->values[1], 3);
  // Row 2 drops from 4 to 3 and gives its point back; one free point is enough to enable all seven
  // plus buttons again.
  PressMinus(2);
  EXPECT_EQ(form->pointsLeft, 1);
  // Back at its minimum: the button's own press ends disabled.
  EXPECT_FALSE(form->minusButtons[2]->enabled);
  EXPECT_EQ(form->minusButtons[2]->state, 2);
  EXPECT_EQ(States(form->plusButtons), std::vector<int32_t>(7, 0));
}

TEST_F(NewRoleFormTest, AValueAtTheMaximumDisablesOnlyItsOwnPlusButton) {
  stage_.serverKind = 3;  // 32 points
  Tqo_NewRoleForm* form = Create();
  // From 3, 27 steps reach the maximum of 30 and leave 32 - 27 = 5 points, so the other rows are
  // not held back by the budget.
  for (int32_t i = 0; i < 27; ++i) form->PlusPressed(4);
  EXPECT_EQ(form->values[4], 30);
  EXPECT_EQ(form->pointsLeft, 5);
  for (int32_t row = 0; row < 7; ++row) EXPECT_EQ(form->plusButtons[row]->enabled, row != 4) << row;
}

TEST_F(NewRoleFormTest, PointBudgetFollowsTheServerKind) {
  for (const auto& [kind, budget] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 12}, {2, 12}, {3, 32}, {4, 15}}) {
    // The kind must be set before Create, since the new form's budget is checked without any
    // further call.
    stage_.serverKind = kind;
    Tqo_NewRoleForm* form = Create();
    EXPECT_EQ(form->pointsLeft, budget) << kind;
    FreeNewRoleWindows();
  }
}

TEST_F(NewRoleFormTest, RerollIsAskedOnceUntilTheAttributesAreReset) {
  Tqo_NewRoleForm* form = Create();
  form->RerollPressed();
  form->RerollPressed();
  EXPECT_EQ(Sent(), std::vector<std::string>{"76 03"});
  // The reset copies the base attributes into both minimums and values, so row 6 starts at 7 and
  // can't go below it.
  stage_.baseAttributes = {1, 2, 3, 4, 5, 6, 7};
  form->ResetAttributes();
  EXPECT_EQ(form->minimums[6], 7);
  EXPECT_EQ(form->values[6], 7);
  form->RerollPressed();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(NewRoleFormTest, FigureCodesStepAroundTheCodesNeverTaken) {
  Tqo_NewRoleForm* form = Create();
  EXPECT_FALSE(form->bodyPrevious->enabled);
  // Body codes of set 0 run from 1 to 8 without 5. Steps pass over the gap in both directions: 4
  // to 6 going up, 6 to 4 going down.
  for (int32_t i = 0; i < 3; ++i) form->StepBody(1);
  EXPECT_EQ(form->bodyCode, 4);
  form->StepBody(1);
  EXPECT_EQ(form->bodyCode, 6);
  form->StepBody(-1);
  EXPECT_EQ(form->bodyCode, 4);
  form->StepHead(1);
  EXPECT_EQ(form->headCode, 2);

  // Set 1 twice keeps its codes; set 0 brings back the codes chosen before.
  form->ChooseSet(1);
  EXPECT_EQ(form->headCode, 128);
  EXPECT_EQ(form->bodyCode, 128);
  EXPECT_FALSE(form->headPrevious->enabled);
  form->StepBody(1);
  form->StepBody(1);
  form->StepBody(1);
  EXPECT_EQ(form->bodyCode, 132);  // 130 then 132
  form->ChooseSet(1);
  EXPECT_EQ(form->bodyCode, 132);
  form->ChooseSet(0);
  EXPECT_EQ(form->headCode, 2);
  EXPECT_EQ(form->bodyCode, 4);
  // A slider stands at 52 * (code - 1) / (codes - 1) from its track start, in whole pixels: head 2
  // of 4 gives 17, body 4 of 8 gives 22.
  EXPECT_EQ(form->headSlider->left, 338 + 52 * 1 / 3);
  EXPECT_EQ(form->bodySlider->left, 499 + 52 * 3 / 7);

  // A drag that lands on code 5 gives 4; at the end of the track the next button is disabled.
  form->bodySlider->MoveTo(499 + 30 + form->bodySlider->grabOffset);
  EXPECT_EQ(form->bodyCode, 4);
  form->bodySlider->MoveTo(551 + form->bodySlider->grabOffset);
  EXPECT_EQ(form->bodyCode, 8);
  EXPECT_FALSE(form->bodyNext->enabled);
  EXPECT_TRUE(form->bodyPrevious->enabled);
}

TEST_F(NewRoleFormTest, NameChecksThenTheNameQuestionWithInputBlocked) {
  Tqo_NewRoleForm* form = Create();
  struct Case {
    std::string name, nick;
  };
  const std::vector<Case> refused = {
      {"", "nick"},         {"hero", ""},      {" " + GB("系统") + " ", "nick"}, {GB("系统"), "nick"},
      {"he;ro", "nick"},    {"he[ro", "nick"}, {"\xA1\xA2hero", "nick"},  // a character with lead byte 0xA1
      {"\xC8\x40", "nick"},  // in the reserved range of lead 0xC8
      {"hero\xB0", "nick"},  // a lead byte without its second byte
      {"hero", "\x01"},      // forbidden by the word filter
  };
  // All 5 points are still unspent here, yet only the name message appears: the name checks come
  // first and end the attempt.
  for (const Case& c : refused) {
    form->nameEditor->SetText(c.name);
    form->nickEditor->SetText(c.nick);
    form->ConfirmCreate();
    EXPECT_EQ(hud_.messages, std::vector<std::string>{GB("请输入正确玩家姓名及外号")}) << c.name;
    hud_.messages.clear();
  }
  form->nameEditor->SetText(GB("张三"));
  form->nickEditor->SetText("nick");
  form->ConfirmCreate();
  EXPECT_EQ(hud_.messages, std::vector<std::string>{GB("创建角色前,需要把属性点全部分配！")});
  hud_.messages.clear();
  EXPECT_TRUE(stage_.calls.empty());

  // One point on each of five rows empties the budget, the last condition before the name is
  // asked.
  for (int32_t i = 0; i < 5; ++i) form->PlusPressed(i);
  form->ConfirmCreate();
  EXPECT_EQ(stage_.calls, std::vector<std::string>{"name " + GB("张三")});
  EXPECT_TRUE(manager_.modal);
  // While the answer is pending the window manager stays modal, and a second confirm asks nothing.
  // NameTaken ends this, so the next confirm asks again.
  form->ConfirmCreate();
  EXPECT_EQ(stage_.calls.size(), 1u);

  form->NameTaken();
  EXPECT_FALSE(manager_.modal);
  form->ConfirmCreate();
  EXPECT_EQ(stage_.calls.size(), 2u);
}

TEST_F(NewRoleFormTest, CreationRecordCarriesTheChoices) {
  Tqo_NewRoleForm* form = Create();
  Click(747, 457);  // birthplace 8105 = 0x1FA9
  form->nameEditor->SetText("hero");
  form->nickEditor->SetText("ab");
  form->PlusPressed(1);
  form->StepHead(1);
  form->StepBody(1);
  form->monthPop->value = 3;
  form->datePop->value = 28;
  std::string record;
  // Builds the record even with 4 points unspent; the checks belong to ConfirmCreate. The order is
  // birthplace with its low byte first, name and nick each after a length byte, seven attributes,
  // head, body, month and day (0x1C = 28).
  form->BuildRoleRecord(record);
  EXPECT_EQ(ToHex(record), ToHex(HexBytes("A9 1F 04") + "hero" + HexBytes("02") + "ab" +
                                 HexBytes("03 04 03 03 03 03 03  02 02 03 1C")));
}

TEST_F(NewRoleFormTest, TheSimplifiedInterfaceTakesTheSimplifiedPictures) {
  ChineseType = 0;
  UseWindowPictures(
      {WindowPictureStrip("frm016s", 4, 4, 1, 0x0101), WindowPictureStrip("map006s", 4, 4, 1, 0x0202),
       WindowPictureStrip("new003s", 52, 28, 2, 0x0303), WindowPictureStrip("new001s", 40, 40, 2, 0x0404),
       WindowPictureStrip("new002s", 40, 40, 2, 0x0505), WindowPictureStrip("new004s", 80, 28, 2, 0x0606)});
  Tqo_NewRoleForm* form = Create();
  EXPECT_EQ(form->rerollButton->pictureId, FindInterfacePictureId("new003s"));
  EXPECT_EQ(form->setButtons[0]->pictureId, FindInterfacePictureId("new001s"));
  EXPECT_EQ(form->setButtons[1]->pictureId, FindInterfacePictureId("new002s"));
  EXPECT_EQ(form->createButton->pictureId, FindInterfacePictureId("new004s"));
  Frame(400, 300);
  EXPECT_EQ(Pixel(0, 0), 0x0202);
  // No spot lies here, but the click still closes the map, so the next frame shows the window's
  // own picture at (46, 10).
  Click(400, 300);
  Frame(0, 0);
  EXPECT_EQ(Pixel(46, 10), 0x0101);
}

TEST_F(NewRoleFormTest, PreviewPosesFollowTheBodyCode) {
  Tqo_NewRoleForm* form = Create();
  form->mapShown = false;
  const auto steps = [this](int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      Advance(101);
      Frame(0, 0);
    }
  };
  Advance(0);
  form->previewStepTime = FrameTick;
  Advance(100);
  Frame(0, 0);
  EXPECT_EQ(form->previewFrame, 0);  // a step needs more than 100 ms
  // Now 201 ms have passed since previewStepTime, yet the frame moves by one only: a paint takes
  // at most one step, however late it comes.
  steps(1);
  EXPECT_EQ(form->previewFrame, 1);

  // Body code 1: pose 2 for 12 steps, then 4, 5 or 6 for 15, then 3 for 12, then 2 again.
  steps(10);
  EXPECT_EQ(form->previewPose, 2);
  steps(1);
  // Kept because any of three poses may come up, and the following 14 steps must not change it.
  const uint8_t action = form->previewPose;
  EXPECT_GE(action, 4);
  EXPECT_LE(action, 6);
  EXPECT_EQ(form->previewFrame, 0);
  steps(14);
  EXPECT_EQ(form->previewPose, action);
  steps(1);
  EXPECT_EQ(form->previewPose, 3);
  steps(11);
  EXPECT_EQ(form->previewPose, 3);
  steps(1);
  EXPECT_EQ(form->previewPose, 2);

  // Other body codes change pose once the count passes 6: 2, 4, 3, 2.
  form->StepBody(1);
  form->StepBody(1);
  ASSERT_EQ(form->bodyCode, 3);
  // Pose 2 has only just begun, so the count starts at 0: six steps bring it to 6 and keep the
  // pose, the seventh passes 6.
  for (const uint8_t pose : {4, 3, 2}) {
    steps(6);
    EXPECT_NE(form->previewPose, pose);
    steps(1);
    EXPECT_EQ(form->previewPose, pose);
    EXPECT_EQ(form->previewFrame, 0);
  }
}

TEST_F(NewRoleFormTest, AddButtonShowsItsPressedFrameForTwoPaints) {
  Tqo_NewRoleForm* form = Create();
  form->mapShown = false;
  Tqo_AddButton* plus = form->plusButtons[0];
  PressPlus(0);
  EXPECT_EQ(plus->state, 1);
  Frame(0, 0);
  EXPECT_EQ(plus->state, 1);
  Frame(0, 0);
  EXPECT_EQ(plus->state, 0);
  // Frame 0 of the strip is drawn at the button's place.
  EXPECT_EQ(Pixel(46 + 234, 10 + 191), 0x7878);
  plus->SetEnabled(false);
  EXPECT_EQ(plus->state, 2);
  // A disabled button ignores the press: the value stays at 4, from the one press above.
  PressPlus(0);
  EXPECT_EQ(form->values[0], 4);
}

}  // namespace
