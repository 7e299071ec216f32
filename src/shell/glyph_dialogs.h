// The program's modal boxes drawn with the game's own glyphs: the layout, drawing and input of one box,
// the loop that runs it in a window of its own, and the presenter the message boxes call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_window.h"
#include "platform/message_box.h"
#include "platform/rect.h"

class Tqo_Chinese;
class TDirectDrawSurface;

// One box: its text wrapped into lines above a row of buttons; a text taller than the box scrolls
// (wheel, keys, a scroll bar). A message box is sized to its text; a document fills 800 x 600.
class TGlyphDialog {
 public:
  // The request's texts are in the display code page; the renderer measures them (as GB).
  TGlyphDialog(const TMessageBoxRequest& request, Tqo_Chinese& renderer);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void Draw(TDirectDrawSurface& target) const;
  // Handles one event: the index of the chosen button once the box is answered, else -1. Enter and
  // Space choose the focused button (the default one at first); Escape and closing the window choose
  // the last button, the one that declines.
  int Handle(const TDialogEvent& event);

  // The wrapped lines (GB), the first one shown and how many fit.
  const std::vector<std::string>& Lines() const { return lines_; }
  int32_t FirstLine() const { return firstLine_; }
  int32_t VisibleLines() const { return visibleLines_; }
  int32_t ButtonCount() const { return static_cast<int32_t>(buttons_.size()); }
  const TRect& ButtonRect(int32_t i) const { return buttons_[static_cast<size_t>(i)].rect; }
  int32_t FocusedButton() const { return focused_; }
  const TRect& TextRect() const { return textRect_; }
  // Empty when the text fits.
  const TRect& ScrollBarRect() const { return scrollBar_; }

 private:
  struct Button {
    std::string caption;  // GB
    TRect rect;
  };
  void Wrap(const std::string& gbText, int32_t width);
  void LayOutButtons(const TMessageBoxRequest& request, int32_t top);
  int32_t MaxFirstLine() const;
  void ScrollTo(int32_t line);
  TRect Thumb() const;
  int32_t ButtonAt(int32_t x, int32_t y) const;

  Tqo_Chinese& renderer_;
  std::vector<std::string> lines_;
  std::vector<Button> buttons_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  TRect textRect_;
  TRect frame_;  // around the text and its scroll bar
  TRect scrollBar_;
  int32_t firstLine_ = 0;
  int32_t visibleLines_ = 0;
  int32_t focused_ = 0;
  int32_t pressed_ = -1;
  int32_t dragOffset_ = -1;  // while the thumb is dragged: the press's distance from its top
};

// Shows the box in the window until a button is chosen, drawing into `picture` (the box's size).
int RunGlyphDialog(TGlyphDialog& dialog, TDialogWindow& window, TDirectDrawSurface& picture);

// Draws the request in a window of its own with the loaded glyphs; -1 when no glyphs are loaded or no
// window opens.
int PresentGlyphDialog(const TMessageBoxRequest& request);

// Makes PresentGlyphDialog the message boxes' presenter, and takes it away again.
void InstallGlyphDialogs();
void RemoveGlyphDialogs();
