// The paper-cutting game against the scene controller on the fake clock: the pile and band by level, the
// start of play, the blade's run, the judging of a release, the cut animation, the end with its reports,
// and the ends the countdown brings.
#include "features/minigames/paper_cut.h"

#include <gtest/gtest.h>

#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

// Most tests here start game 26, which comes up at level 1, so the figures 147, 327 and 16 in them
// are that level's. Frame() without an argument moves the clock on by 20 ms.
class PaperCutTest : public TMiniGameHost {
 protected:
  // Looks the running game up afresh on each call, so a test that closes one game and starts the
  // next never holds a reference to the old one.
  TDox_Paper& Game() {
    TDox_Paper* game = GameAs<TDox_Paper>();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // The countdown down to 60: play starts.
  void ReachStart() {
    while (Running() && !Game().started) Frame();
  }
  // A release judged with the blade's edge at `edge` (as if the blade had just been moved there).
  void ReleaseAt(int32_t edge) {
    // The game judges the edge, not bladeY, and the edge lies 7 pixels lower: for edge 327 the
    // blade is put at 320.
    Game().bladeY = edge - TDox_Paper::kBladeEdge;
    // judged holds the edge of the last cut, and a release without movement since then is ignored.
    // Zeroing it makes any edge on the playfield count as moved, so the next Frame() judges this
    // release.
    Game().judged = 0;
    Game().buttonHeld = false;
    Frame();
  }
  void CutSheets(int32_t count) {
    // bandTop is read again before each release because a cut moves it down by cutStep. At level 1
    // the edges are 147, 163, 179 and so on; a fixed 147 would fail on the second sheet.
    for (int32_t i = 0; i < count; ++i) ReleaseAt(Game().bandTop);
  }
};

TEST_F(PaperCutTest, TheLevelSetsThePileTheBandAndTheCutStepWithinOneToSeventeen) {
  // Each level takes 10 off the pile's bottom, narrows the band by 5 at both ends and takes 1 off
  // the step. Level 10 is nine levels up from 1: 187 - 90 = 97, 147 + 45 = 192, 327 - 45 = 282, 16
  // - 9 = 7. Levels 0 and -3 give level 1's figures, level 40 those of 17.
  struct Case {
    int32_t level;
    int32_t pileBottom, bandTop, bandBottom, cutStep;
  } const cases[] = {
      {1, 187, 147, 327, 16}, {10, 97, 192, 282, 7},  {17, 27, 227, 247, 0},
      {40, 27, 227, 247, 0},  {0, 187, 147, 327, 16}, {-3, 187, 147, 327, 16},
  };
  for (const Case& c : cases) {
    const TDox_Paper game(26, c.level);
    EXPECT_EQ(game.pileBottom, c.pileBottom) << c.level;
    EXPECT_EQ(game.bandTop, c.bandTop) << c.level;
    EXPECT_EQ(game.BandBottom(), c.bandBottom) << c.level;
    EXPECT_EQ(game.cutStep, c.cutStep) << c.level;
  }
  // Martial art 3202 at level 39 gives level 40 for game 6.
  qo_Role->ArtCount = 1;
  qo_Role->Arts[0] = ArtRecord{0, 39, 0, 3202};
  Start(6);
  EXPECT_EQ(Game().level, 17);
}

TEST_F(PaperCutTest, PlayStartsAtSixtyAndOnlyAMovedBladeIsJudged) {
  Start(26);
  Press(300, 300);
  EXPECT_FALSE(Game().buttonHeld);  // before play a press does nothing
  Frame(1000);
  EXPECT_EQ(Game().countdown, 62);
  // The countdown drops only when more than 1000 ms have passed: at exactly 1000 it still shows
  // 62, and 20 ms later 61.
  Frame(20);
  EXPECT_EQ(Game().countdown, 61);
  EXPECT_FALSE(Game().started);
  Frame(1020);
  EXPECT_EQ(Game().countdown, 60);
  EXPECT_TRUE(Game().started);
  Release(300, 300);
  Run(200);
  EXPECT_EQ(Game().sheetsLeft, 10);  // a release without movement
  EXPECT_FALSE(Game().failed);
}

TEST_F(PaperCutTest, TheHeldBladeRunsBetweenItsStops) {
  Start(26);
  ReachStart();
  Press(300, 300);
  Frame();  // the run is timed from the last restart: far past the bottom stop
  // Distance is reckoned from the time and place of the last restart and then held at the stop, so
  // a long wait before the press still leaves the blade at 339, now turned upward.
  EXPECT_EQ(Game().bladeY, 339);
  EXPECT_FALSE(Game().movingDown);
  Frame();
  EXPECT_EQ(Game().bladeY, 328);  // 0.56 pixels a millisecond
  Frame();
  EXPECT_EQ(Game().bladeY, 317);
  while (Game().bladeY > 119) Frame();
  // Twenty frames would carry the blade 224 pixels, from 339 to 115; it is held at the upper stop,
  // 118, where the direction turns and the timing restarts.
  EXPECT_EQ(Game().bladeY, 118);
  EXPECT_TRUE(Game().movingDown);
  EXPECT_EQ(Game().moveStartTime, FrameTick);
  Release(300, 300);
  Frame();
  EXPECT_EQ(Game().sheetsLeft, 10);  // the edge at 125 lies above the band
  EXPECT_TRUE(Game().failed);
}

TEST_F(PaperCutTest, AReleaseOnTheBandsEdgesCutsAndJustOutsideFails) {
  // Both ends of the band belong to it, so 147 and 327 cut while 146 and 328 fail. bladeAfter is
  // the edge less 7, except for 147: its blade at 140 would lie above the band's new top, 147 + 16
  // = 163, and is moved down to it.
  struct Case {
    int32_t edge;  // level 1: the band runs from 147 to 327
    bool cut;
    int32_t bladeAfter;
  } const cases[] = {
      {147, true, 163}, {327, true, 320}, {200, true, 193}, {146, false, 139}, {328, false, 321}};
  for (const Case& c : cases) {
    Start(26);
    ReachStart();
    ReleaseAt(c.edge);
    EXPECT_EQ(Game().failed, !c.cut) << c.edge;
    EXPECT_EQ(Game().sheetsLeft, c.cut ? 9 : 10) << c.edge;
    EXPECT_EQ(Game().bladeY, c.bladeAfter) << c.edge;
    EXPECT_EQ(Game().moveStartY, c.bladeAfter) << c.edge;
    EXPECT_EQ(Game().moveStartTime, FrameTick) << c.edge;
    if (c.cut) {
      EXPECT_EQ(Game().bandTop, 163) << c.edge;
      EXPECT_EQ(Game().pileBottom, 171) << c.edge;
      EXPECT_EQ(Game().judged, c.edge) << c.edge;
      EXPECT_TRUE(Game().cutAnimation) << c.edge;
    } else {
      EXPECT_EQ(MiniGameResult, 0) << c.edge;
      EXPECT_EQ(Game().endTime, FrameTick) << c.edge;
    }
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(PaperCutTest, TheCutAnimationRunsItsFramesAndGivesWayToTheWaitingOne) {
  Start(26);
  ReachStart();
  ReleaseAt(Game().bandTop);
  const uint32_t cut = FrameTick;
  // Times are counted from the frame that made the cut. The blade's pictures reach 3 after 140 ms
  // and stay there while the chips go on, one picture every 140 ms; the animation switches off
  // when the chips reach 5, at 560 ms.
  struct Step {
    uint32_t at;
    int32_t cutFrame, chipsFrame;
    bool on;
  } const steps[] = {{100, 1, 1, true}, {120, 2, 1, true}, {140, 3, 2, true}, {260, 3, 2, true},
                     {280, 3, 3, true}, {420, 3, 4, true}, {560, 3, 5, false}};
  for (const Step& s : steps) {
    while (FrameTick - cut < s.at) Frame();
    EXPECT_EQ(Game().cutFrame, s.cutFrame) << s.at;
    EXPECT_EQ(Game().chipsFrame, s.chipsFrame) << s.at;
    EXPECT_EQ(Game().cutAnimation, s.on) << s.at;
  }
}

TEST_F(PaperCutTest, AfterAFailureTheSheetsCutCountAndPressesDoNothing) {
  Start(26);
  ReachStart();
  CutSheets(3);
  // After three cuts the band starts at 147 + 48 = 195, so the edge at 194 misses it by one pixel.
  // The result then is the number of sheets cut, 10 - 7 = 3.
  ReleaseAt(Game().bandTop - 1);
  EXPECT_TRUE(Game().failed);
  EXPECT_EQ(MiniGameResult, 3);
  const int32_t blade = Game().bladeY;
  Press(300, 300);
  Run(500);
  EXPECT_EQ(Game().bladeY, blade);
  EXPECT_EQ(Game().sheetsLeft, 7);
}

TEST_F(PaperCutTest, TheEndComesThreeSecondsLaterWithTheTicketAndEventReports) {
  struct Case {
    const char* name;
    int32_t kind;
    bool ticket;
    bool win;
    std::vector<std::string> wanted;
  } const cases[] = {
      {"ticket game won", 51, true, true, {"9B 37 01"}},
      {"ticket game failed without a ticket", 51, false, false, {"9B 37 02"}},
      {"event game won", 63, false, true, {"31 7C 07 00 01 00 02 00 00"}},
      {"event game failed", 63, false, false, {"31 7C 07 00 01 00 02 00 01"}},
      {"plain game", 26, true, true, {}},
  };
  for (const Case& c : cases) {
    // The three words and counter mode 3 are set for every case, so a missing 31 7C message can
    // only come from the game's kind. The words go out low byte first, and the last byte is 0 for
    // a win and 1 for a failure.
    qo_ControlForm->contestEvent.words = {7, 1, 2};
    qo_ControlForm->counterKind = 3;
    qo_Role->BagLength[2] = 6;
    qo_Role->Bags[2][4].item = c.ticket ? TDox_Paper::kTicketItem : 0;
    Start(c.kind);
    ReachStart();
    if (c.win) {
      CutSheets(10);
      EXPECT_EQ(MiniGameResult, 10) << c.name;
    } else {
      ReleaseAt(Game().bandTop - 1);
    }
    const uint32_t decided = Game().endTime;
    // Drops what was queued up to the decision, so that the checks below see only what the end
    // itself sends.
    h.TakeQueued();
    while (FrameTick - decided < 3000) Frame();
    // The wait is strict as well: at 3000 ms the game still runs, and the next frame closes it.
    EXPECT_TRUE(Running()) << c.name;
    Frame();
    EXPECT_FALSE(Running()) << c.name;
    const std::vector<std::string> sent = h.TakeQueued();
    for (const std::string& m : c.wanted) EXPECT_TRUE(HasMessage(sent, m)) << c.name << ": " << m;
    // The ticket (item 58664 in bag 3, slot 4) is used up by message 11.
    EXPECT_EQ(HasMessageStarting(sent, "0B 28 E5"), c.kind == 51 && c.ticket) << c.name;
    EXPECT_EQ(HasMessageStarting(sent, "9B 37"), c.kind == 51) << c.name;
    EXPECT_EQ(HasMessageStarting(sent, "31 7C"), c.kind == 63) << c.name;
  }
}

TEST_F(PaperCutTest, RunningOutOfTimeEndsLikeAFailureAndALastCutAtZeroCounts) {
  qo_ControlForm->contestEvent.words = {7, 1, 2};
  qo_ControlForm->counterKind = 3;
  Start(63);
  ReachStart();
  CutSheets(4);
  while (Game().countdown >= 0) Frame();
  EXPECT_TRUE(Game().failed);
  EXPECT_EQ(MiniGameResult, 4);
  const uint32_t decided = Game().endTime;
  EXPECT_EQ(decided, FrameTick);
  h.TakeQueued();
  Run(3020);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(HasMessage(h.TakeQueued(), "31 7C 07 00 01 00 02 00 01"));

  Start(26);
  ReachStart();
  CutSheets(9);
  // Zero is still playing time, as only a countdown below zero fails the game. Setting
  // countdownTime to the present keeps the counter from dropping during the frame that judges the
  // tenth sheet.
  Game().countdown = 0;
  Game().countdownTime = FrameTick;
  CutSheets(1);
  EXPECT_EQ(MiniGameResult, 10);
  EXPECT_EQ(Game().endTime, FrameTick);
  Run(3020);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 10);
}

}  // namespace
