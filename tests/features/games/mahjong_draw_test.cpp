// The mahjong table run through the scene controller as the lobby will: made by StartMiniGame(38),
// drawn with DrawMiniGame from one tiny picture per place checked, the host's start button taken with
// either mouse button, the dice ending the pre-game, the dealt hand drawn at its places, the score sheet's
// pages and choices, and the table freed by EndMiniGame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/games/mahjong_table.h"
#include "features/kit/game_live.h"
#include "media/mem_pictures.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "support/game_mahjong_bodies.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kDrawOwn = 4321;
constexpr uint8_t kDrawTable = 5;
constexpr uint16_t kTableColour = 0x1234;
constexpr uint16_t kTileColour = 0x4321;
constexpr uint16_t kBackColour = 0x0F0F;
constexpr uint16_t kButtonColour = 0x7777;

class MahjongDrawTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kDrawOwn, 1001);
    // Characters sheet of the own seat (nine 21 x 32 cells), face-down tile, table and chow button.
    h.root.Write("pic/DoxGame4.mrg",
                 MakeMrgArchive({{"mjtable", MakeSolidPicture8Entry(4, 4, kTableColour)},
                                 {"1won", MakeSolidPicture8Entry(189, 32, kTileColour)},
                                 {"3mj", MakeSolidPicture8Entry(21, 32, kBackColour)},
                                 {"eat", MakeSolidPicture8Entry(100, 30, kButtonColour)}}));
    canvas.SetSize(800, 600);
    qo_SceneCtrl->TableSeats = {kDrawOwn, 2222, 3333, 4444};
    qo_SceneCtrl->TableNumber = kDrawTable;
    qo_SceneCtrl->TableSetting1 = 20;
  }
  void Frame(uint32_t ms = 20) {
    h.Tick(ms);
    std::fill(canvas.pixels, canvas.pixels + 800 * 600, uint16_t{0});
    qo_SceneCtrl->DrawMiniGame();
  }
  void Press(int32_t button, int32_t x, int32_t y) {
    qo_SceneCtrl->MiniGameMouseMove(0, x, y);
    qo_SceneCtrl->MiniGameMouseDown(button, 0, x, y);
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  NoticeRecordingHud hud{true};
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  ScopedGlobal<TMiniGameServices> gamesScope{MiniGameServices, &MiniGameLive()};
};

TEST_F(MahjongDrawTest, ATableRunsFromThePreGameToTheScoreSheet) {
  qo_SceneCtrl->StartMiniGame(38);
  ASSERT_NE(ZEB_Mj, nullptr);
  TZEB_Mj& table = *ZEB_Mj;
  EXPECT_EQ(table.OwnSeat, 1);
  EXPECT_EQ(table.SecondsPerTurn, 20);
  Sent();
  Frame();
  EXPECT_EQ(At(262, 0), kTableColour);
  EXPECT_EQ(At(342, 12), kBackColour);  // the walls
  // The host's start button, pressed with the right button: 41 once.
  Press(mbRight, 510, 270);
  Press(mbLeft, 510, 270);
  EXPECT_EQ(Sent(), std::vector<std::string>{ToHex(std::string{static_cast<char>(152), 41, 3, kDrawTable})});
  EXPECT_EQ(table.Countdown, 5);
  // The dice end the pre-game 600 ms on.
  ASSERT_TRUE(Send(184, MjDiceBody(1, 2, 3).Bytes()));
  Frame(700);
  EXPECT_EQ(table.TableState, TZEB_Mj::kPlaying);
  EXPECT_EQ(table.Dice, (std::array<uint8_t, 3>{}));
  // The deal: the hand from x 384 at y 407, the chow button grey while not offered.
  ASSERT_TRUE(Send(184, MjDealBody(2222, 1, {}, {3, 1, 2}).Bytes()));
  Frame();
  EXPECT_EQ(At(384, 407), kTileColour);
  EXPECT_EQ(At(384 + 21 * 2 + 20, 407 + 31), kTileColour);
  EXPECT_EQ(At(384 + 21 * 3, 407), 0);
  EXPECT_EQ(At(600, 450), kButtonColour);
  // The river: a discard of another seat at its first place.
  ASSERT_TRUE(Send(184, MjResultBody(59, 2, {7}).Bytes()));
  Frame();
  EXPECT_EQ(At(384, 137), kTileColour);
  EXPECT_EQ(table.SecondsLeft, 20);
  // The hand over: pages stop at 0 and 2, continue asks for the next hand, leave sends choice 2.
  ASSERT_TRUE(Send(184, MjHandOverBody(0).Bytes()));
  Frame();
  Sent();
  Press(mbLeft, 660, 175);
  EXPECT_EQ(table.ScorePage, 0);
  EXPECT_EQ(table.PageUpPressed, 1);
  for (int i = 0; i < 3; ++i) Press(mbLeft, 660, 295);
  EXPECT_EQ(table.ScorePage, 2);
  qo_SceneCtrl->MiniGameMouseUp(mbLeft, 660, 295);
  EXPECT_EQ(table.PageDownPressed, 0);
  Press(mbLeft, 650, 340);
  EXPECT_EQ(table.NextHandRequested, 1);
  Press(mbLeft, 590, 340);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{ToHex(std::string{static_cast<char>(152), 51, 3, kDrawTable, 1, 1}),
                                      ToHex(std::string{static_cast<char>(152), 51, 3, kDrawTable, 1, 2})}));
  Frame();
  qo_SceneCtrl->EndMiniGame();
  EXPECT_EQ(ZEB_Mj, nullptr);
}

}  // namespace
