// The second message panel Tqo_NoteForm2: a small scrolling panel in the lower right corner that takes
// the server's system messages (fights, kills, announcements) so that they stay out of the chat log.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "hud/note_form.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_ScrollButton;

class Tqo_NoteForm2 : public Tqo_Form {
 public:
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kCharsPerLine = 27;
  // Wrap width of the kinds above 9 (the system messages).
  static constexpr int32_t kSystemCharsPerLine = 23;
  static constexpr int32_t kLeft = 548;
  static constexpr int32_t kTop = 492;
  static constexpr int32_t kWidth = 252;
  static constexpr int32_t kHeight = 108;
  static constexpr int32_t kTextLeft = 20;
  static constexpr int32_t kRowsTop = 32;
  static constexpr int32_t kRowAdvance = 16;
  // The top edge may be dragged into (kHighestTop, kTop]; the bottom edge stays at the screen's bottom.
  static constexpr int32_t kHighestTop = 401;
  static constexpr int32_t kScreenBottom = 600;
  static constexpr int32_t kThumbMinimum = 36;

  struct TLineRecord {
    uint8_t kind = 0;
    int32_t value = -1;
  };

  // Place (548, 492), 252 × 108, border 8, frame set 2; the clear, scroll and thumb children.
  Tqo_NoteForm2();
  // Empties qo_NoteForm2 when it points here.
  ~Tqo_NoteForm2() override;

  // Appends a message, wrapped at 27 bytes (23 for kinds above 9) without splitting a double-byte
  // character; continuations start with four blanks and carry value -1, as does every line of kind 9.
  // A view that showed the end keeps showing it.
  void AddLine(std::string text, uint8_t kind, int32_t value);
  // One display line; the 101st drops the oldest.
  void AddDisplayLine(const std::string& text, uint8_t kind, int32_t value);
  void ClearLines();
  // This panel's own ticker (colour index 0..5).
  void PostTickerNotice(const std::string& text, uint8_t colour);
  // One step of the ticker, then its drawing (whatever the settings' notice switch says).
  void StepTicker();

  void ScrollUp();
  void ScrollDown();
  // The thumb's position sets the top line; the top line places the thumb.
  void ThumbMoved();
  void UpdateThumb();
  // The top edge dragged to screen y: ignored outside (401, 492].
  void DragTopTo(int32_t y);

  // The resize pointer (-7) over the top and bottom 10 pixels.
  int32_t GetCursorKind() override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  // The height as one signed 32-bit value; a stored height outside what a drag of the top edge gives is
  // taken at the nearest end of that range.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // (x, y + 8): the children have no left border.
  TPoint GetClientOrigin() const override;

  // The row under the screen point (0-based from the top line's row), -1 outside the rows.
  int32_t RowUnderMouse(int32_t mouseX, int32_t mouseY) const;
  int32_t LineCount() const { return static_cast<int32_t>(displayTexts.size()); }

  std::deque<std::string> displayTexts;  // oldest first
  std::deque<TLineRecord> lineRecords;
  int32_t topLine = 0;
  int32_t visibleLines = 4;
  bool backgroundFlag = true;
  bool linesShown = true;
  bool dragging = false;
  uint8_t anchor = 0;
  int32_t displayMode = 1;

  Tqo_NoteForm::TTickerQueue tickerQueue;
  int32_t scrollPosition = 0;
  uint32_t lastStepTick = 0;
  uint8_t stepInterval = 100;

  Tqo_Button* clearButton = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 protected:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  TNoticeTicker Ticker();
  void DrawLines(int32_t mouseX, int32_t mouseY);
  void DrawLine(int32_t line, int32_t rowY, bool hoveredRow);

  int32_t backgroundPicture_ = -1;
  int32_t trackPicture_ = -1;
};

// The second message panel of the HUD; null while no HUD exists.
extern Tqo_NoteForm2* qo_NoteForm2;
