// The give-flowers window with its phrase picker.
#include "features/organisations/flower_form.h"

#include <algorithm>
#include <optional>

#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/organisations/gift_targets.h"
#include "features/organisations/gift_texts.h"
#include "features/organisations/pick_list.h"
#include "features/organisations/social_text_input.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Lets the player write a message or pick a ready phrase, then give flowers to a player who is
// clicked on or named. GiveByPointing and GiveByName set giveMode, hide the window and wait for a
// callback, which reaches the window through the global fy_GiveFlowerForm. Both callbacks build
// messageText from the memo and end in Give, which sends the gift and then announces it. The
// phrase picker is a separate window, made on first use and owned by the form. The two scroll
// thumbs convert between pixel positions and line numbers, so each pair of conversions has to use
// the same constants.
constexpr uint8_t kFlowerChannel = 11;
constexpr int32_t kPhraseGlyphWidth = 12;
constexpr int32_t kPhraseLineHeight = 18;
constexpr int32_t kRowsLeft = 9;
constexpr int32_t kRowsTop = 10;
constexpr int32_t kHoverWidth = 624;
constexpr int32_t kClickLeft = 20;
constexpr int32_t kListThumbMin = 17;
constexpr int32_t kListThumbSpan = 50;
constexpr int32_t kMemoThumbMin = 100;
constexpr int32_t kMemoThumbSpan = 52;

const bool kFlowerFormRegistered =
    RegisterWindowFactory("Tfy_GiveFlowerForm", []() -> Tqo_GrBasic* { return new Tfy_GiveFlowerForm; });
const bool kPickerRegistered =
    RegisterWindowFactory("Tfy_ListBoxForm", []() -> Tqo_GrBasic* { return new Tfy_ListBoxForm; });

const std::string& FlowerPrompt() {
  return GB("点选右边箭头按钮可挑选经典情话");
}

}  // namespace

std::string FlowerLastAnnouncement;
std::string FlowerLastRecipient;
Tfy_GiveFlowerForm* fy_GiveFlowerForm = nullptr;

// --- Tfy_ListBox -----------------------------------------------------------------------------------

Tfy_ListBox::Tfy_ListBox(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  SetAutoSize(false);
  glyphWidth = kPhraseGlyphWidth;
  lineHeight = kPhraseLineHeight;
}

// An index outside the list gives an empty text. A longer line is cut at a whole character, so
// that a multi-byte character is not split. The result is a view, not a copy.
std::string_view Tfy_ListBox::Shown(int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return WholeCharacterPrefix(lines[static_cast<size_t>(index)], static_cast<size_t>(shownBytes));
}

// Returns the row on screen, not the index in the list; the caller adds topIndex. A row can be
// picked only over its text: 10 shown bytes make an area 120 pixels wide, starting 20 pixels in.
// This area is separate from the fixed-width one that lights a row in PaintAndHitTest.
int32_t Tfy_ListBox::PickedRow(int32_t x, int32_t y) const {
  const TPoint at = ScreenPosition();
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t index = topIndex + row;
    if (index >= Count()) break;
    const int32_t rowTop = at.Y + kRowsTop + lineHeight * row;
    // The bounds are half-open, so a pixel between two rows belongs to just one of them.
    const int32_t rowLeft = at.X + kClickLeft;
    const int32_t rowRight = rowLeft + glyphWidth * static_cast<int32_t>(Shown(index).size());
    if (y >= rowTop && y < rowTop + lineHeight && x >= rowLeft && x < rowRight) return row;
  }
  return -1;
}

void Tfy_ListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = ScreenPosition();
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t index = topIndex + row;
    if (index >= Count()) break;
    const int32_t x = at.X + kRowsLeft;
    const int32_t y = at.Y + kRowsTop + lineHeight * row;
    const bool hovered = mouseY >= y && mouseY < y + lineHeight && mouseX >= x && mouseX < x + kHoverWidth;
    DrawWidgetText(2, x, y, hovered ? 0 : 1, hovered ? kColourGreen : kColourRed, kColourRed, listWidth,
                   lineHeight, Shown(index));
  }
  HitTest(manager);
}

// Claims the pointer for the whole strip of rows with a margin of 2 pixels above and below, even
// where the list has fewer lines than rows.
void Tfy_ListBox::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint at = ScreenPosition();
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  const int32_t claimBottom = at.Y + kRowsTop + lineHeight * kRows + 2;
  if (mouseX >= at.X && mouseX < at.X + width && mouseY >= at.Y + kRowsTop - 2 && mouseY < claimBottom)
    manager.ClaimHover(this);
}

void Tfy_ListBox::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_ListBox::MouseDown(shift, x, y);
  const int32_t row = PickedRow(x, y);
  // The handler gets the index in the list, so scrolling does not change which phrase a click
  // means.
  if (row >= 0 && onPick) onPick(topIndex + row);
}

// --- Tfy_ListBoxForm -------------------------------------------------------------------------------

Tfy_ListBoxForm::Tfy_ListBoxForm() {
  SetBounds(218, 241, 452, 95);
  pictureId = FindInterfacePictureId("lvr007");
  visible = false;
  list = new Tfy_ListBox(this);
  list->SetBounds(0, 0, 440, 50);
  upButton = PressButton(this, 433, 6, 12, 12, "lvr008", [this] { ScrollUp(); });
  downButton = PressButton(this, 433, 77, 12, 12, "lvr009", [this] { ScrollDown(); });
  // The thumb travels from 17 to 67; ThumbMoved and PlaceThumb convert with the same two
  // constants.
  thumb = VerticalThumb(this, 435, kListThumbMin, kListThumbMin + kListThumbSpan);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
}

Tfy_ListBoxForm::~Tfy_ListBoxForm() {
  // forgetOnDestroy is the address of the owner's pointer to this window. Clearing it here means
  // the owner does not keep a dangling pointer, whoever deletes the picker. The comparison leaves
  // a pointer to some other picker alone.
  if (forgetOnDestroy != nullptr && *forgetOnDestroy == this) *forgetOnDestroy = nullptr;
}

void Tfy_ListBoxForm::ScrollUp() {
  list->topIndex = std::max(list->topIndex - 1, 0);
  PlaceThumb();
}

void Tfy_ListBoxForm::ScrollDown() {
  // The last start index is the count less 3: with 10 phrases scrolling stops at 7, and with 3 or
  // fewer it does not move.
  if (list->topIndex < list->Count() - 3) list->topIndex = std::min(list->topIndex + 1, list->Count());
  PlaceThumb();
}

void Tfy_ListBoxForm::ThumbMoved() {
  const int32_t count = list->Count();
  // Maps the thumb's travel onto the start indexes: with 13 phrases, position 42 gives (42 - 17) *
  // 10 / 50 = 5. Multiplying before dividing keeps the precision in whole numbers.
  list->topIndex = count > 3 ? (thumb->Position() - kListThumbMin) * (count - 3) / kListThumbSpan : 0;
}

void Tfy_ListBoxForm::PlaceThumb() {
  const int32_t count = list->Count();
  const int32_t topIndex = list->topIndex;
  // The reverse of ThumbMoved: start index 5 of 13 phrases gives 17 + 50 * 5 / 10 = 42. The test
  // for 3 or fewer also keeps the divisor above 0.
  thumb->SetTop(topIndex == 0 || count <= 3 ? kListThumbMin
                                            : kListThumbMin + kListThumbSpan * topIndex / (count - 3));
}

void Tfy_ListBoxForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

// --- Tfy_Memo --------------------------------------------------------------------------------------

void Tfy_Memo::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TLir_Memo::MouseDown(shift, x, y);
  // Called after the memo has handled the press itself; the handler is optional.
  if (onClick) onClick();
}

// --- Tfy_GiveFlowerForm ----------------------------------------------------------------------------

Tfy_GiveFlowerForm::Tfy_GiveFlowerForm() {
  SetBounds(100, 160, 613, 237);
  const bool simplified = IsSimplifiedChinese(false);
  pictureId = FindInterfacePictureId(simplified ? "lvr001s" : "lvr001");
  visible = false;
  closeBox = PressButton(this, 576, 21, 16, 16, "cls002", [this] { CloseBoxClick(); });
  promptLabel = new Tqo_Label(this);
  promptLabel->SetPosition(122, 63);
  promptLabel->SetTextColor(kColourRed);
  promptLabel->SetCaption(FlowerPrompt());
  dropDownButton = PressButton(this, 569, 60, 16, 20, "lvr006", [this] { TogglePhrasePicker(); });
  memo = new Tfy_Memo(this);
  memo->SetBounds(30, 90, 540, 100);
  memo->visibleRows = kMemoLines;
  // This resets only the flag, so the next press of the arrow takes the opening branch of
  // TogglePhrasePicker.
  memo->onClick = [this] { pickerOpen = false; };
  memoUp = PressButton(this, 573, 90, 13, 13, "lvr004", [this] { ScrollMemoUp(); });
  memoDown = PressButton(this, 573, 162, 13, 13, "lvr005", [this] { ScrollMemoDown(); });
  memoThumb = VerticalThumb(this, 574, kMemoThumbMin, kMemoThumbMin + kMemoThumbSpan);
  memoThumb->onChange = [this](TObject*) { MemoThumbMoved(); };
  pointingButton =
      PressButton(this, 184, 184, 90, 25, simplified ? "lvr002s" : "lvr002", [this] { GiveByPointing(); });
  pointingButton->SetTextColor(kColourYellow);
  byNameButton =
      PressButton(this, 358, 184, 90, 25, simplified ? "lvr003s" : "lvr003", [this] { GiveByName(); });
  byNameButton->SetTextColor(kColourYellow);
}

Tfy_GiveFlowerForm::~Tfy_GiveFlowerForm() {
  // The picker's destructor sets this pointer to null through forgetOnDestroy. If CloseBoxClick
  // has deleted it already, this is a delete of null, which does nothing.
  delete picker;
  if (fy_GiveFlowerForm == this) fy_GiveFlowerForm = nullptr;
}

void Tfy_GiveFlowerForm::Reset() {
  promptLabel->SetCaption(FlowerPrompt());
  memo->Clear();
  // A hide may still be queued from an earlier gift; it is withdrawn first, or it could close the
  // window that was just reopened.
  if (qo_MenuHandler != nullptr) {
    // Focusing the memo shows and raises the window at once; a queued show would take the focus from
    // the memo at the next flush.
    qo_MenuHandler->UnqueueHide(this);
    qo_MenuHandler->FocusWidget(memo);
  } else {
    SetVisible(true);
  }
  memo->SetFocused(true);
}

void Tfy_GiveFlowerForm::Hide() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  // The picker is a window of its own, so it needs its own hide request.
  if (picker != nullptr) qo_MenuHandler->QueueHide(picker);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_GiveFlowerForm::TogglePhrasePicker() {
  const bool wasOpen = pickerOpen;
  pickerOpen = !pickerOpen;
  if (wasOpen) {
    if (picker != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(picker);
    return;
  }
  // Built and filled once, then kept and only shown or hidden.
  if (picker == nullptr) {
    picker = new Tfy_ListBoxForm;
    picker->forgetOnDestroy = &picker;
    picker->list->Clear();
    // The phrases go in unfiltered and in order, because PickPhrase uses the row's index to look
    // the phrase up in FlowerPhrases again.
    for (const std::string& phrase : FlowerPhrases()) picker->list->AddItem(phrase);
    picker->list->onPick = [this](int32_t index) { PickPhrase(index); };
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(picker);
    SetWindowOwner(picker, this);
  }
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->UnqueueHide(picker);
    qo_MenuHandler->QueueShow(picker);
  } else {
    picker->SetVisible(true);
  }
}

void Tfy_GiveFlowerForm::PickPhrase(int32_t index) {
  const std::vector<std::string>& phrases = FlowerPhrases();
  if (index < 0 || index >= static_cast<int32_t>(phrases.size())) return;
  const std::string& phrase = phrases[static_cast<size_t>(index)];
  pickerOpen = false;
  // The label gets the shortened phrase, while the memo below gets all of it.
  promptLabel->SetCaption(std::string(WholeCharacterPrefix(phrase, Tfy_ListBox::kShownBytes)));
  memo->Clear();
  memo->SetText(phrase + ' ');
  if (picker != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(picker);
}

void Tfy_GiveFlowerForm::ScrollMemoUp() {
  if (memo->firstVisible <= 0) return;
  --memo->firstVisible;
  ++memo->caretRow;
  PlaceMemoThumb();
}

void Tfy_GiveFlowerForm::ScrollMemoDown() {
  if (memo->firstVisible >= memo->lineCount - kMemoLines) return;
  ++memo->firstVisible;
  --memo->caretRow;
  PlaceMemoThumb();
}

void Tfy_GiveFlowerForm::MemoThumbMoved() {
  const int32_t count = memo->lineCount;
  if (count <= kMemoLines) {
    // The offset is added to the caret row before it is set to 0, which keeps the caret on its
    // text line here too.
    memo->caretRow += memo->firstVisible;
    memo->firstVisible = 0;
    return;
  }
  // With 10 lines more than fit, position 126 gives (126 - 100) * 10 / 52 = 5 as the first line.
  const int32_t first = (memoThumb->Position() - kMemoThumbMin) * (count - kMemoLines) / kMemoThumbSpan;
  // The caret stays on its text line.
  memo->caretRow -= first - memo->firstVisible;
  memo->firstVisible = first;
}

void Tfy_GiveFlowerForm::PlaceMemoThumb() {
  lineCount = memo->lineCount;
  memoThumb->SetTop(lineCount <= kMemoLines
                        ? kMemoThumbMin
                        : kMemoThumbMin + kMemoThumbSpan * memo->firstVisible / (lineCount - kMemoLines));
}

void Tfy_GiveFlowerForm::BuildMessage() {
  // Give and AnnounceFlowers read messageText and not the memo, so this has to run before them.
  messageText = JoinTrimmedLines(memo->lines);
}

void Tfy_GiveFlowerForm::GiveByPointing() {
  giveMode = 1;
  Hide();
  // The callback captures nothing and looks the window up again, since the window may be closed
  // before the player clicks on someone.
  ArmGiftPointer([] {
    if (fy_GiveFlowerForm != nullptr) fy_GiveFlowerForm->PointedAtPlayer();
  });
}

void Tfy_GiveFlowerForm::GiveByName() {
  // Changing the mode also makes PointedAtPlayer ignore a click from a pointer armed earlier.
  giveMode = 2;
  Hide();
  if (fy_TextInputForm == nullptr) return;
  fy_TextInputForm->AskName(GB("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)"), TNameListKind::Friends,
                            [](bool ok, const std::string& name) {
                              if (fy_GiveFlowerForm != nullptr)
                                fy_GiveFlowerForm->AnswerRecipientName(ok, name);
                            });
}

void Tfy_GiveFlowerForm::PointedAtPlayer() {
  if (giveMode != 1) return;
  const std::optional<TGiftRecipient> person = PersonUnderPointer();
  // A miss keeps the mode and does not reset the pointer, so another click can still choose the
  // recipient. Only a gift made resets it.
  if (!person) {
    PostTicker(GB("欲送花请点选玩家!"));
    return;
  }
  BuildMessage();
  Give(person->id, person->name);
  ResetGiftPointer();
}

void Tfy_GiveFlowerForm::AnswerRecipientName(bool ok, const std::string& name) {
  // Runs before the checks, so messageText is renewed even when the name prompt is cancelled.
  BuildMessage();
  if (!ok || giveMode != 2) return;
  const std::optional<TGiftRecipient> player = DirectoryPlayerNamed(name);
  if (!player) {
    PostTicker(GB("无此玩家或玩家未上线，所以无法送花"));
    return;
  }
  Give(player->id, player->name);
}

void Tfy_GiveFlowerForm::Give(int32_t recipientId, const std::string& name) {
  // The announcement starts with the recipient's id as four bytes, lowest first: id 258 becomes 2,
  // 1, 0, 0, followed by the message. Both globals have to be set before AnnounceFlowers, which
  // reads them.
  FlowerLastAnnouncement = Int32ToLeBytes(recipientId) + messageText;
  FlowerLastRecipient = name;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendFlowers(static_cast<uint16_t>(itemId), static_cast<uint32_t>(recipientId));
  AnnounceFlowers();
}

void Tfy_GiveFlowerForm::AnnounceFlowers() {
  SendGiftChat(kFlowerChannel, FlowerLastAnnouncement);
  // The player's own chat line is built separately, with the recipient's name in place of the id
  // bytes.
  AddGiftChatLine(GB("<情>") + OwnGiftName() + ": " + TrimBlanks(FlowerLastRecipient) + "," + messageText);
}

void Tfy_GiveFlowerForm::CloseBoxClick() {
  // The picker goes at once, as the press comes from this window and not from the picker. Its
  // destructor clears the pointer, so the form's destructor does not delete it again.
  delete picker;
  if (qo_MenuHandler == nullptr) return;
  // The press runs inside the window: it goes at the next queue flush.
  qo_MenuHandler->QueueFree(this);
  // Cleared now and not at the flush, so that opening the window again in between makes a new one.
  // The destructor compares the pointer first and leaves that new window's pointer in place.
  if (fy_GiveFlowerForm == this) fy_GiveFlowerForm = nullptr;
}

void Tfy_GiveFlowerForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  memo->focused = true;
}

void Tfy_GiveFlowerForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(shift, x, y);
  pickerOpen = false;
}

void OpenGiveFlowerForm(int32_t itemId) {
  if (fy_GiveFlowerForm == nullptr) {
    fy_GiveFlowerForm = new Tfy_GiveFlowerForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_GiveFlowerForm);
  }
  // An open window is reused: it takes on the new item, and Reset discards the message typed so
  // far.
  fy_GiveFlowerForm->itemId = itemId;
  fy_GiveFlowerForm->Reset();
}
