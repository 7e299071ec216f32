// A window of its own beside the main window, for a tool panel that stays open while the game runs: not
// modal, placed, shown and hidden by the program, showing a 16-bit picture that the caller draws, with
// its own queue of input. The main window's message pump hands every event of such a window to its
// queue instead of to the game. Under the null backend the window keeps its place and visibility and
// draws nothing, so the panel behind it runs the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TDirectDrawSurface;

struct TSideEvent {
  enum Kind { None, MouseDown, MouseUp, MouseMove, DblClick, Wheel, KeyDown, KeyUp, Text, Close };
  Kind kind = None;
  int32_t x = 0;  // picture position of mouse events
  int32_t y = 0;
  int32_t button = 0;  // 0 left, 1 right, 2 middle
  int32_t wheel = 0;   // Wheel: positive away from the user
  uint16_t key = 0;    // KeyDown, KeyUp: the virtual-key code
  uint8_t shift = 0;   // bit 0 Shift, bit 1 Alt, bit 2 Ctrl
  std::string text;    // Text: the typed characters in UTF-8
};

class TSideWindow {
 public:
  virtual ~TSideWindow() = default;
  // The top-left corner on the desktop.
  virtual void Place(int32_t left, int32_t top) = 0;
  virtual int32_t Left() const = 0;
  virtual int32_t Top() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // Kept above the other windows of the desktop.
  virtual void SetTopmost(bool topmost) = 0;
  // Window opacity, 255 fully opaque.
  virtual void SetOpacity(uint8_t alpha) = 0;
  // Shows the picture; it has the size the window was opened with.
  virtual void Present(const TDirectDrawSurface& picture) = 0;
  // The next event the pump queued for this window; false when none is waiting.
  virtual bool TakeEvent(TSideEvent& event) = 0;
};

// Opens a hidden window of width x height at (left, top) with the caption in UTF-8: an SDL window, or
// under the null backend (or when no window can be opened) a window that only keeps its state.
std::unique_ptr<TSideWindow> OpenSideWindow(int32_t left, int32_t top, int32_t width, int32_t height,
                                            const std::string& captionUtf8);

// For the main window's pump: hands an SDL event of a side window to that window's queue; false when
// the event belongs to no side window (it is the main window's). `sdlEvent` points to an SDL_Event.
bool DeliverToSideWindow(const void* sdlEvent);
