// The modal boxes drawn with the game's glyphs, and their presenter.
#include "shell/glyph_dialogs.h"

#include <algorithm>
#include <exception>

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "media/display_pixels.h"
#include "media/glyph_cache.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "platform/code_pages.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "platform/end_signal.h"
#include "platform/keyboard.h"

namespace {

constexpr int32_t kLineHeight = 18;
constexpr int32_t kMargin = 16;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonMinWidth = 72;
constexpr int32_t kButtonPadding = 12;
constexpr int32_t kButtonGap = 16;
// Comes to 48: the 24-pixel button with 12 pixels of face above and below it. The constructor adds
// it to the box height, and the button row's top is derived from it, so the two stay in step.
constexpr int32_t kPanelHeight = kButtonHeight + 2 * 12;
constexpr int32_t kScrollBarWidth = 16;
constexpr int32_t kTextPadding = 4;  // between the text and its frame
constexpr int32_t kMinThumb = 16;
constexpr int32_t kWheelLines = 3;
// A message box grows with its text up to this size; a longer text scrolls.
constexpr int32_t kMinBoxWidth = 240;
// Not a hard limit: a button row that needs more room widens the box past it.
constexpr int32_t kMaxBoxWidth = 640;
constexpr int32_t kMaxTextHeight = 22 * kLineHeight;
constexpr int32_t kDocumentWidth = 800;
constexpr int32_t kDocumentHeight = 600;

// RGB565 colours.
constexpr uint16_t kFaceColour = 0x2966;
constexpr uint16_t kTextBackColour = 0x1082;
constexpr uint16_t kTextColour = kColourWhite;
constexpr uint16_t kFrameColour = 0x8410;
constexpr uint16_t kButtonColour = 0x4A69;
constexpr uint16_t kPressedColour = 0x3186;
constexpr uint16_t kFocusColour = kColourYellow;
constexpr uint16_t kTrackColour = 0x2104;
constexpr uint16_t kThumbColour = 0x6B4D;

// The four strips lie inside the rectangle, since Right and Bottom are exclusive. A frame drawn
// after its fill therefore covers the fill's outermost pixels.
void FrameRect(TDirectDrawSurface& target, const TRect& r, uint16_t rgb565) {
  FillSurfaceRect(target, TRect{r.Left, r.Top, r.Right, r.Top + 1}, rgb565);
  FillSurfaceRect(target, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, rgb565);
  FillSurfaceRect(target, TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, rgb565);
  FillSurfaceRect(target, TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, rgb565);
}

// The renderer reads GB; under a traditional locale the system's texts are Big5.
std::string ToGb(const std::string& displayText) {
  // Applied once, in the constructor, so that measuring, wrapping and drawing all work on the same
  // GB bytes.
  return DisplayCodePage() == kCodePageGb ? displayText : TGBBIG5Convert::BIG5ToGB(displayText);
}

// The length of the character at `pos`: a GB pair, or one byte.
size_t CharLength(const std::string& text, size_t pos) {
  // A high byte that ends the text counts as one byte, so the caller's position never runs past
  // the end.
  return (static_cast<uint8_t>(text[pos]) >= 0x80 && pos + 1 < text.size()) ? 2 : 1;
}

}  // namespace

// The order matters: wrapping gives the lines, the lines give the box and text sizes, those give
// the visible line count, and only then is it known whether a scroll bar is needed. The buttons
// come last because they need the final width and height.
TGlyphDialog::TGlyphDialog(const TMessageBoxRequest& request, Tqo_Chinese& renderer) : renderer_(renderer) {
  const std::string text = ToGb(request.text);
  for (const std::string& caption : request.buttons) buttons_.push_back(Button{ToGb(caption), {}});
  // At least one button must exist: the clamp below, the close answer and the Tab key's modulo all
  // rely on ButtonCount() being 1 or more.
  if (buttons_.empty()) buttons_.push_back(Button{GB("确定"), {}});
  focused_ = std::clamp<int32_t>(request.defaultButton, 0, ButtonCount() - 1);

  // A document has a fixed size and reserves the scroll bar's strip whether or not it is needed,
  // so its text is wrapped only once.
  if (request.document) {
    width_ = kDocumentWidth;
    height_ = kDocumentHeight;
    const TRect frame{6, 6, width_ - 6, height_ - kPanelHeight};
    textRect_ = TRect{frame.Left + kTextPadding + 2, frame.Top + kTextPadding,
                      frame.Right - kTextPadding - kScrollBarWidth, frame.Bottom - kTextPadding};
    Wrap(text, textRect_.Width() - 8);
  } else {
    // Wrapped to the widest box first; the box then narrows to its widest line.
    Wrap(text, kMaxBoxWidth - 2 * kMargin);
    int32_t textHeight = static_cast<int32_t>(lines_.size()) * kLineHeight;
    const bool scrolls = textHeight > kMaxTextHeight;
    if (scrolls) {
      // The bar takes 16 pixels from the text, so the 608-pixel wrap no longer fits and the text
      // is wrapped again at 592. The narrower wrap cannot give fewer lines, so the bar is still
      // needed.
      Wrap(text, kMaxBoxWidth - 2 * kMargin - kScrollBarWidth);
      textHeight = kMaxTextHeight;
    }
    int32_t widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, renderer_.TextWidth(line, 0));
    // Starts one gap below zero because each button adds a gap after itself. Two buttons of
    // minimum width give -16 + 88 + 88 = 160.
    int32_t buttonsWidth = -kButtonGap;
    for (const Button& b : buttons_) {
      buttonsWidth +=
          std::max(kButtonMinWidth, renderer_.TextWidth(b.caption, 0) + 2 * kButtonPadding) + kButtonGap;
    }
    // The upper bound grows with the button row, so that a row wider than 608 pixels is not cut
    // off; it also never falls below the lower bound, as clamp requires.
    width_ = std::clamp(std::max(widest + (scrolls ? kScrollBarWidth : 0), buttonsWidth) + 2 * kMargin,
                        kMinBoxWidth, std::max(kMaxBoxWidth, buttonsWidth + 2 * kMargin));
    textRect_ = TRect{kMargin, kMargin, width_ - kMargin - (scrolls ? kScrollBarWidth : 0),
                      kMargin + std::max(textHeight, kLineHeight)};
    height_ = textRect_.Bottom + kMargin / 2 + kPanelHeight;
  }
  visibleLines_ = std::max(1, textRect_.Height() / kLineHeight);
  const bool overflows = static_cast<int32_t>(lines_.size()) > visibleLines_;
  frame_ = TRect{textRect_.Left - kTextPadding, textRect_.Top - kTextPadding,
                 textRect_.Right + kTextPadding + (overflows ? kScrollBarWidth : 0),
                 textRect_.Bottom + kTextPadding};
  // Without overflow the rectangle stays empty, and that emptiness is what Thumb, Draw and
  // RunGlyphDialog test to know that nothing scrolls.
  if (overflows)
    scrollBar_ =
        TRect{frame_.Right - 1 - kScrollBarWidth, frame_.Top + 1, frame_.Right - 1, frame_.Bottom - 1};
  LayOutButtons(request, height_ - kPanelHeight + (kPanelHeight - kButtonHeight) / 2);
}

// Breaks between characters, not words, and never inside a GB pair. It replaces the earlier lines,
// so it can be run again with another width.
void TGlyphDialog::Wrap(const std::string& gbText, int32_t width) {
  lines_.clear();
  std::string line;
  int32_t lineWidth = 0;
  size_t pos = 0;
  while (pos < gbText.size()) {
    const char c = gbText[pos];
    if (c == '\n') {
      lines_.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is cleared before reuse.
      line.clear();
      lineWidth = 0;
      ++pos;
      continue;
    }
    // Dropping the carriage return makes CR LF count as a single line break.
    if (c == '\r' || c == '\0') {
      ++pos;
      continue;
    }
    const size_t length = CharLength(gbText, pos);
    const std::string piece = c == '\t' ? std::string(" ") : gbText.substr(pos, length);
    const int32_t pieceWidth = renderer_.TextWidth(piece, 0);
    // The test for an empty line lets a character wider than the box stand alone on its line
    // instead of pushing a blank line before it.
    if (!line.empty() && lineWidth + pieceWidth > width) {
      lines_.push_back(std::move(line));
      line.clear();
      lineWidth = 0;
    }
    line += piece;
    lineWidth += pieceWidth;
    pos += length;
  }
  // Empty text still gives one empty line, so lines_ is never empty. A line break at the very end
  // adds no blank line.
  if (!line.empty() || lines_.empty()) lines_.push_back(std::move(line));
}

void TGlyphDialog::LayOutButtons(const TMessageBoxRequest& request, int32_t top) {
  std::vector<int32_t> widths;
  int32_t total = -kButtonGap;
  for (const Button& b : buttons_) {
    // The same width rule as in the constructor. Both must change together, or the box is sized
    // for a different row than the one laid out.
    widths.push_back(std::max(kButtonMinWidth, renderer_.TextWidth(b.caption, 0) + 2 * kButtonPadding));
    total += widths.back() + kButtonGap;
  }
  // Given positions count only if there is one for each of the request's own buttons; the second
  // test keeps them from being applied to the button added for an empty request.
  const bool placed =
      request.buttonLefts.size() == buttons_.size() && request.buttons.size() == buttons_.size();
  // In a box 240 wide, two buttons of 72 total 160, so they start at 40 and 128.
  int32_t x = (width_ - total) / 2;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    int32_t left = x;
    if (placed) left = std::clamp(request.buttonLefts[i], 0, std::max(0, width_ - widths[i]));
    buttons_[i].rect = TRect{left, top, left + widths[i], top + kButtonHeight};
    x += widths[i] + kButtonGap;
  }
}

int32_t TGlyphDialog::MaxFirstLine() const {
  return std::max(0, static_cast<int32_t>(lines_.size()) - visibleLines_);
}

// Scrolling by wheel, key, page or drag goes through here, so callers may pass a line below 0 or
// past the end.
void TGlyphDialog::ScrollTo(int32_t line) {
  firstLine_ = std::clamp(line, 0, MaxFirstLine());
}

TRect TGlyphDialog::Thumb() const {
  if (scrollBar_.IsEmpty()) return {};
  const int32_t track = scrollBar_.Height();
  const int32_t total = static_cast<int32_t>(lines_.size());
  const int32_t size = std::max(kMinThumb, track * visibleLines_ / total);
  const int32_t top =
      scrollBar_.Top + (MaxFirstLine() == 0 ? 0 : (track - size) * firstLine_ / MaxFirstLine());
  return TRect{scrollBar_.Left, top, scrollBar_.Right, top + size};
}

// Where placed buttons overlap, the lowest index wins.
int32_t TGlyphDialog::ButtonAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < ButtonCount(); ++i) {
    if (ButtonRect(i).Contains(x, y)) return i;
  }
  return -1;
}

void TGlyphDialog::Draw(TDirectDrawSurface& target) const {
  FillSurfaceRect(target, TRect{0, 0, width_, height_}, kFaceColour);
  FillSurfaceRect(target, frame_, kTextBackColour);
  FrameRect(target, frame_, kFrameColour);
  const int32_t last = std::min(static_cast<int32_t>(lines_.size()), firstLine_ + visibleLines_);
  for (int32_t i = firstLine_; i < last; ++i) {
    renderer_.DrawText(textRect_.Left, textRect_.Top + (i - firstLine_) * kLineHeight + 2, 0, kTextColour,
                       kTextBackColour, width_, kLineHeight, lines_[static_cast<size_t>(i)], target, true);
  }
  if (!scrollBar_.IsEmpty()) {
    FillSurfaceRect(target, scrollBar_, kTrackColour);
    const TRect thumb = Thumb();
    FillSurfaceRect(target, thumb, kThumbColour);
    FrameRect(target, thumb, kFrameColour);
  }
  for (int32_t i = 0; i < ButtonCount(); ++i) {
    const Button& b = buttons_[static_cast<size_t>(i)];
    FillSurfaceRect(target, b.rect, i == pressed_ ? kPressedColour : kButtonColour);
    FrameRect(target, b.rect, i == focused_ ? kFocusColour : kFrameColour);
    const int32_t textWidth = renderer_.TextWidth(b.caption, 0);
    renderer_.DrawText(b.rect.Left + (b.rect.Width() - textWidth) / 2, b.rect.Top + 6, 0, kTextColour,
                       kButtonColour, width_, kLineHeight, b.caption, target, true);
  }
}

// Returns the index of the chosen button, or -1 while the box stays open.
int TGlyphDialog::Handle(const TDialogEvent& event) {
  const int32_t lastButton = ButtonCount() - 1;
  switch (event.kind) {
    case TDialogEvent::Close:
      // Closing the window and Escape both answer with the last button, so the order of the
      // request's buttons decides what dismissing the box means.
      return lastButton;
    case TDialogEvent::Wheel:
      ScrollTo(firstLine_ - event.wheel * kWheelLines);
      return -1;
    case TDialogEvent::MouseDown: {
      if (event.button != 0) return -1;
      pressed_ = ButtonAt(event.x, event.y);
      if (pressed_ >= 0) {
        focused_ = pressed_;
        return -1;
      }
      if (scrollBar_.Contains(event.x, event.y)) {
        const TRect thumb = Thumb();
        if (event.y < thumb.Top) {
          ScrollTo(firstLine_ - visibleLines_);
        } else if (event.y >= thumb.Bottom) {
          ScrollTo(firstLine_ + visibleLines_);
        } else {
          // Remembers where the thumb was gripped, so it does not jump under the mouse. A value of
          // 0 or more marks a drag in progress.
          dragOffset_ = event.y - thumb.Top;
        }
      }
      return -1;
    }
    case TDialogEvent::MouseMove:
      if (dragOffset_ >= 0) {
        const int32_t room = scrollBar_.Height() - Thumb().Height();
        const int32_t top = event.y - dragOffset_ - scrollBar_.Top;
        // The inverse of Thumb's position, rounded to the nearest line: with 108 pixels of room
        // and a last first line of 8, a top of 50 gives (400 + 54) / 108 = 4.
        if (room > 0) ScrollTo((top * MaxFirstLine() + room / 2) / room);
      }
      return -1;
    case TDialogEvent::MouseUp: {
      if (event.button != 0) return -1;
      dragOffset_ = -1;
      const int32_t released = ButtonAt(event.x, event.y);
      const int32_t pressed = pressed_;
      pressed_ = -1;
      // A button is chosen only if press and release hit the same one; sliding off it before
      // letting go cancels the click.
      return (pressed >= 0 && released == pressed) ? pressed : -1;
    }
    case TDialogEvent::KeyDown:
      switch (event.key) {
        case kVkReturn:
        case ' ':
          return focused_;
        case kVkEscape:
          return lastButton;
        case kVkTab:
          // Tab wraps round, while the arrow keys stop at the ends. Adding count - 1 steps back by
          // one: with three buttons, Shift+Tab on button 0 gives (0 + 2) % 3 = 2.
          focused_ = (focused_ + ((event.shift & kShiftBit) ? lastButton : 1)) % ButtonCount();
          return -1;
        case kVkLeft:
          focused_ = std::max(0, focused_ - 1);
          return -1;
        case kVkRight:
          focused_ = std::min(lastButton, focused_ + 1);
          return -1;
        case kVkUp:
          ScrollTo(firstLine_ - 1);
          return -1;
        case kVkDown:
          ScrollTo(firstLine_ + 1);
          return -1;
        case kVkPrior:
          ScrollTo(firstLine_ - visibleLines_);
          return -1;
        case kVkNext:
          ScrollTo(firstLine_ + visibleLines_);
          return -1;
        case kVkHome:
          ScrollTo(0);
          return -1;
        case kVkEnd:
          ScrollTo(MaxFirstLine());
          return -1;
        default:
          return -1;
      }
    case TDialogEvent::None:
      return -1;
  }
  return -1;
}

// Runs until a button is chosen and never returns -1. The picture must already have the dialog's
// size.
int RunGlyphDialog(TGlyphDialog& dialog, TDialogWindow& window, TDirectDrawSurface& picture) {
  bool dirty = true;
  for (;;) {
    // The program is asked to end: the box closes as by its close button, and the main loop ends.
    if (ProgramEndRequested()) return dialog.Handle(TDialogEvent{TDialogEvent::Close});
    if (dirty) {
      dialog.Draw(picture);
      window.Present(picture);
      dirty = false;
    }
    TDialogEvent event;
    // Waiting wakes now and then so that the window is shown again after the system hid it.
    if (!window.WaitEvent(event, 100)) {
      // The timeout also returns control to the end check at the top, so a request to end is
      // noticed without any input.
      dirty = true;
      continue;
    }
    const int chosen = dialog.Handle(event);
    if (chosen >= 0) return chosen;
    // Moving the mouse changes the picture only while the thumb may be dragged.
    dirty = event.kind != TDialogEvent::MouseMove || !dialog.ScrollBarRect().IsEmpty();
  }
}

// A result of -1 means that no answer was obtained: no small glyphs, no window, or an exception on
// the way.
int PresentGlyphDialog(const TMessageBoxRequest& request) {
  if (SmallGlyphFont().empty()) return -1;
  try {
    // The declaration order counts: locals are destroyed in reverse, so the dialog goes before the
    // renderer it refers to, and the surfaces before ddraw. The dialog is built before the window
    // because its layout decides the window's size.
    TDirectDraw ddraw;
    Tqo_Chinese renderer(MakeGlyphSheets(ddraw, 0));
    TGlyphDialog dialog(request, renderer);
    std::unique_ptr<TDialogWindow> window =
        OpenDialogWindow(dialog.Width(), dialog.Height(), request.captionUtf8);
    if (!window) return -1;
    TDirectDrawSurface picture(ddraw);
    picture.SetSize(dialog.Width(), dialog.Height());
    return RunGlyphDialog(dialog, *window, picture);
  } catch (const std::exception& e) {
    WriteErrorLog(Format("message box not drawn: %s", e.what()));
    return -1;
  }
}

void InstallGlyphDialogs() {
  MessageBoxPresenter = PresentGlyphDialog;
}

void RemoveGlyphDialogs() {
  // Clears the slot; a presenter set before InstallGlyphDialogs is not restored.
  MessageBoxPresenter = nullptr;
}
