// The important-message ticker: a first message starts 29 columns out and a second follows after at
// least 6 blank columns, a double-byte character takes two steps' time, the pieces drawn follow the
// scroll, a lone message repeats forever, the queue is bounded, and the text stands where the control
// panel's layout puts it (nowhere while the world map is open).
#include "features/growth/teaching/important_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "hud/note_form2.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// Drives the message ticker by hand: a test queues lines, moves the frame tick on, paints, and
// then reads the queue, the scroll position and the pieces in view. Blanks in front of a line
// count as columns of it, so positions are worked out as blanks plus text. A second fixture
// further down feeds announcements through the world handler instead and looks at the shared
// window they create.
class ImportantMesTest : public ::testing::Test {
 protected:
  // The tick is a global, so a fixed start keeps a test independent of what ran before it.
  void SetUp() override { FrameTick = 1000; }
  // The frame tick moved on, then one paint.
  void PaintAfter(uint32_t ms) {
    // The tick has to move before the paint, since Paint measures the time since the last step.
    // Time too short for a step is not lost but adds up over several calls.
    FrameTick += ms;
    ticker.Paint();
  }
  int32_t Blanks(size_t line) const { return ticker.queue[line].Blanks(); }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tmav_ImportantMes ticker;
};

TEST_F(ImportantMesTest, MessagesQueueFromTheRightEdgeAndFollowEachOther) {
  ticker.AddMessage("abcdefghij", 1);
  EXPECT_EQ(Blanks(0), 29);
  EXPECT_EQ(ticker.queue[0].Colour(), 1);
  EXPECT_TRUE(ticker.VisiblePieces().empty()) << "29 blanks fill the line";
  for (int32_t i = 0; i < 5; ++i) PaintAfter(251);
  EXPECT_EQ(ticker.scrollPosition, 5);
  const std::vector<Tmav_ImportantMes::TPiece> pieces = ticker.VisiblePieces();
  ASSERT_EQ(pieces.size(), 1u);
  // Five steps leave 29 - 5 = 24 blanks at 8 pixels a column, and the remaining 29 - 24 = 5
  // columns hold "abcde".
  EXPECT_EQ(pieces[0].x, 24 * 8);
  EXPECT_EQ(pieces[0].text, "abcde");
  EXPECT_EQ(pieces[0].colour, 1);

  // 39 - 5 = 34 columns still to come: the second follows after 6 blanks.
  ticker.AddMessage("xyz", 0);
  EXPECT_EQ(Blanks(1), 6);
  // Far along the first, the third fills the rest of the 29 columns.
  for (int32_t i = 0; i < 30; ++i) PaintAfter(251);
  EXPECT_EQ(ticker.scrollPosition, 35);
  ticker.AddMessage("q", 0);
  // The first line takes 29 + 10 = 39 columns and the second 6 + 3 = 9. With 35 scrolled away, 13
  // are still to come, so 16 blanks bring "q" to column 29.
  EXPECT_EQ(Blanks(2), 29 - (39 + 9 - 35));
}

TEST_F(ImportantMesTest, ADoubleByteCharacterTakesTwoStepsTime) {
  const std::string wide = GB("武");
  ticker.AddMessage(wide + "a", 0);
  // Skips the 29 leading blanks, which puts the wide character next in line. Setting lastStepTick
  // as well makes the waiting time start from zero.
  ticker.scrollPosition = 29;
  ticker.lastStepTick = FrameTick;
  PaintAfter(251);
  EXPECT_EQ(ticker.scrollPosition, 29) << "251 ms is not enough for a double-byte character";
  // 251 + 250 = 501 ms have now passed, enough for both columns at once: 29 becomes 31.
  PaintAfter(250);
  EXPECT_EQ(ticker.scrollPosition, 31);
  PaintAfter(200);
  EXPECT_EQ(ticker.scrollPosition, 31);
  // 200 + 51 = 251 ms moves past the "a" to 32, the line's whole length (29 + 3), so the line is
  // dropped and the position starts again at 0.
  PaintAfter(51);
  EXPECT_TRUE(ticker.queue.empty()) << "the line scrolled out";
  EXPECT_EQ(ticker.scrollPosition, 0);
}

TEST_F(ImportantMesTest, TheLastAnnouncementRepeatsFromTheRightEdge) {
  ticker.Announce("news");
  // "news" is 29 + 4 = 33 columns long, one paint for each.
  for (int32_t i = 0; i < 33; ++i) PaintAfter(251);
  EXPECT_TRUE(ticker.queue.empty());
  PaintAfter(251);
  ASSERT_EQ(ticker.queue.size(), 1u) << "queued again on the paint that found the queue empty";
  EXPECT_EQ(ticker.queue[0].text, "news");
  EXPECT_EQ(Blanks(0), 29);
  EXPECT_EQ(ticker.scrollPosition, 0);

  Tmav_ImportantMes fresh;
  fresh.Paint();
  EXPECT_TRUE(fresh.queue.empty()) << "nothing to repeat before the first announcement";
}

TEST_F(ImportantMesTest, AFloodKeepsTheScrollingLineAndTheNewestLines) {
  for (int32_t i = 0; i < 260; ++i) ticker.AddMessage(Format("m%d", i), 0);
  EXPECT_EQ(ticker.queue.size(), Tmav_ImportantMes::kMostLines);
  // The front line is the one being scrolled, so what is dropped to keep the bound has to come
  // from between it and the newest lines.
  EXPECT_EQ(ticker.queue.front().text, "m0");
  EXPECT_EQ(ticker.queue.back().text, "m259");
}

TEST_F(ImportantMesTest, PiecesAreCutOnWholeCharactersAndThePlaceFollowsTheLayout) {
  struct Case {
    std::string text;
    int32_t n;
    std::string fitted;
  };
  const std::string wide = GB("武功");
  const std::vector<Case> cases = {
      {"abc", 5, "abc"}, {"abc", 2, "ab"},     {"abc", 0, ""},
      {"abc", -3, ""},   {"a" + wide, 2, "a"}, {"a" + wide, 3, "a" + wide.substr(0, 2)},
      {wide, 1, ""},
  };
  // The limit counts bytes, and a double-byte character that would be cut in half is left out
  // whole: with 2 bytes "a" stands alone, with 3 the first wide character joins it. Zero and
  // negative limits give an empty text.
  for (const Case& c : cases) EXPECT_EQ(Tmav_ImportantMes::FitText(c.text, c.n), c.fitted) << c.n;

  int32_t y = 0;
  ASSERT_TRUE(Tmav_ImportantMes::TextTop(y));
  EXPECT_EQ(y, Tqo_NoteForm2::kTop - 22);
  manager.mapWindowOpen = true;
  EXPECT_FALSE(Tmav_ImportantMes::TextTop(y));
  ticker.AddMessage("abc", 0);
  PaintAfter(251);
  EXPECT_EQ(ticker.scrollPosition, 1) << "the scroll goes on under the map";
}

class ImportantAnnouncementTest : public WorldHandlerTest {
 protected:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 100); }
  void TearDown() override {
    if (Mav_ImportantMes != nullptr) {
      // The window leaves the manager before it is deleted, so that the manager keeps no pointer
      // to freed memory.
      manager.RemoveWindow(Mav_ImportantMes);
      delete Mav_ImportantMes;
    }
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(ImportantAnnouncementTest, TheServersAnnouncementIsQueuedFromTheRightEdgeAndKept) {
  ASSERT_TRUE(Send(188, TFamilyBody(66).Text("castle opens").Bytes()));
  ASSERT_NE(Mav_ImportantMes, nullptr);
  EXPECT_TRUE(Mav_ImportantMes->visible);
  ASSERT_EQ(Mav_ImportantMes->queue.size(), 1u);
  EXPECT_EQ(Mav_ImportantMes->queue[0].text, "castle opens");
  EXPECT_EQ(Mav_ImportantMes->queue[0].Blanks(), 29);
  ASSERT_TRUE(Send(188, TFamilyBody(66).Text("gates close").Bytes()));
  EXPECT_EQ(Mav_ImportantMes->queue.size(), 2u) << "the same window takes the next one";
  EXPECT_EQ(Mav_ImportantMes->lastMessage, "gates close");
}

}  // namespace
