// The faction notes window and its memo window: the fifteen received records, the shown lines, the
// leader's title, text and deletion, and the changes sent as 161/25 on closing.
#include "features/organisations/faction_notes_form.h"

#include <algorithm>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "ui/interface_pictures.h"
#include "ui/memo_editors.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kNotesSendChanges = 25;  // 161/25
constexpr int32_t kNotesDeleteTag = 105;
// Both areas are relative to the window's top left corner, so MouseDown and Paint subtract or add
// left and top before using them.
constexpr TRect kNotesEditArea{363, 355, 427, 371};
constexpr TRect kNotesDeleteArea{457, 355, 521, 371};

// This placeholder title doubles as the mark of an empty slot. Load puts it in for a blank title,
// AnswerTitle refuses it as a real one, and EditNote, DeleteNote and ChangesPayload compare
// against it.
const std::string& NotesEmptyTitle() {
  return GB("新记事");
}

// Lines of whole characters: the text whole when shorter than `oneLineBelow` bytes, otherwise, while
// more than `cut` bytes remain, a line grows by whole characters until it holds `cut` bytes or more.
std::vector<std::string> NotesSplitLines(std::string_view text, size_t oneLineBelow, size_t cut) {
  // With the limits 33 and 31, a text of 32 bytes stays on one line, while 33 ASCII bytes become
  // lines of 31 and 2.
  if (text.size() < oneLineBelow) return {std::string(text)};
  std::vector<std::string> lines;
  while (text.size() > cut) {
    // A byte of 0x80 or more counts as the first half of a two-byte character, so a line can end
    // one byte past the cut: sixteen such characters make a line of 32 when the cut is 31. The
    // loop condition guarantees more than `cut` bytes, so the index stays inside the text.
    size_t taken = 0;
    while (taken < cut) taken += static_cast<uint8_t>(text[taken]) >= 0x80 ? 2 : 1;
    taken = std::min(taken, text.size());
    lines.emplace_back(text.substr(0, taken));
    text.remove_prefix(taken);
  }
  // The rest is added even when nothing remains: 64 bytes of two-byte characters cut at 31 give
  // 32, 32 and an empty line. The result therefore has at least one line, which
  // TDox_EditMemo::Open needs for its back().
  lines.emplace_back(text);
  return lines;
}

// Without the faction manager, the own role or the actor services the answer is false, and the
// window then only shows the notes.
bool NotesOwnPersonLeads() {
  if (qo_FactionManager == nullptr || qo_Role == nullptr || ActorServices == nullptr) return false;
  return qo_FactionManager->IsLeader(static_cast<uint16_t>(ActorServices->OwnSchoolId()),
                                     static_cast<int32_t>(qo_Role->OwnId));
}

// The constants exist for their initialisers, which register the two windows by class name when
// the program's static objects are set up.
const bool kNotesRegistered =
    RegisterWindowFactory("TDox_MyFactionRecord", []() -> Tqo_GrBasic* { return new TDox_MyFactionRecord; });
const bool kMemoRegistered =
    RegisterWindowFactory("TDox_EditMemo", []() -> Tqo_GrBasic* { return new TDox_EditMemo; });

}  // namespace

TDox_MyFactionRecord* Dox_MyFactionRecord = nullptr;
TDox_EditMemo* Dox_EditMemo = nullptr;

// Splits the body into fixed-size slots, each a length byte followed by the content. Slots beyond
// the end of a short body stay empty records.
std::array<TFactionNoteRecord, kFactionNotes> ReadFactionNoteRecords(std::string_view body) {
  std::array<TFactionNoteRecord, kFactionNotes> records{};
  for (size_t n = 0; n < records.size(); ++n) {
    const size_t start = n * kFactionNoteRecordBytes;
    // Besides ending a short body, this guarantees that the field has at least the length byte
    // read below.
    if (start >= body.size()) break;
    const std::string_view field = body.substr(start, kFactionNoteRecordBytes);
    // The length byte may claim more than the field holds: the content stops at the field's end (and at
    // the body's end for a short last record).
    const size_t length = std::min<size_t>(static_cast<uint8_t>(field[0]), kFactionNoteRecordBytes - 1);
    records[n].content = std::string(field.substr(1, length));
  }
  return records;
}

// The title is the fixed-width front of the content without its padding, so a field of blanks
// gives an empty string, which Load takes as an empty note.
std::string FactionNoteTitle(const TFactionNoteRecord& record) {
  return TrimBlanks(std::string_view(record.content).substr(0, kFactionNoteTitleBytes));
}

std::string FactionNoteText(const TFactionNoteRecord& record) {
  // Content that ends within the title field has no text; without this check substr would throw
  // for a start beyond the end.
  if (record.content.size() <= kFactionNoteTitleBytes) return std::string();
  return record.content.substr(kFactionNoteTitleBytes, kFactionNoteTextBytes);
}

// Inverse of FactionNoteTitle and FactionNoteText: the title is cut or padded with blanks to its
// full width, so that the text starts at the fixed offset where they look for it. With the 16-byte
// field, "ABC" is followed by 13 blanks and then the text.
std::string FactionNoteContent(const std::string& title, const std::string& text) {
  std::string content = title.substr(0, kFactionNoteTitleBytes);
  content.resize(kFactionNoteTitleBytes, ' ');
  return content + text;
}

std::vector<std::string> FactionNoteLines(std::string_view text) {
  return NotesSplitLines(text, 33, 31);
}

// Wraps two bytes narrower than FactionNoteLines, so the same text can break at different places
// in the memo and in the notes window.
std::vector<std::string> FactionMemoLines(std::string_view text) {
  return NotesSplitLines(text, 31, 29);
}

// --- TDox_EditMemo ---------------------------------------------------------------------------------------

TDox_EditMemo::TDox_EditMemo() {
  SetUpPictureWindow(this, 380, 200, 353, 217, "amuse21");
  framePicture = FindInterfacePictureId("amuse22");
  memo = new TDox_Memo(this);
  memo->SetBounds(56, 57, 265, 102);
  okButton = MakePictureButton(this, false, 118, 170, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 187, 170, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Cancel(); };
}

TDox_EditMemo::~TDox_EditMemo() {
  // The global is emptied only when it points to this object, so destroying another instance
  // leaves it alone.
  if (Dox_EditMemo == this) Dox_EditMemo = nullptr;
}

// Wraps the stored text afresh each time, replacing whatever an earlier, cancelled edit left in
// the memo, and puts the caret on the last line.
void TDox_EditMemo::Open(std::string_view text) {
  memo->lines = FactionMemoLines(text);
  memo->caretLine = static_cast<int32_t>(memo->lines.size()) - 1;
  memo->SetCurrentLine(memo->lines.back());
  memo->Layout();
  ShowOpenedWindow(this);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(memo);
}

// Trims the memo's lines and joins them without a separator, since the line breaks only come from
// wrapping and are not part of the note. The final cut keeps the text within its field without
// splitting a two-byte character.
std::string TDox_EditMemo::Text() const {
  std::string text;
  for (const std::string& line : memo->lines) text += TrimBlanks(line);
  return CutToWholeCharacters(text, kFactionNoteTextBytes);
}

// Hands the text to the notes window first, then hides through Cancel. Nothing is sent here; the
// change waits in the notes window until that closes.
void TDox_EditMemo::Confirm() {
  if (Dox_MyFactionRecord != nullptr) Dox_MyFactionRecord->StoreSelectedText(Text());
  Cancel();
}

// Hides the window rather than destroying it, so EditNote can open the same one again. It gives up
// its own modality before the notes window takes it back.
void TDox_EditMemo::Cancel() {
  dragging = false;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  if (Dox_MyFactionRecord != nullptr) Dox_MyFactionRecord->MakeModalAgain();
}

void TDox_EditMemo::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(framePicture, left + 46, top + 50, true);
}

void TDox_EditMemo::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  dragging = true;
  // Remembers where the window was grabbed, so that it keeps its place under the pointer while it
  // is dragged.
  dragOffset = TPoint{x - left, y - top};
}

void TDox_EditMemo::MouseDrag(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!dragging) return;
  SetBounds(x - dragOffset.X, y - dragOffset.Y, width, height);
}

void TDox_EditMemo::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!dragging) return;
  dragging = false;
  // A window dropped beyond an edge is pulled back until 20 pixels show. With the width of 353, a
  // left of 812 becomes 780 and a left of -360 becomes -333.
  int32_t x = left;
  int32_t y = top;
  if (x >= 800) x = 780;
  if (x <= -width) x = 20 - width;
  if (y >= 600) y = 580;
  if (y < -height) y = 20 - height;
  SetBounds(x, y, width, height);
}

// --- TDox_MyFactionRecord ----------------------------------------------------------------------------------

TDox_MyFactionRecord::TDox_MyFactionRecord() {
  SetUpPictureWindow(this, 125, 80, 599, 422, "merc02");
  scrollBar = new TDox_ScrollBar(this);
  scrollBar->SetUpButtonPicture("cwugon22");
  scrollBar->SetDownButtonPicture("cwugon23");
  scrollBar->SetThumbPicture("cwugon24");
  scrollBar->SetBounds(516, 88, 25, 240);
  scrollBar->rowsPerPage = kVisibleRows;
  scrollBar->SetItemCount(kFactionNotes);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(560, 27, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  // Every slot reads as empty until Load fills in the received notes.
  titles.fill(NotesEmptyTitle());
}

TDox_MyFactionRecord::~TDox_MyFactionRecord() {
  if (Dox_MyFactionRecord == this) Dox_MyFactionRecord = nullptr;
  // The memo window lives as long as this one.
  if (memoWindow != nullptr) {
    // The memo window is taken out of the owner link and the window manager before it is deleted,
    // so neither keeps a pointer to it. After CloseWindow has handed it over, memoWindow is null
    // and this is skipped.
    ForgetWindowOwner(memoWindow);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(memoWindow);
    delete memoWindow;
  }
}

void TDox_MyFactionRecord::Load(std::string_view body) {
  // Leadership is determined once per load; clicks, painting and the sending on closing all go by
  // this value.
  leader = NotesOwnPersonLeads();
  // The records stay as they arrived, while edits go to titles and texts; ChangesPayload compares
  // the two to find what to send.
  records = ReadFactionNoteRecords(body);
  for (size_t n = 0; n < records.size(); ++n) {
    titles[n] = FactionNoteTitle(records[n]);
    texts[n] = titles[n].empty() ? std::string() : FactionNoteText(records[n]);
    if (titles[n].empty()) titles[n] = NotesEmptyTitle();
  }
  scrollBar->SetItemCount(kFactionNotes);
  Select(0);
  ShowOpenedWindow(this);
}

// Copies the note's title and wrapped text into what Paint shows. Calling it with the current
// index refreshes the display after an edit.
void TDox_MyFactionRecord::Select(int32_t index) {
  selected = std::clamp(index, 0, kFactionNotes - 1);
  shownTitle = titles[static_cast<size_t>(selected)];
  shownLines = FactionNoteLines(texts[static_cast<size_t>(selected)]);
  // Only the display is shortened; the full text stays in texts and is what gets edited and sent.
  if (shownLines.size() > kShownLines) shownLines.resize(kShownLines);
}

int32_t TDox_MyFactionRecord::FirstVisibleRow() const {
  return std::clamp(scrollBar->firstVisibleItem, 0, kFactionNotes - kVisibleRows);
}

// Gives the note index under a screen point, or -1. Only the title itself counts: the 16 pixels of
// its row, not the gap below, and a width that follows its length.
int32_t TDox_MyFactionRecord::NoteAt(int32_t x, int32_t y) const {
  const int32_t dy = y - top - kRowTop;
  // Must come before the division, which rounds towards zero and would turn a point just above the
  // list into row 0.
  if (dy < 0) return -1;
  const int32_t row = dy / kRowPitch;
  if (row >= kVisibleRows || dy - row * kRowPitch >= 16) return -1;
  const int32_t index = FirstVisibleRow() + row;
  if (index >= kFactionNotes) return -1;
  const int32_t dx = x - left;
  const auto titleBytes = static_cast<int32_t>(titles[static_cast<size_t>(index)].size());
  // Eight pixels per byte plus 5: a title of six bytes reacts up to 53 pixels right of kRowLeft.
  if (dx < kRowLeft || dx > kRowLeft + 5 + 8 * titleBytes) return -1;
  return index;
}

void TDox_MyFactionRecord::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t note = NoteAt(x, y);
  if (note >= 0) {
    Select(note);
    return;
  }
  // Anyone may select a note; editing and deleting are for the leader.
  if (!leader) return;
  if (kNotesEditArea.Contains(x - left, y - top)) EditNote();
  if (kNotesDeleteArea.Contains(x - left, y - top)) DeleteNote();
}

// A note with a title goes straight to the memo. An empty one first asks for a title, and
// AnswerTitle then calls this method again, which now takes the memo branch.
void TDox_MyFactionRecord::EditNote() {
  if (titles[static_cast<size_t>(selected)] != NotesEmptyTitle()) {
    if (memoWindow == nullptr) {
      // Made on the first edit and reused afterwards. The member marks ownership, while the global
      // lets the memo's destructor clear the shared pointer.
      memoWindow = Dox_EditMemo = new TDox_EditMemo;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(memoWindow);
      SetWindowOwner(memoWindow, this);
    }
    memoWindow->Open(texts[static_cast<size_t>(selected)]);
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  // The answer comes through the global pointer instead of a captured this, because the window may
  // be gone by then.
  qo_TextInputForm->AskText(GB("请输入记事的标题"), [](bool ok, const std::string& title) {
    if (Dox_MyFactionRecord != nullptr) Dox_MyFactionRecord->AnswerTitle(ok, title);
  });
}

void TDox_MyFactionRecord::AnswerTitle(bool ok, const std::string& title) {
  // The title field holds 16 bytes; a title of blanks alone would read back as an empty note.
  const std::string kept = TrimBlanks(CutToWholeCharacters(title, kFactionNoteTitleBytes));
  if (!ok || kept.empty() || kept == NotesEmptyTitle()) {
    MakeModalAgain();
    return;
  }
  titles[static_cast<size_t>(selected)] = kept;
  shownTitle = kept;
  EditNote();
}

void TDox_MyFactionRecord::DeleteNote() {
  const std::string& title = titles[static_cast<size_t>(selected)];
  if (title == NotesEmptyTitle() || qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(kNotesDeleteTag, GB("确定要删除") + title + GB("标题"), [](bool ok, int32_t) {
    if (Dox_MyFactionRecord != nullptr) Dox_MyFactionRecord->AnswerDelete(ok);
  });
}

void TDox_MyFactionRecord::AnswerDelete(bool ok) {
  if (ok) {
    titles[static_cast<size_t>(selected)] = NotesEmptyTitle();
    texts[static_cast<size_t>(selected)].clear();
    // The slot now looks empty, but its arrived record is kept, which is how ChangesPayload
    // recognises the deletion.
    Select(selected);
  }
  MakeModalAgain();
}

void TDox_MyFactionRecord::StoreSelectedText(const std::string& text) {
  // The memo does not carry an index: its text goes to the note selected at the moment of
  // confirming.
  texts[static_cast<size_t>(selected)] = text;
  Select(selected);
}

void TDox_MyFactionRecord::MakeModalAgain() {
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

// Builds one entry per changed note: the slot number from 1, a length byte and the content. Slot 3
// with title "ABC" and text "hello" gives 3, 21, the padded 16-byte title and the five text bytes.
// An empty result means nothing changed.
std::string TDox_MyFactionRecord::ChangesPayload() const {
  std::string payload;
  for (size_t n = 0; n < records.size(); ++n) {
    std::string content;
    if (titles[n] == NotesEmptyTitle()) {
      // A note that arrived with a title and is empty now was deleted: sent as a blank title, which the
      // server stores as an empty note.
      const std::string arrived = FactionNoteTitle(records[n]);
      // A slot that arrived empty and is empty again needs no message, so a note created and
      // deleted in one session is not sent.
      if (arrived.empty() || arrived == NotesEmptyTitle()) continue;
      content.assign(kFactionNoteTitleBytes, ' ');
    } else {
      content = FactionNoteContent(titles[n], texts[n]);
      if (content == records[n].content) continue;
    }
    payload += static_cast<char>(n + 1);
    // The length travels in a single byte, so title field and text together must stay within 255
    // bytes if the field sizes are ever changed.
    payload += static_cast<char>(content.size());
    payload += content;
  }
  return payload;
}

// Sends the leader's changes while the edited arrays still exist, then closes the memo window,
// then this one.
void TDox_MyFactionRecord::CloseWindow() {
  if (leader) {
    const std::string payload = ChangesPayload();
    if (!payload.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kNotesSendChanges, payload);
  }
  // Without a window manager the memo window stays with this one and goes in its destructor.
  if (memoWindow != nullptr && qo_MenuHandler != nullptr) {
    ForgetWindowOwner(memoWindow);
    CloseOpenedWindow(memoWindow, Dox_EditMemo);
    // Cleared so that the destructor does not delete the memo window a second time.
    memoWindow = nullptr;
  }
  // Kept last, since no member may be relied on once the window has been given up.
  CloseOpenedWindow(this, Dox_MyFactionRecord);
}

void TDox_MyFactionRecord::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const int32_t panel = FindInterfacePictureId("teach04");
  // Three slices of one panel picture are stacked without a gap: 85, 79 and 76 pixels high, from
  // 88 down to 328, the same span as the scroll bar.
  DrawInterfacePicturePart(panel, left + 71, top + 88, TRect{0, 0, 285, 85}, true);
  DrawInterfacePicturePart(panel, left + 71, top + 173, TRect{0, 6, 285, 85}, true);
  DrawInterfacePicturePart(panel, left + 71, top + 252, TRect{0, 17, 285, 93}, true);
  DrawWidgetText(2, left + 236, top + 50, 1, kColourWhite, 0, 200, 24, GB("门派记事"));
  DrawSmallWidgetText(left + 404, top + 90, 1, kColourYellow, 0, 120, 16, GB("记事标题"));
  DrawSmallWidgetText(left + 85, top + 100, 1, kColourBlue, 0, 48, 16, GB("标题_"));
  DrawSmallWidgetText(left + 85, top + 120, 1, kColourBlue, 0, 48, 16, GB("内容_"));
  DrawSmallWidgetText(left + 133, top + 100, 1, kColourNearBlack, 0, 200, 16, shownTitle);
  for (size_t j = 0; j < shownLines.size(); ++j) {
    DrawSmallWidgetText(left + 85, top + 140 + 20 * static_cast<int32_t>(j), 1, kColourNearBlack, 0, 400, 16,
                        shownLines[j]);
  }
  // Uses the same hit test as MouseDown, so the highlighted title is the one a click would select;
  // -1 matches no row.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? NoteAt(qo_MenuHandler->mouseX, qo_MenuHandler->mouseY) : -1;
  const int32_t first = FirstVisibleRow();
  for (int32_t row = 0; row < kVisibleRows && first + row < kFactionNotes; ++row) {
    const int32_t index = first + row;
    uint16_t colour = kColourWhite;
    uint16_t back = 0;
    // Hovering takes precedence over the selection's colours when both fall on the same row.
    if (index == hovered) {
      colour = kColourRed;
      back = kColourGreen;
    } else if (index == selected) {
      colour = kColourNearBlack;
      back = kColourWhite;
    }
    DrawSmallWidgetText(left + kRowLeft, top + kRowTop + kRowPitch * row, back == 0 ? 1 : 0, colour, back,
                        150, 16, titles[static_cast<size_t>(index)]);
  }
  // The buttons are left out for everyone else, matching the check in MouseDown.
  if (!leader) return;
  const int32_t button = FindInterfacePictureId("myteam06");
  const std::array<std::pair<TRect, std::string>, 2> buttons{
      {{kNotesEditArea, GB("掌门编辑")}, {kNotesDeleteArea, GB("删除记事")}}};
  for (const auto& [area, caption] : buttons) {
    // The picture is larger than the area that reacts: 88 by 24 pixels around a caption area of 64
    // by 16.
    DrawInterfacePicturePart(button, left + area.Left - 12, top + area.Top - 5, TRect{0, 0, 88, 24}, true);
    const bool under = qo_MenuHandler != nullptr &&
                       area.Contains(qo_MenuHandler->mouseX - left, qo_MenuHandler->mouseY - top);
    DrawSmallWidgetText(left + area.Left, top + area.Top, under ? 0 : 1,
                        under ? kColourNearBlack : kColourWhite, under ? kColourWhite : 0, 88, 16, caption);
  }
}

// A further reply while the window is open is ignored, so it cannot overwrite unsent edits. The
// window is registered with the manager before Load, which shows it.
void OpenFactionNotesWindow(std::string_view body) {
  if (Dox_MyFactionRecord != nullptr || qo_MenuHandler == nullptr) return;
  Dox_MyFactionRecord = new TDox_MyFactionRecord;
  qo_MenuHandler->AddWindow(Dox_MyFactionRecord);
  Dox_MyFactionRecord->Load(body);
}
