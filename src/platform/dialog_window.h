// A window of its own for the program's modal boxes (the contract, message boxes, questions): it shows a
// 16-bit picture that the caller draws and hands back the input meant for it. The main window's input
// is swallowed while such a box is up, as a modal box does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TDirectDrawSurface;

struct TDialogEvent {
  enum Kind { None, MouseDown, MouseUp, MouseMove, Wheel, KeyDown, Close };
  Kind kind = None;
  int32_t x = 0;  // picture position of mouse events
  int32_t y = 0;
  int32_t button = 0;  // 0 left, 1 right, 2 middle
  int32_t wheel = 0;   // Wheel: positive away from the user
  uint16_t key = 0;    // KeyDown: the virtual-key code
  uint8_t shift = 0;   // bit 0 Shift, bit 1 Alt, bit 2 Ctrl
};

class TDialogWindow {
 public:
  virtual ~TDialogWindow() = default;
  // Shows the picture; it has the size the window was opened with.
  virtual void Present(const TDirectDrawSurface& picture) = 0;
  // The next event for this window, waiting at most `ms` milliseconds; false when none came.
  virtual bool WaitEvent(TDialogEvent& event, uint32_t ms) = 0;
};

// Opens a centred window of width x height (kept on top of the main window) with the caption in
// UTF-8. Null under the null backend or when no window can be opened.
std::unique_ptr<TDialogWindow> OpenDialogWindow(int32_t width, int32_t height,
                                                const std::string& captionUtf8);
