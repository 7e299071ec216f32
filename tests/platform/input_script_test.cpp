// Scripted input of runs without a player: the steps read from the command line, the refused ones, and
// their delivery by the message loop at their ticks.
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/dx_timer.h"
#include "platform/exceptions.h"
#include "platform/main_window_host.h"
#include "support/null_main_window_host.h"

namespace {

// The events as text, each with the number of timer ticks so far.
class RecordingEvents : public TNullWindowEvents {
 public:
  // Keeps a reference, not a copy, so each note carries the caller's count at that moment. The
  // counter must outlive this object.
  explicit RecordingEvents(const uint64_t& ticks) : ticks_(ticks) {}
  void KeyDown(uint16_t key, uint8_t shift) override {
    Note("down " + std::to_string(key) + "/" + std::to_string(shift));
  }
  void KeyUp(uint16_t key, uint8_t) override { Note("up " + std::to_string(key)); }
  void CharTyped(char c) override { Note(std::string("char ") + c); }
  void MouseDown(int32_t button, uint8_t, int32_t x, int32_t y) override {
    Note("press " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  // Button and point are left out, so the expected logs show a release only by its place in the
  // order.
  void MouseUp(int32_t, uint8_t, int32_t, int32_t) override { Note("release"); }
  void DblClick() override { Note("double"); }
  void MouseMove(uint8_t, int32_t x, int32_t y) override {
    Note("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void Activated() override { Note("activated"); }
  void Deactivated() override { Note("deactivated"); }
  void CloseRequested() override { Note("close"); }
  // No name but "box" can hold, and with boxFrom left at UINT64_MAX it stays false for the counts
  // reached here.
  bool ScriptedConditionHolds(const std::string& name) override { return name == "box" && ticks_ >= boxFrom; }

  std::vector<std::string> log;
  uint64_t boxFrom = UINT64_MAX;  // the tick from which the condition "box" holds

 private:
  void Note(const std::string& what) { log.push_back(std::to_string(ticks_) + " " + what); }
  const uint64_t& ticks_;
};

TEST(InputScriptTest, StepsAreReadWithTheirTicksKeysAndPoints) {
  // Blanks around a step are dropped and the empty step between the two semicolons is skipped, so
  // six remain. The text step keeps its inner blank.
  const std::vector<TScriptedInput> steps = ParseInputScript(
      " 1 click 400 300;3 move 0 599 ; 3 key alt+P; 4 key shift+ctrl+13; 9 text ab c;; 12 close ");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].tick, 1u);
  EXPECT_EQ(steps[0].kind, TScriptedInput::kClick);
  EXPECT_EQ(steps[0].x, 400);
  EXPECT_EQ(steps[0].y, 300);
  EXPECT_EQ(steps[1].kind, TScriptedInput::kMove);
  EXPECT_EQ(steps[1].y, 599);
  EXPECT_EQ(steps[2].key, 'P');
  // Modifiers add up as bits: alt is 2, and shift 1 with ctrl 4 gives the 5 below. A key is
  // written as a letter or as its number.
  EXPECT_EQ(steps[2].shift, 2);
  EXPECT_EQ(steps[3].key, 13);
  EXPECT_EQ(steps[3].shift, 5);
  EXPECT_EQ(steps[4].text, "ab c");
  EXPECT_EQ(steps[5].kind, TScriptedInput::kClose);
  EXPECT_EQ(steps[5].tick, 12u);
}

TEST(InputScriptTest, StepsThatCannotBeReadAreRefused) {
  // Several sit just past a limit: y 600 is refused where 599 passes above, and 256 does not fit a
  // one-byte key. Ticks may not go back (5, then 4), and twenty nines are more than 64 bits hold.
  for (const char* script :
       {"click 1 2", "1 click 800 0", "1 click 0 600", "1 click 5", "1 key 256", "1 key alt+", "1 key 13 14",
        "1 text", "1 wait", "1 jump", "1 rclick 3", "1 dblclick 3 600", "1 activate 2", "5 close; 4 close",
        "x close", "99999999999999999999 close"}) {
    EXPECT_THROW(ParseInputScript(script), EConvertError) << script;
  }
}

TEST(InputScriptTest, TheLoopDeliversEachStepOnceItsTickHasCome) {
  FakeClock clock;
  // The source points at a local clock, so it is set to null at the end, before that clock is
  // destroyed.
  SetClockSource(&clock);
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  TDXTimer timer;
  timer.Enabled = true;
  TMessageLoop loop;
  uint64_t ticks = 0;
  // The timer's callback does the counting, so the number before an event tells how many ticks had
  // run when it came; 0 means before the first.
  timer.OnTimer = [&] { ++ticks; };
  RecordingEvents events(ticks);
  // Steps that share a tick come in the order written, as the three at tick 3 show.
  loop.SetInput(
      ParseInputScript("0 key 65; 2 click 7 8; 2 text x; 3 rclick 9 10; 3 deactivate; 3 activate; "
                       "4 dblclick 5 6; 4 close"));
  loop.Run(*host, events, timer, TRunLimits{6, 0});
  // The double click as the window system reports it: the first click, then the double click before the
  // second press.
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"0 down 65/0", "0 up 65", "2 move 7,8", "2 press 0 7,8", "2 release",
                                      "2 char x", "3 move 9,10", "3 press 1 9,10", "3 release",
                                      "3 deactivated", "3 activated", "4 move 5,6", "4 press 0 5,6",
                                      "4 release", "4 double", "4 press 0 5,6", "4 release", "4 close"}));
  SetClockSource(nullptr);
}

TEST(InputScriptTest, StepsAfterAWaitComeOnceItsConditionHoldsAndKeepTheirDistance) {
  FakeClock clock;
  SetClockSource(&clock);
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  TDXTimer timer;
  timer.Enabled = true;
  uint64_t ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  struct Case {
    uint64_t boxFrom;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // The box comes later than the wait's tick: the later steps move on by the ticks waited.
      {6, {"0 down 65/0", "0 up 65", "7 move 1,2", "9 move 1,2", "9 press 0 1,2", "9 release"}},
      // It is there already: the steps come at their own ticks.
      {0, {"0 down 65/0", "0 up 65", "3 move 1,2", "5 move 1,2", "5 press 0 1,2", "5 release"}},
      // It never comes: nothing after the wait.
      {UINT64_MAX, {"0 down 65/0", "0 up 65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxFrom);
    // The timer callback and the events refer to this same counter, so it is reset in place for
    // each case.
    ticks = 0;
    RecordingEvents events(ticks);
    events.boxFrom = c.boxFrom;
    // A new loop for each case, so no script position or delay is carried over; the host, timer
    // and clock are shared.
    TMessageLoop loop;
    // With boxFrom 6 the wait written for tick 2 is met at tick 6, four ticks late, so the move at
    // 3 comes at 7 and the click at 5 comes at 9, still two ticks apart.
    loop.SetInput(ParseInputScript("0 key 65; 2 wait box; 3 move 1 2; 5 click 1 2"));
    loop.Run(*host, events, timer, TRunLimits{12, 0});
    EXPECT_EQ(events.log, c.log);
  }
  SetClockSource(nullptr);
}

TEST(InputScriptTest, APressAndALaterReleaseDragThePointer) {
  const std::vector<TScriptedInput> steps = ParseInputScript("1 press 10 20; 3 move 30 40; 5 release 50 60");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, TScriptedInput::kPress);
  EXPECT_EQ(steps[2].kind, TScriptedInput::kRelease);
  EXPECT_EQ(steps[2].x, 50);
  EXPECT_THROW(ParseInputScript("1 press 10"), EConvertError);
  EXPECT_THROW(ParseInputScript("1 release 800 0"), EConvertError);

  uint64_t ticks = 0;
  RecordingEvents events(ticks);
  // The steps are handed over directly, without a loop or timer, so their own ticks play no part
  // and each line is logged at 0.
  for (const TScriptedInput& step : steps) DeliverScriptedInput(step, events);
  // Press and release each move the pointer to their own point first, so the button goes down at
  // 10,20 and comes up at 50,60 with the moves between them.
  EXPECT_EQ(events.log, (std::vector<std::string>{"0 move 10,20", "0 press 0 10,20", "0 move 30,40",
                                                  "0 move 50,60", "0 release"}));
}

TEST(InputScriptTest, AKeyHeldDownStaysDownWhileOtherKeysArePressed) {
  const std::vector<TScriptedInput> steps = ParseInputScript("1 keydown 17; 2 key ctrl+W; 3 keyup 17");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, TScriptedInput::kKeyDown);
  EXPECT_EQ(steps[2].kind, TScriptedInput::kKeyUp);
  EXPECT_THROW(ParseInputScript("1 keydown"), EConvertError);
  EXPECT_THROW(ParseInputScript("1 keyup 17 18"), EConvertError);

  uint64_t ticks = 0;
  RecordingEvents events(ticks);
  for (const TScriptedInput& step : steps) DeliverScriptedInput(step, events);
  // A keydown step gives no "up" of its own; key 17 is released only by the keyup step. W (87)
  // carries 4 from its own "ctrl+" prefix, and that prefix adds no separate press or release of
  // key 17.
  EXPECT_EQ(events.log, (std::vector<std::string>{"0 down 17/0", "0 down 87/4", "0 up 87", "0 up 17"}));
}

}  // namespace
