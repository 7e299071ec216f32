// The music chooser: previews, the confirmation, and what plays after Cancel, a declined confirmation
// or the default row, with and without a piece kept from before.
#include "features/social/music_chooser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "media/resource_root.h"
#include "media/sound_player.h"
#include "platform/dx_sound.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "support/mrg_writer.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/wav_writer.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class MusicShell : public TNullShellServices {
 public:
  // The name stays stored when the choice is switched off, so chosen alone decides; without a
  // choice the result is an empty string.
  std::string FixedMusic() override { return chosen ? name : std::string(); }
  void SetMusicChoice(bool on, const std::string& piece) override {
    chosen = on;
    if (on) name = piece;
  }
  bool chosen = false;
  std::string name;
};

class MusicChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root folder is a global. It is kept here and put back in TearDown, as the scratch folder
    // lasts only for one test.
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    SetSoundOutput(SoundOutput::Null);
    WriteSoundArchives(dir_, {{}});  // no pieces: a piece asked for is still recorded as requested
    player_ = CreateSoundPlayer(sound_);
    player_->ToggleMusic();
    // Both names are globals too, and a piece left from an earlier test would pass for one
    // requested here.
    RequestedMusicName.assign("");
    CurrentMusicName.assign("");
    scene_.MusicKind = 2;
  }
  void TearDown() override {
    if (B_SetBackMusicForm != nullptr) {
      manager_.RemoveWindow(B_SetBackMusicForm);
      delete B_SetBackMusicForm;
    }
    // The player goes before the root folder and the sound output are put back, so it never runs
    // with the restored settings.
    player_.reset();
    ResourceRoot = savedRoot_;
    SetSoundOutput(SoundOutput::Automatic);
  }
  // The reference is good only while the chooser is open: OK, Cancel and the close box end it, and
  // a test must call Open again.
  TB_SetBackMusicForm& Open() {
    OpenBackMusicForm();
    return *B_SetBackMusicForm;
  }
  // Keeps `piece` as the player's choice and sets it playing, as a later start would.
  void Keep(const std::string& piece) {
    shell_.chosen = true;
    shell_.name = piece;
    PlayBackgroundMusic(piece);
  }
  // Reads the piece asked for, not one that sounds, because the archives are empty.
  std::string Playing() const { return RequestedMusicName.str(); }

  Tqo_MenuHandler manager_;
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  MusicShell shell_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  Tqo_OKCancelForm box_;
  ScopedGlobal<Tqo_OKCancelForm> boxSlot_{qo_OKCancelForm, &box_};
  Tqo_SceneCtrl scene_;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot_{qo_SceneCtrl, &scene_};
  ScratchDir dir_;
  // Declared before the player, which is created from it, so that the sound object is destroyed
  // after the player.
  TDXSound sound_{8000};
  std::unique_ptr<TsoundForm> player_;

 private:
  std::string savedRoot_;
};

TEST_F(MusicChooserTest, AClickPreviewsTheRowUnderTheMouseAndOneChooserServesEveryOpening) {
  TB_SetBackMusicForm& form = Open();
  EXPECT_EQ(&Open(), &form);
  EXPECT_TRUE(form.visible);
  const TRect row4 = form.RowRect(4);
  EXPECT_EQ(row4.Left, 370);
  // Rows are 25 apart and start at 80 + 75, so row 4 begins 4 × 25 = 100 below that.
  EXPECT_EQ(row4.Top, 80 + 75 + 100);
  form.MouseDown({}, row4.Left + 5, row4.Top + 5);
  EXPECT_EQ(form.chosenRow, 4);
  EXPECT_EQ(Playing(), "fight3");
  form.MouseDown({}, row4.Left + 5, row4.Top + 22);  // the gap under the row
  EXPECT_EQ(form.chosenRow, 4);
  // One pixel left of the rows hits nothing and the choice stays, while the exact top left corner
  // below counts as part of the row.
  form.MouseDown({}, row4.Left - 1, form.RowRect(0).Top + 1);
  EXPECT_EQ(form.chosenRow, 4);
  form.MouseDown({}, row4.Left, form.RowRect(6).Top);
  EXPECT_EQ(form.chosenRow, 6);
  EXPECT_EQ(Playing(), "SCENE1");  // the scene's music kind 2
}

TEST_F(MusicChooserTest, CancelAfterAPreviewGoesBackToTheKeptPieceOrTheScenesMusic) {
  struct Case {
    const char* kept;  // "" for none
    const char* expected;
  };
  for (const Case& c : {Case{"sea", "sea"}, Case{"", "SCENE1"}}) {
    SCOPED_TRACE(c.kept);
    // The first case leaves its choice in the shell, so it is cleared before the case without one.
    shell_.chosen = false;
    if (*c.kept != 0) Keep(c.kept);
    TB_SetBackMusicForm& form = Open();
    form.PreviewRow(5);
    EXPECT_EQ(Playing(), "fight");
    form.cancelButton->MouseDown({}, 0, 0);
    EXPECT_EQ(Playing(), c.expected);
    EXPECT_EQ(B_SetBackMusicForm, nullptr);
    // Cancel changes only what plays; the kept choice is neither dropped nor replaced by the
    // preview.
    EXPECT_EQ(shell_.chosen, *c.kept != 0);
    manager_.FlushQueues();
  }
}

TEST_F(MusicChooserTest, OkWithoutARowOrWithTheDefaultRowDropsTheChoice) {
  // -1 stands for no click at all. Both ways end the same: the choice is dropped, the scene's
  // music returns and no confirmation appears.
  for (int32_t row : {-1, TB_SetBackMusicForm::kSceneRow}) {
    // Set again in each pass, because the pass before has dropped the choice.
    Keep("fight");
    TB_SetBackMusicForm& form = Open();
    if (row >= 0) form.PreviewRow(row);
    form.okButton->MouseDown({}, 0, 0);
    EXPECT_FALSE(shell_.chosen) << row;
    EXPECT_EQ(Playing(), "SCENE1") << row;
    EXPECT_EQ(B_SetBackMusicForm, nullptr);
    EXPECT_FALSE(box_.visible);
    manager_.FlushQueues();
  }
}

TEST_F(MusicChooserTest, TheConfirmationKeepsThePieceOnOkAndDropsTheChoiceOnCancel) {
  TB_SetBackMusicForm& form = Open();
  form.PreviewRow(1);
  form.Confirm();
  EXPECT_EQ(box_.integerTag, 1);
  EXPECT_EQ(box_.text, GB("现在选择的是") + GB("《勇闯海波浪》"));
  // Only this OK stores the piece. Confirm on the chooser just opens the box with the title of the
  // row.
  box_.Confirm();
  EXPECT_TRUE(shell_.chosen);
  EXPECT_EQ(shell_.name, "sea");
  EXPECT_EQ(Playing(), "sea");  // the previewed piece goes on
  EXPECT_EQ(B_SetBackMusicForm, nullptr);
  manager_.FlushQueues();

  // A declined confirmation drops even a choice kept from before and returns to the scene's music.
  TB_SetBackMusicForm& again = Open();
  again.PreviewRow(2);
  again.Confirm();
  // "sea" is still kept from the first half, so this shows that declining does more than Cancel in
  // the chooser, which would go back to "sea".
  box_.Cancel();
  EXPECT_FALSE(shell_.chosen);
  EXPECT_EQ(Playing(), "SCENE1");
  EXPECT_EQ(B_SetBackMusicForm, nullptr);
}

TEST_F(MusicChooserTest, TheDefaultRowInASceneWithoutMusicLeavesThePieceThatPlays) {
  scene_.MusicKind = 0;
  TB_SetBackMusicForm& form = Open();
  form.PreviewRow(4);
  form.PreviewRow(TB_SetBackMusicForm::kSceneRow);
  // With music kind 0 there is no piece to change to, so the default row leaves the last preview
  // playing.
  EXPECT_EQ(Playing(), "fight3");
  // Closing finds neither a kept piece nor scene music to go back to, so the preview goes on even
  // after the chooser is gone.
  form.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Playing(), "fight3");
  EXPECT_EQ(B_SetBackMusicForm, nullptr);
}

}  // namespace
