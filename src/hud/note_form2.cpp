// The second message panel: its lines and their colours, wrapping, scrolling, its own ticker and the
// resizing by its top edge.
#include "hud/note_form2.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "platform/streams.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps the panel's messages as two parallel deques, one of wrapped texts and one of kinds and
// values, and draws the slice that starts at topLine. AddLine wraps a message and hands each piece
// to AddDisplayLine, so both deques grow and shrink together. The buttons move topLine and let
// UpdateThumb place the thumb, while a moved thumb sets topLine through ThumbMoved. Each frame
// PaintAndHitTest draws the background, track, ticker and lines, then the children over them. The
// height, visibleLines, the down button and the thumb's range depend on one another and have to
// change together.
Tqo_NoteForm2* qo_NoteForm2 = nullptr;

namespace {

constexpr int32_t kBorder = 8;
constexpr int32_t kEdge = 10;  // the grip of the top and bottom edges
constexpr int32_t kButtonX = 230;
constexpr int32_t kButtonSize = 12;
constexpr int32_t kThumbSize = 10;
// A screen x, not a client one: 548 + 230 + 1, one pixel right of the buttons' left edge. It does
// not follow left.
constexpr int32_t kTrackX = 779;
constexpr int32_t kBackgroundTopRows = 98;
constexpr int32_t kTickerLeft = 20;
constexpr int32_t kTickerTop = 10;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kResizePointer = -7;
constexpr uint16_t kPanelTextColour = 31;
constexpr uint16_t kClearLabelColour = 0x528A;
constexpr uint8_t kFilled = 0;
constexpr uint8_t kTransparent = 1;
constexpr uint8_t kFiledOnSecond = 14;  // drawn on its second colour, and lit differently when hovered
constexpr uint8_t kHighestKind = 9;     // kinds up to it wrap at the full width
constexpr uint8_t kMode3 = 3;

// The initialiser runs before main, which makes the form available by its class name. The factory
// leaves qo_NoteForm2 as it is.
const bool kRegistered =
    RegisterWindowFactory("Tqo_NoteForm2", []() -> Tqo_GrBasic* { return new Tqo_NoteForm2; });

// The system messages' kinds 21..28: text, background and style, drawn with filled cells.
struct TSystemLook {
  uint16_t text;
  uint16_t back;
  uint8_t style;
};
constexpr uint8_t kFirstSystemKind = 21;
// Indexed by kind - 21, so the entries must stay in the order of the kinds: kind 24 takes entry 3,
// text 0xF800.
constexpr std::array<TSystemLook, 8> kSystemLooks = {{{0x07E0, 0x001F, 1},
                                                      {0xFFE0, 0, 0},
                                                      {0xFFFF, 0, 0},
                                                      {0xF800, 0, 0},
                                                      {0x0418, 0, 0},
                                                      {0x07E0, 0, 0},
                                                      {0xFC00, 0, 0},
                                                      {0x87FF, 0, 0}}};

// Kinds 0..17: a text colour and a second colour each.
struct TPlainLook {
  uint16_t text;
  uint16_t second;
};
// Indexed by the kind itself. The second colour is the text colour under the mouse, so kind 10
// goes from 0xFFE0 to 0xF800; for kind 14 it is the background instead.
constexpr std::array<TPlainLook, 18> kPlainLooks = {{{0x07EB, 0x07EB},
                                                     {0x07FE, 0x07FE},
                                                     {0xFFE0, 0xFFE0},
                                                     {0x07D2, 0x07D2},
                                                     {0x9FE0, 0x9FE0},
                                                     {0xFE04, 0xFE04},
                                                     {0xF01F, 0xF01F},
                                                     {0x07E0, 0x07E0},
                                                     {0xF816, 0xF816},
                                                     {0xF800, 0xF800},
                                                     {0xFFE0, 0xF800},
                                                     {0x07E0, 0x001F},
                                                     {0x07FF, 0xF800},
                                                     {0xFFE0, 0xFFE0},
                                                     {0xFFE0, 0x001F},
                                                     {0xFFFF, 0x07FE},
                                                     {0x07FE, 0x001F},
                                                     {0xC08B, 0xC08B}}};

bool IsLeadByte(char c) {
  // The cast matters where char is signed: the high bit is tested on the byte's unsigned value.
  return (static_cast<uint8_t>(c) & 0x80) != 0;
}

// Where the rest of a message is cut: 0 when it fits; else the width, one less when that would split a
// double-byte character.
int32_t WrapPosition(const std::string& text, int32_t widthBytes) {
  if (static_cast<int32_t>(text.size()) <= widthBytes) return 0;
  // The scan has to start at the first byte, because a byte seen alone does not tell whether it
  // begins a character or ends one. With width 27 and 14 double-byte characters, i goes 0, 2, ...
  // 26, 28; it passes 27, so the cut is at 26.
  int32_t i = 0;
  while (i < widthBytes) i += IsLeadByte(text[static_cast<size_t>(i)]) ? 2 : 1;
  return i > widthBytes ? widthBytes - 1 : widthBytes;
}

Tqo_Button* MakeSmallButton(Tqo_NoteForm2* panel, int32_t y, const char* picture,
                            void (Tqo_NoteForm2::*press)()) {
  auto* button = new Tqo_Button(panel);
  button->SetBounds(kButtonX, y, kButtonSize, kButtonSize);
  button->pictureId = FindInterfacePictureId(picture);
  // The handler keeps a raw pointer to the panel, so the button must not outlive it.
  button->onPress = [panel, press](TObject*, TShiftState, int32_t) { (panel->*press)(); };
  button->SetVisible(true);
  return button;
}

}  // namespace

Tqo_NoteForm2::Tqo_NoteForm2() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorder(kBorder);
  UseFrameStyle2();
  SetTextColor(kPanelTextColour);
  backgroundPicture_ = FindInterfacePictureId("zav005");
  trackPicture_ = FindInterfacePictureId("scr004");
  pictureId = backgroundPicture_;
  // 44 pixels of the height are not available to rows: (108 - 44) / 16 gives 4 rows at the initial
  // height.
  visibleLines = (height - 44) / kRowAdvance;

  clearButton = MakeSmallButton(this, 6, "scr009", &Tqo_NoteForm2::ClearLines);
  // Replaces the handler set by MakeSmallButton, so that a press also posts a notice; a direct
  // call of ClearLines stays silent.
  clearButton->onPress = [this](TObject*, TShiftState, int32_t) {
    ClearLines();
    PostTickerNotice(GB("荧幕对话清除"), 0);
  };
  upButton = MakeSmallButton(this, 20, "scr007", &Tqo_NoteForm2::ScrollUp);
  downButton = MakeSmallButton(this, height - 32, "scr008", &Tqo_NoteForm2::ScrollDown);
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(kButtonX, kThumbMinimum, kThumbSize, kThumbSize);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(kThumbMinimum);
  // The lowest place depends on the height: 108 - 46 = 62, which leaves a travel of 26 pixels from
  // 36.
  thumb->SetMaxPos(height - 46);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->SetVisible(true);
}

Tqo_NoteForm2::~Tqo_NoteForm2() {
  if (qo_NoteForm2 == this) qo_NoteForm2 = nullptr;
}

TPoint Tqo_NoteForm2::GetClientOrigin() const {
  return TPoint{left, top + kBorder};
}

void Tqo_NoteForm2::AddLine(std::string text, uint8_t kind, int32_t value) {
  if (kind == 9) value = -1;
  // Must be taken before any line is added, since the count changes below. With fewer lines than
  // rows the right side is negative, so a panel that is not full counts as showing its end.
  const bool showedEnd = topLine >= LineCount() - visibleLines;
  const int32_t widthBytes = kind <= kHighestKind ? kCharsPerLine : kSystemCharsPerLine;
  // The panel keeps kCapacity lines: a message is laid out into at most that many, from a text cut to
  // what they can hold, so that a long server text costs what the panel can show and its start stays.
  if (const int32_t most = WrapPosition(text, kCapacity * widthBytes); most > 0)
    text.resize(static_cast<size_t>(most));
  // Each continuation spends four bytes on its indent. A 60-byte ASCII text of kind 0 becomes 27
  // bytes, then 4 + 23, then 4 + 10. The cut is at least 22, more than the indent, so the
  // remaining text shrinks on every pass.
  for (int32_t laidOut = 1;; ++laidOut) {
    const int32_t cut = WrapPosition(text, widthBytes);
    if (cut == 0) {
      AddDisplayLine(text, kind, value);
      break;
    }
    AddDisplayLine(text.substr(0, static_cast<size_t>(cut)), kind, value);
    // The indents can make a text of the greatest length need more than 100 lines. Stopping here
    // keeps its first line from being dropped by its own tail.
    if (laidOut == kCapacity) break;
    text = "    " + text.substr(static_cast<size_t>(cut));
    value = -1;
  }
  if (showedEnd) {
    topLine = std::max(LineCount() - visibleLines, 0);
    UpdateThumb();
  }
}

void Tqo_NoteForm2::AddDisplayLine(const std::string& text, uint8_t kind, int32_t value) {
  // Both deques lose their front together; a line's text and record are found by the same index.
  if (LineCount() >= kCapacity) {
    displayTexts.pop_front();
    lineRecords.pop_front();
  }
  displayTexts.push_back(text);
  lineRecords.push_back({kind, value});
}

void Tqo_NoteForm2::ClearLines() {
  displayTexts.clear();
  lineRecords.clear();
  topLine = 0;
  // With no lines left the top of the track is the only place that matches topLine 0.
  if (thumb != nullptr) thumb->top = thumb->minPosition;
}

TNoticeTicker Tqo_NoteForm2::Ticker() {
  // The ticker object is made anew for each use; the queue, position and tick that describe its
  // state are the panel's members.
  return TNoticeTicker{tickerQueue, scrollPosition, lastStepTick, stepInterval, kCharsPerLine};
}

void Tqo_NoteForm2::PostTickerNotice(const std::string& text, uint8_t colour) {
  Ticker().Post(text, colour);
}

void Tqo_NoteForm2::StepTicker() {
  TNoticeTicker ticker = Ticker();
  ticker.Step();
  ticker.Draw(left + kTickerLeft, top + kTickerTop, width);
}

void Tqo_NoteForm2::ScrollUp() {
  if (topLine < 1) return;
  --topLine;
  UpdateThumb();
}

void Tqo_NoteForm2::ScrollDown() {
  if (topLine >= LineCount() - visibleLines) return;
  ++topLine;
  UpdateThumb();
}

void Tqo_NoteForm2::ThumbMoved() {
  const int32_t range = thumb->maxPosition - thumb->minPosition;
  if (visibleLines < LineCount() && range > 0) {
    // The thumb's share of its travel becomes the same share of the hidden lines. With 24 lines, 4
    // visible and a range of 26, a thumb at 49 gives 20 * 13 / 26 = 10.
    topLine = (LineCount() - visibleLines) * (thumb->top - thumb->minPosition) / range;
  } else {
    topLine = 0;
  }
}

void Tqo_NoteForm2::UpdateThumb() {
  if (visibleLines < LineCount()) {
    // The inverse of ThumbMoved: topLine 10 of 20 hidden lines gives 36 + 26 * 10 / 20 = 49. The
    // condition above keeps the divisor positive.
    thumb->top = thumb->minPosition +
                 (thumb->maxPosition - thumb->minPosition) * topLine / (LineCount() - visibleLines);
  } else {
    thumb->top = thumb->minPosition;
    topLine = 0;
  }
  // Enlarging the panel raises visibleLines and can leave topLine beyond the last full view, which
  // would put the thumb below its track.
  thumb->top = std::min(thumb->top, thumb->maxPosition);
}

void Tqo_NoteForm2::DragTopTo(int32_t y) {
  if (y <= kHighestTop || y > kTop) return;
  top = y;
  // The control panel's second-panel and mail switches stay on the panel's top edge.
  if (qo_ControlForm != nullptr) qo_ControlForm->PlaceNoteSwitches(y);
  // The bottom stays at 600, so y = 402 gives height 198 and (198 - 44) / 16 = 9 rows.
  height = kScreenBottom - y;
  visibleLines = (height - 44) / kRowAdvance;
  downButton->SetTop(height - 32);
  thumb->SetMaxPos(height - 46);
  UpdateThumb();
}

void Tqo_NoteForm2::LoadFromStream(TStream& stream) {
  height = std::clamp(stream.ReadValue<int32_t>(), kHeight, kScreenBottom - (kHighestTop + 1));
  visibleLines = (height - 44) / kRowAdvance;
  downButton->SetTop(height - 32);
  thumb->SetMaxPos(height - 46);
  UpdateThumb();
}

void Tqo_NoteForm2::SaveToStream(TStream& stream) {
  stream.WriteBuffer(&height, sizeof height);
}

int32_t Tqo_NoteForm2::GetCursorKind() {
  if (qo_MenuHandler != nullptr) {
    const int32_t y = qo_MenuHandler->MouseY();
    if ((y >= top && y < top + kEdge) || (y >= top + height - kEdge && y < top + height))
      return kResizePointer;
  }
  return Tqo_Form::GetCursorKind();
}

void Tqo_NoteForm2::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t y) {
  // Only the top strip starts a drag, as DragTopTo moves no other edge.
  if (y >= top && y < top + kEdge) {
    anchor = 1;
    dragging = true;
  }
}

void Tqo_NoteForm2::MouseDrag(TShiftState /*shift*/, int32_t /*x*/, int32_t y) {
  if (dragging) DragTopTo(y);
}

void Tqo_NoteForm2::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
  if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
}

int32_t Tqo_NoteForm2::RowUnderMouse(int32_t mouseX, int32_t mouseY) const {
  const int32_t x0 = left + kTextLeft, y0 = top + kRowsTop;
  if (mouseX < x0 || mouseX >= left + width) return -1;
  if (mouseY < y0 || mouseY >= y0 + visibleLines * kRowAdvance) return -1;
  return (mouseY - y0) / kRowAdvance;
}

void Tqo_NoteForm2::DrawLine(int32_t line, int32_t rowY, bool hoveredRow) {
  const uint8_t kind = lineRecords[static_cast<size_t>(line)].kind;
  const std::string& text = displayTexts[static_cast<size_t>(line)];
  const int32_t x = left + kTextLeft;
  // System kinds are handled before the mode and hover tests, so they are drawn alike in every
  // mode and under the mouse.
  if (kind >= kFirstSystemKind && kind < kFirstSystemKind + kSystemLooks.size()) {
    const TSystemLook& look = kSystemLooks[kind - kFirstSystemKind];
    DrawWidgetText(0, x, rowY, kFilled, look.text, look.back, width, kLineHeight, text, look.style);
    return;
  }
  if (kind >= kPlainLooks.size()) return;  // a kind without colours is not drawn
  // In mode 3 plain kinds need the background, and even then the row under the mouse is left
  // empty.
  if (displayMode == kMode3 && (!backgroundFlag || hoveredRow)) return;
  const TPlainLook& look = kPlainLooks[kind];
  if (hoveredRow) {
    if (kind == kFiledOnSecond) {
      DrawWidgetText(0, x, rowY, kFilled, kPanelTextColour, 0xFFE0, width, kLineHeight, text);
    } else {
      DrawWidgetText(0, x, rowY, kFilled, look.second, backColor, width, kLineHeight, text);
    }
  } else if (kind == kFiledOnSecond) {
    DrawWidgetText(0, x, rowY, kFilled, look.text, look.second, width, kLineHeight, text, 1);
  } else {
    DrawWidgetText(0, x, rowY, kTransparent, look.text, 0, width, kLineHeight, text);
  }
}

void Tqo_NoteForm2::DrawLines(int32_t mouseX, int32_t mouseY) {
  if (LineCount() == 0) return;
  // Lines may have been dropped or cleared since the last scroll; the clamp keeps every index
  // below inside the deques.
  topLine = std::clamp(topLine, 0, LineCount() - 1);
  // Without the background no row counts as hovered.
  const int32_t mouseRow = backgroundFlag ? RowUnderMouse(mouseX, mouseY) : -1;
  const int32_t count = std::min(visibleLines, LineCount() - topLine);
  for (int32_t row = 0; row < count; ++row)
    DrawLine(topLine + row, top + kRowsTop + row * kRowAdvance, row == mouseRow);
}

void Tqo_NoteForm2::Paint() {
  if (backgroundFlag) {
    // The full picture stays at the lowest place and its first 98 rows are drawn again at the
    // dragged top. At the highest top, 402, that strip ends at 500, past 492, so the two pieces
    // leave no gap.
    DrawInterfacePicture(backgroundPicture_, left, kTop, true);
    DrawInterfacePicturePart(backgroundPicture_, left, top, TRect{0, 0, width, kBackgroundTopRows}, true);
  }
  // Starts where the thumb does, client 36 plus the border of 8, and ends at height - 36, where
  // the end piece follows. The max keeps the part from having a negative height.
  DrawInterfacePicturePart(trackPicture_, kTrackX, top + 44,
                           TRect{0, 0, kThumbSize, std::max(height - 80, 0)}, true);
  DrawInterfacePicturePart(trackPicture_, kTrackX, top + height - 36, TRect{0, 288, kThumbSize, 296}, true);
  // Notices wait in the queue while the background is off, since nothing else steps the ticker.
  if (backgroundFlag) StepTicker();
  if (linesShown) {
    const int32_t mx = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
    const int32_t my = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
    DrawLines(mx, my);
  }
}

bool Tqo_NoteForm2::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // Without its background the panel skips the base class's claim and still reports success.
  if (backgroundFlag) return Tqo_Form::ClaimWindowArea(manager);
  return true;
}

void Tqo_NoteForm2::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
  // Drawn after the children so that the letter lies over the clear button's picture.
  DrawWidgetText(0, kTrackX, top + 11, kTransparent, kClearLabelColour, 0, 16, 16, "c");
}
