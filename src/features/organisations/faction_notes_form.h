// TDox_MyFactionRecord, the faction notes window (fifteen notes of a title and a short text, shown to
// every member, written by the leader and sent back as 161/25 when the window closes), and
// TDox_EditMemo, the movable memo window in which the leader writes a note's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class TDox_Memo;
class TDox_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;

// One received note record: its content (title in the first 16 bytes, text after it) as it arrived, cut to
// the 116 bytes of the field.
struct TFactionNoteRecord {
  std::string content;
};

inline constexpr int32_t kFactionNotes = 15;
inline constexpr size_t kFactionNoteRecordBytes = 117;
inline constexpr size_t kFactionNoteTitleBytes = 16;
inline constexpr size_t kFactionNoteTextBytes = 100;

// The fifteen records of a 191/27 body (after the sub-code): a length byte cut to the field, a short
// body read as zeros (empty notes).
std::array<TFactionNoteRecord, kFactionNotes> ReadFactionNoteRecords(std::string_view body);
// A record's title (its first 16 bytes, blanks trimmed) and text (the bytes after them).
std::string FactionNoteTitle(const TFactionNoteRecord& record);
std::string FactionNoteText(const TFactionNoteRecord& record);
// The content a note is sent and stored as: the title padded with blanks to 16 bytes, then the text.
std::string FactionNoteContent(const std::string& title, const std::string& text);
// The shown text lines: a text shorter than 33 bytes is one line; otherwise while more than 31 bytes
// remain a line takes whole characters until it holds 31 bytes or more (31, or 32 when a double-byte
// character starts at its 31st byte); the rest is the last line.
std::vector<std::string> FactionNoteLines(std::string_view text);
// The memo's lines of a text: the same with 31 and 29 (a line holds 29 or 30 bytes).
std::vector<std::string> FactionMemoLines(std::string_view text);

class TDox_EditMemo : public Tqo_Form {
 public:
  // 353 x 217 at (380, 200), hidden; the memo (at most 100 bytes, lines of 30), OK and Cancel.
  TDox_EditMemo();
  ~TDox_EditMemo() override;

  // The memo focused and cleared, filled with the text's lines, the caret at the end; the window modal.
  void Open(std::string_view text);
  // The lines joined (each trimmed), cut to 100 bytes: the selected note's text.
  void Confirm();
  void Cancel();
  // The memo's text as Confirm takes it.
  std::string Text() const;

  void Paint() override;
  // Dragging by any point of the window outside its controls; the release pulls it back on screen.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  TDox_Memo* memo = nullptr;  // children, owned by the window
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  int32_t framePicture = -1;
  bool dragging = false;
  TPoint dragOffset;
};

class TDox_MyFactionRecord : public Tqo_Form {
 public:
  static constexpr int32_t kRowLeft = 365;
  static constexpr int32_t kRowTop = 110;
  static constexpr int32_t kRowPitch = 20;
  static constexpr int32_t kVisibleRows = 12;
  static constexpr size_t kShownLines = 4;

  // 599 x 422 at (125, 80), hidden, with its scroll bar and close box.
  TDox_MyFactionRecord();
  // Frees the memo window.
  ~TDox_MyFactionRecord() override;

  // The leader flag, the records and lists, note 1 selected; focus and modality.
  void Load(std::string_view body);
  // A title row selects its note; otherwise, for the leader, "掌门编辑" and "删除记事".
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Select(int32_t index);
  void EditNote();
  void AnswerTitle(bool ok, const std::string& title);
  void DeleteNote();
  void AnswerDelete(bool ok);
  // The memo's OK: the selected note's text.
  void StoreSelectedText(const std::string& text);
  void MakeModalAgain();
  // The 161/25 payload: per changed note n its number, the content's length and the content; a note
  // deleted since it arrived goes as 16 blanks (a blank title is an empty note).
  std::string ChangesPayload() const;
  // The close box: the leader's changes sent, the memo window and this window freed.
  void CloseWindow();

  // The title row (0-based note index) under a screen point; -1 for none.
  int32_t NoteAt(int32_t x, int32_t y) const;
  int32_t FirstVisibleRow() const;

  void Paint() override;

  std::array<TFactionNoteRecord, kFactionNotes> records{};
  std::array<std::string, kFactionNotes> titles{};
  std::array<std::string, kFactionNotes> texts{};
  int32_t selected = 0;
  std::string shownTitle;
  std::vector<std::string> shownLines;
  bool leader = false;
  TDox_EditMemo* memoWindow = nullptr;  // made on the first edit, freed with this window
  TDox_ScrollBar* scrollBar = nullptr;  // a child
  Tqo_CloseButton* closeBox = nullptr;  // a child
};

// The windows while they exist.
extern TDox_MyFactionRecord* Dox_MyFactionRecord;
extern TDox_EditMemo* Dox_EditMemo;
// 191/27: made, registered and loaded unless one exists.
void OpenFactionNotesWindow(std::string_view body);
