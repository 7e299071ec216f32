// The confirmation box of the resistance points, the battle stance and the slot machine's gamble: the
// openers' refusals, the bytes each kind sends, the stance toggles and their restoring on close, the
// slot machine hidden while the box is open, the waiting pointer of kind 0, and the box freed through
// the window manager's queue from its own button.
#include "features/lists/confirm_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "services/amusement_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/null_amusement_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Keeps each notice in the order it was posted, so a test can compare the whole list and notice
// both a wrong text and one too many.
class ConfirmHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Starts as shown, so a false reading proves that opening the box, or its frame, hid the machine.
class ConfirmAmusements : public TNullAmusementServices {
 public:
  void SetSlotMachineShown(bool flag) override { shown = flag; }
  bool shown = true;
};

class ConfirmScene : public TNullSceneServices {
 public:
  void SetWorkFlag() override { working = true; }
  void SetWorkStartTick(uint32_t tick) override { startTick = tick; }
  bool working = false;
  uint32_t startTick = 0;
};

// The fakes, manager, role and cursor are declared before the scopes that publish them. Members
// are destroyed in reverse order, so each global is released while the object it pointed to is
// still alive. The message sender and control form are published by hand in SetUp and so must be
// cleared in TearDown.
class ConfirmFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    control = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = control.get();
  }
  void TearDown() override {
    // A test may end with its box open. Closing only queues the box for freeing, so the flush has
    // to follow, while the manager is still alive.
    if (zeb_OkCancelForm != nullptr) zeb_OkCancelForm->CloseBox();
    manager.FlushQueues();
    qo_ControlForm = nullptr;
    qo_MsgSender = nullptr;
    FrameTick = 0;
    CatalogueTest::TearDown();
  }
  // A click on the middle of a toggle row (0 or 1) of the open box.
  void ClickRow(int32_t row) {
    // Row 0 is hit at top + 33 and row 1 at top + 53. The x of left + 100 lies well inside the
    // rows, which a later test shows do not reach left + 25 or left + 194.
    Tzeb_OkCancelForm& box = *zeb_OkCancelForm;
    box.MouseDown({}, box.left + 100, box.top + 25 + 20 * row + 8);
  }
  void SetStance(bool reinforcement, bool active) {
    control->ReinforcementFlag() = reinforcement;
    control->ActionStateFlag() = active;
  }

  ConfirmHud hud;
  ConfirmAmusements amusements;
  ConfirmScene scene;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_Cursor cursor;
  std::unique_ptr<Tqo_ControlForm> control;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &amusements};
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
};

TEST_F(ConfirmFormTest, EachKindSendsItsMessageAndTheBoxFreesItselfFromItsOwnButton) {
  // Both values are the last that pass: 16299 learning points or 80 resistance points are refused
  // in the next test. Resistances are numbered from 1, so number 4 reads index 3.
  role.LearningPoints = 16300;
  role.ResistancePoints[3] = 79;
  FrameTick = 4242;
  AskRaiseResistance(4);
  // The pointer is kept because the click clears the global, while the box itself lives on until
  // the flush and can still be looked up in the manager.
  Tzeb_OkCancelForm* box = zeb_OkCancelForm;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(manager.IsRegistered(box));
  EXPECT_TRUE(box->visible && manager.modal && manager.modalWindow == box);
  ASSERT_EQ(box->BodyLines().size(), 1u);
  EXPECT_EQ(box->BodyLines()[0].text, GB("确定增加「抗内伤」属性的点数？"));
  box->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "31 1E 04");
  // The waiting pointer of slot 102 with the scene's timed work started now (it lasts 10,000 ms).
  EXPECT_EQ(cursor.cursorKind, 102);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_TRUE(scene.working);
  EXPECT_EQ(scene.startTick, 4242u);
  // Closed from its own button: out of the window list and modality, freed only at the next flush.
  EXPECT_EQ(zeb_OkCancelForm, nullptr);
  EXPECT_FALSE(manager.IsRegistered(box));
  EXPECT_FALSE(manager.modal);
  // Here the box is really freed. It could not be freed inside the click, since the button whose
  // MouseDown was running belongs to the box.
  manager.FlushQueues();

  // Reinforcement on and active off travel as 01 00, in that order, after the two leading bytes.
  SetStance(true, false);
  AskBattleStance();
  zeb_OkCancelForm->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9B 3F 01 00");
  manager.FlushQueues();

  AskSlotMachineGamble(2);
  EXPECT_EQ(zeb_OkCancelForm->BodyLines()[0].text, GB("赌大小输了将没收奖励！是否愿意「赌大小」？"));
  zeb_OkCancelForm->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "31 41 02");
  // Covers all three openings above: an accepted request posts no notice.
  EXPECT_TRUE(hud.notices.empty());
}

// Shows the order of the opener's checks. Learning points and the cap are tested before the open
// box, so their notices come even when a box is already up, and the open box alone refuses
// silently.
TEST_F(ConfirmFormTest, ResistanceBoxIsRefusedByItsChecks) {
  struct Case {
    std::string name;
    uint16_t learningPoints;
    uint8_t points;
    bool boxOpen;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"learning points one short", 16299, 0, false, GB("学点不足")},
      {"resistance at its cap", 20000, 80, false, GB("此绝技点数已达上限！")},
      {"learning points short with a box open: the notice still comes", 16299, 0, true, GB("学点不足")},
      {"at its cap with a box open: the notice still comes", 20000, 80, true, GB("此绝技点数已达上限！")},
      {"a box already open: refused without a word", 20000, 0, true, ""},
  };
  for (const Case& c : cases) {
    hud.notices.clear();
    role.LearningPoints = c.learningPoints;
    role.ResistancePoints[0] = c.points;
    // The box in the way is a gamble box, so the kind check below would reveal it if the
    // resistance box had taken its place.
    if (c.boxOpen) AskSlotMachineGamble(1);
    // Null when no box is open, so the one comparison after the call covers both situations: no
    // box appeared, or the old one stayed.
    Tzeb_OkCancelForm* before = zeb_OkCancelForm;
    AskRaiseResistance(1);
    EXPECT_EQ(zeb_OkCancelForm, before) << c.name;
    if (before != nullptr) {
      EXPECT_EQ(before->kind, Tzeb_OkCancelForm::kGambleKind) << c.name;
    }
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
    if (zeb_OkCancelForm != nullptr) zeb_OkCancelForm->CloseBox();
    manager.FlushQueues();
  }
  // Read once after the loop, so it also shows that closing the gamble boxes by CloseBox sends
  // nothing.
  EXPECT_EQ(SentHex(), "");
}

// A click writes the new stance straight into the control form's flags, which is why the body text
// follows at once. Closing puts the old flags back, after OK as well as Cancel. So OK sends 01 00
// while the flags return to false and true.
TEST_F(ConfirmFormTest, StanceTogglesSendTheNewStanceButTheOldOneStandsUntilTheServerAnswers) {
  SetStance(false, true);
  AskBattleStance();
  Tzeb_OkCancelForm& box = *zeb_OkCancelForm;
  EXPECT_EQ(box.BodyLines()[0].text, GB("战斗中(不增援)"));
  EXPECT_EQ(box.BodyLines()[1].text, GB("行动状态(主动)"));
  ClickRow(0);
  ClickRow(1);
  EXPECT_EQ(box.BodyLines()[0].text, GB("战斗中(增援)"));
  EXPECT_EQ(box.BodyLines()[1].text, GB("行动状态(被动)"));
  // Clicks beside the rows change nothing.
  box.MouseDown({}, box.left + 25, box.top + 30);
  box.MouseDown({}, box.left + 194, box.top + 30);
  // Left + 100 is within the rows, but top + 41 falls in the gap between them, under row 0 and
  // above row 1.
  box.MouseDown({}, box.left + 100, box.top + 41);
  EXPECT_TRUE(control->ReinforcementFlag());
  EXPECT_FALSE(control->ActionStateFlag());
  box.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9B 3F 01 00");
  EXPECT_FALSE(control->ReinforcementFlag());
  EXPECT_TRUE(control->ActionStateFlag());
  manager.FlushQueues();

  // Toggled, then cancelled: nothing is sent and the stance is as before.
  AskBattleStance();
  ClickRow(1);
  // One toggle turned the active flag off. Cancel must bring it back to true, the value the box
  // found when it opened.
  zeb_OkCancelForm->cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(control->ReinforcementFlag());
  EXPECT_TRUE(control->ActionStateFlag());
}

// Uses the very points that toggle rows in the stance box. For a gamble box ToggleRowAt answers -1
// there, so the flags stay as set.
TEST_F(ConfirmFormTest, BodyClicksOfTheOtherKindsChangeNothing) {
  SetStance(false, false);
  AskSlotMachineGamble(1);
  ClickRow(0);
  ClickRow(1);
  EXPECT_EQ(zeb_OkCancelForm->ToggleRowAt(zeb_OkCancelForm->left + 100, zeb_OkCancelForm->top + 33), -1);
  EXPECT_FALSE(control->ReinforcementFlag());
  EXPECT_FALSE(control->ActionStateFlag());
}

TEST_F(ConfirmFormTest, SlotMachineIsHiddenWhileTheGambleIsAskedAndShownAfterwards) {
  // Zero means neither big nor small is chosen: a notice comes, no box opens and the machine is
  // left shown.
  AskSlotMachineGamble(0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("请压选大或小")});
  EXPECT_EQ(zeb_OkCancelForm, nullptr);
  EXPECT_TRUE(amusements.shown);
  // Runs the whole cycle once with OK and once with Cancel, since both ways of closing have to
  // show the machine again.
  for (const bool ok : {true, false}) {
    AskSlotMachineGamble(1);
    EXPECT_FALSE(amusements.shown);
    // Shown again by something else: the box's frame hides it again.
    amusements.shown = true;
    zeb_OkCancelForm->PaintAndHitTest(manager);
    EXPECT_FALSE(amusements.shown);
    (ok ? zeb_OkCancelForm->okButton : zeb_OkCancelForm->cancelButton)->MouseDown({}, 0, 0);
    EXPECT_TRUE(amusements.shown) << ok;
    manager.FlushQueues();
  }
  // The close box closes it as Cancel does.
  AskSlotMachineGamble(2);
  zeb_OkCancelForm->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(zeb_OkCancelForm, nullptr);
  EXPECT_TRUE(amusements.shown);
  // Three boxes were opened, but the one message is from the OK round with choice 1. Cancel and
  // the close box added nothing.
  EXPECT_EQ(SentHex(), "31 41 01");
}

}  // namespace
