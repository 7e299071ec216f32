// The null backend of the main window, the picture's place in a window and the message loop.
#include "platform/main_window_host.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/dx_timer.h"
#include "platform/end_signal.h"

namespace {

// Runs the application's message loop, maps window points to the picture, and supplies a window
// without a display that only remembers its caption and mode and counts pictures. Each turn of the
// loop pumps the window, passes on an outside end request, delivers socket notifications and due
// scripted input, runs the timer, then waits until it is next due. Termination is tested again
// between these steps, so later ones are skipped once it is set.
class NullWindowHost : public TMainWindowHost {
 public:
  bool HasDisplay() const override { return false; }
  void Show() override {}
  void SetCaption(const std::string& utf8) override { caption_ = utf8; }
  const std::string& Caption() const override { return caption_; }
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  bool FullScreen() const override { return fullScreen_; }
  void Present(const TDirectDrawSurface&) override { ++presents_; }
  void PumpEvents(TWindowEvents&) override {}
  void WaitForEvents(uint32_t ms) override { Sleep(ms); }
  uint64_t PresentCount() const override { return presents_; }

 private:
  std::string caption_;
  bool fullScreen_ = false;
  uint64_t presents_ = 0;
};

}  // namespace

std::unique_ptr<TMainWindowHost> MakeNullWindowHost() {
  return std::make_unique<NullWindowHost>();
}

TPictureRect PictureRectInWindow(int32_t windowWidth, int32_t windowHeight) {
  TPictureRect r;
  // An empty window gets the default 800 x 600 rectangle at the origin.
  if (windowWidth <= 0 || windowHeight <= 0) return r;
  // Scale by the smaller of the two ratios, in integers: w / 800 against h / 600.
  if (int64_t{windowWidth} * kPictureHeight <= int64_t{windowHeight} * kPictureWidth) {
    r.w = windowWidth;
    r.h = static_cast<int32_t>(int64_t{windowWidth} * kPictureHeight / kPictureWidth);
  } else {
    r.h = windowHeight;
    r.w = static_cast<int32_t>(int64_t{windowHeight} * kPictureWidth / kPictureHeight);
  }
  // Half the spare room goes on each side: a 1000 x 600 window shows the picture 800 wide at x =
  // 100.
  r.x = (windowWidth - r.w) / 2;
  r.y = (windowHeight - r.h) / 2;
  return r;
}

void WindowPointToPicture(int32_t windowWidth, int32_t windowHeight, int32_t wx, int32_t wy, int32_t& px,
                          int32_t& py) {
  const TPictureRect r = PictureRectInWindow(windowWidth, windowHeight);
  // Integer scaling can leave a side at 0, as in a 1 x 1 window where the height is 600 / 800, so
  // the divisor is tested first.
  const int64_t x = r.w > 0 ? (int64_t{wx} - r.x) * kPictureWidth / r.w : 0;
  const int64_t y = r.h > 0 ? (int64_t{wy} - r.y) * kPictureHeight / r.h : 0;
  // Points in the side bars land on the nearest edge: in a 1000 x 600 window, x 950 maps to 850
  // and becomes 799.
  px = static_cast<int32_t>(std::clamp<int64_t>(x, 0, kPictureWidth - 1));
  py = static_cast<int32_t>(std::clamp<int64_t>(y, 0, kPictureHeight - 1));
}

void TMessageLoop::NoteTurn(uint64_t cpuStart, uint64_t wallStart) {
  if (!recordTurns_ || turns_.size() >= kMostRecordedTurns) return;
  const uint64_t cpu = ThreadCpuMicroseconds() - cpuStart;
  const uint64_t wall = RealMicroseconds() - wallStart;
  turns_.push_back({ticks_, cpu, wall, turnNote_ ? turnNote_() : uint8_t{0}});
}

void TMessageLoop::Run(TMainWindowHost& host, TWindowEvents& events, TDXTimer& timer,
                       const TRunLimits& limits) {
  // The time limit counts from this call, whereas ticks_ is a member that Run does not reset.
  const uint64_t start = Clock().MonotonicMs();
  while (!terminated_) {
    const uint64_t turnCpu = ThreadCpuMicroseconds();
    const uint64_t turnWall = RealMicroseconds();
    host.PumpEvents(events);
    // An end requested from outside closes the window once, by the window's own close rules.
    if (ProgramEndRequested() && !endDelivered_) {
      // Set before the call, so the request is not repeated if the handler keeps the window open
      // or throws.
      endDelivered_ = true;
      events.CloseRequested();
      if (terminated_) break;
    }
    events.DeliverSocketNotifications();
    while (!terminated_ && nextInput_ < input_.size() && input_[nextInput_].tick + inputDelay_ <= ticks_) {
      const TScriptedInput& step = input_[nextInput_];
      if (step.kind == TScriptedInput::kWait) {
        // Leaves only the input loop; this step is asked again next turn and the later ones stay
        // queued behind it.
        if (!events.ScriptedConditionHolds(step.text)) break;
        // A wait due at tick 100 that is met at 130 makes the delay 30, so a step written for 120
        // runs at 150. The new value replaces the old one, which it already includes.
        inputDelay_ = ticks_ - step.tick;
      }
      DeliverScriptedInput(input_[nextInput_++], events);
    }
    if (terminated_) break;
    if (timer.DoIdle()) ++ticks_;
    if (terminated_) break;
    if (limits.maxTicks != 0 && ticks_ >= limits.maxTicks) break;
    if (limits.maxMs != 0 && Clock().MonotonicMs() - start >= limits.maxMs) break;
    NoteTurn(turnCpu, turnWall);
    const uint32_t wait = timer.MsUntilDue();
    if (wait > 0) host.WaitForEvents(wait);
  }
}
