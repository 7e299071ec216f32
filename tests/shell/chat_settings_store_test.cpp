// What the stage controller keeps for the music chooser and the chat colour windows: the player's own
// piece (cut to its 20-byte field, also from a damaged music file) and the eight chat kind colours.
#include <gtest/gtest.h>

#include <string>

#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/music_settings_writer.h"
#include "support/stage_harness.h"
#include "support/test_dirs.h"

namespace {

TEST(ChatSettingsStore, TheOwnPieceIsKeptOnlyWhileChosenAndNeverLongerThanItsField) {
  StageHarness h;
  Tqo_StageCtrl& stage = *h.stage;
  MusicChoice = {};
  EXPECT_EQ(stage.FixedMusic(), "");
  stage.SetMusicChoice(true, std::string(25, 'm'));
  EXPECT_EQ(stage.FixedMusic(), std::string(20, 'm'));
  stage.SetMusicChoice(false, std::string());
  EXPECT_EQ(stage.FixedMusic(), "");
  EXPECT_EQ(MusicChoice.ownMusic, 0);

  // A music file whose length byte claims 200 characters loads the 20 its field holds.
  ScratchDir dir;
  const std::string folder = dir / "prlfile/";
  WriteMusicSettingsFile(folder, 77, 1, std::string(20, 's'), 200);
  Tqo_GameSet set;
  set.Load(MainSettingsFileName(folder, 77), folder, 77, false);
  EXPECT_EQ(stage.FixedMusic(), std::string(20, 's'));
  MusicChoice = {};
}

TEST(ChatSettingsStore, ChatKindColoursOneToEightAreWrittenAndNoOther) {
  StageHarness h;
  Tqo_StageCtrl& stage = *h.stage;
  h.gameSet->ChatColors.fill(0x1111);
  stage.SetChatKindColour(1, 0x07FE);
  stage.SetChatKindColour(8, 0xF816);
  stage.SetChatKindColour(9, 0x2222);
  stage.SetChatKindColour(0, 0x2222);
  EXPECT_EQ(h.gameSet->ChatColors[0], 0x07FE);
  EXPECT_EQ(h.gameSet->ChatColors[7], 0xF816);
  EXPECT_EQ(h.gameSet->ChatColors[8], 0x1111);
  EXPECT_EQ(stage.ChatKindColour(1), 0x07FE);
}

}  // namespace
