// The important-message ticker: its queue, its scroll step and the drawing of the visible pieces.
#include "features/growth/teaching/important_messages.h"

#include <algorithm>
#include <array>

#include "common/timers.h"
#include "hud/control_form.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Painting drives the ticker: each Paint calls StepAndDraw, which advances scrollPosition, drops
// the front line once it has run out and draws what VisiblePieces lays out in the 29 columns.
// scrollPosition counts columns of the front line, first its leading blanks and then its text
// bytes, so it has a meaning only together with queue.front() and must go back to 0 whenever that
// line is removed. One byte takes one column of 8 pixels, and a double-byte character takes two.
Tmav_ImportantMes* Mav_ImportantMes = nullptr;

namespace {

constexpr std::array<uint16_t, 4> kImportantColours = {0xFFFF, 0xFFE0, 0x0841, 0x0000};
// The text stands 22 pixels above the second message panel in the panel's layout 0; at a fixed height
// in layout 1.
constexpr int32_t kImportantAbovePanel = 22;
constexpr int32_t kImportantLowTop = 578;
// A byte above this value is taken as the first half of a double-byte character.
constexpr uint8_t kImportantWideByte = 0x7F;

const bool kImportantRegistered =
    RegisterWindowFactory("Tmav_ImportantMes", []() -> Tqo_GrBasic* { return new Tmav_ImportantMes; });

}  // namespace

Tmav_ImportantMes::Tmav_ImportantMes(int32_t movable) : Tmav_FloatForm(movable) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorder(8);
  pictureId = FindInterfacePictureId("GamePost");
}

Tmav_ImportantMes::~Tmav_ImportantMes() {
  if (Mav_ImportantMes == this) Mav_ImportantMes = nullptr;
}

void Tmav_ImportantMes::AddMessage(const std::string& text, uint8_t colour) {
  // Beyond the bound the oldest waiting line (never the one scrolling) gives way to the new one.
  TNoticeTicker ticker{queue, scrollPosition, lastStepTick, stepInterval_, kColumns, kMostLines};
  ticker.Post(text, colour);
}

void Tmav_ImportantMes::Announce(const std::string& text) {
  // StepAndDraw repeats this text when the queue is empty; a line queued through AddMessage alone
  // is not repeated.
  lastMessage = text;
  AddMessage(text, 0);
}

// With n = 3 and two double-byte characters, the first brings end to 2 and the second would need
// 4, so 2 bytes are returned. A lone high byte at the end of the text pushes end one past the
// size, which the final min corrects.
std::string_view Tmav_ImportantMes::FitText(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  size_t end = 0;
  while (end < text.size()) {
    const size_t width = static_cast<uint8_t>(text[end]) > kImportantWideByte ? 2 : 1;
    if (end + width > static_cast<size_t>(n)) break;
    end += width;
  }
  return text.substr(0, std::min(end, text.size()));
}

void Tmav_ImportantMes::StepAndDraw() {
  if (queue.empty()) {
    if (!lastMessage.empty()) AddMessage(lastMessage, 0);
    return;
  }
  const Tqo_NoteForm::TTickerEntry& first = queue.front();
  const int32_t blanks = first.Blanks();
  const int32_t length = blanks + static_cast<int32_t>(first.text.size());
  // This is the byte now at the left edge; it decides how far the next step goes. Leading blanks
  // and positions past the text count as a space.
  const uint8_t byte = scrollPosition < blanks || scrollPosition >= length
                           ? static_cast<uint8_t>(' ')
                           : static_cast<uint8_t>(first.text[static_cast<size_t>(scrollPosition - blanks)]);
  // The unsigned difference stays right when the tick counter wraps around to 0.
  const uint32_t passed = FrameTick - lastStepTick;
  // A single byte moves on after more than 250 ms, a double-byte character by both columns after
  // more than 500 ms. The pace per column is thus the same and scrolling does not stop inside a
  // character; at 300 ms such a character simply waits.
  if (passed > kStepMs && byte <= kImportantWideByte) {
    scrollPosition += 1;
    lastStepTick = FrameTick;
  } else if (passed > 2 * kStepMs && byte > kImportantWideByte) {
    scrollPosition += 2;
    lastStepTick = FrameTick;
  }
  if (scrollPosition >= length) {
    // The reference `first` is dead after this line. The next line starts with its own blanks at
    // position 0, just where VisiblePieces had placed it, so the text does not jump.
    queue.pop_front();
    scrollPosition = 0;
  }
  int32_t y = 0;
  // The scroll step is already done here, so the text keeps moving while it is not drawn.
  if (!TextTop(y)) return;
  for (const TPiece& piece : VisiblePieces()) {
    const uint16_t colour =
        piece.colour < kImportantColours.size() ? kImportantColours[piece.colour] : 0xFFFF;
    DrawSmallWidgetText(left + kTextLeft + piece.x, y, 0, colour, kBackColour, width, kLineHeight,
                        piece.text);
  }
}

// Example: 29 blanks, scrollPosition 10 and 5 bytes of text give x = 19 * 8 = 152 and end = 192,
// leaving room for 5 columns. A next line with 6 blanks would start at 240, beyond the edge at
// 232, so its piece is empty and the loop ends.
std::vector<Tmav_ImportantMes::TPiece> Tmav_ImportantMes::VisiblePieces() const {
  std::vector<TPiece> pieces;
  constexpr int32_t kEdge = kColumns * kGlyphWidth;
  int32_t room = kColumns;
  int32_t end = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const Tqo_NoteForm::TTickerEntry& line = queue[i];
    const int32_t blanks = line.Blanks();
    TPiece piece;
    piece.colour = line.Colour();
    if (i == 0) {
      if (scrollPosition < blanks) {
        piece.x = (blanks - scrollPosition) * kGlyphWidth;
        piece.text = FitText(line.text, room - (blanks - scrollPosition));
      } else {
        const size_t from = std::min(static_cast<size_t>(scrollPosition - blanks), line.text.size());
        piece.text = FitText(std::string_view(line.text).substr(from), room);
      }
    } else {
      piece.x = end + blanks * kGlyphWidth;
      piece.text = FitText(line.text, room - blanks);
    }
    end = piece.x + kGlyphWidth * static_cast<int32_t>(piece.text.size());
    if (!piece.text.empty()) pieces.push_back(std::move(piece));
    if (end >= kEdge) break;
    room = kColumns - end / kGlyphWidth;
  }
  return pieces;
}

bool Tmav_ImportantMes::TextTop(int32_t& y) {
  if (qo_MenuHandler != nullptr && qo_MenuHandler->mapWindowOpen) return false;
  // Without a control form the text is placed as in layout 0.
  const int32_t layout = qo_ControlForm != nullptr ? qo_ControlForm->notePanelState : 0;
  if (layout == 0) {
    y = Tqo_ControlForm::SecondPanelTop() - kImportantAbovePanel;
    return true;
  }
  if (layout == 1) {
    y = kImportantLowTop;
    return true;
  }
  return false;
}

void Tmav_ImportantMes::Paint() {
  if (textFlag != 0) StepAndDraw();
}

void Tmav_ImportantMes::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // With textFlag 0 the ticker neither scrolls nor draws, and it claims no area either.
  if (textFlag != 0) ClaimWindowArea(manager);
  PaintChildren(manager);
}

Tmav_ImportantMes& ImportantMessages() {
  if (Mav_ImportantMes == nullptr) {
    Mav_ImportantMes = new Tmav_ImportantMes(0);
    if (qo_MenuHandler != nullptr) {
      qo_MenuHandler->AddWindow(Mav_ImportantMes);
      qo_MenuHandler->SetWindowVisible(Mav_ImportantMes, true);
    }
  }
  return *Mav_ImportantMes;
}
