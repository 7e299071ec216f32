// The write-mail window: its layout, body scrolling, openings, sending and closing, and the mail state
// the mail windows share.
#include "features/social/mail_windows.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "common/language.h"
#include "features/social/mail_pick_lists.h"
#include "features/social/scene_effect_lists.h"
#include "hud/account_window_parts.h"
#include "hud/bird_button.h"
#include "hud/command_menu.h"
#include "hud/note_form.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/memo_editors.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player write a letter and sends it by the route of its kind: organisation, sect,
// confession, customer service or named recipients. The opening functions fetch a window from
// MailWriteWindow, which keeps one slot per kind in MailModule, and preset its editors. Send
// builds the text, archives it, hands it to SendAsKind and then closes, in that order, because
// sending still reads the title editor and the customer-service flag that Close resets.
// TMailBodyScroll links the body memo with its arrows and thumb, and serves the read window as
// well.
TMailModuleState MailModule;
// Another name for the first slot: writing through either changes both. MailModule has to be
// defined above it.
TLir_EditMailForm*& Lir_EditMailForm = MailModule.writeWindows[0];

namespace {

constexpr int32_t kMailThumbSize = 12;
constexpr uint16_t kMailEditorColour = 0x001F;
// A new confession letter needs the item and this much money.
constexpr uint16_t kConfessionItem = 37280;
// Item and money are only checked here as a condition; this code takes neither away.
constexpr uint32_t kConfessionMoney = 100000;
constexpr uint8_t kSectMailSubCode = 14;
constexpr size_t kMostRecipients = 255;
// These two values tell the server which fee applies; SendConfession sends one of them ahead of
// the letter.
constexpr uint8_t kNewConfession = 1;
constexpr uint8_t kPaidConfessionReply = 2;

const bool kEditMailRegistered =
    RegisterWindowFactory("TLir_EditMailForm", []() -> Tqo_GrBasic* { return new TLir_EditMailForm; });

const char* MailPicture(const char* simplified, const char* traditional) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

Tqo_Editor* MakeMailEditor(TLir_EditMailForm* form, int32_t left, int32_t top, int32_t width, int32_t bytes) {
  auto* editor = new TLir_Editor(form);
  editor->SetBounds(left, top, width, 20);
  editor->SetMaxLength(bytes);
  editor->textColor = kMailEditorColour;
  editor->backColor = 0;
  editor->SetVisible(true);
  return editor;
}

// Matches by prefix, so text after the fixed words does not matter. MailReplyTitle supplies the
// "Re:".
bool ConfessionReplyTitle(const std::string& title) {
  const std::string reply = "Re:" + GB("情人节告白信");
  return title.compare(0, reply.size(), reply) == 0;
}

// A board entry by `confessor` to the own character that carries a reply.
bool ConfessionHasReply(const std::string& confessor) {
  const std::string own = qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
  // All three must hold for one entry: written by the confessor, aimed at the own character, and
  // already answered. An entry with an empty reply does not count.
  return std::any_of(ConfessionBoard.ranking.begin(), ConfessionBoard.ranking.end(),
                     [&](const TConfessionRecord& entry) {
                       return entry.confessor == confessor && entry.target == own && !entry.reply.empty();
                     });
}

}  // namespace

// --- Body scrolling ---------------------------------------------------------------------------------

void TMailBodyScroll::Make(Tqo_Form* form, int32_t upX, int32_t upY, int32_t downX, int32_t downY,
                           int32_t thumbX, const char* thumbPicture) {
  auto* up = MakePictureButton<Tqo_Button>(form, upX, upY, kMailThumbSize, kMailThumbSize, "bok003");
  auto* down = MakePictureButton<Tqo_Button>(form, downX, downY, kMailThumbSize, kMailThumbSize, "bok004");
  // The thumb belongs to the form, while the handlers below capture this scroll object. It must
  // therefore stay at its address as long as the form's buttons can fire, which holds for a member
  // of that form.
  thumb = new Tqo_ScrollButton(form);
  thumb->orientation = kVertical;
  thumb->SetBounds(thumbX, thumbFirst, kMailThumbSize, kMailThumbSize);
  thumb->pictureId = FindInterfacePictureId(thumbPicture);
  thumb->SetMinPos(thumbFirst);
  thumb->SetMaxPos(thumbLast);
  up->onClick = [this](TObject*, int32_t) { Up(); };
  down->onClick = [this](TObject*, int32_t) { Down(); };
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
}

void TMailBodyScroll::Up() {
  if (memo->firstVisible > 0) {
    --memo->firstVisible;
    ++memo->caretRow;
  }
  PlaceThumb();
}

void TMailBodyScroll::Down() {
  if (memo->firstVisible < memo->lineCount - memo->visibleRows) {
    ++memo->firstVisible;
    --memo->caretRow;
  }
  PlaceThumb();
}

void TMailBodyScroll::ThumbMoved() {
  // With nothing hidden there is nothing to scroll, and an empty thumb range would make the
  // division below divide by zero.
  if (memo->visibleRows >= memo->lineCount || thumbLast == thumbFirst) {
    memo->firstVisible = 0;
    return;
  }
  const int32_t first =
      (thumb->Position() - thumbFirst) * (memo->lineCount - memo->visibleRows) / (thumbLast - thumbFirst);
  memo->caretRow += memo->firstVisible - first;
  memo->firstVisible = first;
}

void TMailBodyScroll::PlaceThumb() {
  if (thumb == nullptr || memo == nullptr) return;
  const int32_t hidden = memo->lineCount - memo->visibleRows;
  const int32_t place =
      hidden <= 0 ? thumbFirst
                  : thumbFirst + std::max(memo->firstVisible, 0) * (thumbLast - thumbFirst) / hidden;
  // The cap holds the thumb in its range when firstVisible is still larger than the hidden line
  // count, as after text was removed.
  thumb->SetBounds(thumb->left, std::min(place, thumbLast), thumb->width, thumb->height);
}

// --- The window -------------------------------------------------------------------------------------

TLir_EditMailForm::TLir_EditMailForm(uint8_t mailKind) : kind(mailKind) {
  SetBounds(400, 60, 274, 315);
  background_ = FindInterfacePictureId(MailPicture("bok006s", "bok006"));
  archiveLabel_ = FindInterfacePictureId("rea002");
  recipientEditor = MakeMailEditor(this, 89, 31, 128, kRecipientBytes);
  titleEditor = MakeMailEditor(this, 89, 63, 155, kTitleBytes);
  // Enter leads from the recipient to the title and from there to the body.
  recipientEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { FocusTitle(); };
  titleEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { FocusBody(); };
  friendButton = MakePictureButton<Tqo_Button>(this, 221, 32, 24, 24, "scr003");
  friendButton->onClick = [this](TObject*, int32_t) { OpenFriendList(); };
  archiveButton = MakePictureButton<Tqo_Button>(this, 181, 267, 48, 20, MailPicture("rea001s", "rea001"));
  archiveButton->onClick = [this](TObject*, int32_t) { ToggleArchive(); };
  sendButton = MakePictureButton<Tqo_Button>(this, 45, 267, 48, 20, MailPicture("bok007s", "bok007"));
  sendButton->onClick = [this](TObject*, int32_t) { Send(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 113, 267, 48, 20, MailPicture("bok002s", "bok002"));
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  bodyMemo = new TLir_Memo(this);
  bodyMemo->SetBounds(32, 101, 201, 153);
  bodyMemo->SetVisible(true);
  // Send stores the body before its checks and Close empties it, so text is found here only after
  // a send that stopped early. Openings that need an empty body clear the memo themselves.
  if (!MailModule.lastBody.empty()) bodyMemo->SetText(GbToDisplayText(MailModule.lastBody));
  bodyScroll = {bodyMemo, nullptr, 111, 233};
  bodyScroll.Make(this, 234, 99, 234, 245, 235, "bok005");
  visible = false;
}

TLir_EditMailForm::~TLir_EditMailForm() {
  // Close has usually emptied the slots already, and a slot may hold a newer window by now, so
  // only slots that still point here are cleared.
  for (TLir_EditMailForm*& current : MailModule.writeWindows) {
    if (current == this) current = nullptr;
  }
  // The pick lists keep a pointer to the window they fill; it is cleared so that they cannot reach
  // a freed window.
  if (mav_FriListForm != nullptr && mav_FriListForm->owner == this) mav_FriListForm->owner = nullptr;
  if (mav_MailListForm != nullptr && mav_MailListForm->owner == this) mav_MailListForm->owner = nullptr;
}

// The body is left alone, so text restored by the constructor remains.
void TLir_EditMailForm::OpenBlank() {
  recipientEditor->Clear();
  titleEditor->Clear();
  titleEditor->Layout();
  FocusOrShow(recipientEditor);
}

// The recipient is for display: for sect and organisation letters SendAsKind goes by the window's
// kind and does not pass the names on.
void TLir_EditMailForm::OpenForAllMembers(const std::string& recipient) {
  bodyMemo->Clear();
  recipientEditor->SetText(recipient);
  recipientEditor->SetEnabled(false);
  titleEditor->Clear();
  titleEditor->Layout();
  FocusOrShow(titleEditor);
}

void TLir_EditMailForm::FocusOrShow(Tqo_GrBasic* part) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(part);
  } else {
    SetVisible(true);
  }
}

void TLir_EditMailForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(archiveLabel_, left + 18, top + 255, true);
}

void TLir_EditMailForm::FormSpareHook() {
  // Typing can scroll the memo without the arrows or the thumb, so the thumb is placed again from
  // the memo's state here.
  bodyScroll.PlaceThumb();
}

void TLir_EditMailForm::FocusTitle() {
  FocusOrShow(titleEditor);
}

void TLir_EditMailForm::FocusBody() {
  FocusOrShow(bodyMemo);
}

void TLir_EditMailForm::OpenFriendList() {
  // Only a letter to chosen persons takes friends as recipients.
  if (kind != kNormalMail || mav_FriListForm != nullptr) return;
  // From now on the line is filled by picking, and Recipients splits it at commas instead of
  // taking it whole.
  recipientEditor->editable = false;
  pickedFromFriends = 1;
  friendPickerParity ^= 1;
  mav_FriListForm = new Tmav_FriListForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_FriListForm);
  mav_FriListForm->Open(this,
                        ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>{});
}

void TLir_EditMailForm::ToggleArchive() {
  // The flag flips on each click, even when reading the archive fails or the list is already open.
  archiveFlag ^= 1;
  try {
    ReadMailArchive(OwnRoleId(), archive);
  } catch (const Exception&) {
    return;
  }
  if (mav_MailListForm != nullptr) return;
  mav_MailListForm = new Tmav_MailListForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_MailListForm);
  mav_MailListForm->Open(this);
}

std::string TLir_EditMailForm::BodyText() const {
  std::string body;
  for (const std::string& line : bodyMemo->lines) {
    // Each memo line carries one closing byte, which is dropped, and the lines are joined without
    // a separator: "Good " and "day " give "Goodday". Skipping empty lines keeps size() - 1 from
    // wrapping round.
    if (!line.empty()) body.append(line, 0, line.size() - 1);
  }
  return body;
}

std::vector<std::string> TLir_EditMailForm::Recipients() const {
  const std::string& line = recipientEditor->Text();
  // A typed line is one recipient, commas included; an empty line gives one empty name.
  if (pickedFromFriends == 0 && friendPickerParity == 0) return {line};
  std::vector<std::string> names;
  size_t start = 0;
  // A name counts once a comma follows it: "A,B," gives A and B, and an empty line gives no names.
  for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
    names.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

void TLir_EditMailForm::Send() {
  MailModule.recipients.clear();
  std::string title = titleEditor->Text();
  if (title.empty()) title = GB("无标题");
  // Blanks fill the title up to kTitleBytes, so that the body starts at a fixed offset in the
  // joined text.
  if (title.size() < static_cast<size_t>(kTitleBytes)) title.resize(kTitleBytes, ' ');
  const std::string body = BodyText();
  MailModule.lastBody = body;
  const std::vector<std::string> names = Recipients();
  // The recipient block counts its names in one byte.
  if (names.size() > kMostRecipients) return;
  // The archive gets the unmasked title and body. When it cannot be written, nothing is sent and
  // the window stays open with its text.
  if (!ArchiveSentMail(OwnRoleId(), title, body)) return;
  std::string text = MaskMailText(title + body + " ");
  // The time is added after masking, so the word filter cannot change it.
  text += "  " + DateTimeToDisplayText(SystemTimeToDateTime(GetLocalTime())) + " ";
  SendAsKind(text, names);
  Close();
}

// The message follows the kind of this window, whatever other write windows are open.
void TLir_EditMailForm::SendAsKind(const std::string& text, const std::vector<std::string>& names) {
  if (qo_MsgSender == nullptr) return;
  switch (kind) {
    case kOrgMail:
      return qo_MsgSender->SendMailText85(text);
    case kSectMail:
      return qo_MsgSender->SendSectCmd(kSectMailSubCode, text);
    case kConfessionMail:
      return SendConfession(text, names);
    default:
      if (MailToCustomerService()) {
        // Reset before sending, so the flag serves a single letter and the next normal one goes to
        // its named recipients.
        SetMailToCustomerService(false);
        return qo_MsgSender->SendServiceMail(text);
      }
      return qo_MsgSender->SendMailCmd255(names, text);
  }
}

void TLir_EditMailForm::SendConfession(const std::string& text, const std::vector<std::string>& names) {
  if (ConfessionReplyTitle(titleEditor->Text())) {
    // A reply to a board entry that already carries one is free; any other reply pays the fee first.
    if (names.empty() || !ConfessionHasReply(names.front()))
      qo_MsgSender->SendMailFeeChoice(kPaidConfessionReply);
  } else {
    // The role is tested first because the other two tests use it. Exactly 100000 is enough; 99999
    // is refused with the ticker line and no letter goes out.
    if (qo_Role == nullptr || !qo_Role->TestItemCount(kConfessionItem, 0, 1) ||
        qo_Role->Money < kConfessionMoney) {
      PostTicker(GB("您的条件不符合，请参考月老的刊登告白教学。"));
      return;
    }
    qo_MsgSender->SendMailFeeChoice(kNewConfession);
  }
  // Confessions travel in the same message as normal letters; only the fee choice before it sets
  // them apart.
  qo_MsgSender->SendMailCmd255(names, text);
}

void TLir_EditMailForm::Close() {
  MailModule.recipients.clear();
  MailModule.lastBody.clear();
  recipientEditor->Clear();
  bodyMemo->Clear();
  // Empties all slots, not just this window's, so the next MailWriteWindow call makes a new window
  // whatever its kind.
  MailModule.writeWindows = {};
  // Only the writing state is taken back; any other state, such as that of an open mailbox, is
  // kept.
  if (qo_BirdButton != nullptr && qo_BirdButton->mailWindowState == Tqo_BirdButton::kMailBeingWritten) {
    qo_BirdButton->mailWindowState = Tqo_BirdButton::kNoMailWindow;
  }
  SetMailToCustomerService(false);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueFree(this);
  } else {
    SetVisible(false);
  }
}

// --- Openings ---------------------------------------------------------------------------------------

TLir_EditMailForm& MailWriteWindow(uint8_t kind, bool fresh) {
  // Kind 0 uses the first slot and a kind above kMailKinds the last, so the index stays inside the
  // array.
  TLir_EditMailForm*& current = MailModule.writeWindows[std::clamp<size_t>(kind, 1, kMailKinds) - 1];
  // With a window manager, fresh puts a new window in the slot even when one is there; without a
  // manager the existing one is reused.
  if (current == nullptr || (fresh && qo_MenuHandler != nullptr)) {
    current = new TLir_EditMailForm(kind);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(current);
  }
  return *current;
}

// The flag lives in the command form. Without that form it reads as false, and setting it has no
// effect.
bool MailToCustomerService() {
  return qo_CommandForm != nullptr && qo_CommandForm->customerMailFlag != 0;
}

void SetMailToCustomerService(bool on) {
  if (qo_CommandForm != nullptr) qo_CommandForm->customerMailFlag = on ? 1 : 0;
}

std::string MailReplyTitle(const std::string& title) {
  // "Re:" takes 3 bytes, so the old title is cut to kTitleBytes - 3 and the whole never exceeds
  // kTitleBytes.
  return "Re:" + Tqo_NoteForm::LeftBytes(title, TLir_EditMailForm::kTitleBytes - 3);
}

// Without a filter the text passes through unchanged.
std::string MaskMailText(const std::string& text) {
  return DirtyWordFilter != nullptr ? DirtyWordFilter->MaskForbiddenWord(text) : text;
}

void OpenWriteMailWindow() {
  TLir_EditMailForm& form = MailWriteWindow(kNormalMail);
  form.recipientEditor->SetEnabled(true);
  form.OpenBlank();
}

void OpenSectWriteMailWindow() {
  MailWriteWindow(kSectMail, true).OpenForAllMembers(GB("全门派人员"));
}

void OpenOrgWriteMailWindow() {
  MailWriteWindow(kOrgMail).OpenForAllMembers(GB("全组织人员"));
}

void OpenCustomerServiceMail() {
  // This flag, not the recipient's name, makes SendAsKind use the service message. The name is
  // only shown, so it is locked and the friend and archive buttons are switched off.
  SetMailToCustomerService(true);
  TLir_EditMailForm& form = MailWriteWindow(kNormalMail);
  form.recipientEditor->SetText(GB("客服中心"));
  form.recipientEditor->editable = false;
  form.titleEditor->Clear();
  form.friendButton->SetEnabled(false);
  form.archiveButton->SetEnabled(false);
  form.titleEditor->Layout();
  form.FocusTitle();
}

void OpenConfessionWriteMailWindow() {
  TLir_EditMailForm& form = MailWriteWindow(kConfessionMail);
  form.recipientEditor->Clear();
  // The fixed title is kept as GB text in either interface.
  form.titleEditor->SetText(GB("情人节告白信"));
  // Locked because SendConfession decides by the title: without "Re:" in front the letter counts
  // as a new confession and needs the item and the money.
  form.titleEditor->editable = false;
  form.titleEditor->Layout();
  form.FocusOrShow(form.recipientEditor);
}
