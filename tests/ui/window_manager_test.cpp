// The window manager under the null backend: deferred queues, focus and raising, modality, pop-ups,
// hover events, hints, and the routing of presses, releases, double clicks, keys and characters.
#include "ui/window_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/format.h"
#include "common/timers.h"
#include "media/mouse_hover.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/null_actor_services.h"
#include "support/null_housing_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/input_targets.h"
#include "ui/markup_text.h"
#include "ui/scene_object.h"
#include "ui_test_widgets.h"

namespace {

using EventLog = std::vector<std::string>;

// The defaults let input through: not blocked, stage 3. LeaveStage only counts its calls and
// leaves the stage number alone, so a test can assert exactly how often a press asked to leave.
struct FakeShell : TNullShellServices {
  int32_t stage = 3;
  bool blocked = false;
  int leaveStageCalls = 0;
  std::vector<std::string> queued;
  bool InputBlocked() override { return blocked; }
  int32_t Stage() override { return stage; }
  void LeaveStage() override { ++leaveStageCalls; }
  void QueueMessage(const std::string& message) override { queued.push_back(message); }
};

// With the default null log the mini-game handlers stay silent, so a test that wants their entries
// must set the log as well as the mode.
struct FakeScene : TNullSceneServices {
  int32_t mode = smTileMap;
  std::vector<std::string>* log = nullptr;
  int32_t SceneMode() override { return mode; }
  void MiniGameMouseDown(TMouseButton button, TShiftState, int32_t x, int32_t y) override {
    if (log != nullptr) log->push_back(Format("game:%s@%d,%d", button == mbRight ? "rdown" : "down", x, y));
  }
  void MiniGameMouseUp(TMouseButton, TShiftState, int32_t, int32_t) override {
    if (log != nullptr) log->push_back("game:up");
  }
};

// The view origin of (1000, 2000) makes map points differ from screen points: a click at screen
// (300, 300) is logged as "walk 1300,2300". Unlike FakeScene there is no null check, so the log
// must be set before a click can walk.
struct FakeActors : TNullActorServices {
  EventLog* log = nullptr;
  int32_t stun = 0;
  int32_t ViewLeft() override { return 1000; }
  int32_t ViewTop() override { return 2000; }
  int32_t Stun() override { return stun; }
  void WalkTo(int32_t x, int32_t y) override {
    log->push_back("walk " + std::to_string(x) + "," + std::to_string(y));
  }
};

// The form pointers are borrowed and null until a test sets them. A test that points them at
// windows it destroys between cases has to null them first.
struct FakeHud : TNullHudServices {
  EventLog* log = nullptr;
  Tqo_GrBasic* message = nullptr;
  Tqo_GrBasic* textInput = nullptr;
  Tqo_GrBasic* control = nullptr;
  Tqo_GrBasic* MessageForm() override { return message; }
  Tqo_GrBasic* TextInputForm() override { return textInput; }
  Tqo_GrBasic* ControlForm() override { return control; }
  Tqo_GrBasic* chat = nullptr;
  Tqo_GrBasic* ChatEditor() override { return chat; }
  void PostTickerNotice(const std::string& text, int32_t) override { log->push_back("notice " + text); }
  void LaunchFirework(uint16_t item, uint16_t slot, uint8_t value) override {
    log->push_back(Format("firework %u,%u,%u", item, slot, value));
  }
};

// A ground item lying on the map.
struct FakeGroundItem : TSceneObject {
  EventLog* log;
  explicit FakeGroundItem(EventLog* l) : log(l) {}
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::GroundItem; }
  // The entry carries no coordinates, so a test tells a pickup from a walk by the text alone.
  void Click(TShiftState, int32_t, int32_t) override { log->push_back("item picked up"); }
};

// An editor that takes characters.
class ManagerFakeEditor : public RecordingWidget, public TCharInputTarget {
 public:
  // The widget name is fixed, so presses on it show up as "editor:..." while the characters it
  // receives show up as "char ...", in one common log that keeps their relative order.
  ManagerFakeEditor(Tqo_GrBasic* parent, EventLog* log) : RecordingWidget(parent, "editor", log), log_(log) {}
  void InsertChar(char c) override { log_->push_back(std::string("char ") + c); }
  bool IsSingleLineEditor() const override { return true; }

 private:
  EventLog* log_;
};

// Each test gets a fresh manager, cursor and set of fakes, reached through the same global
// pointers that the program uses. Time moves only when a test advances the fake clock, so delays
// of hundreds of milliseconds are exact and cost no waiting.
class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    // The fake clock goes in before the millisecond clock is started and FrameTick is read;
    // otherwise the first tick would come from another time source than the ones Tick produces.
    SetClockSource(&clock_);
    StartMillisecondClock();
    FrameTick = MillisecondsSinceStart();
    // MouseHover is a global, not part of the manager, so a fresh fixture does not reset it by
    // itself.
    MouseHover = {};
    actors_.log = &log_;
    hud_.log = &log_;
  }
  void TearDown() override {
    // The manager holds plain pointers to these windows, so they are unregistered before the
    // vector destroys them.
    for (auto& window : windows_) {
      manager_.RemoveWindow(window.get());
    }
    windows_.clear();
    MouseHover = {};
    // The global clock source points into this fixture and has to be dropped before clock_ goes
    // away.
    SetClockSource(nullptr);
  }

  // A registered, visible window with the given screen rectangle.
  RecordingWindow* AddWindow(const std::string& name, int32_t left, int32_t top, int32_t width,
                             int32_t height) {
    // The vector owns the window and the manager only gets the plain pointer. Windows added later
    // lie above earlier ones, and showing one here does not focus it.
    windows_.push_back(std::make_unique<RecordingWindow>(name, &log_));
    RecordingWindow* window = windows_.back().get();
    window->SetBounds(left, top, width, height);
    manager_.AddWindow(window);
    manager_.SetWindowVisible(window, true);
    return window;
  }
  RecordingWidget* AddWidget(Tqo_GrBasic* window, const std::string& name, int32_t left, int32_t top) {
    // Bounds are relative to the parent: a widget at (0, 0) in a window at (400, 0) is hit at
    // screen (410, 10). Visibility is copied once, from the window's state at this moment.
    auto* widget = new RecordingWidget(window, name, &log_);
    widget->SetBounds(left, top, 20, 20);
    widget->SetVisible(window->visible);
    return widget;
  }
  // One main-loop tick of `ms`: queues, then the frame with its hover events and hit tests.
  void Tick(uint32_t ms = 20) {
    // The clock moves first so that the whole tick sees one FrameTick. The queues are flushed
    // before the frame, so a window queued for showing or hiding already counts in this tick's hit
    // tests.
    clock_.Advance(ms);
    FrameTick = MillisecondsSinceStart();
    manager_.FlushQueues();
    manager_.StartFrame();
    manager_.DrawWindows();
  }
  void MoveTo(int32_t x, int32_t y) {
    // The tick after the move brings the hover up to date. Tests about a move and a button within
    // one tick call the manager's MouseMove directly instead.
    manager_.MouseMove(0, x, y);
    Tick();
  }
  void Press(TMouseButton button, int32_t x, int32_t y) {
    // Costs 20 ms of fake time and leaves the button held: the caller must send the MouseUp, or
    // later moves count as drags and a press of the other button is ignored.
    MoveTo(x, y);
    manager_.MouseDown(button, 0, x, y);
  }
  // The log without paint entries and, unless asked for, without hover entries and exits.
  EventLog Events(bool withHoverEvents = false) const {
    // Builds a filtered copy and leaves log_ untouched, so entries add up over a test until it
    // clears the log itself.
    EventLog events;
    for (const std::string& entry : log_) {
      const bool hoverEvent = entry.ends_with(":enter") || entry.ends_with(":leave");
      if (entry.find(":paint") == std::string::npos && (withHoverEvents || !hoverEvent))
        events.push_back(entry);
    }
    return events;
  }
  // Windows are kept bottom to top: 0 is the lowest and WindowCount() - 1 the topmost.
  int32_t IndexOf(Tqo_GrBasic* window) const { return manager_.windows.IndexOf(window); }

  FakeClock clock_;
  Tqo_MenuHandler manager_;
  Tqo_Cursor cursor_;
  FakeShell shell_;
  FakeScene scene_;
  FakeActors actors_;
  FakeHud hud_;
  EventLog log_;
  // The slots are declared after the objects they point to. Members are destroyed in reverse
  // order, so the slots go first and the globals do not outlive the fakes.
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  std::vector<std::unique_ptr<RecordingWindow>> windows_;
};

// Within a tick hides are applied before shows, whatever the order of the calls, so a window
// queued for both ends up shown, focused and on top.
TEST_F(WindowManagerTest, DeferredQueuesApplyHideThenShowThenFree) {
  struct Case {
    const char* what;
    std::function<void(Tqo_MenuHandler&, Tqo_GrBasic*)> queue;
    // The state expected after one tick. Both windows start visible and unfocused with the target
    // at index 0 of 2, so topmost means that it was raised to index 1.
    bool visible, focused, topmost;
  };
  const std::vector<Case> cases = {
      {"hide and show in one tick",
       [](auto& m, auto* w) {
         m.QueueHide(w);
         m.QueueShow(w);
       },
       true, true, true},
      {"show and hide",
       [](auto& m, auto* w) {
         m.QueueShow(w);
         m.QueueHide(w);
       },
       true, true, true},
      {"hide only", [](auto& m, auto* w) { m.QueueHide(w); }, false, false, false},
      {"hide unqueued",
       [](auto& m, auto* w) {
         m.QueueHide(w);
         m.UnqueueHide(w);
       },
       true, false, false},
  };
  for (const Case& c : cases) {
    RecordingWindow* target = AddWindow(c.what, 0, 0, 10, 10);
    RecordingWindow* other = AddWindow("other", 0, 0, 10, 10);
    c.queue(manager_, target);
    Tick();
    EXPECT_EQ(target->visible, c.visible) << c.what;
    EXPECT_EQ(manager_.focused == target, c.focused) << c.what;
    EXPECT_EQ(IndexOf(target) == manager_.WindowCount() - 1, c.topmost) << c.what;
    // Both windows stay in windows_ until TearDown, which calls RemoveWindow on them a second
    // time; removing an unregistered window must therefore be harmless.
    manager_.RemoveWindow(other);
    manager_.RemoveWindow(target);
  }
}

TEST_F(WindowManagerTest, QueuedForFreeingIsDestroyedOnceEvenWhenShownOrQueuedTwice) {
  // Not added to windows_, because the free queue destroys it; a second owner would delete it
  // twice.
  auto* window = new RecordingWindow("w", &log_);
  manager_.AddWindow(window);
  // The show is queued as well so that the flush has a chance to focus the window before freeing
  // it. The null focus checked at the end proves that no pointer to the destroyed window stays
  // behind.
  manager_.QueueShow(window);
  manager_.QueueFree(window);
  manager_.QueueFree(window);
  Tick();
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "w:destroyed"), 1);
  EXPECT_EQ(manager_.WindowCount(), 0);
  EXPECT_EQ(manager_.focused, nullptr);
}

TEST_F(WindowManagerTest, FocusingAWidgetOfAHiddenWindowShowsAndRaisesTheWholeWindow) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  Tqo_GrBasic* widget = AddWidget(window, "a", 0, 0);
  Tqo_GrBasic* sibling = AddWidget(window, "b", 30, 0);
  // A second window on top gives the raise something to do: "w" starts at index 0 and must end at
  // 1.
  AddWindow("top", 0, 0, 10, 10);
  manager_.SetWindowVisible(window, false);
  EXPECT_FALSE(sibling->visible);
  // FocusWidget returns the widget that had the focus before, here none. Hiding the window had
  // hidden its children too, so showing it again must bring back the sibling and not just the
  // focused widget.
  EXPECT_EQ(manager_.FocusWidget(widget), nullptr);
  EXPECT_TRUE(window->visible && sibling->visible);
  EXPECT_TRUE(widget->focused);
  EXPECT_EQ(IndexOf(window), 1);
  // A second focus unfocuses the first and returns it.
  EXPECT_EQ(manager_.FocusWidget(sibling), widget);
  EXPECT_FALSE(widget->focused);
}

TEST_F(WindowManagerTest, HidingAndRemovingDropFocusModalityAndHover) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  Tqo_GrBasic* widget = AddWidget(window, "a", 0, 0);
  manager_.FocusWidget(widget);
  manager_.SetModal(true, window);
  // One hide has to undo three things: the focus on a child, the modal flag and the modal window
  // pointer. A modal flag left on a hidden window would keep input from the other windows.
  manager_.SetWindowVisible(window, false);
  EXPECT_EQ(manager_.focused, nullptr);
  EXPECT_FALSE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, nullptr);

  manager_.SetWindowVisible(window, true);
  // Two moves are needed: the first frame makes the widget the current hover, the second also
  // makes it the previous one. Removing the window must clear both, or the next frame's hover
  // events would use a stale pointer.
  MoveTo(5, 5);
  MoveTo(5, 6);  // the widget is now also last frame's hover
  EXPECT_EQ(manager_.Hover(), widget);
  EXPECT_EQ(manager_.LastHover(), widget);
  manager_.RemoveWindow(window);
  EXPECT_EQ(manager_.Hover(), nullptr);
  EXPECT_EQ(manager_.LastHover(), nullptr);
}

TEST_F(WindowManagerTest, TheLaterOfOverlappingWindowsTakesTheClickThenAClickRaisesTheOther) {
  RecordingWindow* lower = AddWindow("lower", 0, 0, 100, 100);
  RecordingWindow* upper = AddWindow("upper", 50, 50, 100, 100);
  // The point (60, 60) lies in both windows, and the later one wins. The point (10, 10) lies only
  // in "lower", whose press then focuses it and raises it from index 0 to 1.
  Press(mbLeft, 60, 60);
  EXPECT_EQ(manager_.Hover(), upper);
  EXPECT_EQ(manager_.focused, upper);
  manager_.MouseUp(mbLeft, 0, 60, 60);
  Press(mbLeft, 10, 10);
  EXPECT_EQ(manager_.focused, lower);
  EXPECT_EQ(IndexOf(lower), 1);
  EXPECT_EQ(Events(), (EventLog{"upper:down", "lower:down"}));
}

TEST_F(WindowManagerTest, APressAfterAMoveWithinOneTickReachesWhatLiesUnderItsOwnPoint) {
  // The last frame saw the mouse over "a"; the move and the button come before the next frame.
  struct Case {
    const char* name;
    // When set, the item is made the hover by hand after the tick, since nothing in this test
    // draws it.
    bool sceneHover;  // the last frame's hover was an object of the scene
    int32_t x, y;
    EventLog expected;
  };
  const Case cases[] = {
      {"to the other widget", false, 55, 5, {"b:down@55,5", "b:up"}},
      {"to the window around them", false, 30, 50, {"w:down"}},
      {"off every window", false, 300, 300, {"walk 1300,2300"}},
      {"from an object of the scene to a window", true, 55, 5, {"b:down@55,5", "b:up"}},
      // Figures are tested only where they are drawn: off the windows the object keeps the press.
      {"from an object of the scene to another point of the scene", true, 301, 300, {"item picked up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGroundItem item(&log_);
    RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
    AddWidget(window, "a", 0, 0);
    AddWidget(window, "b", 50, 0);
    if (c.sceneHover) {
      MoveTo(300, 300);
      manager_.SetHover(&item);
    } else {
      MoveTo(5, 5);
      ASSERT_NE(manager_.Hover(), window);
    }
    log_.clear();
    // No tick lies between the move and the press, so the hover of the last frame is out of date
    // and the press has to run its own hit test. For (300, 300) no window is hit and the view
    // origin gives the map point (1300, 2300).
    manager_.MouseMove(0, c.x, c.y);
    manager_.MouseDown(mbLeft, 0, c.x, c.y);
    manager_.MouseUp(mbLeft, 0, c.x, c.y);
    EXPECT_EQ(Events(), c.expected);
    EXPECT_EQ(manager_.MouseX(), c.x);
    manager_.RemoveWindow(window);
    windows_.clear();
    manager_.focused = nullptr;
    // The item is a local of this loop body, so the global hover must let go of it before the case
    // ends.
    MouseHover = {};
  }
}

// The double click report by itself must not suppress walking. It does so only when the first
// press went to a widget and the second press comes in the same tick as the report.
TEST_F(WindowManagerTest, TheSecondPressOfADoubleClickAtAWidgetThatMovedAwayDoesNotWalk) {
  // The first press reaches a widget, which then leaves the point (the main buttons slide away at once);
  // the window system reports the double click just before the second press at the same point.
  struct Case {
    const char* name;
    bool firstOnWidget;
    uint32_t doubleClickAge;  // ticks between the double click and the second press
    EventLog expected;
  };
  const Case cases[] = {
      {"first press at the widget", true, 0, {"w:down"}},
      {"first press on the map", false, 0, {"walk 1100,2100", "walk 1100,2100"}},
      {"a double click of an earlier tick", true, 20, {"w:down", "walk 1100,2100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    RecordingWindow* window = AddWindow("w", 50, 50, 100, 100);
    if (!c.firstOnWidget) manager_.SetWindowVisible(window, false);
    // The window covers 50 to 150 on both axes, so the point is inside it when it is shown. When
    // it is hidden the press goes to the map and walks to (1000 + 100, 2000 + 100).
    Press(mbLeft, 100, 100);
    manager_.MouseUp(mbLeft, 0, 100, 100);
    manager_.SetWindowVisible(window, false);
    // The frame after hiding takes the window out of the hover, so the second press really finds
    // the bare map.
    Tick();
    manager_.DblClick();
    // Advancing a tick makes the report stale: the third case then walks although its first press
    // reached the window.
    if (c.doubleClickAge != 0) Tick(c.doubleClickAge);
    manager_.MouseDown(mbLeft, 0, 100, 100);
    manager_.MouseUp(mbLeft, 0, 100, 100);
    EXPECT_EQ(Events(), c.expected);
    manager_.RemoveWindow(window);
    windows_.clear();
    Tick(300);  // the next case's presses come after the double-click time
  }
}

TEST_F(WindowManagerTest, AReleaseAtANewPointSeesWhatLiesUnderIt) {
  // The left press on "a", then a move and the release within one tick: the release's own point decides
  // the hover (what a carried ground item is dropped on).
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  RecordingWidget* a = AddWidget(window, "a", 0, 0);
  RecordingWidget* b = AddWidget(window, "b", 50, 0);
  Press(mbLeft, 5, 5);
  EXPECT_EQ(manager_.Hover(), a);
  manager_.MouseMove(0, 55, 5);
  manager_.MouseUp(mbLeft, 0, 55, 5);
  EXPECT_EQ(manager_.Hover(), b);
  // Without a move the frame's hover stands: no hit test runs again.
  manager_.SetHover(a);
  // The mouse is still at (55, 5), over "b", but the hover was set to "a" by hand. That it
  // survives the press shows that an unchanged point triggers no new hit test.
  manager_.MouseDown(mbLeft, 0, 55, 5);
  EXPECT_EQ(manager_.Hover(), a);
}

TEST_F(WindowManagerTest, HoverEventsFireWhenTheObjectUnderTheMouseChanges) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  AddWidget(window, "a", 0, 0);
  AddWidget(window, "b", 50, 0);
  MoveTo(5, 5);   // the frame claims a
  MoveTo(6, 5);   // enter a
  MoveTo(55, 5);  // the frame claims b
  MoveTo(56, 5);  // leave a, enter b
  // With the left button held no events fire.
  manager_.MouseDown(mbLeft, 0, 56, 5);
  MoveTo(5, 5);
  MoveTo(6, 5);
  // Events lag one frame behind the claim, which is why each widget is moved over twice. While the
  // button is held the two moves give two drags to "b", the widget pressed, and neither a leave
  // for "b" nor an enter for "a".
  EXPECT_EQ(Events(true), (EventLog{"a:enter", "a:leave", "b:enter", "b:down@56,5", "b:drag", "b:drag"}));
}

TEST_F(WindowManagerTest, HintAppearsOnlyAfter400MsOfStillnessWithoutPopupOrCarriedObject) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  Tqo_GrBasic* widget = AddWidget(window, "a", 0, 0);
  widget->hasHint = true;
  AddWidget(window, "plain", 50, 50);
  struct Case {
    const char* what;
    int32_t x, y;
    uint32_t stillMs;
    bool popup, carrying, hint;
  };
  const std::vector<Case> cases = {
      {"400 ms is not enough", 5, 5, 400, false, false, false},
      {"401 ms", 5, 5, 401, false, false, true},
      {"a pop-up is open", 5, 5, 600, true, false, false},
      {"an object is carried", 5, 5, 600, false, true, false},
      {"no hint flag", 55, 55, 600, false, false, false},
  };
  // Never registered as a window; it only makes the manager's popup pointer non-null.
  RecordingWidget popup(nullptr, "popup", nullptr);
  for (const Case& c : cases) {
    // Several cases in a row use (5, 5). Moving away first, to a point over neither widget, makes
    // the next move a real one that restarts the stillness time.
    MoveTo(90, 90);
    MoveTo(c.x, c.y);
    log_.clear();
    manager_.popup = c.popup ? &popup : nullptr;
    cursor_.carrying = c.carrying;
    // Worked through: MoveTo's own tick gives 20 ms and this one the rest, so 400 becomes 20 + 380
    // and shows nothing, while 401 becomes 20 + 381 and shows the hint.
    Tick(c.stillMs - 20);  // the move stamped the tick 20 ms before the frame that followed it
    const bool shown = std::find(log_.begin(), log_.end(), "a:hint") != log_.end();
    EXPECT_EQ(shown, c.hint) << c.what;
  }
  // The pop-up is a local of this test, so the manager must not keep its address.
  manager_.popup = nullptr;
  cursor_.carrying = false;
}

TEST_F(WindowManagerTest, ARightPressWhileTheLeftIsHeldIsIgnoredAndItsReleaseClearsOnlyItsBit) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  AddWidget(window, "a", 0, 0);
  Press(mbLeft, 5, 5);
  // Two bits are set for a press that reached a widget: the button is held, and the press was
  // delivered. The ignored right press and its release must leave both as they are, and only the
  // left release brings the state to 0.
  EXPECT_EQ(manager_.mouseState, Tqo_MenuHandler::kLeftHeld | Tqo_MenuHandler::kLeftDelivered);
  manager_.MouseDown(mbRight, 0, 5, 5);
  manager_.MouseUp(mbRight, 0, 5, 5);
  EXPECT_EQ(manager_.mouseState, Tqo_MenuHandler::kLeftHeld | Tqo_MenuHandler::kLeftDelivered);
  manager_.MouseUp(mbLeft, 0, 5, 5);
  EXPECT_EQ(manager_.mouseState, 0);
  EXPECT_EQ(Events(), (EventLog{"a:down@5,5", "a:up"}));
  // A right press alone reaches the widget and its release too.
  Press(mbRight, 5, 5);
  manager_.MouseUp(mbRight, 0, 5, 5);
  // The log was not cleared, so the first two entries are still those of the left button.
  EXPECT_EQ(Events(), (EventLog{"a:down@5,5", "a:up", "a:rdown", "a:rup"}));
}

// The wait is strict: 250 ms after the battle a click does nothing and at 251 ms it walks. A
// stunned role gets a notice instead of a walk.
TEST_F(WindowManagerTest, MapClicksMoveTheRoleOnlyMoreThan250MsAfterABattleEnded) {
  struct Case {
    uint32_t sinceBattleEnd;
    int32_t stun;
    EventLog expected;
  };
  const std::vector<Case> cases = {
      {250, 0, {}},
      {251, 0, {"walk 1101,2201"}},  // the map point (1100, 2201) made even
      {251, 5, {"notice " + GB("昏迷中......")}},
  };
  for (const Case& c : cases) {
    log_.clear();
    actors_.stun = c.stun;
    MoveTo(100, 201);
    // Set after MoveTo, because that call advances FrameTick by 20 ms and would spoil the exact
    // difference. What is made even is the sum of the map coordinates: 1100 + 2201 = 3301 is odd,
    // so x becomes 1101.
    manager_.battleEndTick = FrameTick - c.sinceBattleEnd;
    manager_.MouseDown(mbLeft, 0, 100, 201);
    manager_.MouseUp(mbLeft, 0, 100, 201);
    EXPECT_EQ(Events(), c.expected) << c.sinceBattleEnd;
  }
}

TEST_F(WindowManagerTest, WhileThePointerAimsOnlyAnArmedActionTakesTheClickAndTheLaunchEndsTheAiming) {
  // Puts the end of the battle well past the 250 ms wait, so that a missing walk can only be due
  // to the aiming.
  manager_.battleEndTick = FrameTick - 1000;
  // Aiming without an armed action: the click does nothing at all.
  cursor_.SetKind(44);
  cursor_.SetTargeting(true);
  MoveTo(100, 201);
  manager_.MouseDown(mbLeft, 0, 100, 201);
  manager_.MouseUp(mbLeft, 0, 100, 201);
  EXPECT_EQ(Events(), EventLog{});
  // The firework's aim armed: the click launches it, the aiming ends and the next click walks.
  cursor_.SetCommandTarget(37007, 4, 9);
  cursor_.ArmClickAction(nullptr);
  for (int i = 0; i < 2; ++i) {
    // The 300 ms keep the two clicks from counting as a double click. The first launches and ends
    // the aiming; the second finds an ordinary pointer and walks.
    Tick(300);
    manager_.MouseDown(mbLeft, 0, 100, 201);
    manager_.MouseUp(mbLeft, 0, 100, 201);
  }
  EXPECT_EQ(Events(), (EventLog{"firework 37007,4,9", "walk 1101,2201"}));
  EXPECT_FALSE(cursor_.targeting);
  EXPECT_EQ(cursor_.cursorKind, 0);
  // A right click on the armed aim launches it as well and ends the aiming.
  log_.clear();
  cursor_.SetKind(44);
  cursor_.SetTargeting(true);
  // The command target is not set again: the values of the first launch are still held, and arming
  // alone is enough to use them.
  cursor_.ArmClickAction(nullptr);
  Tick(300);
  manager_.MouseDown(mbRight, 0, 100, 201);
  manager_.MouseUp(mbRight, 0, 100, 201);
  EXPECT_EQ(Events(), (EventLog{"firework 37007,4,9"}));
  EXPECT_FALSE(cursor_.targeting);
}

TEST_F(WindowManagerTest, ScenePressesReachTheObjectUnderTheMouseUnlessAWindowLiesOverIt) {
  FakeGroundItem item(&log_);
  MoveTo(300, 300);
  // The hover is set by hand after the frame; the press at the same point then keeps it and goes
  // to the item instead of walking.
  manager_.SetHover(&item);
  manager_.MouseDown(mbLeft, 0, 300, 300);
  manager_.MouseUp(mbLeft, 0, 300, 300);
  // With the role stunned the same press gives the notice in place of the pickup.
  actors_.stun = 31;
  manager_.SetHover(&item);
  manager_.MouseDown(mbLeft, 0, 300, 300);
  EXPECT_EQ(Events(), (EventLog{"item picked up", "notice " + GB("昏迷中......")}));
}

TEST_F(WindowManagerTest, ModalWindowCapturesPressesDoubleClicksAndKeys) {
  RecordingWindow* dialog = AddWindow("dialog", 0, 0, 100, 100);
  Tqo_GrBasic* field = AddWidget(dialog, "field", 0, 0);
  RecordingWindow* other = AddWindow("other", 200, 0, 100, 100);
  Tqo_GrBasic* outside = AddWidget(other, "outside", 0, 0);
  manager_.SetModal(true, dialog);

  // The dropped press must also leave no trace for the double click that follows it.
  Press(mbLeft, 205, 5);  // outside: dropped
  manager_.MouseUp(mbLeft, 0, 205, 5);
  manager_.DblClick();
  // The modal window does not stop a direct FocusWidget call on an outside widget. The key is
  // therefore filtered when it arrives, which is why 65 is missing from the log while 66 reaches
  // the field.
  manager_.FocusWidget(outside);
  manager_.KeyUp(65, 0);  // the focus lies outside the modal window
  Press(mbLeft, 5, 5);    // inside: delivered and focused
  manager_.DblClick();
  manager_.KeyUp(66, 0);
  EXPECT_EQ(manager_.focused, field);
  EXPECT_EQ(Events(), (EventLog{"field:down@5,5", "field:dblclick", "field:keyup66"}));
}

TEST_F(WindowManagerTest, AModalBoxTakesItsPressWhileLifeSkillWorkRuns) {
  RecordingWindow* box = AddWindow("box", 0, 0, 100, 100);
  AddWidget(box, "ok", 0, 0);
  manager_.SetModal(true, box);
  // Cursor kind 22 marks life-skill work in progress. Without a modal window a press with the
  // wrong tool sets the kind back to 0, so a kind of 22 at the end shows that the work did not see
  // this press.
  cursor_.SetKind(22);
  // The work would take the press (and, with no tool for it, end); the box's button gets it instead.
  Press(mbLeft, 5, 5);
  EXPECT_EQ(Events(), EventLog{"ok:down@5,5"});
  EXPECT_EQ(cursor_.cursorKind, 22) << "the work goes on";
}

TEST_F(WindowManagerTest, AClickDuringLifeSkillWorkKeepsItOnlyWithTheKindsTool) {
  struct Housing : TNullHousingServices {
    int32_t workKind = 0;
    int32_t LifeSkillWorkKind() override { return workKind; }
  } housing;
  struct Actors : FakeActors {
    int32_t tool = 0;
    int32_t ToolInHand() override { return tool; }
  } actors;
  // These slots replace the fixture's services for this test only. They are declared after the
  // local fakes and so are destroyed before them.
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  ScopedGlobal<TActorServices> actorsSlot{ActorServices, &actors};
  actors.log = &log_;
  struct Case {
    int32_t workKind;
    int32_t tool;
    bool keeps;
  };
  // The right tool depends on the kind of work: 45010 keeps kind 1 going but ends kind 3, and kind
  // 4 accepts both 45014 and 45428.
  const Case cases[] = {
      {1, 45010, true},  {1, 45001, false}, {2, 45425, true},  {3, 45421, true},
      {4, 45014, true},  {4, 45428, true},  {4, 16121, false}, {4, 59601, false},  // a seed ends the work
      {3, 45010, false},
  };
  for (const Case& c : cases) {
    housing.workKind = c.workKind;
    actors.tool = c.tool;
    // Set again for every case, because a case with the wrong tool leaves the kind at 0.
    cursor_.SetKind(22);
    Press(mbLeft, 300, 300);
    manager_.MouseUp(mbLeft, 0, 300, 300);
    EXPECT_EQ(cursor_.cursorKind, c.keeps ? 22 : 0) << "work kind " << c.workKind << ", tool " << c.tool;
  }
}

TEST_F(WindowManagerTest, ASecondModalWindowTellsTheFirstThenTheGameRuleSeesIt) {
  RecordingWindow* first = AddWindow("first", 0, 0, 100, 100);
  RecordingWindow* second = AddWindow("second", 0, 0, 100, 100);
  std::vector<Tqo_GrBasic*> seen;
  // Saves the global hook when constructed and puts it back on any exit from the test. It is
  // declared after "seen", so the hook is restored before the vector that the lambda captures by
  // reference is destroyed.
  struct Restore {
    std::function<void(Tqo_GrBasic*)> saved = ModalWindowSetHook;
    ~Restore() { ModalWindowSetHook = saved; }
  } restore;
  ModalWindowSetHook = [&](Tqo_GrBasic* window) { seen.push_back(window); };
  manager_.SetModal(true, first);
  // The raw log can be compared here, without Events(), because no tick runs and so nothing is
  // painted.
  EXPECT_EQ(log_, EventLog{}) << "nothing was modal before";
  manager_.SetModal(true, second);
  EXPECT_EQ(log_, (EventLog{"first:modality taken"}));
  // The hook sees both windows in the order they became modal, while the log holds an entry only
  // for the first, which lost its modality to the second.
  EXPECT_EQ(seen, (std::vector<Tqo_GrBasic*>{first, second}));
  EXPECT_EQ(manager_.modalWindow, second);
  manager_.SetModal(false, nullptr);
  EXPECT_EQ(log_.size(), 1u) << "ending modality tells nobody";
  EXPECT_FALSE(manager_.modal);
}

TEST_F(WindowManagerTest, PopupRoutes) {
  struct Case {
    const char* what;
    int32_t x, y;
    EventLog expected;
    bool stillOpen;
  };
  const std::vector<Case> cases = {
      {"press elsewhere closes it and goes on", 305, 5, {"other:down"}, false},
      {"press on its child is delivered", 410, 10, {"item:down@410,10"}, true},
      {"press on the pop-up itself closes it and is delivered", 450, 50, {"popup:down"}, false},
  };
  RecordingWindow* other = AddWindow("other", 300, 0, 50, 50);
  for (const Case& c : cases) {
    // Owned by the loop body and not by windows_, so it has to be unregistered before the end of
    // each case.
    auto popup = std::make_unique<RecordingWindow>("popup", &log_);
    popup->SetBounds(400, 0, 100, 100);
    AddWidget(popup.get(), "item", 0, 0);
    manager_.AddWindow(popup.get());
    manager_.SetPopup(popup.get());
    // The tick lets the pop-up appear and be hit-tested; the log is cleared afterwards so that
    // only the press counts.
    Tick();
    ASSERT_TRUE(popup->visible);
    log_.clear();
    // The points fall on the other window (300 to 350), on the item (400 to 420) and on the pop-up
    // outside the item. Only a press on a child keeps the pop-up open.
    Press(mbLeft, c.x, c.y);
    manager_.MouseUp(mbLeft, 0, c.x, c.y);
    EventLog events;
    for (const std::string& e : Events()) {
      // Releases are left out because this test is about where the press goes.
      if (e.find(":up") == std::string::npos) events.push_back(e);
    }
    EXPECT_EQ(events, c.expected) << c.what;
    EXPECT_EQ(manager_.popup != nullptr, c.stillOpen) << c.what;
    EXPECT_EQ(popup->visible, c.stillOpen) << c.what;
    manager_.popup = nullptr;
    manager_.RemoveWindow(popup.get());
  }
  (void)other;
}

TEST_F(WindowManagerTest, CharactersReachOnlyAFocusedEditorAndClipboardTextOnlyTheChatEditor) {
  RecordingWindow* control = AddWindow("control", 0, 500, 800, 100);
  auto* chat = new ManagerFakeEditor(control, &log_);
  chat->SetBounds(0, 0, 200, 20);
  chat->SetVisible(true);
  Tqo_GrBasic* button = AddWidget(control, "button", 300, 0);
  hud_.control = control;

  // The button has the focus but takes no characters, so 'x' must vanish instead of reaching the
  // editor beside it.
  manager_.FocusWidget(button);
  manager_.CharInput('x');
  manager_.FocusWidget(chat);
  manager_.CharInput('a');
  SetClipboardText("hi");
  // The control window starts at y = 500, so (5, 505) is inside the editor. The right press
  // inserts the clipboard text one character at a time, after the editor's own press entry and
  // before its release.
  Press(mbRight, 5, 505);
  manager_.MouseUp(mbRight, 0, 5, 505);
  SetClipboardText("");
  EXPECT_EQ(Events(), (EventLog{"char a", "editor:rdown", "char h", "char i", "editor:rup"}));
  (void)button;
}

TEST_F(WindowManagerTest, EventsWithoutAStageControllerAreDroppedAndStage0EndsOnAnyPress) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  Tqo_GrBasic* widget = AddWidget(window, "a", 0, 0);
  // Focused beforehand, so that the key would have a receiver if it were not dropped.
  manager_.FocusWidget(widget);
  ShellServices = nullptr;
  Press(mbLeft, 5, 5);
  manager_.MouseUp(mbLeft, 0, 5, 5);
  manager_.KeyUp(65, 0);
  manager_.DblClick();
  ShellServices = &shell_;
  // The press lands on the widget, yet at stage 0 it only asks the shell to leave the stage. The
  // empty log covers both halves of the test.
  shell_.stage = 0;
  Press(mbLeft, 5, 5);
  EXPECT_EQ(shell_.leaveStageCalls, 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(WindowManagerTest, ADestroyedWidgetLeavesNoReferenceBehind) {
  RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
  Tqo_GrBasic* widget = AddWidget(window, "a", 0, 0);
  MoveTo(5, 5);
  manager_.FocusWidget(widget);
  // Together with the hover from MoveTo, the focus and the queued show, the widget is now
  // referenced in four places, and its destructor has to clear them all.
  manager_.dragSource = widget;
  manager_.QueueShow(widget);
  delete widget;
  EXPECT_EQ(manager_.focused, nullptr);
  EXPECT_EQ(manager_.dragSource, nullptr);
  EXPECT_EQ(manager_.Hover(), nullptr);
  EXPECT_TRUE(manager_.showQueue.empty());
  // A release and a full frame run over the state left behind, where a pointer to the deleted
  // widget would still be used.
  manager_.MouseUp(mbLeft, 0, 5, 5);
  Tick();
}

// While a mini-game runs every press reaches the game first. Then a left or right press on the control
// panel's chat line (281..616 x 581..594, Ctrl not held, panel and editor shown) only focuses the chat
// editor; any other press goes on to the windows. Releases belong to the game alone.
TEST_F(WindowManagerTest, AMiniGameTakesEachPressBeforeTheChatLineAndTheWindows) {
  struct Case {
    const char* what;
    TMouseButton button;
    TShiftState shift;
    int32_t x, y;
    bool panelShown;
    // Holds only the entries of the press; the loop appends "game:up", the one release entry
    // expected in every case.
    EventLog expected;
    const char* focused;
  };
  const std::vector<Case> cases = {
      {"on the chat line", mbLeft, 0, 300, 585, true, {"game:down@300,585"}, "chat"},
      {"on its last column", mbLeft, 0, 616, 594, true, {"game:down@616,594"}, "chat"},
      {"right of it", mbLeft, 0, 617, 585, true, {"game:down@617,585", "panel:down"}, "panel"},
      {"below it", mbLeft, 0, 300, 595, true, {"game:down@300,595", "panel:down"}, "panel"},
      {"with Ctrl held", mbLeft, ssCtrl, 300, 585, true, {"game:down@300,585", "chat:down@300,585"}, "chat"},
      {"while the panel is hidden", mbLeft, 0, 300, 585, false, {"game:down@300,585"}, ""},
      {"on a window's button", mbLeft, 0, 55, 5, true, {"game:down@55,5", "b:down@55,5"}, "b"},
      {"with the right button on a window", mbRight, 0, 55, 5, true, {"game:rdown@55,5", "b:rdown"}, ""},
  };
  scene_.log = &log_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_.mode = smMiniGame;
    RecordingWindow* panel = AddWindow("panel", 0, 560, 800, 40);
    RecordingWidget* chat = AddWidget(panel, "chat", 281, 21);
    // With the panel at y = 560 this covers x from 281 to 281 + 336 - 1 = 616 and y from 560 + 21
    // = 581 to 581 + 14 - 1 = 594, so (616, 594) is its last pixel and both 617 and 595 miss it.
    chat->SetBounds(281, 21, 336, 14);
    RecordingWindow* window = AddWindow("w", 0, 0, 100, 100);
    RecordingWidget* b = AddWidget(window, "b", 50, 0);
    hud_.control = panel;
    hud_.chat = chat;
    if (!c.panelShown) manager_.SetWindowVisible(panel, false);
    MoveTo(c.x, c.y);
    log_.clear();
    manager_.MouseDown(c.button, c.shift, c.x, c.y);
    manager_.MouseUp(c.button, c.shift, c.x, c.y);
    EventLog expected = c.expected;
    expected.push_back("game:up");
    EXPECT_EQ(Events(), expected);
    // Turns the focused pointer into a name so that a failure is readable. An empty name means
    // that none of the three has the focus, as after the right press, which reaches "b" without
    // focusing it.
    const std::string focused = manager_.focused == chat    ? "chat"
                                : manager_.focused == panel ? "panel"
                                : manager_.focused == b     ? "b"
                                                            : "";
    EXPECT_EQ(focused, c.focused);
    // The fake HUD borrows these windows, which are destroyed a few lines below.
    hud_.control = nullptr;
    hud_.chat = nullptr;
    manager_.focused = nullptr;
    // The releases went to the game alone, so the button bits are cleared by hand to keep one
    // case's press from affecting the next.
    manager_.mouseState = 0;
    for (auto& w : windows_) manager_.RemoveWindow(w.get());
    windows_.clear();
    MouseHover = {};
  }
}

}  // namespace
