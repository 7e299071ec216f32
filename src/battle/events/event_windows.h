// The event battles' windows share one life: a single global instance made and registered on first use,
// and on closing taken out of the window manager and freed (destroyed, not hidden), its global emptied.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

// The event windows' font codes: the small glyphs and the large ones.
inline constexpr uint8_t kEventSmallFont = 0;
inline constexpr uint8_t kEventLargeFont = 2;

// A text of the event windows at a screen point; a background of 0 leaves the glyph cells clear.
inline void EventText(uint8_t font, int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t width,
                      int32_t lineHeight, std::string_view text, uint8_t style = 0) {
  DrawWidgetText(font, x, y, back == 0 ? 1 : 0, colour, back, width, lineHeight, text, style);
}

// An event window that keeps the focus and stays modal: each frame it paints (after its own frame step),
// takes the focus and the modality back, claims the hover over its rectangle and lets its children paint.
class TEventForm : public Tqo_Form {
 public:
  void PaintAndHitTest(Tqo_MenuHandler& manager) override {
    if (!visible) return;
    FrameStep();
    Paint();
    if (manager.focused != this) manager.FocusWidget(this);
    if (!manager.modal || manager.modalWindow != this) manager.SetModal(true, this);
    ClaimWindowArea(manager);
    PaintChildren(manager);
  }

 protected:
  // What the window settles before its drawing of the frame.
  virtual void FrameStep() {}
};

// The window in the global, made and registered with the window manager when missing.
template <typename TWindow>
TWindow& MakeEventWindow(TWindow*& global) {
  if (global == nullptr) {
    global = new TWindow;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
  }
  return *global;
}

// Modality ended, unregistered and queued for freeing; without a window manager (which alone frees a
// closed window later) it is destroyed at once, so nothing may touch it after this call.
template <typename TWindow>
void CloseEventWindow(TWindow* window, TWindow*& global) {
  if (qo_MenuHandler != nullptr) {
    CloseOpenedWindow(window, global);
    return;
  }
  if (global == window) global = nullptr;
  delete window;
}

// The window in the global destroyed now (the end of the program and tests); a window being destroyed
// leaves the window manager by itself.
template <typename TWindow>
void FreeEventWindow(TWindow*& global) {
  TWindow* window = global;
  global = nullptr;
  delete window;
}
