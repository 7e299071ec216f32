// The appearance pickers: the ranges of each sex and set with their button states, the steps over the
// missing figures, the thumbs, the third turn's figures (opened, drawn and sent as their body models),
// the head portraits, the bytes and modes of message 145, Cancel after a third-turn opening, and the
// own picker freed from its own button while the child's is only hidden.
#include "features/character/face_off_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/timers.h"
#include "support/catalogue_test.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

class FaceOffPersonLink : public TNullOwnPersonLink {
 public:
  Tqo_Man* Person() override { return person; }
  Tqo_Man* person = nullptr;
};

class FaceOffFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    own.SetId(7001);
    link.person = &own;
  }
  void TearDown() override {
    if (fy_FaceOffForm != nullptr) fy_FaceOffForm->CloseAndFree();
    manager.FlushQueues();
    delete zeb_FaceOffForm;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The own person's current face and figure, which decide the set of the own picker.
  void OwnLooks(uint8_t face, uint8_t figure) {
    own.SetFactionRank(face);
    own.SetProfession(figure);
  }
  // The enabled states of face previous, face next, figure previous and figure next.
  static std::string Buttons(const TAppearancePicker& picker) {
    std::string states;
    for (const TFaceOffWindow::TPickerRow& row : picker.rows) {
      states += row.previous->enabled ? 'P' : '-';
      states += row.next->enabled ? 'N' : '-';
    }
    return states;
  }
  static void Press(Tqo_Button* button) { button->MouseDown({}, 0, 0); }

  Tqo_MenuHandler manager;
  Tqo_PlayerManager players;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  Tqo_Man own;
  FaceOffPersonLink link;
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
};

TEST_F(FaceOffFormsTest, ValuesStepWithinTheRangeOfTheirSexAndSet) {
  struct Case {
    std::string name;
    bool thirdTurn;
    uint8_t ownFace, ownFigure;  // the own person's looks, which choose the set
    uint8_t face, figure;        // opened with
    std::string buttons;         // after opening
    bool figureRow;
    int32_t presses;  // + next, - previous
    uint8_t value;
    std::string buttonsAfter;
  };
  const std::vector<Case> cases = {
      {"female face 128 starts at its first value", false, 128, 128, 128, 130, "-NPN", false, 4, 132, "P-PN"},
      {"female face stops at 132", false, 130, 130, 132, 128, "P--N", false, 1, 132, "P--N"},
      {"male figure steps over 5", false, 1, 1, 1, 4, "-NPN", true, 1, 6, "-NPN"},
      {"female figure steps back over 131", false, 128, 128, 128, 132, "-NPN", true, -1, 130, "-NPN"},
      {"male figure ends at 8 without the third turn", false, 3, 3, 3, 7, "PNPN", true, 3, 8, "PNP-"},
      {"third turn: male figures to 14", true, 3, 3, 3, 8, "PNPN", true, 9, 14, "PNP-"},
      {"third turn: female figures to 140", true, 130, 130, 130, 139, "PNPN", true, 2, 140, "PNP-"},
      {"special set: male never below 11", false, 12, 12, 12, 12, "PNPN", false, -3, 11, "-NPN"},
      {"special set: female figures 138 to 145", false, 140, 140, 141, 144, "P-PN", true, 3, 145, "P-P-"},
  };
  for (const Case& c : cases) {
    role.ResistanceMaxRaised = c.thirdTurn ? 1 : 0;
    OwnLooks(c.ownFace, c.ownFigure);
    OpenOwnFaceOff(1);
    Tfy_FaceOffForm* picker = fy_FaceOffForm;
    ASSERT_NE(picker, nullptr) << c.name;
    picker->OpenWithChoice(c.face, c.figure, 1);
    EXPECT_EQ(Buttons(*picker), c.buttons) << c.name;
    // A disabled button takes no press; the steps call the routines the buttons call.
    for (int32_t i = 0; i < (c.presses < 0 ? -c.presses : c.presses); ++i) {
      if (c.figureRow) {
        c.presses > 0 ? picker->NextFigure() : picker->PreviousFigure();
      } else {
        c.presses > 0 ? picker->NextFace() : picker->PreviousFace();
      }
    }
    EXPECT_EQ(c.figureRow ? picker->figure : picker->face, c.value) << c.name;
    EXPECT_EQ(Buttons(*picker), c.buttonsAfter) << c.name;
    picker->CloseAndFree();
    manager.FlushQueues();
  }
}

TEST_F(FaceOffFormsTest, ThumbsSetTheValueAndFollowTheSteps) {
  OwnLooks(1, 1);
  OpenOwnFaceOff(0);
  Tfy_FaceOffForm& picker = *fy_FaceOffForm;
  picker.OpenWithChoice(1, 1, 0);
  Tqo_ScrollButton& faceThumb = *picker.rows[0].thumb;
  Tqo_ScrollButton& figureThumb = *picker.rows[1].thumb;
  EXPECT_EQ(faceThumb.left, 87);
  // Dragged to its right end: the range's last value.
  faceThumb.SetLeft(138);
  picker.FaceThumbMoved();
  EXPECT_EQ(picker.face, 4);
  EXPECT_EQ(Buttons(picker), "P--N");
  // A figure thumb that lands on 5 gives 4: 1 + 28 * 7 / 51 = 4, 1 + 30 * 7 / 51 = 5 → 4.
  figureThumb.SetLeft(248 + 30);
  picker.FigureThumbMoved();
  EXPECT_EQ(picker.figure, 4);
  // Released: the thumb snaps to the value's place; a step moves it too.
  picker.PlaceFigureThumb();
  EXPECT_EQ(figureThumb.left, 248 + 51 * 3 / 7);
  picker.NextFigure();
  EXPECT_EQ(picker.figure, 6);
  EXPECT_EQ(figureThumb.left, 248 + 51 * 5 / 7);
  picker.PreviousFace();
  EXPECT_EQ(faceThumb.left, 87 + 51 * 2 / 3);
}

TEST_F(FaceOffFormsTest, ThirdTurnFiguresOpenDrawAndSendAsTheirBodyModels) {
  role.ResistanceMaxRaised = 1;
  OwnLooks(2, 23);
  OpenOwnFaceOff(1);
  Tfy_FaceOffForm& picker = *fy_FaceOffForm;
  EXPECT_EQ(picker.face, 2);
  EXPECT_EQ(picker.figure, 1) << "a current body model 23 opens as figure 1";
  picker.OpenWithChoice(2, 150, 1);
  EXPECT_EQ(picker.figure, 128);
  picker.OpenWithChoice(2, 9, 1);
  EXPECT_EQ(picker.BodyModel(), 20);
  picker.figure = 140;
  EXPECT_EQ(picker.BodyModel(), 151);
  picker.figure = 8;
  EXPECT_EQ(picker.BodyModel(), 8);
  picker.figure = 9;
  // The figure byte first, then the face, the sequence and check, then the mode.
  Press(picker.okButton);
  EXPECT_EQ(SentHex(), "91 14 02 04 00 00 00 05 01");
  EXPECT_EQ(fy_FaceOffForm, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&picker));
  manager.FlushQueues();
  // Without the third turn nothing is mapped.
  role.ResistanceMaxRaised = 0;
  OpenFaceOffWithChoice(2, 23, 1);
  EXPECT_EQ(fy_FaceOffForm->figure, 23);
  EXPECT_EQ(fy_FaceOffForm->BodyModel(), 23);
}

TEST_F(FaceOffFormsTest, ModesOfMessage145AndTheThirdTurnCancelled) {
  struct Case {
    std::string name;
    uint8_t mode;
    bool ok;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"mode 0 sends no mode byte", 0, true, "91 05 03 04 00 00 00 E9"},
      {"mode 1", 1, true, "91 05 03 04 00 00 00 E9 01"},
      {"mode 3 goes as 1", 3, true, "91 05 03 04 00 00 00 E9 01"},
      {"cancel sends nothing", 1, false, ""},
  };
  for (const Case& c : cases) {
    RestartSequence();
    role.ResistanceMaxRaised = 1;
    OpenFaceOffWithChoice(3, 5, c.mode);
    Press(c.ok ? fy_FaceOffForm->okButton : fy_FaceOffForm->cancelButton);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(role.ResistanceMaxRaised, 1) << c.name;
    manager.FlushQueues();
  }
  OpenFaceOffWithChoice(3, 6, Tfy_FaceOffForm::kThirdTurnMode);
  Tfy_FaceOffForm* picker = fy_FaceOffForm;
  // A battle start only hides it: the global still holds it.
  HideOwnFaceOff();
  manager.FlushQueues();
  EXPECT_FALSE(picker->visible);
  EXPECT_EQ(fy_FaceOffForm, picker);
  picker->CancelClick();
  EXPECT_EQ(role.ResistanceMaxRaised, 0);
  EXPECT_EQ(picker->mode, 1);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(FaceOffFormsTest, HeadPortraitsOfThePlainAndSpecialSets) {
  struct Case {
    int32_t face;
    bool special;
    int32_t sex, group, number;
  };
  const Case cases[] = {
      {3, false, 0, 0, 3}, {130, false, 1, 0, 3}, {11, true, 0, 4, 1},  {139, true, 1, 4, 3},
      {13, true, 0, 4, 5}, {18, true, 0, 4, 10},  {140, true, 1, 4, 5}, {145, true, 1, 4, 10},
  };
  for (const Case& c : cases) {
    const TAppearancePicker::TPortrait p = TAppearancePicker::PortraitOf(c.face, c.special);
    EXPECT_EQ(p.sex, c.sex) << c.face;
    EXPECT_EQ(p.group, c.group) << c.face;
    EXPECT_EQ(p.number, c.number) << c.face;
  }
  // The own picker takes the special set from the own person's face at creation.
  OwnLooks(139, 140);
  OpenOwnFaceOff(1);
  EXPECT_EQ(fy_FaceOffForm->faceLastFemale, 141);
  EXPECT_EQ(fy_FaceOffForm->figureLastFemale, 145);
  EXPECT_TRUE(fy_FaceOffForm->SpecialPortraits());
  EXPECT_EQ(fy_FaceOffForm->RangeBase(), 138);
}

TEST_F(FaceOffFormsTest, ChildPickerKnowsOnlyThePlainSetAndStaysAfterOk) {
  role.ResistanceMaxRaised = 1;
  OwnLooks(12, 12);
  OpenChildFaceOff(128, 134);
  TZeb_FaceOffForm* picker = zeb_FaceOffForm;
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->RangeBase(), 128);
  EXPECT_EQ(Buttons(*picker), "-NP-");
  picker->NextFigure();
  EXPECT_EQ(picker->figure, 134);
  picker->figure = 9;
  EXPECT_EQ(picker->BodyModel(), 9) << "no third-turn figures for a child";
  Press(picker->okButton);
  EXPECT_EQ(SentHex(), "91 09 80 04 00 00 00 11 02");
  manager.FlushQueues();
  EXPECT_FALSE(picker->visible);
  EXPECT_TRUE(manager.IsRegistered(picker));
  EXPECT_EQ(zeb_FaceOffForm, picker);
  // Shown again for the next use: the same window.
  OpenChildFaceOff(1, 2);
  EXPECT_EQ(zeb_FaceOffForm, picker);
  EXPECT_TRUE(picker->visible);
  Press(picker->cancelButton);
  manager.FlushQueues();
  EXPECT_FALSE(picker->visible);
  EXPECT_EQ(SentHex(), "");
  manager.RemoveWindow(picker);
}

TEST_F(FaceOffFormsTest, PosesChangeAfterTheirFrameCounts) {
  OpenFaceOffWithChoice(1, 3, 0);
  Tfy_FaceOffForm& picker = *fy_FaceOffForm;
  // Steps of the animation at 101 ms each; a step 100 ms after the last does nothing.
  const auto steps = [&](int32_t count, bool slow) {
    for (int32_t i = 0; i < count; ++i) {
      FrameTick = picker.lastStepTick + 101;
      picker.StepPose(slow);
    }
  };
  struct Case {
    uint8_t pose;
    bool slow;
    int32_t frames;
    uint8_t lowest, highest;  // the pose after the frames
  };
  const Case cases[] = {
      {2, false, 6, 2, 2}, {2, false, 7, 4, 4}, {3, false, 7, 2, 2}, {5, false, 7, 3, 3}, {2, true, 11, 2, 2},
      {2, true, 12, 4, 6}, {3, true, 12, 2, 2}, {6, true, 14, 6, 6}, {6, true, 15, 3, 3},
  };
  for (const Case& c : cases) {
    picker.pose = c.pose;
    picker.frameCounter = 0;
    steps(c.frames, c.slow);
    EXPECT_GE(picker.pose, c.lowest) << int{c.pose} << " after " << c.frames;
    EXPECT_LE(picker.pose, c.highest) << int{c.pose} << " after " << c.frames;
    EXPECT_EQ(picker.frameCounter, picker.pose == c.pose ? c.frames : 0) << int{c.pose};
  }
  const uint8_t counter = picker.frameCounter;
  FrameTick = picker.lastStepTick + 100;
  picker.StepPose(false);
  EXPECT_EQ(picker.frameCounter, counter);
  FrameTick = 0;
}

}  // namespace
