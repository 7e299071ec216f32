// The child visit view: which children each mode shows, the shown child's texts and paging, and the
// figure's behaviour in its room (the baby's round and dash out, a stage-3 child tiring of spinning, the
// walk's steps).
#include "features/social/child_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "services/list_window_services.h"
#include "support/catalogue_test.h"
#include "support/child_view_bodies.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Keeps each server choice list as one string, "kind/value " followed by the raw list text, so a
// test can compare the whole call, separators included, and an empty vector proves that no list
// was asked for.
class ViewChildLists : public TNullListWindowServices {
 public:
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    shown.push_back(Format("%d/%d ", kind, value) + text);
  }
  std::vector<std::string> shown;
};

// The slots are declared after the objects they point at, so they are destroyed first. TearDown
// runs before any member goes, which lets a view that is still open close while the window manager
// is in place.
class ChildViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTick_ = FrameTick;
    savedSeed_ = RandSeed;
    // A fixed clock and a fixed random seed make the figure's timed and drawn behaviour the same
    // in each run. Both are process-wide, so the old values are saved first and put back in
    // TearDown.
    FrameTick = 50000;
    RandSeed = 12345;
    CreateOwnRole(4321);
    qo_Role->Sex = 1;
  }
  void TearDown() override {
    // A test may leave its view open. It is closed and the queues are flushed before the own role
    // is freed and the clock restored, so the closing runs in the same surroundings the view was
    // opened in.
    if (Dox_ViewChild != nullptr) Dox_ViewChild->Close();
    windows.FlushQueues();
    FreeOwnRole();
    RandSeed = savedSeed_;
    FrameTick = savedTick_;
  }
  // The view opened in the mode with the children; null when it closed.
  TDox_ViewChild* Open(int32_t mode, const std::vector<ChildViewFixture>& children) {
    // The children are packed into a message body first, so each test also goes through the
    // parsing. The global is read only after the flush: a view that closed itself while opening
    // then reads as null and not as a pointer to a closed window.
    OpenChildVisitView(mode, ChildViewPayload(children));
    windows.FlushQueues();
    return Dox_ViewChild;
  }
  // The figure's behaviour stepped frame by frame (20 ms) for `ms`, calling `each` after every step.
  template <typename TEach>
  void Run(TDox_ViewChild& view, uint32_t ms, TEach each) {
    // The clock moves before the view ticks, so the view never sees a frame of zero length, and
    // the callback sees the state that frame left behind. 600000 ms make 30000 frames.
    for (uint32_t t = 0; t < ms; t += 20) {
      FrameTick += 20;
      view.Tick();
      each();
    }
  }

  uint32_t savedTick_ = 0;
  uint32_t savedSeed_ = 0;
  Tqo_MenuHandler windows;
  ScopedGlobal<Tqo_MenuHandler> windowsSlot{qo_MenuHandler, &windows};
  TickerNotices ticker;
  ViewChildLists lists;
  ScopedGlobal<TListWindowServices> listsSlot{ListWindowServices, &lists};
};

TEST_F(ChildViewTest, VisitsShowTheChildrenUnderAgeAndTakingBackListsTheGrownOnes) {
  // One point short with one parent (16 and 15) is enough to keep a grown child visitable. The
  // next child has 16 with both and is left out of the visit, though taking back lists the two
  // alike.
  const ChildViewFixture grownHalfLoved{
      .number = 1, .sex = 1, .stage = 5, .name = "aa", .fatherIntimacy = 16, .motherIntimacy = 15};
  const ChildViewFixture grownLoved{.number = 2,
                                    .sex = 2,
                                    .stage = 5,
                                    .takeBack = 1,
                                    .name = "bb",
                                    .fatherIntimacy = 16,
                                    .motherIntimacy = 16};
  const ChildViewFixture young{.number = 3, .sex = 2, .stage = 2, .name = "cc"};

  TDox_ViewChild* view = Open(TDox_ViewChild::kVisitMode, {grownHalfLoved, grownLoved, young});
  ASSERT_NE(view, nullptr);
  // Three children go in and two are kept in the order they came: number 3 moves up to index 1
  // because number 2 is dropped. Code that pages must therefore use this filtered list and not
  // positions in the message.
  ASSERT_EQ(view->children.size(), 2u);
  EXPECT_EQ(view->children[0].number, 1);
  EXPECT_EQ(view->children[0].stage, 4) << "a grown child is visited as stage 4";
  EXPECT_EQ(view->children[1].number, 3);
  EXPECT_EQ(view->figureId, 10593);
  EXPECT_TRUE(view->visible);
  EXPECT_EQ(windows.modalWindow, view);
  EXPECT_FALSE(view->previousButton->visible);
  EXPECT_TRUE(view->nextButton->visible);
  view->Close();
  windows.FlushQueues();

  // Taking back leaves no view open: the children go to the choice list and the view closes
  // itself. The young child stands between the two grown ones, so the text also shows that
  // skipping it leaves no gap or stray separator.
  EXPECT_EQ(Open(TDox_ViewChild::kTakeBackMode, {grownHalfLoved, young, grownLoved}), nullptr);
  EXPECT_EQ(lists.shown, std::vector<std::string>{"255/117 @#@0@#@1@#@aa@#@1@#@2@#@bb"});
  EXPECT_TRUE(ticker.texts.empty());

  const std::string noneToVisit = GB("目前没有未成年小孩可以探视");
  const std::string noneToTakeBack = GB("目前没有成年小孩可以领回");
  const struct {
    const char* name;
    int32_t mode;
    std::vector<ChildViewFixture> children;
    std::string notice;
  } empty[] = {
      {"no child to visit", TDox_ViewChild::kVisitMode, {}, noneToVisit},
      {"only a fully loved grown child", TDox_ViewChild::kVisitMode, {grownLoved}, noneToVisit},
      {"no child to take back", TDox_ViewChild::kTakeBackMode, {}, noneToTakeBack},
      {"only young children", TDox_ViewChild::kTakeBackMode, {young}, noneToTakeBack},
  };
  for (const auto& row : empty) {
    // Cleared for each row, so the comparison below proves exactly one notice for this case and
    // not one left from the row before.
    ticker.texts.clear();
    EXPECT_EQ(Open(row.mode, row.children), nullptr) << row.name;
    EXPECT_EQ(ticker.texts, std::vector<std::string>{row.notice}) << row.name;
  }
  EXPECT_EQ(windows.windowCount, 0);

  // A body cut inside its last record, or without its count, closes the view in either mode, with no
  // notice and no list.
  const std::string whole = ChildViewPayload({young, grownLoved});
  lists.shown.clear();
  // In the body cut by one byte the young child's record comes first and is still whole, yet
  // visiting shows nothing. A body is thus taken completely or not at all; showing the records
  // read before the cut would fail here.
  for (const std::string& body : {whole.substr(0, whole.size() - 1), std::string()}) {
    for (int32_t mode : {TDox_ViewChild::kVisitMode, TDox_ViewChild::kTakeBackMode}) {
      ticker.texts.clear();
      OpenChildVisitView(mode, body);
      windows.FlushQueues();
      EXPECT_EQ(Dox_ViewChild, nullptr) << mode << " " << body.size();
      EXPECT_TRUE(ticker.texts.empty()) << mode << " " << body.size();
    }
  }
  EXPECT_TRUE(lists.shown.empty());
  EXPECT_EQ(windows.windowCount, 0);
}

TEST_F(ChildViewTest, TheShownChildsTextsFollowItsRecordAndTheVisitTimes) {
  TDox_ViewChild* view =
      Open(TDox_ViewChild::kVisitMode,
           {{.number = 7,
             .guardian = 1,
             .sex = 1,
             .stage = 3,
             .fatherName = "dad",
             .motherName = "mum",
             .fatherIntimacy = 8,
             .motherIntimacy = 15},
            {.number = 9, .guardian = 2, .sex = 2, .stage = 1, .fatherName = "pa", .motherName = "ma"}});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->guardianName, "mum");
  EXPECT_EQ(view->sexWord, GB("男"));
  // Intimacy is shown as a share of 16, rounded down: 8 gives 50, and 15 gives 1500 / 16 = 93.75,
  // shown as 93.
  EXPECT_EQ(view->fatherIntimacy, "50 %");
  EXPECT_EQ(view->motherIntimacy, "93 %");
  EXPECT_EQ(view->fatherVisit, "") << "no visit record yet";

  // A visit time counts days, with the time of day as the fraction. Day 45000 is 15 March 2023,
  // and 9 * 60 + 8 = 548 of the day's 1440 minutes give 09:08.
  const double morning = 45000 + (9 * 60 + 8) / 1440.0;
  // The records come in the opposite order to the children, so times matched by position would
  // land on the wrong child; the number decides. A parent without a time gets the words for "never
  // visited", which differ from the blank shown before any record came.
  view->SetVisitTimes(
      VisitTimesPayload({{.number = 9, .father = morning}, {.number = 7, .mother = morning}}));
  EXPECT_EQ(view->fatherVisit, GB("没有探视过"));
  EXPECT_EQ(view->motherVisit, "2023/3/15,09:08");

  // No new times are sent here. The view has to keep the records of all children from the one
  // message and look them up again when the shown child changes.
  view->ShowNext();
  EXPECT_EQ(view->guardianName, "pa");
  EXPECT_EQ(view->sexWord, GB("女"));
  EXPECT_EQ(view->figureId, TDox_ViewChild::kBabyFigure);
  EXPECT_EQ(view->fatherVisit, "2023/3/15,09:08");
  EXPECT_EQ(view->motherVisit, GB("没有探视过"));
  EXPECT_EQ(view->speech, "Pa..Pa..");

  // A record cut short is not read; a time no calendar holds shows nothing.
  const std::string times = VisitTimesPayload({{.number = 9, .father = 1e300}, {.number = 7, .father = 2}});
  // Losing the last byte spoils only child 7's record; child 9's comes first and is still used.
  // Unlike the list of children, the times are read record by record.
  view->SetVisitTimes(times.substr(0, times.size() - 1));
  EXPECT_EQ(view->fatherVisit, "");
  EXPECT_EQ(view->motherVisit, GB("没有探视过"));
  view->ShowPrevious();
  // Child 7 had a text here after the first message. The blank shows that a new message replaces
  // all the earlier times and does not merge with them.
  EXPECT_EQ(view->fatherVisit, "") << "child 7's record was the cut one";
}

TEST_F(ChildViewTest, PagingShowsOnlyTheButtonsThatLeadSomewhere) {
  TDox_ViewChild* single = Open(TDox_ViewChild::kVisitMode, {{.number = 1, .stage = 2}});
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(single->previousButton->visible);
  EXPECT_FALSE(single->nextButton->visible);
  single->Close();
  windows.FlushQueues();

  TDox_ViewChild* view =
      Open(TDox_ViewChild::kVisitMode,
           {{.number = 1, .stage = 1}, {.number = 2, .stage = 2}, {.number = 3, .stage = 3}});
  ASSERT_NE(view, nullptr);
  // Two digits, previous then next, put both buttons into one comparison: "01" is the first child,
  // "11" one in the middle and "10" the last.
  const auto buttons = [view] {
    return Format("%d%d", view->previousButton->visible, view->nextButton->visible);
  };
  view->nextButton->MouseDown({}, 0, 0);
  EXPECT_EQ(view->shownChild, 1);
  EXPECT_EQ(buttons(), "11");
  view->ShowNext();
  EXPECT_EQ(view->shownChild, 2);
  EXPECT_EQ(buttons(), "10");
  // At the last child a further step changes nothing: the index stays 2 and does not wrap round to
  // 0.
  view->ShowNext();
  EXPECT_EQ(view->shownChild, 2);
  view->previousButton->MouseDown({}, 0, 0);
  view->ShowPrevious();
  EXPECT_EQ(view->shownChild, 0);
  EXPECT_EQ(buttons(), "01");
}

TEST_F(ChildViewTest, TheBabyPlaysLeavesInADashAndComesBack) {
  TDox_ViewChild* view = Open(TDox_ViewChild::kVisitMode, {{.number = 1, .sex = 2, .stage = 1}});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->figureId, TDox_ViewChild::kBabyFigure);
  EXPECT_EQ(view->posX, 120);
  EXPECT_EQ(view->posY, 260);
  std::vector<std::string> events;
  // Repeats of the latest event are dropped, so thousands of frames shrink to the order in which
  // the phases follow each other. A phase that comes back later is noted again.
  const auto note = [&events](const std::string& event) {
    if (events.empty() || events.back() != event) events.push_back(event);
  };
  bool dashedToTheLastPoint = false;
  Run(*view, 600000, [&] {
    // This check must stay ahead of the others. The return is known only by the last event still
    // being "away", and on the same frame the "free" check below could add its own event and hide
    // it.
    if (!view->away && !events.empty() && events.back() == "away") {
      note("back");
      EXPECT_EQ(view->posX, 120) << "it comes back where it started";
      EXPECT_EQ(view->speech, GB("好好玩..."));
      EXPECT_TRUE(view->speechOn);
      EXPECT_EQ(view->speed, TDox_ViewChild::kWalkSpeed);
      // The round does not start afresh after the return: the spot moves stay used up, so the
      // expected order goes from "back" straight to "free" and never to "spots" again.
      EXPECT_EQ(view->freeMoves, 1);
    }
    if (view->behaviour == TDox_ViewChild::kWalking && view->spotMoves < TDox_ViewChild::kSpotMoves)
      note("spots");
    if (view->behaviour == TDox_ViewChild::kWalking && view->spotMoves == TDox_ViewChild::kSpotMoves &&
        !view->leaving && !view->away)
      note("free");
    if (view->leaving) note(Format("leaving %d at %d", view->wayOutStep, view->speed));
    if (view->leaving && view->wayOutStep == 3)
      dashedToTheLastPoint = view->targetX == view->points[9].x && view->targetY == view->points[9].y + 50;
    if (view->away) note("away");
  });
  const std::vector<std::string> expected = {"spots",
                                             "free",
                                             "leaving 0 at 100",
                                             "leaving 1 at 100",
                                             "leaving 2 at 100",
                                             "leaving 3 at 1500",
                                             "away",
                                             "back",
                                             "free"};
  // Ten minutes can hold more than one dash, so only the beginning is compared. The size is
  // asserted first because the range below would otherwise run past the end of the events.
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + expected.size()), expected);
  EXPECT_TRUE(dashedToTheLastPoint);
}

TEST_F(ChildViewTest, AStageThreeChildSpinsToItsTargetThenStaysTired) {
  TDox_ViewChild* view = Open(TDox_ViewChild::kVisitMode, {{.number = 1, .sex = 2, .stage = 3}});
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->figureId, 10595);
  const uint8_t target = view->turnTarget;
  ASSERT_GE(target, 1);
  ASSERT_LE(target, 5);
  // Counts only frames spent spinning. 800 ms is a whole number of 20 ms frames and the step needs
  // more than that, so it comes after 820 ms. A target of 5 takes 39 * 820 = 31980 ms, which
  // leaves time within the 60 s for the speech to end.
  uint32_t spinMs = 0;
  Run(*view, 60000, [&] {
    if (view->behaviour == TDox_ViewChild::kSpinning) spinMs += 20;
  });
  EXPECT_EQ(view->behaviour, TDox_ViewChild::kTired);
  EXPECT_EQ(view->turns, target);
  // Eight facing steps a turn: the first at once, each next one with the first frame after 800 ms.
  EXPECT_EQ(spinMs, (target * 8u - 1u) * 820u);
  EXPECT_EQ(view->facing, 4);
  EXPECT_EQ(view->action, TDox_ViewChild::kActionStill);
  EXPECT_EQ(view->speech, GB("转得好累，不想转啦！"));
  EXPECT_FALSE(view->speechOn) << "the speech is over after 3 s";
}

TEST_F(ChildViewTest, AWalkStepsAlongItsLineAndStopsAtItsTarget) {
  TDox_ViewChild* view = Open(TDox_ViewChild::kVisitMode, {{.number = 1, .sex = 1, .stage = 4}});
  ASSERT_NE(view, nullptr);
  // The walk is set up by hand, which makes it independent of the random choice of targets. The
  // start time must be set along with the points, since the position follows from the time elapsed
  // since then.
  view->behaviour = TDox_ViewChild::kWalking;
  view->speed = 100;
  view->startX = 0;
  view->startY = 0;
  view->targetX = 100;
  view->targetY = 0;
  view->walkTime = FrameTick;
  const struct {
    uint32_t ms;
    int32_t x;
  } steps[] = {{990, 50}, {1000, 50}, {1400, 70}, {3000, 100}};
  const uint32_t start = FrameTick;
  // The clock jumps, with a single tick for each row, so the position must come from elapsed time
  // and not from the number of frames. The rows fit 50 pixels a second: 1400 ms give 70, and 3000
  // ms would give 150 but stop at the target's 100.
  for (const auto& step : steps) {
    FrameTick = start + step.ms;
    view->Tick();
    EXPECT_EQ(view->posX, step.x) << step.ms << " ms";
    EXPECT_EQ(view->posY, 0);
  }
  // A walk of no length: the figure stands at its target at once.
  view->behaviour = TDox_ViewChild::kWalking;
  // Start and target are equal, so a share of the way cannot be found by dividing by the distance.
  // The position is first moved off the target to make the jump to it visible.
  view->startX = view->targetX = 33;
  view->startY = view->targetY = 44;
  view->posX = 0;
  view->Tick();
  EXPECT_EQ(view->posX, 33);
  EXPECT_EQ(view->posY, 44);
}

TEST_F(ChildViewTest, AClickBesideTheFigureRepeatsItsSpeech) {
  TDox_ViewChild* view = Open(TDox_ViewChild::kVisitMode, {{.number = 1, .sex = 1, .stage = 2}});
  ASSERT_NE(view, nullptr);
  // Both points are measured from the figure's position, which need not be the same for each
  // child. The first lies outside the area that reacts, the second inside it.
  view->MouseDown({}, view->posX + 100, view->posY + 10);
  EXPECT_FALSE(view->speechOn);
  view->MouseDown({}, view->posX + 130, view->posY + 45);
  EXPECT_TRUE(view->speechOn);
  // The click restarts the speech's clock, so the text stays for its full time from the click on.
  EXPECT_EQ(view->speechTime, FrameTick);
}

}  // namespace
