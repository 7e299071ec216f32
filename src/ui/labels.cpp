// The labels: measuring, alignment, blinking, drawing and the hint box of TDox_Label.
#include "ui/labels.h"

#include <algorithm>

#include "common/errors.h"
#include "common/timers.h"
#include "platform/colours16.h"
#include "ui/form.h"
#include "ui/markup_text.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// A phase lasts longer than this, because the test is strict: at exactly 250 ms the colour still
// holds.
constexpr uint32_t kBlinkPeriodMs = 250;
constexpr uint16_t kLabelBackColor = kColourWhite;
constexpr uint8_t kLabelTextDrawMode = 1;
constexpr uint8_t kLabelBaseFontSizeCode = 2;

// The colour of this frame: with blink on, the phase flips once more than 250 ms have passed since
// the last flip, and phase 1 shows the alternate colour.
uint16_t BlinkFrameColor(bool blink, uint8_t& phase, uint32_t& lastToggle, uint16_t textColor,
                         uint16_t alternate) {
  if (!blink) return textColor;
  // The toggle tick is set to the current frame's tick, not moved on by one period, so a label
  // that was not painted for 5 seconds flips once when it returns instead of catching up on twenty
  // flips.
  if (FrameTick - lastToggle > kBlinkPeriodMs) {
    lastToggle = FrameTick;
    phase ^= 1;
  }
  return phase == 1 ? alternate : textColor;
}

// The parent's client rectangle; the whole screen without a parent window.
TRect ClientRectOf(const Tqo_GrBasic* parent) {
  // The cast yields null both for a null parent and for a parent that is not a form, so either one
  // gets the screen rectangle.
  if (const auto* window = dynamic_cast<const Tqo_Form*>(parent)) return window->GetClientRect();
  return TRect{0, 0, 800, 600};
}

// Vertical caption offset: the text centred when its line is lower than the box.
int32_t CentredOffsetY(int32_t height, int32_t lineHeight) {
  // A height of 20 with a line of 15 gives 5 / 2 = 2. A line as high as the box or higher starts
  // at the top edge, so the offset is never negative.
  return lineHeight < height ? CheckedSub(height, lineHeight) / 2 : 0;
}

// Horizontal caption offset of an alignment; other kinds leave the offset as it was.
int32_t AlignedOffsetX(uint8_t alignment, int32_t width, int32_t textWidth, int32_t current) {
  switch (alignment) {
    case kAlignLeft:
      return 0;
    case kAlignCentre:
      // Text wider than the box gives a negative offset here and for right alignment, so it starts
      // left of the box: width 100 and text 120 give -10 centred and -20 right-aligned.
      return CheckedSub(width, textWidth) / 2;
    case kAlignRight:
      return CheckedSub(width, textWidth);
    default:
      return current;
  }
}

// Labels are the kind 1 children of a window's stream record.
const bool kLabelStreamKindRegistered = [] {
  // Registration runs during static initialisation; the constant exists only to trigger it. The
  // predicate accepts Tqo_Label and classes derived from it. Tqo_FixedLabel derives straight from
  // Tqo_GrBasic and does not match.
  RegisterStreamChildKind(
      kStreamChildLabel, [](Tqo_Form* parent) -> Tqo_GrBasic* { return new Tqo_Label(parent); },
      [](const Tqo_GrBasic* element) { return dynamic_cast<const Tqo_Label*>(element) != nullptr; });
  return true;
}();

}  // namespace

uint16_t BlinkAlternateColor(uint16_t color) {
  // Green loses its lowest bit so that all three channels range from 0 to 31. Pure red 0xF800
  // becomes blue 0x001F, blue 0x001F becomes 0x07C0, and green 0x07E0 becomes red 0xF800. Doubled
  // blue is at most 62, so it fits green's six bits without carrying into red.
  const int32_t r = color >> 11;
  const int32_t g = (color & 0x07E0) >> 6;
  const int32_t b = color & 0x1F;
  int32_t alternate = (g << 11) + ((2 * b) << 5) + r;
  // The grey 0x8410 has 16 in each channel and rotates onto itself. Here red and blue double to 32
  // and are capped at 31, and green is written as 16 of 63, which gives 0xFA1F. Without the cap,
  // red would run past 16 bits.
  if (alternate == color) alternate = (std::min(2 * g, 31) << 11) + (b << 5) + std::min(2 * r, 31);
  return static_cast<uint16_t>(alternate);
}

// --- Tqo_Label -------------------------------------------------------------------------------------

Tqo_Label::Tqo_Label(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  backColor = kLabelBackColor;
  textDrawMode = kLabelTextDrawMode;
  fontSize = kLabelBaseFontSizeCode;
}

// Updates only the text's own measurements. The box keeps its size until TakeMeasuredSize, so
// callers choose whether alignment sees the old box or the new one. The glyph width is required by
// the call and then dropped.
void Tqo_Label::Measure() {
  textWidth = WidgetTextWidth(labelFontSize, caption, static_cast<uint8_t>(textStyle));
  int32_t glyphWidth = 0;
  GetGlyphSize(labelFontSize, glyphWidth, textHeight);
}

void Tqo_Label::TakeMeasuredSize() {
  width = textWidth;
  height = textHeight;
}

void Tqo_Label::ApplyAlignment() {
  const TRect client = ClientRectOf(parent);
  const int32_t clientWidth = CheckedSub(client.Right, client.Left);
  captionY = CentredOffsetY(height, textHeight);
  captionX = AlignedOffsetX(alignment, width, textWidth, captionX);
  if (alignment == kAlignCentre) {
    // Centring replaces whatever left was set before. The value is relative to the client area, so
    // the client's own left edge is not added: a client width of 800 and a label width of 100 give
    // 350.
    left = CheckedSub(clientWidth, width) / 2;
  } else if (alignment == kAlignRight) {
    // The right edge stays where it was while the text changes width.
    left = CheckedAdd(left, CheckedSub(width, textWidth));
  }
}

void Tqo_Label::SetCaption(std::string text) {
  if (text == caption) return;
  caption = std::move(text);
  Measure();
  // Centring comes out right with the old width too. With a client width of 800, an old width of
  // 50 and a text of 30, left is 375 and the caption offset 10, so the text starts at 385, which
  // is (800 - 30) / 2.
  ApplyAlignment();
  if (autoSize) TakeMeasuredSize();
}

void Tqo_Label::SetFontSize(uint8_t size) {
  if (size == labelFontSize) return;
  labelFontSize = size;
  Measure();
  // With auto-size on, the box equals the text before the alignment runs, so both caption offsets
  // of a known alignment come out as 0.
  if (autoSize) TakeMeasuredSize();
  ApplyAlignment();
}

void Tqo_Label::SetAutoSize(bool on) {
  autoSize = on;
  if (!on) return;
  Measure();
  TakeMeasuredSize();
  ApplyAlignment();
}

void Tqo_Label::SetPosition(int32_t x, int32_t y) {
  left = x;
  top = y;
  // With auto-size off this does nothing more and the position stays exactly as given. With it on,
  // a centred label computes left again and x is lost.
  SetAutoSize(autoSize);
}

void Tqo_Label::SetTop(int32_t y) {
  Tqo_GrBasic::SetTop(y);
  ApplyAlignment();
}

void Tqo_Label::SetLeft(int32_t x) {
  Tqo_GrBasic::SetLeft(x);
  // Runs after the base setter, so on a centred label the alignment overrides the x just stored.
  ApplyAlignment();
}

void Tqo_Label::SetAlignment(uint8_t kind) {
  alignment = kind;
  ApplyAlignment();
}

void Tqo_Label::SetTextColor(uint16_t color) {
  if (color == textColor) return;
  textColor = color;
  // The alternate colour is derived only in the colour setters; code that writes textColor
  // directly must refresh it as well.
  alternateColor = BlinkAlternateColor(textColor);
}

void Tqo_Label::SetBackColor(uint16_t color) {
  if (color == backColor) return;
  backColor = color;
  alternateColor = BlinkAlternateColor(textColor);
}

void Tqo_Label::Paint() {
  const TPoint origin = ParentClientOrigin();
  // Painting is what advances the blink, since the call updates the phase and the tick. A second
  // paint in the same frame sees no time passed and keeps the colour.
  const uint16_t color = BlinkFrameColor(blink, blinkPhase, lastToggleTick, textColor, alternateColor);
  DrawWidgetText(labelFontSize, CheckedAdd(CheckedAdd(origin.X, left), captionX),
                 CheckedAdd(CheckedAdd(origin.Y, top), captionY), textDrawMode, color, backColor, textWidth,
                 textHeight, caption, static_cast<uint8_t>(textStyle));
}

void Tqo_Label::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

// --- Tqo_FixedLabel --------------------------------------------------------------------------------

Tqo_FixedLabel::Tqo_FixedLabel(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  backColor = kLabelBackColor;
  textDrawMode = kLabelTextDrawMode;
  fontSize = kLabelBaseFontSizeCode;
}

void Tqo_FixedLabel::ApplyAlignment() {
  // Only the caption offsets change here; unlike Tqo_Label, the box is never moved or resized. Ten
  // bytes at 8 pixels make 80, so a centred caption in a box of 100 starts at 10.
  const int32_t textWidth = FixedPitchWidth(caption, glyphWidth);
  captionY = CentredOffsetY(height, lineHeight);
  captionX = AlignedOffsetX(alignment, width, textWidth, captionX);
}

void Tqo_FixedLabel::SetCaption(std::string text) {
  if (text == caption) return;
  caption = std::move(text);
  if (realign) ApplyAlignment();
}

void Tqo_FixedLabel::SetFontSize(uint8_t size) {
  labelFontSize = size;
  // The new metrics must be in place before aligning, which reads both glyph width and line
  // height.
  GetGlyphSize(size, glyphWidth, lineHeight);
  if (realign) ApplyAlignment();
}

void Tqo_FixedLabel::SetAlignment(uint8_t kind) {
  alignment = kind;
  // Aligns even with realign off, because the caller asks for it directly.
  ApplyAlignment();
}

void Tqo_FixedLabel::SetTop(int32_t y) {
  Tqo_GrBasic::SetTop(y);
  if (realign) ApplyAlignment();
}

void Tqo_FixedLabel::SetLeft(int32_t x) {
  Tqo_GrBasic::SetLeft(x);
  if (realign) ApplyAlignment();
}

void Tqo_FixedLabel::SetTextColor(uint16_t color) {
  if (color == textColor) return;
  textColor = color;
  alternateColor = BlinkAlternateColor(textColor);
}

void Tqo_FixedLabel::SetBackColor(uint16_t color) {
  if (color == backColor) return;
  backColor = color;
  alternateColor = BlinkAlternateColor(textColor);
}

void Tqo_FixedLabel::Paint() {
  const TPoint origin = ParentClientOrigin();
  const uint16_t color = BlinkFrameColor(blink, blinkPhase, lastToggleTick, textColor, alternateColor);
  DrawWidgetText(labelFontSize, CheckedAdd(CheckedAdd(origin.X, left), captionX),
                 CheckedAdd(CheckedAdd(origin.Y, top), captionY), textDrawMode, color, backColor, width,
                 lineHeight, caption);
}

void Tqo_FixedLabel::PaintAndHitTest(Tqo_MenuHandler& /*manager*/) {
  if (visible) Paint();
}

// --- TDox_Label ------------------------------------------------------------------------------------

void TDox_Label::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

void TDox_Label::ShowHint() {
  const TPoint at = ScreenPosition();
  // A five-byte hint gives 5 * 8 + 4 = 44. For a label at (100, 50) the box spans x 100 to 144 and
  // y 70 to 89.
  const int32_t boxWidth = CheckedAdd(FixedPitchWidth(hint, 8), 4);
  const TRect box{at.X, CheckedAdd(at.Y, 20), CheckedAdd(at.X, boxWidth), CheckedAdd(at.Y, 39)};
  FillBackRect(box, kColourYellow);
  // Drawn after the fill, which would otherwise cover it. The 2-pixel inset needs no checked
  // addition, since the box's right and bottom edges lie further out and were already computed
  // with checks.
  DrawSmallWidgetText(box.Left + 2, box.Top + 2, 1, kColourNearBlack, 0, boxWidth, 19, hint);
}
