// The skill deletion window: its life-skill and art rows, the level picker of a marked life skill, the
// deletion lists of both tabs with the advanced skills' separate entries, the hand-off to the password
// window (message 106 and 160/5, the window freed), and the refresh after the server's reply.
#include "features/growth/lifeskills/skill_deletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/character/password_forms.h"
#include "features/growth/growth_live.h"
#include "hud/dialog_buttons.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

// The role's filled advanced slots, 2 and 7, are set apart on purpose: they show up as rows 11 and
// 12, so a test notices when a row number is taken for a slot number.
class SkillDeletionTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.LifeSkills[0].level = 35;
    role.LifeSkills[5].level = 80;
    role.AdvancedSkills[2] = {2, 6, 40, 0};   // (月)采矿, 40 points
    role.AdvancedSkills[7] = {0, 11, 12, 0};  // grade 0: the kind name alone
    // The last field is the art id that goes into the deletion list, and the second is the number
    // shown at the end of the art's row.
    role.Arts[0] = {0, 5, 0, 1001};
    role.Arts[1] = {0, 7, 0, 1002};
    role.ArtCount = 2;
  }
  void TearDown() override {
    // The password window may already have freed this window during the test, so the call also
    // runs when there is none left.
    FreeDelSKillForm();
    if (qo_DeleteRoleForm != nullptr) {
      manager.RemoveWindow(qo_DeleteRoleForm);
      delete qo_DeleteRoleForm;
    }
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Opens the window through the shell's feature opener instead of constructing it, so the tests
  // cover that road too. EXPECT stands here because ASSERT cannot be used in a function that
  // returns a value.
  TVO_DelSKillForm& Open() {
    FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::SkillDeletion, {});
    EXPECT_NE(VO_DelSKillForm, nullptr);
    return *VO_DelSKillForm;
  }
  // The screen point of row `row` of the check list, scrolled so that the last rows show.
  static TPoint RowPoint(TVO_DelSKillForm& form, int32_t row) {
    // The scroll bar and the list both hold a first row, so they are set to the same value. With
    // 13 rows and the first at 2, row 12 is drawn ten row heights below the top one.
    const int32_t first = row < TVO_DelSkillListBox::kVisibleRows ? 0 : 2;
    form.scrollBar->firstVisibleItem = first;
    form.checkList->firstVisibleRow = first;
    const TPoint at = form.checkList->ScreenPosition();
    return {at.X + 30, at.Y + 10 + (row - first) * form.checkList->rowHeight + 2};
  }
  static void Press(TVO_DelSKillForm& form, int32_t row) {
    const TPoint at = RowPoint(form, row);
    form.checkList->MouseDown({}, at.X, at.Y);
  }
  // The picker's option 0..9 pressed.
  static void Pick(int32_t option) {
    // The options stand in two columns of five, 20 pixels apart: option 7 is at x 110 and y 50 +
    // 20 * 2 = 90. Option n stands for (n + 1) * 10 levels, so 2 gives 30 and 9 gives 100.
    Tmav_PickSkillPtForm& picker = *mav_PickSkillPtForm;
    const int32_t x = option < 5 ? 30 : 110;
    picker.MouseDown({}, picker.left + x, picker.top + 50 + 20 * (option % 5));
  }
  static void ConfirmPassword() {
    // Both codes contain lower-case letters so that the sent bytes can show the change to upper
    // case.
    Tqo_DeleteRoleForm& form = *qo_DeleteRoleForm;
    form.passwordEditor->SetText("abc");
    form.secondEditor->SetText("12x");
    form.okButton->onClick(form.okButton, 0);
  }

  Tqo_MenuHandler manager;
  Tqo_Role role;
  TickerNotices notices;
  // The scoped globals are declared after the objects they point to. Members are destroyed in
  // reverse order, so the globals are let go before the manager and the role are gone.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(SkillDeletionTest, TheLifeTabListsElevenSkillsThenTheAdvancedOnes) {
  TVO_DelSKillForm& form = Open();
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(manager.modal && manager.modalWindow == &form);
  ASSERT_EQ(form.checkList->rows.size(), 13u);
  EXPECT_EQ(form.checkList->rows[0], GB("伐木技能") + std::string(25, ' ') + "35");
  EXPECT_EQ(form.checkList->rows[11], "(" + GB("月") + ")" + GB("采矿") + std::string(25, ' ') + "40");
  EXPECT_EQ(form.checkList->rows[12], GB("厨师") + std::string(25, ' ') + "12");
  // Maps the rows behind the eleven life skills to the role's slots: row 11 is slot 2 and row 12
  // is slot 7. The deletion needs this to find the grade and kind of a marked row.
  EXPECT_EQ(form.advancedIndexes, (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(form.scrollBar->itemCount, 13);
  form.PaintAndHitTest(manager);

  form.artTab->MouseDown({}, 0, 0);
  EXPECT_EQ(form.mode, TVO_DelSKillForm::kArtTab);
  ASSERT_EQ(form.checkList->rows.size(), 2u);
  EXPECT_EQ(form.checkList->rows[1].substr(form.checkList->rows[1].size() - 1), "7");
}

TEST_F(SkillDeletionTest, TheLevelPickerStoresTheLevelsOrUnmarksTheRow) {
  TVO_DelSKillForm& form = Open();
  // Pressing a life skill's row marks it, switches the window to the deletion mode and puts the
  // picker on top as the modal window.
  Press(form, 5);
  ASSERT_NE(mav_PickSkillPtForm, nullptr);
  EXPECT_EQ(form.mode, TVO_DelSKillForm::kLifeDeletion);
  EXPECT_TRUE(manager.modalWindow == mav_PickSkillPtForm);
  mav_PickSkillPtForm->PaintAndHitTest(manager);
  // OK before a choice: the row loses its mark, the window is back in mode 1 and modal.
  mav_PickSkillPtForm->okButton->onClick(nullptr, 0);
  EXPECT_EQ(mav_PickSkillPtForm, nullptr);
  EXPECT_EQ(form.checkList->marks[5].marked, 0);
  EXPECT_EQ(form.mode, TVO_DelSKillForm::kLifeTab);
  EXPECT_TRUE(manager.modalWindow == &form);
  manager.FlushQueues();

  Press(form, 5);
  Pick(2);
  EXPECT_EQ(form.checkList->marks[5].levels, 30);
  manager.FlushQueues();
  Press(form, 5);
  Pick(9);
  EXPECT_EQ(form.checkList->marks[5].levels, 100) << "a new choice replaces the levels";
  EXPECT_EQ(form.checkList->marks[5].marked, 1);
  manager.FlushQueues();
  // An advanced row is only marked; a right click on a row's text clears its mark.
  Press(form, 11);
  EXPECT_EQ(mav_PickSkillPtForm, nullptr);
  EXPECT_EQ(form.checkList->marks[11].marked, 1);
  const TPoint at = RowPoint(form, 11);
  form.checkList->RightMouseDown({}, at.X, at.Y);
  EXPECT_EQ(form.checkList->marks[11].marked, 0);
  // Below the last row nothing happens.
  form.checkList->MouseDown({}, at.X, at.Y + 3 * form.checkList->rowHeight);
  EXPECT_EQ(form.checkList->selectedRow, 11);
}

TEST_F(SkillDeletionTest, TheLifeDeletionGoesWithThePasswordAndTheAdvancedEntriesSeparately) {
  TVO_DelSKillForm& form = Open();
  Press(form, 5);
  Pick(1);
  manager.FlushQueues();
  Press(form, 12);
  form.deleteButton->MouseDown({}, 0, 0);
  // The window is only taken out of the manager and hidden at this point. It must stay allocated,
  // because its deletion list is still needed when the password is confirmed.
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_FALSE(form.visible);
  ASSERT_NE(qo_DeleteRoleForm, nullptr);
  EXPECT_EQ(qo_DeleteRoleForm->action, static_cast<uint32_t>(caDeleteSkills));
  // Skill index 5 in two bytes, low byte first, then 20 levels (hex 14). The length is given
  // because the zero byte would otherwise end the string. The marked advanced row 12 is not in
  // this list.
  EXPECT_EQ(form.deletionList, std::string("\x05\x00\x14", 3));
  ConfirmPassword();
  // 106: mode 3, password and second code upper-cased, the list; one 160/5 per advanced entry.
  EXPECT_EQ(SentHex(), "6A 03 03 41 42 43 03 31 32 58 05 00 14 | A0 05 03 41 42 43 03 31 32 58 00 0B");
  EXPECT_EQ(VO_DelSKillForm, nullptr) << "the password window frees the deletion window";
}

TEST_F(SkillDeletionTest, TheArtDeletionListsTheMarkedArtsAndNothingMarkedSendsNothing) {
  TVO_DelSKillForm& form = Open();
  form.ShowArtTab();
  Press(form, 1);
  EXPECT_EQ(mav_PickSkillPtForm, nullptr);
  form.ConfirmDelete();
  // Art id 1002 is hex 03EA, sent low byte first. Unlike a life skill's entry it has no level
  // byte, and marking an art opens no picker.
  EXPECT_EQ(form.deletionList, std::string("\xEA\x03", 2));
  uint8_t mode = 0;
  std::string chosen;
  std::vector<std::string> entries;
  // The growth service hands out the same choice. The mode stays that of the art tab, and the
  // separate entries remain empty because they belong to advanced skills.
  ASSERT_TRUE(GrowthLive().SkillDeletionChoice(mode, chosen, entries));
  EXPECT_EQ(mode, TVO_DelSKillForm::kArtTab);
  EXPECT_TRUE(entries.empty());

  // A newly opened window starts without marks, which the second half of the test depends on.
  FreeDelSKillForm();
  TVO_DelSKillForm& empty = Open();
  empty.ConfirmDelete();
  EXPECT_TRUE(empty.deletionList.empty());
  ASSERT_NE(qo_DeleteRoleForm, nullptr) << "the password window opens even so";
  ConfirmPassword();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SkillDeletionTest, TheReplyCompactsTheArtsAndRefreshesTheRows) {
  TVO_DelSKillForm& form = Open();
  form.ShowArtTab();
  // Stands in for the server's deletion of the first art: the slot is emptied and the count
  // lowered, which leaves a gap before art 1002. The refresh has to close the gap by moving 1002
  // to slot 0.
  role.Arts[0] = {};
  role.ArtCount = 1;
  form.mode = TVO_DelSKillForm::kArtTab;
  form.Refresh();
  EXPECT_EQ(uint16_t{role.Arts[0].artId}, 1002);
  ASSERT_EQ(form.checkList->rows.size(), 1u);
  role.LifeSkills[0].level = 25;
  // The finished deletion brings the window back to the life tab from whichever mode it was in,
  // here the art tab, and rebuilds the rows from the role, so 25 replaces 35.
  GrowthLive().SkillDeletionDone();
  EXPECT_EQ(form.mode, TVO_DelSKillForm::kLifeTab);
  EXPECT_EQ(form.checkList->rows[0], GB("伐木技能") + std::string(25, ' ') + "25");
  // The close box frees the window.
  form.closeBox->onClick(nullptr, 0);
  EXPECT_EQ(VO_DelSKillForm, nullptr);
}

}  // namespace
