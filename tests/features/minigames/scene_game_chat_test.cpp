// The chat panel around a scene game: it shows all its lines from the game's start and again at its end.
#include <gtest/gtest.h>

#include "common/format.h"
#include "features/kit/game_live.h"
#include "scene/scene_ctrl.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

struct ChatModeHud : NoticeRecordingHud {
  void SetNoteDisplayMode(int32_t mode, bool flag) override { modes += Format("%d %d|", mode, flag); }
  std::string modes;
};

class SceneGameChatTest : public WorldHandlerTest {
 public:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 1001); }
  ChatModeHud hud;
  ScopedGlobal<TMiniGameServices> miniScope{MiniGameServices, &MiniGameLive()};
};

TEST_F(SceneGameChatTest, TheChatPanelShowsAllLinesFromTheStartAndAgainAtTheEnd) {
  qo_SceneCtrl->StartMiniGame(29);
  EXPECT_EQ(hud.modes, "1 0|");
  qo_SceneCtrl->EndMiniGame();
  EXPECT_EQ(hud.modes, "1 0|1 0|");
}

}  // namespace
