// Tqo_Editor, the single-line text field (with item links, insert and overwrite, limits, digits-only
// mode, alignment and horizontal scrolling), and Tqo_PasswdEditor, the same field drawn as stars.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/element.h"
#include "ui/input_targets.h"

// At most this many item links in one text.
constexpr int32_t kMaxItemLinks = 5;
// An item link in a raw text: the byte 0, then the five link bytes (item id, second value, grade).
constexpr int32_t kItemLinkRawBytes = 6;
constexpr int32_t kItemLinkBytes = 5;

// One item link of the text, in text order.
struct TItemLinkEntry {
  std::string name;                          // the display form "【name】"
  std::array<char, kItemLinkBytes> bytes{};  // the five link bytes
  int32_t displayPosition = 0;               // offset of the name's first byte in the display text
};

class Tqo_Editor : public Tqo_GrBasic, public TCharInputTarget {
 public:
  explicit Tqo_Editor(Tqo_GrBasic* parent);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Its rectangle, or where its picture is opaque when it has one.
  void HitTest(Tqo_MenuHandler& manager) override;
  // The editing keys; ignored while the editor is not editable.
  void KeyDown(uint16_t key, TShiftState shift) override;
  // The base setter, then Layout.
  void SetBounds(int32_t newLeft, int32_t newTop, int32_t newWidth, int32_t newHeight) override;
  // One typed byte (one per character message).
  void InsertChar(char character) override;
  bool IsSingleLineEditor() const override { return true; }

  // Raw text = text, the display text expanded from it, then End.
  void SetText(const std::string& text);
  const std::string& Text() const { return rawText; }
  // Empties both texts and the link table; then Layout.
  void Clear();
  // The limit in bytes: n > 0 turns it on, 0 off; a negative n changes only the stored maximum.
  void SetMaxLength(int32_t n);
  // These store the value only; the text area follows at the next layout.
  void SetNumeric(bool flag) { numeric = flag ? 1 : 0; }
  void SetAlignment(uint8_t value) { alignment = value; }
  void SetFontSize(uint8_t size);
  // The base setters, then Layout.
  void SetLeft(int32_t value);
  void SetTop(int32_t value);
  // Inserts a text (in practice one item link) at the caret and puts the caret behind it.
  void InsertTextAtCaret(const std::string& text);
  // The links for a chat message: the link count, then the five bytes of each link in text order.
  std::string GetItemLinkBytes() const;
  // Expands a raw text: every link marker replaced by "【item name】"; fills the link table.
  std::string ExpandItemLinks(const std::string& raw);

  // Caption place, text area, visible width and caret column, from the bounds, caption and font.
  void Layout();

  // --- Character sizes on the working text (display text with links, else raw text).
  // Whether byte p (1-based) is the last byte of its character; true below 1 and beyond the text.
  bool IsCharBoundary(int32_t p) const;
  // Bytes of the character before / at the display caret position; a link counts as its name.
  int32_t CharBytesBefore(int32_t caret);
  int32_t CharBytesAt(int32_t caret);

  // The visible part of the working text (1-based, inclusive), as Paint shows it.
  struct TVisibleBytes {
    int32_t from = 1;
    int32_t to = 0;
  };
  TVisibleBytes VisibleBytes() const;

  // --- The editor's record.
  uint8_t linkCount = 0;
  uint32_t blinkTick = 0;  // tick of the caret's last phase change (a paint counter of password fields)
  int32_t displayLength = 0;
  int32_t rawLength = 0;
  int32_t displayCaret = 0;
  int32_t rawCaret = 0;
  int32_t caretColumn = 0;  // bytes between the first visible byte and the caret
  int32_t textX = 0;        // left edge (alignment 0) or right edge (alignment 2) of the text area
  int32_t textY = 0;
  int32_t maxLength = 0;
  int32_t visibleWidth = 0;  // bytes (half-width columns) that fit in the text area
  int32_t caretPicture = -1;
  int32_t minValue = 0;  // numeric clamps, 0 = none
  int32_t maxValue = 0;
  uint8_t blinkPhase = 0;
  bool insertMode = true;
  bool limitOn = false;
  bool leadPending = false;
  bool editable = true;
  bool hasLinks = false;
  bool lastWasLink = false;
  bool canAddLink = true;
  std::string rawText;
  std::string pendingChar;
  std::string displayText;
  uint8_t alignment = 0;  // 0 left, 2 right
  uint8_t numeric = 0;    // 1 digits only
  TKeyEvent onEnter;
  TKeyEvent onTab;
  TKeyEvent onPageUp;
  TKeyEvent onPageDown;
  std::array<TItemLinkEntry, kMaxItemLinks> links{};
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;

 protected:
  // The text the character sizes and the visible part read.
  const std::string& WorkingText() const { return hasLinks ? displayText : rawText; }
  // Removes the character before / at the caret: with `linkUnits` a link goes as a whole (its name
  // from the display text, its six bytes from the raw text), otherwise one character of 1 or 2 bytes.
  void DeleteBefore(bool linkUnits);
  void DeleteAt(bool linkUnits);
  // Fires an event with the key and shift state KeyDown received.
  void FireKeyEvent(const TKeyEvent& event, uint16_t key, TShiftState shift);
  // The caret, only while focused: the phase flips when 250 ms passed on the frame tick since the last
  // flip, or, counting paints in the blink tick, after every sixth paint.
  void DrawCaret(TPoint origin, bool countPaints);

 private:
  void InsertTyped();
  void OverwriteTyped();
  void ApplyNumericLimits();
  // After an edit of the raw text: the display text again, both lengths, carets kept inside.
  void RefreshTexts(bool expand);
  void AfterDeletion();
  void MoveEnd();
  void MoveHome();
  void MoveLeft();
  void MoveRight();
  // The scrolling rules; each sets the caret column.
  void ScrollBack();
  void ScrollForward();
  int32_t EndColumn() const;
  int32_t HomeColumn() const;
  // The link whose name holds display byte index i (0-based), or -1.
  int32_t LinkAtDisplayByte(int32_t i) const;
};

class Tqo_PasswdEditor : public Tqo_Editor {
 public:
  explicit Tqo_PasswdEditor(Tqo_GrBasic* parent) : Tqo_Editor(parent) {}
  // One star per byte of the raw text, unscrolled, without caption or links.
  void Paint() override;

  std::string maskText;
};
