// The mailbox window and the read window.
#include "features/social/mail_read_windows.h"

#include <algorithm>
#include <array>

#include "common/code_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "common/state_file.h"
#include "features/social/mail_model.h"
#include "features/social/scene_effect_lists.h"
#include "hud/account_window_parts.h"
#include "hud/bird_button.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/labels.h"
#include "ui/list_box_variants.h"
#include "ui/memo_editors.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the letters of the mail store as a list and a single letter in a reading window, and
// passes answers on to the write windows. ShowMailbox and ShowReadMail make their window when its
// global pointer is null, fill it from its shared store (MailListModel or ReadingMailModel) and
// focus it, so the store has to be loaded first. Closing drops the pointer at once and queues the
// window for freeing; the destructor then empties the store. In the mailbox, list row, mark and
// store position are one and the same index, and both deleting and replying depend on that.
TLir_ListMailForm* Lir_ListMailForm = nullptr;
TLir_ReadMailForm* Lir_ReadMailForm = nullptr;

namespace {

constexpr uint8_t kMailBoardRequest = 1;
// The highest letter position that a one-byte field can name.
constexpr size_t kLastSendablePosition = 255;

// Initialising this constant runs the registration at start-up. A window made through the factory
// is not stored in Lir_ListMailForm; only ShowMailbox does that.
const bool kListMailRegistered =
    RegisterWindowFactory("TLir_ListMailForm", []() -> Tqo_GrBasic* { return new TLir_ListMailForm; });
const bool kReadMailRegistered =
    RegisterWindowFactory("TLir_ReadMailForm", []() -> Tqo_GrBasic* { return new TLir_ReadMailForm; });

// Two-byte codes that look like blanks or other marks, lead byte first; a sender's name that starts or
// ends with one of them is marked so that it cannot pass for another person's name.
constexpr std::array<uint16_t, 60> kLookalikeCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};
// What a marked two-byte character and a marked single byte become.
constexpr char kMarkedPair[] = "\xA1\xB7";
// One byte stands in for one byte, just as kMarkedPair puts two for two, so a marked name keeps
// its length.
constexpr char kMarkedByte = 10;

// Picks a picture name by interface language: of "bok015s" and "bok015" the simplified interface
// gets "bok015s".
const char* MailPicture(const char* simplified, const char* traditional) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

Tqo_Label* MakeMailLabel(Tqo_Form* form, int32_t x, int32_t y, uint16_t text, uint16_t back) {
  auto* label = new Tqo_Label(form);
  label->SetPosition(x, y);
  label->SetTextColor(text);
  label->SetBackColor(back);
  label->SetVisible(true);
  return label;
}

// The normal write window set up to answer `letter`.
TLir_EditMailForm& AnswerInNormalWindow(const TMailLetter& letter) {
  TLir_EditMailForm& form = MailWriteWindow(kNormalMail);
  // A newly made write window may start with the text of an earlier unfinished send, so the body
  // is emptied before the answer is set up.
  form.bodyMemo->Clear();
  // Letters of the service centre's staff are answered to the customer service.
  if (letter.sender.find(GB("客服中心")) != std::string::npos) SetMailToCustomerService(true);
  form.recipientEditor->SetText(letter.sender);
  // MailReplyTitle shortens the old title so that it still fits the editor with "Re:" in front.
  form.titleEditor->SetText(MailReplyTitle(letter.title));
  form.titleEditor->Layout();
  return form;
}

}  // namespace

// --- The mailbox ------------------------------------------------------------------------------------

TLir_ListMailForm::TLir_ListMailForm() {
  SetBounds(300, 60, 323, 186);
  background_ = FindInterfacePictureId(MailPicture("bok015s", "bok015"));
  totalLabel = MakeMailLabel(this, 77, 29, kColourRed, 0);
  unreadLabel = MakeMailLabel(this, 77, 59, kColourRed, 0);
  auto* close = MakePictureButton<Tqo_Button>(this, 375, 20, 16, 16, "cls002");
  close->onClick = [this](TObject*, int32_t) { Close(); };
  auto* reply = MakePictureButton<Tqo_Button>(this, 109, 315, 48, 20, MailPicture("bok009s", "bok009"));
  reply->onClick = [this](TObject*, int32_t) { Reply(); };
  auto* erase = MakePictureButton<Tqo_Button>(this, 180, 315, 48, 20, MailPicture("bok010s", "bok010"));
  erase->onClick = [this](TObject*, int32_t) { DeleteMarked(); };
  auto* write = MakePictureButton<Tqo_Button>(this, 251, 315, 48, 20, MailPicture("bok011s", "bok011"));
  write->onClick = [this](TObject*, int32_t) { WriteNew(); };
  letterList = new TLir_ListBox(this);
  letterList->SetAutoSize(false);
  letterList->SetBounds(39, 116, 323, 186);
  letterList->textColor = kColourWhite;
  // The same kRows limits scroll.top in Fill; if the two differed, the last letters could not be
  // scrolled into view or blank rows would show.
  letterList->visibleRows = kRows;
  letterList->SetVisible(true);
  const int32_t right = letterList->left + letterList->width;
  const int32_t bottom = letterList->top + letterList->height;
  // With the bounds above, the thumb runs from 116 + 10 = 126 to 116 + 186 - 22 = 280, the same
  // range the header starts with. It is set before the parts are made, because they receive
  // scroll.
  scroll.thumbFirst = letterList->top + 10;
  scroll.thumbLast = bottom - 22;
  parts = MakeHouseListParts(
      this, scroll,
      {right, letterList->top - 3, right, bottom - 10, 12, 12, "bok003", "bok004", right + 2, "bok005"});
  // The window stays hidden until ShowMailbox has filled it.
  visible = false;
}

TLir_ListMailForm::~TLir_ListMailForm() {
  MailListModel().Clear();
  // Close has normally cleared the pointer long before the queued free happens, and ShowMailbox
  // may have stored a newer window since. The comparison keeps that newer pointer intact.
  if (Lir_ListMailForm == this) Lir_ListMailForm = nullptr;
}

void TLir_ListMailForm::Fill() {
  letterList->Clear();
  const TLir_Mail& store = MailListModel();
  int32_t unread = 0;
  for (const TMailLetter& letter : store.Letters()) {
    if (letter.readFlag == 0) ++unread;
  }
  // The mail button's still picture is 1 when no letter is unread, an empty mailbox included, and
  // 0 as soon as one is.
  if (qo_BirdButton != nullptr) qo_BirdButton->stillPicture = unread == 0 ? 1 : 0;
  // Each line gets its mark in the same step, so that marks[n] belongs to row n and to letter n of
  // the store.
  for (std::string& line : MailListLines(store)) {
    letterList->AddItem(std::move(line));
    letterList->marks.emplace_back("0");
  }
  totalLabel->SetCaption(std::to_string(store.Count()));
  unreadLabel->SetCaption(std::to_string(unread));
  NoteStateLine("mail-totals", totalLabel->caption + " " + unreadLabel->caption);
  // Deleting can leave the old top row past the end. With 20 letters the top is at most 20 - 8 =
  // 12; with 5 the inner max turns -3 into 0, which also keeps the clamp's bounds in order.
  scroll.top = std::clamp(scroll.top, 0, std::max(store.Count() - kRows, 0));
  scroll.SetCount(store.Count());
  PlaceHouseListThumb(parts, scroll);
}

void TLir_ListMailForm::DeleteMarked() {
  // The positions are gathered completely before anything is sent, so a refused row leaves both
  // the server's letters and the store as they were.
  std::vector<uint8_t> positions;
  for (size_t row = 0; row < letterList->marks.size(); ++row) {
    if (letterList->marks[row] != "1") continue;
    // The position travels as one byte: a letter beyond it cannot be named, and another must not be.
    if (row > kLastSendablePosition) return;
    positions.push_back(static_cast<uint8_t>(row));
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMailMarks(positions);
  // Deleting from the highest position down keeps the remaining positions valid. With rows 1 and 3
  // marked, removing 1 first would move letter 3 to position 2.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) MailListModel().Delete(*it);
  Fill();
}

void TLir_ListMailForm::Reply() {
  const int32_t row = letterList->selected;
  const std::vector<TMailLetter>& letters = MailListModel().Letters();
  // The negative test must come before the cast, which would turn -1 into a huge index. With no
  // usable selection nothing opens.
  if (row < 0 || static_cast<size_t>(row) >= letters.size()) return;
  TLir_EditMailForm& form = AnswerInNormalWindow(letters[static_cast<size_t>(row)]);
  form.FocusOrShow(form.recipientEditor);
}

void TLir_ListMailForm::WriteNew() {
  TLir_EditMailForm& form = MailWriteWindow(kNormalMail);
  form.bodyMemo->Clear();
  form.recipientEditor->Clear();
  form.titleEditor->Clear();
  form.titleEditor->Layout();
  form.FocusOrShow(form.recipientEditor);
}

void TLir_ListMailForm::Close() {
  // Forgotten before it is freed, so that a ShowMailbox in the meantime makes a new window instead
  // of filling one that is about to go.
  if (Lir_ListMailForm == this) Lir_ListMailForm = nullptr;
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kNoMailWindow;
  // Close runs inside the click handler of one of this window's own buttons, so the window is
  // queued rather than deleted on the spot.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueFree(this);
  } else {
    SetVisible(false);
  }
}

void TLir_ListMailForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

void TLir_ListMailForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // The scroll parts work on scroll.top; copying it here, ahead of the base class's pass, is what
  // makes the list follow them.
  letterList->firstVisible = scroll.top;
  Tqo_Form::PaintAndHitTest(manager);
}

// --- The read window --------------------------------------------------------------------------------

TLir_ReadMailForm::TLir_ReadMailForm() {
  SetBounds(200, 60, 274, 315);
  background_ = FindInterfacePictureId(MailPicture("bok006s", "bok006"));
  picture_ = FindInterfacePictureId(MailPicture("bok008s", "bok008"));
  senderLabel = MakeMailLabel(this, 91, 31, kColourWhite, kColourBlue);
  titleLabel = MakeMailLabel(this, 91, 63, kColourBlue, 0);
  auto* reply = MakePictureButton<Tqo_Button>(this, 79, 267, 48, 20, MailPicture("bok001s", "bok001"));
  reply->onClick = [this](TObject*, int32_t) { Reply(); };
  auto* close = MakePictureButton<Tqo_Button>(this, 148, 267, 48, 20, MailPicture("bok002s", "bok002"));
  close->onClick = [this](TObject*, int32_t) { Close(); };
  bodyMemo = new TLir_Memo(this);
  bodyMemo->SetBounds(32, 101, 201, 153);
  bodyMemo->readOnly = true;
  bodyMemo->SetVisible(true);
  // The memo and the thumb range must be in place before Make, which reads the range and fills in
  // the null thumb.
  bodyScroll = {bodyMemo, nullptr, 111, 233};
  bodyScroll.Make(this, 234, 99, 234, 245, 235, "scr005");
  visible = false;
}

TLir_ReadMailForm::~TLir_ReadMailForm() {
  ReadingMailModel().Clear();
  if (Lir_ReadMailForm == this) Lir_ReadMailForm = nullptr;
}

void TLir_ReadMailForm::Fill() {
  const std::vector<TMailLetter>& letters = ReadingMailModel().Letters();
  // With an empty store the labels and body keep what they showed before.
  if (letters.empty()) return;
  const TMailLetter& letter = letters.front();
  senderLabel->SetCaption(MarkNameEdges(letter.sender));
  titleLabel->SetCaption(MaskMailText(letter.title));
  // The memo's last line keeps its final byte as its end.
  bodyMemo->SetText(MaskMailText(letter.body) + " ");
  bodyScroll.PlaceThumb();
}

void TLir_ReadMailForm::Reply() {
  const std::vector<TMailLetter>& letters = ReadingMailModel().Letters();
  if (letters.empty()) return;
  // A copy, not a reference, so the letter does not depend on the store, which this window's
  // destructor empties.
  const TMailLetter letter = letters.front();
  // Only the start of the title counts. A shorter title compares unequal, and so does one
  // beginning with "Re:", so an answer to a confession is itself answered in the normal window.
  if (letter.title.compare(0, GB("情人节告白信").size(), GB("情人节告白信")) != 0) {
    TLir_EditMailForm& form = AnswerInNormalWindow(letter);
    Close();
    form.FocusOrShow(form.bodyMemo);
    return;
  }
  // A confession letter: the board's letters asked for again, the answer in the confession window.
  ConfessionBoard.cheers.clear();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMailReadCmd(kMailBoardRequest);
  // In the simplified interface the name and title are converted from Big5 to GB before they go
  // into the editors; otherwise they are used as they came.
  const std::string name = IsSimplifiedChinese(false) ? ConvertBig5ToGb(letter.sender) : letter.sender;
  TLir_EditMailForm& form = MailWriteWindow(kConfessionMail);
  form.recipientEditor->SetText(name);
  form.recipientEditor->editable = false;
  const std::string title = MailReplyTitle(letter.title);
  form.titleEditor->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(title) : title);
  // SendConfession tells a reply from a new confession by the start of this title, so the player
  // must not alter it.
  form.titleEditor->editable = false;
  form.recipientEditor->Layout();
  form.titleEditor->Layout();
  // The write window is focused after this one closes, so that the focus ends in the answer's
  // body.
  Close();
  form.FocusOrShow(form.bodyMemo);
}

void TLir_ReadMailForm::Close() {
  if (Lir_ReadMailForm == this) Lir_ReadMailForm = nullptr;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueFree(this);
  } else {
    SetVisible(false);
  }
}

void TLir_ReadMailForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(picture_, left + 27, top + 30, true);
}

void TLir_ReadMailForm::FormSpareHook() {
  bodyScroll.PlaceThumb();
}

// For kind 1 the trail byte is ignored. For kind 2 the bytes are joined with the lead on top: 0xA1
// and 0x40 give 0xA140, which is in the table. Other kinds are never look-alikes.
bool TLir_ReadMailForm::IsLookalikeChar(int32_t kind, uint8_t lead, uint8_t trail) {
  if (kind == 1) return lead == 0 || lead == ' ';
  if (kind != 2) return false;
  const auto code = static_cast<uint16_t>((lead << 8) | trail);
  // The table is not sorted (its last entries are out of order), so it is searched from end to
  // end.
  return std::find(kLookalikeCodes.begin(), kLookalikeCodes.end(), code) != kLookalikeCodes.end();
}

// Walks the name character by character, since a byte of 0x80 or more starts a pair and stepping
// by single bytes would split it. Only the outermost character on each side is tested: "  A"
// becomes byte 10, a blank and "A".
std::string TLir_ReadMailForm::MarkNameEdges(const std::string& name) {
  std::string marked;
  for (size_t at = 0; at < name.size();) {
    const auto lead = static_cast<uint8_t>(name[at]);
    const size_t length = lead >= 0x80 ? 2 : 1;
    if (at + length > name.size()) return {};
    // A name of one character is its own start and end, and is tested once.
    const bool edge = at == 0 || at + length == name.size();
    if (length == 2) {
      const auto trail = static_cast<uint8_t>(name[at + 1]);
      marked += edge && IsLookalikeChar(2, lead, trail) ? std::string(kMarkedPair) : name.substr(at, 2);
    } else {
      marked += edge && IsLookalikeChar(1, lead, 0) ? kMarkedByte : name[at];
    }
    at += length;
  }
  return marked;
}

// --- Openings ---------------------------------------------------------------------------------------

void ShowMailbox() {
  if (Lir_ListMailForm == nullptr) {
    Lir_ListMailForm = new TLir_ListMailForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Lir_ListMailForm);
  }
  // Filled on each call, so a mailbox that is already open shows the store's present letters.
  Lir_ListMailForm->Fill();
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(Lir_ListMailForm);
  } else {
    Lir_ListMailForm->SetVisible(true);
  }
}

void ShowReadMail() {
  // Checked before the window is made, so that no empty read window appears.
  if (ReadingMailModel().Count() == 0) return;
  if (Lir_ReadMailForm == nullptr) {
    Lir_ReadMailForm = new TLir_ReadMailForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Lir_ReadMailForm);
  }
  Lir_ReadMailForm->Fill();
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(Lir_ReadMailForm->bodyMemo);
  } else {
    Lir_ReadMailForm->SetVisible(true);
  }
}

// The title is shown as given, without MaskMailText, until the next Fill replaces it with the
// store's title. Without an open window the call does nothing.
void SetReadMailTitleLabel(const std::string& title) {
  if (Lir_ReadMailForm != nullptr) Lir_ReadMailForm->titleLabel->SetCaption(title);
}
