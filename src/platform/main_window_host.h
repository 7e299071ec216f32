// The platform side of the main window: an SDL window that shows the 800 x 600 primary surface, or
// the null backend without any window; the input and activation events it delivers; the message loop
// that pumps them and runs the display timer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "platform/rect.h"

class TDirectDrawSurface;
class TDXTimer;

constexpr int32_t kPictureWidth = 800;
constexpr int32_t kPictureHeight = 600;

// What the window hands on. Positions are in the 800 x 600 picture; shift is the set bit 0 Shift,
// bit 1 Alt, bit 2 Ctrl; buttons 0 left, 1 right, 2 middle; keys are Windows virtual-key codes;
// typed text arrives as the bytes of its GB form, one call per byte.
class TWindowEvents {
 public:
  virtual ~TWindowEvents() = default;
  virtual void KeyDown(uint16_t /*key*/, uint8_t /*shift*/) = 0;
  virtual void KeyUp(uint16_t /*key*/, uint8_t /*shift*/) = 0;
  virtual void CharTyped(char /*gbByte*/) = 0;
  virtual void MouseDown(int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MouseUp(int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MouseMove(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void DblClick() = 0;
  // The program became the foreground application, or stopped being it.
  virtual void Activated() = 0;
  virtual void Deactivated() = 0;
  // The user closed the window.
  virtual void CloseRequested() = 0;
  // Whether the condition a scripted input step waits for holds now (see ParseInputScript); none does
  // unless the program names it.
  virtual bool ScriptedConditionHolds(const std::string& /*name*/) = 0;
  // The sockets' notifications (connected, data, closed, error), delivered between ticks like the
  // window's own events.
  virtual void DeliverSocketNotifications() = 0;
};

class TMainWindowHost {
 public:
  virtual ~TMainWindowHost() = default;
  // False for the null backend.
  virtual bool HasDisplay() const = 0;
  // The window opens hidden and appears here, once the program's start-up has passed its checks.
  virtual void Show() = 0;
  virtual void SetCaption(const std::string& utf8) = 0;
  virtual const std::string& Caption() const = 0;
  // Full screen is the desktop's own mode with the picture scaled to fit (the desktop mode is never
  // changed); otherwise an 800 x 600 window with a sizeable border.
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool FullScreen() const = 0;
  // Shows the primary surface.
  virtual void Present(const TDirectDrawSurface& primary) = 0;
  // Delivers every pending event.
  virtual void PumpEvents(TWindowEvents& events) = 0;
  // Waits at most `ms` milliseconds for an event, leaving every event in its order for the next pump
  // (the null backend sleeps on the platform clock, so a fake clock simply moves on).
  virtual void WaitForEvents(uint32_t ms) = 0;
  // How many pictures were shown (the null backend counts them too).
  virtual uint64_t PresentCount() const = 0;
  // The window's place and size on the desktop (without a display: 800 x 600 at the origin).
  virtual TRect DesktopRect() const { return TRect{0, 0, kPictureWidth, kPictureHeight}; }
};

// The SDL window, unless the null backend is chosen (Machine().headless) or no display opens; in that
// case the null backend, and Machine().headless is set so that sound and message boxes follow.
std::unique_ptr<TMainWindowHost> OpenMainWindowHost(bool fullScreen);
std::unique_ptr<TMainWindowHost> MakeNullWindowHost();

// The rectangle of a window of w x h where the picture is shown: scaled to fit with its proportions
// kept, centred.
struct TPictureRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = kPictureWidth;
  int32_t h = kPictureHeight;
};
TPictureRect PictureRectInWindow(int32_t windowWidth, int32_t windowHeight);
// A window point mapped back to the picture, kept inside 0..799 and 0..599.
void WindowPointToPicture(int32_t windowWidth, int32_t windowHeight, int32_t wx, int32_t wy, int32_t& px,
                          int32_t& py);

// Limits of a run under the null backend (0 = none): ticks of the display timer and milliseconds of
// the platform clock.
struct TRunLimits {
  uint64_t maxTicks = 0;
  uint64_t maxMs = 0;
};

// The application's message loop: pumps the window's events and runs the timer whenever it is due,
// until Terminate or a limit. Exceptions leave the loop; the program's handlers catch their own.
class TMessageLoop {
 public:
  void Run(TMainWindowHost& host, TWindowEvents& events, TDXTimer& timer, const TRunLimits& limits = {});
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  uint64_t Ticks() const { return ticks_; }
  // A turn of the loop's work (the window's events, the socket notifications, the scripted input and the
  // timer's tick, without the wait between turns): the tick count it ended at, its thread's processor
  // time and its real wall time, in microseconds.
  struct TTurn {
    uint64_t tick = 0;
    uint64_t cpuUs = 0;
    uint64_t wallUs = 0;
    uint8_t note = 0;  // what the caller's note said at the turn's end
  };
  // Every turn is kept (up to kMostRecordedTurns) once asked for, for a run that reports its turns, with
  // what `note` (the program's state, as the caller chooses to tell it) answers at the turn's end.
  static constexpr size_t kMostRecordedTurns = size_t{1} << 20;
  void RecordTurns(std::function<uint8_t()> note) {
    recordTurns_ = true;
    turnNote_ = std::move(note);
  }
  const std::vector<TTurn>& RecordedTurns() const { return turns_; }
  // Scripted input, delivered after the window's own events once the timer has ticked often enough.
  void SetInput(std::vector<TScriptedInput> steps) { input_ = std::move(steps); }

 private:
  void NoteTurn(uint64_t cpuStart, uint64_t wallStart);

  bool terminated_ = false;
  bool endDelivered_ = false;  // an end request was handed on as the close request
  uint64_t ticks_ = 0;
  std::vector<TScriptedInput> input_;
  size_t nextInput_ = 0;
  uint64_t inputDelay_ = 0;  // the ticks the script's waits took, added to the later steps' ticks
  bool recordTurns_ = false;
  std::function<uint8_t()> turnNote_;
  std::vector<TTurn> turns_;
};
