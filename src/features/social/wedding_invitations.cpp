// The invitation windows: sending cards by name or to the friends, the report of the sent cards and the
// card a guest reads.
#include "features/social/wedding_invitations.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/code_tables.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/kit/friend_picker.h"
#include "features/social/wedding_booking.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Sends the names of invited guests as length-prefixed strings and shows what comes back, either a
// scrolling list of names with their outcome or a card filled from a wedding record. Each window
// is reached through one global pointer, which its opening function sets and its destructor
// clears. A window is added to qo_MenuHandler before it is shown. Painting and clicking use the
// same geometry helper, so the highlighted line is the one a click acts on. Closing frees a
// window, so it is the last step of the methods that do it.
TDox_SendInvitation* Dox_SendInvitation = nullptr;
TDox_RcvInvit* Dox_RcvInvit = nullptr;
TDox_ReadInvit* Dox_ReadInvit = nullptr;

namespace {

constexpr uint8_t kInvitSendSubCode = 4;
constexpr int32_t kInvitCardBag = 3;
constexpr int32_t kInvitLine = 15;
constexpr uint16_t kInvitFriendColour = 0x0015;
constexpr int32_t kInvitNameWidth = 128;

// The factory makes a window without setting its global pointer. The destructors therefore compare
// the pointer with this before clearing it.
const bool kSendInvitationRegistered =
    RegisterWindowFactory("TDox_SendInvitation", []() -> Tqo_GrBasic* { return new TDox_SendInvitation; });
const bool kRcvInvitRegistered =
    RegisterWindowFactory("TDox_RcvInvit", []() -> Tqo_GrBasic* { return new TDox_RcvInvit; });
const bool kReadInvitRegistered =
    RegisterWindowFactory("TDox_ReadInvit", []() -> Tqo_GrBasic* { return new TDox_ReadInvit; });

// A back of 0 also serves as "no back colour": the flag after the position is then 1, and 0 for
// any other colour.
void DrawInvitText(int32_t x, int32_t y, uint16_t back, uint16_t colour, int32_t wrap,
                   const std::string& text) {
  DrawSmallWidgetText(x, y, back == 0 ? 1 : 0, colour, back, wrap, kInvitLine, text);
}

// Without a message sender the names are dropped silently, and the callers still close the window.
void SendInvitationNames(const std::string& names) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingSubCmd(kInvitSendSubCode, names);
}

}  // namespace

// --- Sending ------------------------------------------------------------------------------------------

TDox_SendInvitation::TDox_SendInvitation() {
  SetUpPictureWindow(this, 300, 170, 254, 240, "ash002");
  framePicture = FindInterfacePictureId("yes003");
  nameEditor = new Tqo_Editor(this);
  nameEditor->SetBounds(48, 114, 136, 20);
  nameEditor->SetMaxLength(kNameBytes);
  nameEditor->SetBackColor(0);
  nameEditor->SetTextColor(kColourYellow);
  nameEditor->caretPicture = FindInterfacePictureId("crt007");
  nameEditor->pictureId = -1;
  nameEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { SendToName(); };
  dropDownButton = MakePictureButton(this, false, 189, 114, 17, 20, "ivt005");
  dropDownButton->onClick = [this](TObject*, int32_t) { OpenDropDown(); };
  okButton = MakePictureButton(this, false, 58, 172, 48, 20, "yes001");
  okButton->SetTextColor(kColourYellow);
  okButton->onClick = [this](TObject*, int32_t) { SendToName(); };
  cancelButton = MakePictureButton(this, false, 145, 172, 48, 20, "yes002");
  cancelButton->SetTextColor(kColourYellow);
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

// Clearing the pointer lets OpenSendInvitationWindow make a new window, since it refuses while the
// pointer is set.
TDox_SendInvitation::~TDox_SendInvitation() {
  if (Dox_SendInvitation == this) Dox_SendInvitation = nullptr;
}

// The window becomes visible even without a menu handler; only the focus and the modal state
// depend on one.
void TDox_SendInvitation::Show() {
  SetVisible(true);
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(nameEditor);
  qo_MenuHandler->SetModal(true, this);
}

// The list is fetched anew on each call, so an index is only good for the list it was taken from.
std::vector<std::string> TDox_SendInvitation::Friends() {
  return ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>{};
}

void TDox_SendInvitation::SendToName() {
  const std::string typed = TrimBlanks(nameEditor->Text());
  // Both early returns leave the window open, so another name can be typed; only the empty name
  // gets a message.
  if (typed.empty()) {
    PostTicker(GB("姓名不能空白"));
    return;
  }
  if (typed == OwnWeddingName()) return;
  // The body is one length byte and the name, the same form SendToFriends strings together for
  // several names. The editor's limit of 16 bytes keeps the length within its byte.
  SendInvitationNames(CountedName(nameEditor->Text()));
  Close();
}

void TDox_SendInvitation::OpenDropDown() {
  // The picker is made once and reused by later openings; Close only takes it down as a popup.
  if (mav_SearchFriPop == nullptr) {
    mav_SearchFriPop = new Tmav_SearchFriPop;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_SearchFriPop);
  }
  mav_SearchFriPop->Open(
      Friends(),
      [](int32_t index) {
        // The callback goes through the global pointer instead of capturing this, because the
        // picker can outlive the window that opened it.
        if (Dox_SendInvitation != nullptr) Dox_SendInvitation->TakeFriendName(index);
      },
      left + 50, top + 134);
}

void TDox_SendInvitation::TakeFriendName(int32_t index) {
  const std::vector<std::string> friends = Friends();
  // The friend list may have changed since the picker was filled, so the index is checked against
  // the fresh list before use.
  if (index < 0 || index >= static_cast<int32_t>(friends.size())) return;
  const std::string& name = friends[static_cast<size_t>(index)];
  nameEditor->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(name) : name);
}

int32_t TDox_SendInvitation::CountCards() {
  if (qo_Role == nullptr) return 0;
  const Bag& bag = qo_Role->BagAt(kInvitCardBag);
  // BagAt takes the bag number itself, while BagLength is indexed one lower. The clamp keeps the
  // end of the count inside the bag's slots whatever length is stored.
  const int32_t used = std::clamp(qo_Role->BagLength[kInvitCardBag - 1], 0, kBagSlots);
  return static_cast<int32_t>(
      std::count_if(bag.begin(), bag.begin() + used, [](const BagSlot& slot) { return slot.item == kCard; }));
}

void TDox_SendInvitation::SendToFriends() {
  // One name goes out per card slot up to the limit: 3 cards allow 3 names, 60 cards allow 50.
  const int32_t most = std::min(CountCards(), kMostNames);
  std::string names;
  int32_t appended = 0;
  for (const std::string& name : Friends()) {
    if (appended >= most) break;
    // Skipped names do not use up a card. With 2 cards and the friends blank, A, B and C, the
    // names sent are A and B. The size counts bytes, so 16 is eight double-byte characters.
    if (TrimBlanks(name).empty() || name.size() > static_cast<size_t>(kNameBytes)) continue;
    names += CountedName(name);
    ++appended;
  }
  SendInvitationNames(names);
  Close();
}

void TDox_SendInvitation::Close() {
  // An open picker is taken down first, since it would otherwise stay on screen after the window
  // it fills is gone.
  if (qo_MenuHandler != nullptr && mav_SearchFriPop != nullptr && mav_SearchFriPop->visible)
    qo_MenuHandler->SetPopup(nullptr);
  CloseOpenedWindow(this, Dox_SendInvitation);
}

// The coordinates are screen positions and both edges count, so the line is 116 pixels wide and 17
// high.
bool TDox_SendInvitation::OnFriendLine(int32_t x, int32_t y) const {
  return x >= left + 43 && x <= left + 158 && y >= top + 70 && y <= top + 86;
}

void TDox_SendInvitation::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (OnFriendLine(x, y)) SendToFriends();
}

void TDox_SendInvitation::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The frame is put together from two cuts of one picture: 130 pixels from its left, then columns
  // 118 to 157 placed directly after them. The result is 170 pixels wide and encloses both the
  // editor and the drop-down button.
  DrawInterfacePicturePart(framePicture, left + 43, top + 108, TRect{0, 0, 130, 32}, true);
  DrawInterfacePicturePart(framePicture, left + 173, top + 108, TRect{118, 0, 158, 32}, true);
  DrawInvitText(left + 46, top + 25, 0, kColourNearBlack, 180, GB("请输入收喜帖人的名字"));
}

void TDox_SendInvitation::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const bool hovered = OnFriendLine(manager.MouseX(), manager.MouseY());
  // Hovering swaps the colours: the text colour becomes the background and the text turns white.
  DrawInvitText(left + 43, top + 70, hovered ? kInvitFriendColour : 0,
                hovered ? kColourWhite : kInvitFriendColour, kInvitNameWidth, GB("(从好友名单寄出)"));
  ClaimWindowArea(manager);
  // The children come last so that the editor and buttons lie on top of the background.
  PaintChildren(manager);
}

void OpenSendInvitationWindow() {
  if (Dox_SendInvitation != nullptr || qo_MenuHandler == nullptr) return;
  Dox_SendInvitation = new TDox_SendInvitation;
  qo_MenuHandler->AddWindow(Dox_SendInvitation);
  Dox_SendInvitation->Show();
}

// --- The report of sent cards -------------------------------------------------------------------------

TDox_RcvInvit::TDox_RcvInvit() {
  // The bounds must be set first, because the down button and ThumbLast are worked out from
  // height: 350 puts the button at 318 and the thumb's last position at 300.
  SetBounds(290, 85, 260, 350);
  SetBorder(8);
  UseFrameStyle2();
  visible = false;
  pictureId = FindInterfacePictureId("add010");
  trackPicture = FindInterfacePictureId("scr004");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(223, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  upButton = MakePictureButton(this, false, 230, 60, 12, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakePictureButton(this, false, 230, height - 32, 12, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetBounds(231, kThumbFirst, 10, 10);
  thumb->SetMaxPos(ThumbLast());
  thumb->SetMinPos(kThumbFirst);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

TDox_RcvInvit::~TDox_RcvInvit() {
  if (Dox_RcvInvit == this) Dox_RcvInvit = nullptr;
}

// Names and results grow together, so one index serves both lists. The counts are derived
// afterwards: 14 names give 14 items and 12 visible rows.
void TDox_RcvInvit::AddNames(const std::vector<std::string>& newNames, const std::string& result) {
  for (const std::string& name : newNames) {
    names.push_back(name);
    results.push_back(result);
  }
  itemCount = static_cast<int32_t>(names.size());
  visibleRows = std::min(itemCount, kRows);
}

void TDox_RcvInvit::ShowSentNames(const std::vector<std::string>& newNames) {
  names.clear();
  results.clear();
  selected = -1;
  // Selection and scroll position refer to the old list, so they are reset before the new names
  // arrive. PlaceThumb then needs the item count AddNames has set.
  firstVisible = 0;
  AddNames(newNames, GB("成功"));
  PlaceThumb();
  ShowOpenedWindow(this);
}

// The failed names are appended below those already listed; selection and scroll position stay as
// they are.
void TDox_RcvInvit::AddFailedNames(const std::vector<std::string>& newNames) {
  AddNames(newNames, GB("失败"));
}

int32_t TDox_RcvInvit::RowAt(int32_t x, int32_t y) const {
  if (x < left + 10 || x > left + 224) return -1;
  for (int32_t row = 0; row < visibleRows && firstVisible + row < itemCount; ++row) {
    // Rows are 21 pixels apart but only 16 high, so the 5 pixels between them belong to no row.
    // Row 0 covers 80 to 95 below the window's top, row 1 covers 101 to 116.
    const int32_t rowTop = top + 80 + kRowPitch * row;
    if (y >= rowTop && y < rowTop + 16) return row;
  }
  return -1;
}

void TDox_RcvInvit::ScrollUp() {
  firstVisible = std::max(firstVisible - 1, 0);
  PlaceThumb();
}

void TDox_RcvInvit::ScrollDown() {
  // The last first row keeps the page full: 20 items stop at 8, and a list of 12 or fewer stays at
  // 0.
  firstVisible = std::min(firstVisible + 1, std::max(itemCount - kRows, 0));
  PlaceThumb();
}

void TDox_RcvInvit::ThumbMoved() {
  // A list that fits on one page has nothing to scroll, and with exactly 12 items PlaceThumb's
  // formula would divide by zero, so both methods test for more than 12.
  if (itemCount <= kRows) return;
  // This is the inverse of PlaceThumb, rounded down. With 20 items and the thumb at 189, 8 × 111 /
  // 222 gives first row 4.
  firstVisible = (itemCount - kRows) * (thumb->top - kThumbFirst) / (ThumbLast() - kThumbFirst);
}

void TDox_RcvInvit::PlaceThumb() {
  int32_t at = kThumbFirst;
  // The thumb's 222 pixels of travel are shared among the possible first rows. With 20 items and
  // first row 4, 222 × 4 / 8 is 111, so the thumb stands at 189.
  if (itemCount > kRows) at += (ThumbLast() - kThumbFirst) * firstVisible / (itemCount - kRows);
  thumb->SetBounds(thumb->left, at, thumb->width, thumb->height);
}

void TDox_RcvInvit::Close() {
  CloseOpenedWindow(this, Dox_RcvInvit);
}

void TDox_RcvInvit::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // The selection is kept as a list index, not a screen row, so it stays with its name while
  // scrolling: row 1 with first row 3 selects entry 4.
  if (row >= 0) selected = firstVisible + row;
}

void TDox_RcvInvit::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(trackPicture, left + 231, top + 72, true);
  DrawWidgetText(2, left + 22, top + 15, 1, kColourCyan, 0, 224, 24, GB("成功收到喜帖名单"));
  DrawInvitText(left + 64, top + 50, 0, kColourYellow, 32, GB("姓名"));
}

void TDox_RcvInvit::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t row = 0; row < visibleRows && firstVisible + row < itemCount; ++row) {
    const auto index = static_cast<size_t>(firstVisible + row);
    uint16_t back = 0;
    uint16_t colour = kColourWhite;
    // Hover takes precedence over selection, so a selected row under the mouse is drawn as
    // hovered.
    if (row == hovered) {
      back = kColourRed;
      colour = kColourYellow;
    } else if (firstVisible + row == selected) {
      colour = kColourYellow;
    }
    const int32_t y = top + 80 + kRowPitch * row;
    DrawInvitText(left + 18, y, back, colour, kInvitNameWidth, names[index]);
    DrawInvitText(left + 170, y, back, colour, 48, results[index]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void ShowInvitationReport(const std::string& namesBody) {
  if (qo_MenuHandler == nullptr) return;
  const std::vector<std::string> names = ReadCountedNames(namesBody);
  // An existing report window is reused and its lists replaced, not added to.
  if (Dox_RcvInvit == nullptr) {
    Dox_RcvInvit = new TDox_RcvInvit;
    qo_MenuHandler->AddWindow(Dox_RcvInvit);
  }
  Dox_RcvInvit->ShowSentNames(names);
}

void AddFailedInvitations(const std::string& namesBody) {
  // Without an open report the failed names are dropped; no window is made for them.
  if (Dox_RcvInvit != nullptr) Dox_RcvInvit->AddFailedNames(ReadCountedNames(namesBody));
}

// --- The card -----------------------------------------------------------------------------------------

TDox_ReadInvit::TDox_ReadInvit() {
  SetUpPictureWindow(this, 150, 110, 504, 261, IsSimplifiedChinese(false) ? "mag011s" : "mag011");
}

TDox_ReadInvit::~TDox_ReadInvit() {
  if (Dox_ReadInvit == this) Dox_ReadInvit = nullptr;
}

void TDox_ReadInvit::SetDateTexts(int32_t time) {
  // Times before the clock's start count as the clock's first year.
  const int32_t inYear = FloorMod<int32_t>(time, static_cast<int32_t>(kGameQuartersPerYear));
  // The divisions count from 0, so month and day get 1 added: time 0 is month 1, day 1.
  monthText = std::to_string(inYear / static_cast<int32_t>(kGameQuartersPerMonth) + 1);
  dayText = std::to_string(
      inYear % static_cast<int32_t>(kGameQuartersPerMonth) / static_cast<int32_t>(kGameQuartersPerDay) + 1);
  // A part of the day is 24 quarters and spans three consecutive branch names, of which the first
  // and last are shown. Part 1 takes entries 3 and 5.
  const int32_t part = inYear % static_cast<int32_t>(kGameQuartersPerDay) / 24;
  firstHour = EarthlyBranchNames[part * 3];
  lastHour = EarthlyBranchNames[part * 3 + 2];
}

void TDox_ReadInvit::ShowInvitation(const TWeddingRecord& record) {
  SetDateTexts(record.time);
  name = record.name.str();
  prizeNames = {};
  if (!name.empty()) {
    for (size_t p = 0; p < prizeNames.size(); ++p) prizeNames[p] = WeddingItemName(record.prizes[p].item);
  }
  // The centring assumes 8 pixels per byte: an 8-byte name is 64 wide and starts at 32, a 16-byte
  // name fills the width and starts at 0.
  nameOffset = (kInvitNameWidth - 8 * static_cast<int32_t>(name.size())) / 2;
  if (record.time == 0 && name.empty()) {
    PostTicker(GB("婚礼已经结束"));
    // The window is gone after this call, so the method returns without touching any member.
    Close();
    return;
  }
  ShowOpenedWindow(this);
}

void TDox_ReadInvit::Close() {
  CloseOpenedWindow(this, Dox_ReadInvit);
}

void TDox_ReadInvit::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  Close();
}

void TDox_ReadInvit::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInvitText(left + 43 + nameOffset, top + 93, 0, kColourWhite, kInvitNameWidth, name);
  DrawInvitText(left + 223, top + 93, 0, kColourWhite, 20, monthText);
  DrawInvitText(left + 270, top + 93, 0, kColourWhite, 20, dayText);
  DrawInvitText(left + 322, top + 93, 0, kColourWhite, 20, firstHour);
  DrawInvitText(left + 389, top + 93, 0, kColourWhite, 20, lastHour);
  DrawInvitText(left + 43, top + 132, 0, kColourWhite, 100, GB("    京  "));
  DrawInvitText(left + 143, top + 200, 0, kColourWhite, 300,
                prizeNames[0] + GB("，") + prizeNames[1] + GB("，") + prizeNames[2]);
}

void TDox_ReadInvit::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The card has no child widgets, so nothing is painted after the area is claimed.
  ClaimWindowArea(manager);
}

void OpenInvitationCardWindow(const std::string& body) {
  if (Dox_ReadInvit != nullptr || qo_MenuHandler == nullptr) return;
  // The record is read before the window is made, so a body that is too short throws and leaves no
  // half-opened card behind.
  const TWeddingRecord record = ReadWeddingRecord(body);
  Dox_ReadInvit = new TDox_ReadInvit;
  qo_MenuHandler->AddWindow(Dox_ReadInvit);
  Dox_ReadInvit->ShowInvitation(record);
}
