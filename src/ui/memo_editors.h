// The multi-line editors: TLir_Memo (a whole text of at most 225 bytes, wrapped at the line width),
// TDox_Memo (lines of at most 30 bytes), and TLir_Editor, the single-line editor with plainer keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/editor.h"
#include "ui/element.h"
#include "ui/input_targets.h"

class TLir_Memo : public Tqo_GrBasic, public TCharInputTarget {
 public:
  static constexpr int32_t kTotalLimit = 225;
  // SetText cuts its text into lines of this many bytes (one more for a cut two-byte character).
  static constexpr int32_t kCutWidth = 24;

  explicit TLir_Memo(Tqo_GrBasic* parent);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void KeyDown(uint16_t key, TShiftState shift) override;
  // The base setter; then the lines, caret and first visible line are reset as by Clear, and the line
  // width and visible rows follow the new size; wrapping is on from then.
  void SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) override;
  void InsertChar(char character) override;
  bool IsSingleLineEditor() const override { return false; }

  void Clear();
  // Shows a text cut into lines of 24 bytes, each ended by a blank; the rest is the last line as it is,
  // so callers end their text with one extra blank.
  void SetText(const std::string& text);

  // The index of the caret's line: first visible + caret row.
  int32_t CaretLine() const { return firstVisible + caretRow; }

  // Every stored line ends with one terminator that is never drawn: CR after Enter or typing, a blank
  // after a cut of SetText.
  std::vector<std::string> lines;
  std::string currentLine;  // the caret's line without its terminator
  int32_t totalLength = 0;  // the stored lines with their terminators
  int32_t lineCount = 0;
  int32_t caretColumn = 0;
  int32_t caretRow = 0;  // relative to the first visible line
  int32_t firstVisible = 0;
  int32_t lineWidth = 0;  // bytes
  int32_t visibleRows = 0;
  int32_t textLeft = 0;
  int32_t textTop = 0;
  int32_t charWidth = 8;
  int32_t lineHeight = 18;
  bool insertMode = true;
  bool readOnly = false;
  bool digitsOnly = false;
  bool wrap = false;
  bool leadPending = false;
  std::string pendingChar;
  int32_t caretPicture = -1;
  uint32_t blinkTick = 0;
  uint8_t blinkPhase = 0;

 protected:
  // The total length and the line count from the stored lines.
  void RecountTotal();

 private:
  // Keeps the caret on the visible rows by moving the first visible line (the owner's scroll hook is
  // told of every change).
  void ScrollToCaret();
  void SetFirstVisible(int32_t value);
  // The stored line of the caret becomes the current line + CR.
  void StoreCurrentLine();
  void LoadCurrentLine();
  void InsertTyped();
  bool ValidLine(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(lines.size()); }
  void Backspace();
  void Enter();
  void Delete();
  void MoveVertically(int32_t delta);
};

class TDox_Memo : public Tqo_GrBasic, public TCharInputTarget {
 public:
  static constexpr int32_t kLineBreak = 30;
  // Typing past this column acts as Enter.
  static constexpr int32_t kTypingColumns = kLineBreak - 2;

  explicit TDox_Memo(Tqo_GrBasic* parent);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The editing keys; the read-only flag does not block them.
  void KeyDown(uint16_t key, TShiftState shift) override;
  // The base setter, Layout, the line limit from the width (on) and the maximum row from the height.
  void SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) override;
  void InsertChar(char character) override;
  bool IsSingleLineEditor() const override { return false; }

  void SetFontSize(uint8_t size);
  // A positive limit turns the line limit on, 0 off; a negative one leaves the flag.
  void SetMaxLength(int32_t limit);
  // First visible line 0, caption offset, text left and top, caret column 0; call after SetCaption.
  void Layout();
  // The text becomes the current line buffer, the caret goes to its end.
  void SetCurrentLine(const std::string& text);
  // Joins and cuts lines again at 30 bytes: all of them (-1), or lines k and k + 1.
  void Reflow(int32_t k);

  std::vector<std::string> lines;
  std::string currentLine;
  int32_t caretColumn = 0;
  int32_t caretLine = 0;  // absolute
  int32_t firstVisible = 0;
  int32_t textLeft = 0;
  int32_t textTop = 0;
  int32_t maxRow = 0;
  int32_t lineLimit = 0;
  bool limitOn = false;
  // The most bytes the whole text holds, over all its lines (typing that would pass it is refused);
  // 0: no such limit.
  int32_t textLimit = 0;
  int32_t charWidth = 8;
  int32_t lineHeight = 15;
  bool insertMode = true;
  bool readOnly = false;
  bool digitsOnly = false;
  bool leadPending = false;
  std::string pendingChar;
  TKeyEvent onEnter;
  int32_t caretPicture = -1;
  uint32_t blinkCounter = 0;
  uint8_t blinkPhase = 0;

 private:
  bool ValidLine(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(lines.size()); }
  // Whether the text can take `added` more bytes (`replaced` of them taking the place of bytes typed over).
  bool TextTakes(int32_t added, int32_t replaced) const;
  void StoreCurrentLine();
  void LoadCurrentLine();
  // Keeps the caret line on an existing line and at least one line in the memo.
  void KeepCaretOnALine();
  void Backspace();
  void Enter(uint16_t key, TShiftState shift);
  void Delete();
};

class TLir_Editor : public Tqo_Editor {
 public:
  explicit TLir_Editor(Tqo_GrBasic* parent);
  // The standard keys, but Tab and the page keys raise nothing and Backspace and Delete remove one
  // character of 1 or 2 bytes (links are not units).
  void KeyDown(uint16_t key, TShiftState shift) override;
};
