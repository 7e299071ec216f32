// The control panel within the whole HUD: the second-panel cycle with its switches, the fold services
// that Esc runs, the mail switch and the pigeon as the panel's child, what the pigeon reads through the
// HUD services, the write-mail window it opens, the status and date texts, and the gauges of the special
// battles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/social/mail_windows.h"
#include "features/social/social_live.h"
#include "hud/bird_button.h"
#include "hud/control_form.h"
#include "hud/hud_windows.h"
#include "hud/note_form2.h"
#include "services/battle_services.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

// Each test gets a freshly built set of HUD windows, reached through the globals that
// CreateHudWindows fills. Tests that need only a panel or a text use plain TEST and build what
// they need themselves.
class FoldHudTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateHudWindows(); }
  // Both chat flags are globals that outlive the windows, and the mute test ends with ChatAllowed
  // still false. Without this reset the tests that run later in the same process would start
  // muted.
  void TearDown() override {
    FreeHudWindows();
    ChatAllowed = PublicChatAllowed = true;
  }
};

// Walks the cycle one step past its wrap. The panel starts in state 0, so the first press leads to
// 1, and the fourth press shows that 0 is followed by 1 again.
TEST_F(FoldHudTest, TheSecondPanelIsShownOnlyInStateZeroAndItsSwitchesFollowIt) {
  Tqo_ControlForm& panel = *qo_ControlForm;
  ASSERT_NE(qo_NoteForm2, nullptr);
  // Dragging the window to a known top makes the switch positions computable: shown, they stand at
  // 450 - 657 = -207 and 450 - 652 = -202.
  qo_NoteForm2->DragTopTo(450);
  struct Step {
    int32_t state;
    bool shown;
    int32_t noteTop, mailTop;
  };
  // In the hidden states 1 and 2 the switches rest at fixed tops, -57 and -52. Only state 0 ties
  // them to the window's top.
  const Step steps[] = {
      {1, false, -57, -52}, {2, false, -57, -52}, {0, true, 450 - 657, 450 - 652}, {1, false, -57, -52}};
  for (const Step& step : steps) {
    panel.CycleNotePanel();
    EXPECT_EQ(panel.notePanelState, step.state);
    EXPECT_EQ(qo_NoteForm2->visible, step.shown) << step.state;
    EXPECT_EQ(panel.noteSwitch->top, step.noteTop) << step.state;
    EXPECT_EQ(panel.mailSwitch->top, step.mailTop) << step.state;
    EXPECT_EQ(HudServices->SecondPanelState(), step.state);
  }
  // The hidden steps in between have not lost the dragged position.
  EXPECT_EQ(HudServices->SecondPanelTop(), 450);
}

TEST_F(FoldHudTest, EscFoldsGaugesBarAndSecondPanelAndASecondEscUnfoldsThem) {
  Tqo_ControlForm& panel = *qo_ControlForm;
  // The toolkit's Esc: each part through the HUD services, the pane step 1 becoming 2 first.
  auto esc = [] {
    // Read anew on each call, so the lambda needs no captures and uses whichever services are
    // installed at that moment.
    THudServices& hud = *HudServices;
    hud.ToggleCollapse();
    hud.ToggleShortcuts();
    // The first Esc goes from 0 to 1, which hides the second panel. The second Esc finds 1, jumps
    // to 2 and advances to 0, so it shows again. Without the jump a third Esc would be needed.
    if (hud.ChatPaneStep() == 1) hud.SetChatPaneStep(2);
    hud.NextChatPaneStep();
  };
  esc();
  EXPECT_EQ(panel.compactFlag, 1);
  EXPECT_EQ(panel.gaugeSwitch->top, -58);
  EXPECT_EQ(panel.barHidden, 1);
  EXPECT_EQ(panel.barSwitch->top, -53);
  EXPECT_FALSE(panel.tagPageUp->visible);
  EXPECT_FALSE(panel.shortcutForward->visible);
  EXPECT_FALSE(qo_NoteForm2->visible);
  esc();
  EXPECT_EQ(panel.compactFlag, 0);
  EXPECT_EQ(panel.barHidden, 0);
  EXPECT_TRUE(panel.tagPageDown->visible);
  EXPECT_EQ(panel.notePanelState, 0);
  EXPECT_TRUE(qo_NoteForm2->visible);
}

TEST_F(FoldHudTest, ThePigeonIsThePanelsChildAndTheMailSwitchAlternatesItsAnimations) {
  Tqo_ControlForm& panel = *qo_ControlForm;
  ASSERT_NE(panel.mailButton, nullptr);
  EXPECT_EQ(qo_BirdButton, panel.mailButton);
  EXPECT_EQ(panel.mailButton->parent, &panel);
  // A counter that is not zero beforehand, so that the 0 expected after the click proves that the
  // switch restarts the animation.
  panel.mailButton->frameCounter = 5;
  panel.mailSwitch->MouseDown(0, 0, 0);
  EXPECT_EQ(panel.mailButton->pictureState, 1);
  EXPECT_EQ(panel.mailButton->frameCounter, 0);
  // The direct call takes the same path as the click on the switch: the first change gave picture
  // state 1, this one gives 2.
  panel.ToggleMailPicture();
  EXPECT_EQ(panel.mailButton->pictureState, 2);

  // The mail notice's path: the HUD services reach the panel's pigeon.
  HudServices->SetHasMail(true, true);
  EXPECT_EQ(panel.mailButton->hasMail, 1);
  EXPECT_EQ(panel.mailButton->stillPicture, 0);
}

TEST_F(FoldHudTest, ThePigeonWithoutMailOpensABlankWriteMailWindowOnce) {
  // The slot starts out empty, so the null check after InstallSocialServices proves that this call
  // filled it.
  ScopedGlobal<TGmToolServices> noServices(GmToolServices, nullptr);
  InstallSocialServices();
  ASSERT_NE(GmToolServices, nullptr);
  Tqo_BirdButton& bird = *qo_ControlForm->mailButton;
  bird.MouseDown(0, 0, 0);
  ASSERT_NE(Lir_EditMailForm, nullptr);
  // Kept to compare with the global after the second press: the window must be reused, not built a
  // second time.
  TLir_EditMailForm* window = Lir_EditMailForm;
  EXPECT_TRUE(window->visible);
  EXPECT_EQ(bird.mailWindowState, Tqo_BirdButton::kMailBeingWritten);

  // Written into and closed, the next press finds the same window with both editors empty again.
  window->recipientEditor->SetText("friend");
  window->titleEditor->SetText("hello");
  window->SetVisible(false);
  // The window was hidden directly, so the pigeon's own record of it is put back by hand before
  // the next press.
  bird.mailWindowState = Tqo_BirdButton::kNoMailWindow;
  bird.MouseDown(0, 0, 0);
  EXPECT_EQ(Lir_EditMailForm, window);
  EXPECT_TRUE(window->visible);
  EXPECT_TRUE(window->recipientEditor->Text().empty());
  EXPECT_TRUE(window->titleEditor->Text().empty());
  // The test deletes the window itself. Deleting it must also clear the global, or the next press
  // of a pigeon would reach a freed window.
  delete window;
  EXPECT_EQ(Lir_EditMailForm, nullptr);
}

TEST_F(FoldHudTest, ThePanelsButtonsAreKnownAsItsButtons) {
  Tqo_ControlForm& panel = *qo_ControlForm;
  // The buttons have different classes, and a braced list in a range loop needs a single element
  // type, hence the casts to the common base.
  for (const TObject* button :
       {static_cast<TObject*>(panel.gaugeSwitch), static_cast<TObject*>(panel.mailSwitch),
        static_cast<TObject*>(panel.shortcutBack), static_cast<TObject*>(panel.channelButton)})
    EXPECT_TRUE(HudServices->IsControlButton(button));
  // Being part of the panel is not enough: the panel itself, its editor and the pigeon are
  // refused, and so are a button of another window and a null pointer.
  EXPECT_FALSE(HudServices->IsControlButton(&panel));
  EXPECT_FALSE(HudServices->IsControlButton(panel.chatEditor));
  EXPECT_FALSE(HudServices->IsControlButton(panel.mailButton)) << "the pigeon is no button";
  EXPECT_FALSE(HudServices->IsControlButton(qo_NoteForm2->clearButton)) << "another window's button";
  EXPECT_FALSE(HudServices->IsControlButton(nullptr));
}

// Each flag is cleared while the other is set, so the answer cannot depend on just one of them.
TEST_F(FoldHudTest, EitherChatFlagMutesThePigeon) {
  EXPECT_FALSE(HudServices->ChatMuted());
  PublicChatAllowed = false;
  EXPECT_TRUE(HudServices->ChatMuted());
  PublicChatAllowed = true;
  ChatAllowed = false;
  EXPECT_TRUE(HudServices->ChatMuted());
}

TEST(FoldTexts, TheGameDateCountsMonthsAndDaysFromOne) {
  struct Case {
    TGameDate date;
    std::string text;
  };
  // Month and day are stored from zero: month 2 and day 4 read as 3 and 5, padded with a blank to
  // two places. The quarter is shown as stored, and the year does not appear at all.
  const Case cases[] = {
      {{.year = 3, .month = 2, .day = 4, .period = 0, .quarter = 2},
       " 3" + GB("月") + "  5" + GB("日") + " " + GB("子时") + " 2" + GB("刻")},
      {{.year = 0, .month = 11, .day = 29, .period = 11, .quarter = 7},
       "12" + GB("月") + " 30" + GB("日") + " " + GB("亥时") + " 7" + GB("刻")},
      // Values outside the clock's ranges show as the first month, day and period.
      {{.year = 0, .month = 12, .day = -1, .period = 12, .quarter = 0},
       " 1" + GB("月") + "  1" + GB("日") + " " + GB("子时") + " 0" + GB("刻")},
  };
  for (const Case& c : cases) EXPECT_EQ(GameDateText(c.date), c.text);
}

TEST(FoldTexts, TheStatusTextNamesTheActiveStates) {
  // The status text is read from the own role, so the role has to exist before the panel is asked.
  CreateOwnRole(1);
  Tqo_ControlForm panel;
  EXPECT_EQ(panel.GetStatusText(), GB("无"));
  EXPECT_FALSE(panel.HasActiveState());
  // The index chooses the name and any value set here makes it active: 3 at index 1 and 1 at index
  // 23 give two names, each followed by a blank.
  qo_Role->Status[1] = 3;
  qo_Role->Status[23] = 1;
  EXPECT_EQ(panel.GetStatusText(), GB("醉") + " " + GB("重创") + " ");
  EXPECT_TRUE(panel.HasActiveState());
  qo_Role->Status = {};
  qo_Role->Status[0] = 1;  // state 0 is no named state, but a state value all the same
  EXPECT_EQ(panel.GetStatusText(), GB("无"));
  EXPECT_TRUE(panel.HasActiveState());
  // The resistances and a pregnancy follow the states.
  qo_Role->Status = {};
  // A start date other than zero is enough for the pregnancy text, with no state set. It comes
  // last and has no blank after it.
  qo_Role->PregnancyStart = 46000.5;
  EXPECT_EQ(panel.GetStatusText(), GB("怀孕中"));
  qo_Role->Status[1] = 3;
  qo_Role->CommonPoisonResistText = GB("抗一般毒");
  qo_Role->ItemPoisonResistText = GB("抗3等级物品毒");
  EXPECT_EQ(panel.GetStatusText(),
            GB("醉") + " " + GB("抗一般毒") + " " + GB("抗3等级物品毒") + " " + GB("怀孕中"));
  FreeOwnRole();
}

// A battle whose answers are plain fields, so a test can change the kind or the amounts between
// two reads while it stays installed.
class FoldBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return true; }
  int32_t BattleKind() override { return kind; }
  int32_t DisplayCurrent() override { return display; }
  int32_t DisplayMaximum() override { return displayMaximum; }
  int32_t BattleInnerForce() override { return force; }
  int32_t CurrentArtInnerForceLimit() override { return limit; }
  int32_t kind = 0, display = 0, displayMaximum = 0, force = 0, limit = 0;
};

TEST(FoldBattleGauges, SpecialBattlesShowTheBattlesValuesInsteadOfTheCharacters) {
  CreateOwnRole(1);
  // Energy and spirit get the same 3 of 9, so gauges 0 and 2 can be checked against one expected
  // pair.
  qo_Role->Energy = 3;
  qo_Role->MaxEnergy = 9;
  qo_Role->Spirit = 3;
  qo_Role->MaxSpirit = 9;
  qo_Role->Health = 40;
  qo_Role->MaxHealth = 80;
  Tqo_ControlForm panel;
  // Declared before the scope object that installs it, so it is destroyed after the slot has let
  // go of its address.
  FoldBattle battle;
  ScopedGlobal<TBattleServices> installed(BattleServices, &battle);
  battle.display = 250;
  battle.displayMaximum = 400;
  battle.force = 600;
  battle.limit = 500;
  using Pair = std::array<int64_t, 4>;  // fill current and maximum, shown current and maximum
  // Asks the panel again on every call, so each check sees the battle kind set just before it.
  // Gauge 0 is energy, 1 health, 2 spirit and 3 inner force.
  auto pairs = [&](size_t gauge) {
    const Tqo_ControlForm::TGaugeValues v = panel.GaugeValues()[gauge];
    return Pair{v.current, v.maximum, v.shownCurrent, v.shownMaximum};
  };
  struct Case {
    int32_t kind;
    Pair energy, health, inner;
  };
  // The fill and the shown numbers may differ. Kind 15 fills health as 250 of 1000 but shows 250
  // of 400, and fills inner force as 1 of 1 but shows 600 of 1000. Kind 13 takes its inner force
  // maximum from the art's limit of 500, kinds 11 and 15 show 1000.
  const Case cases[] = {
      {0, {3, 9, 3, 9}, {40, 80, 40, 80}, {0, 0, 0, 0}},  // an ordinary battle: the character's values
      {11, {1, 1, 1000, 1000}, {250, 400, 250, 400}, {600, 1000, 600, 1000}},
      {13,
       {1, 1, 1000, 1000},
       {250, 400, 250, 400},
       {600, 500, 600, 500}},  // full: the amount passed the limit
      {15, {1, 1, 1000, 1000}, {250, 1000, 250, 400}, {1, 1, 600, 1000}},
  };
  for (const Case& c : cases) {
    battle.kind = c.kind;
    EXPECT_EQ(pairs(0), c.energy) << c.kind;
    EXPECT_EQ(pairs(2), c.energy) << c.kind << " 神 as 精";
    EXPECT_EQ(pairs(1), c.health) << c.kind;
    EXPECT_EQ(pairs(3), c.inner) << c.kind;
  }
  // Kind 15 without a display maximum: an empty 气 gauge.
  battle.kind = 15;
  // A maximum of zero must give a fill length of 0 out of 136, although the current value is still
  // 250.
  battle.displayMaximum = 0;
  EXPECT_EQ(GaugeFillLength(panel.GaugeValues()[1].current, panel.GaugeValues()[1].maximum, 136), 0);
  FreeOwnRole();
}

}  // namespace
