// The siege booking window with its time pop-up, and the siege schedule view.
#include "features/organisations/siege_schedule_forms.h"

#include <cstring>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/main_hall_texts.h"
#include "features/organisations/hall_bid_forms.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Handles siege times in two windows filled from raw message bodies. OpenSiegeBooking makes the
// booking window and hands the body to Fill, which decodes the day and the bookings. A drop-down
// button then opens the shared pop-up at one of two heights, and that height alone tells which
// date is being picked. A click in the pop-up just stores a line in its tag; Paint and Book turn
// the tag into chosen-slot texts through UpdateChosenSlot, and Book sends the number before Close
// gives up the pop-up. The schedule view is plainer: Fill makes texts from its records and Paint
// lists the halls that have one.
TDox_SetOrgFightDay* Dox_SetOrgFightDay = nullptr;
TDox_ViewOrgFightDay* Dox_ViewOrgFightDay = nullptr;

namespace {

// Besides spacing wrapped text, this is the pitch of the pop-up's lines. LineAt and the pop-up's
// Paint must share it, or a click would select another line than the one drawn there.
constexpr int32_t kSiegeLineHeight = 18;
constexpr int32_t kSiegeDateBoxWidth = 106;
constexpr int32_t kSiegeDateBoxHeight = 32;
// Rows start at 127, 152, 177 and so on; with all eight halls listed the last one starts at 127 +
// 7 * 25 = 302.
constexpr int32_t kSiegeViewRowTop = 127;
constexpr int32_t kSiegeViewRowPitch = 25;

const bool kSiegeBookingRegistered =
    RegisterWindowFactory("TDox_SetOrgFightDay", []() -> Tqo_GrBasic* { return new TDox_SetOrgFightDay; });
// A pop-up made by this factory has no owner, since the constructor's argument defaults to null;
// its methods therefore test owner before asking about bookings.
const bool kSiegePopRegistered =
    RegisterWindowFactory("TDox_OrgFightTimePop", []() -> Tqo_GrBasic* { return new TDox_OrgFightTimePop; });
const bool kSiegeViewRegistered =
    RegisterWindowFactory("TDox_ViewOrgFightDay", []() -> Tqo_GrBasic* { return new TDox_ViewOrgFightDay; });

Tqo_Button* SiegeButton(Tqo_Form& window, const char* picture, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto* button = new Tqo_Button(&window);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->enabled = true;
  button->visible = true;
  return button;
}

void SiegeText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrap, kSiegeLineHeight, text);
}

// A date padded with blanks to 12 characters, then the slot ("%-12s" and the slot text).
std::string SiegeDatedSlot(const std::string& date, const std::string& slot) {
  return Format("%-12s", date.c_str()) + slot;
}

// Without a window manager x and y keep the caller's values. The pop-up's Paint starts them at -1,
// left of its lines, so nothing then counts as hovered.
bool SiegeMouseAt(int32_t& x, int32_t& y) {
  if (qo_MenuHandler == nullptr) return false;
  x = qo_MenuHandler->MouseX();
  y = qo_MenuHandler->MouseY();
  return true;
}

uint16_t SiegeOwnOrg() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

}  // namespace

// --- TDox_OrgFightTimePop --------------------------------------------------------------------------

TDox_OrgFightTimePop::TDox_OrgFightTimePop(TDox_SetOrgFightDay* ownerWindow) : owner(ownerWindow) {
  SetBounds(402, kFirstDateTop, 105, 109);
  pictureId = FindInterfacePictureId("org009");
  visible = false;
  tag = -1;
}

int32_t TDox_OrgFightTimePop::LineAt(int32_t x, int32_t y) const {
  const int32_t px = x - left;
  const int32_t py = y - top;
  if (px < 4 || px > 98) return 0;
  for (int32_t i = 1; i <= kLines; ++i) {
    if (py >= kSiegeLineHeight * i - 8 && py <= kSiegeLineHeight * i + 10) return i;
  }
  return 0;
}

void TDox_OrgFightTimePop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line == 0) return;
  // LineAt counts from 1 and IsSlotBooked from 0, hence the minus one. A click on a booked line
  // leaves the earlier selection in place.
  if (owner != nullptr && owner->IsSlotBooked(line - 1)) return;
  tag = line;
}

void TDox_OrgFightTimePop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  int32_t mx = -1, my = -1;
  SiegeMouseAt(mx, my);
  bool hinted = false;
  for (int32_t j = 0; j < kLines; ++j) {
    const int32_t y = top + 10 + kSiegeLineHeight * j;
    const bool hovered = mx >= left + 4 && mx <= left + 96 && my >= y && my <= y + 16;
    const bool booked = owner != nullptr && owner->IsSlotBooked(j);
    const std::string& text = lines[static_cast<size_t>(j)];
    if (hovered && !booked) {
      DrawSmallWidgetText(left + 4, y, 0, kColourGreen, kColourRed, 96, 15, text);
    } else if (booked) {
      DrawSmallWidgetText(left + 4, y, 1, kColourRed, 0, 96, 15, text);
    } else {
      DrawSmallWidgetText(left + 4, y, 1, kColourNearBlack, 0, 96, 15, text);
    }
    // booked is true only when there is an owner, so BookedHint can be called without another
    // test.
    if (hovered && booked && !hinted) {
      hinted = true;
      DrawSmallWidgetText(mx + 15, my, 0, kColourWhite, kColourBlue, 800, 15, owner->BookedHint(j));
    }
  }
}

// --- TDox_SetOrgFightDay ---------------------------------------------------------------------------

TDox_SetOrgFightDay::TDox_SetOrgFightDay() {
  SetBounds(290, 110, 238, 150);
  pictureId = FindInterfacePictureId("add007");
  dateBoxPicture = FindInterfacePictureId("yes003");
  visible = false;
  // The pop-up is a window of its own, not a child widget like the buttons, so Close and the
  // destructor have to dispose of it.
  pop = new TDox_OrgFightTimePop(this);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(pop);
  SetWindowOwner(pop, this);
  okButton = SiegeButton(*this, "yes001", 60, 250, 48, 20);
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Book(); };
  cancelButton = SiegeButton(*this, "yes002", 145, 250, 48, 20);
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  firstDropDown = SiegeButton(*this, "ivt005", 216, 151, 17, 20);
  firstDropDown->onPress = [this](TObject*, TShiftState, int32_t) { OpenSlotsForDate1(); };
  secondDropDown = SiegeButton(*this, "ivt005", 216, 201, 17, 20);
  secondDropDown->onPress = [this](TObject*, TShiftState, int32_t) { OpenSlotsForDate2(); };
}

TDox_SetOrgFightDay::~TDox_SetOrgFightDay() {
  // A pop-up not yet handed to the window manager's free queue goes with the window.
  delete pop;
  if (Dox_SetOrgFightDay == this) Dox_SetOrgFightDay = nullptr;
}

// The body is a 16-bit day, low byte first (bytes 0x34 0x12 give 0x1234), then pairs of booking
// number and hall. A short body is accepted: with fewer than two bytes the day is 0, and a pair
// not wholly present becomes (0, 0). Six bytes give bookings 0 and 1 and reset the other six.
void TDox_SetOrgFightDay::Fill(const std::string& body) {
  const uint16_t day =
      body.size() >= 2
          ? static_cast<uint16_t>(static_cast<uint8_t>(body[0]) | static_cast<uint8_t>(body[1]) << 8)
          : 0;
  // BookingText reads both dates, so they are set before the loop that may call it.
  firstDate = SiegeShortDateText(day);
  secondDate.clear();
  currentBooking.clear();
  // Entry 0 carries a hall number in its low byte, while the entry at a hall's number is the id of
  // the organisation holding it. Without a manager both hall and holder become 0, and no booking
  // is taken as the own one.
  const int32_t hall = qo_OrgManager != nullptr ? qo_OrgManager->HeadquartersEntry(0) & 0xFF : 0;
  const uint16_t holder = hall >= 1 && hall <= kMainHallCount && qo_OrgManager != nullptr
                              ? qo_OrgManager->HeadquartersEntry(hall)
                              : 0;
  for (size_t i = 0; i < bookings.size(); ++i) {
    const size_t at = 2 + 2 * i;
    bookings[i] = at + 2 <= body.size()
                      ? TSiegeBooking{static_cast<uint8_t>(body[at]), static_cast<uint8_t>(body[at + 1])}
                      : TSiegeBooking{};
    // Ruling out holder 0 keeps a player without an organisation from matching a hall that nobody
    // holds. If several pairs name the hall, the last one supplies the text.
    if (bookings[i].hall != 0 && bookings[i].hall == hall && holder != 0 && holder == SiegeOwnOrg())
      currentBooking = BookingText(bookings[i].number);
  }
  ShowOpenedWindow(this);
  if (secondDate.empty()) secondDropDown->SetVisible(false);
}

std::string TDox_SetOrgFightDay::BookingText(int32_t number) const {
  if (number >= 1 && number <= kSiegeSlotCount) return SiegeDatedSlot(firstDate, BookingSlotText(number));
  if (number > kSiegeSlotCount && number <= kLastBookingNumber)
    return SiegeDatedSlot(secondDate, BookingSlotText(number));
  return {};
}

void TDox_SetOrgFightDay::RefreshSlotTexts() {
  for (int32_t i = 0; i < TDox_OrgFightTimePop::kLines; ++i)
    pop->lines[static_cast<size_t>(i)] = SiegePopupSlotText(i + 1);
}

void TDox_SetOrgFightDay::OpenSlotsForDate1() {
  OpenSlotsAt(TDox_OrgFightTimePop::kFirstDateTop);
}

void TDox_SetOrgFightDay::OpenSlotsForDate2() {
  OpenSlotsAt(TDox_OrgFightTimePop::kSecondDateTop);
}

// The tag does not say which date it belongs to. It is cleared with the texts because a line kept
// from the first date would be read as a slot of the second once the pop-up has moved.
void TDox_SetOrgFightDay::OpenSlotsAt(int32_t popTop) {
  RefreshSlotTexts();
  firstChosen.clear();
  secondChosen.clear();
  pop->tag = -1;
  ShowPopupAt(pop, 402, popTop);
  if (qo_MenuHandler == nullptr) pop->SetVisible(true);
}

bool TDox_SetOrgFightDay::IsSlotBooked(int32_t line) const {
  const int32_t slot = pop->ServesFirstDate() ? line + 1 : line + 1 + kSiegeSlotCount;
  for (const TSiegeBooking& booking : bookings)
    if (booking.number == slot) return true;
  return false;
}

std::string TDox_SetOrgFightDay::BookedHint(int32_t line) const {
  const int32_t slot = pop->ServesFirstDate() ? line + 1 : line + 1 + kSiegeSlotCount;
  std::string hint;
  for (const TSiegeBooking& booking : bookings)
    if (booking.number == slot) hint = MainHallName(booking.hall) + GB("已预定");
  return hint;
}

// A tag outside 1..5 leaves both texts alone, which after OpenSlotsAt means empty. Otherwise one
// text is set and the other cleared, so Book can tell the date by which text is filled.
void TDox_SetOrgFightDay::UpdateChosenSlot() {
  const int32_t line = pop->tag;
  if (line < 1 || line > TDox_OrgFightTimePop::kLines) return;
  const std::string& text = pop->lines[static_cast<size_t>(line - 1)];
  if (pop->ServesFirstDate()) {
    firstChosen = text;
    secondChosen.clear();
  } else {
    secondChosen = text;
    firstChosen.clear();
  }
}

void TDox_SetOrgFightDay::Book() {
  // A click may have changed the tag since the last Paint, so the texts are brought up to date
  // before they are read.
  UpdateChosenSlot();
  int32_t number = 0;
  if (!firstChosen.empty()) {
    number = pop->tag;
  } else if (!secondChosen.empty()) {
    number = pop->tag + kSiegeSlotCount;
  }
  if (number > 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendActionCmd(10, 0, static_cast<uint8_t>(number), "");
  Close();
}

void TDox_SetOrgFightDay::Close() {
  if (qo_MenuHandler != nullptr && pop != nullptr) {
    if (qo_MenuHandler->popup == pop) qo_MenuHandler->SetPopup(nullptr);
    qo_MenuHandler->RemoveWindow(pop);
    qo_MenuHandler->QueueFree(pop);
    // The pop-up now belongs to the free queue, and the null keeps the destructor from deleting it
    // a second time. Without a manager this block is skipped and the destructor frees it instead.
    pop = nullptr;
  }
  CloseOpenedWindow(this, Dox_SetOrgFightDay);
}

void TDox_SetOrgFightDay::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const TRect box{0, 0, kSiegeDateBoxWidth, kSiegeDateBoxHeight};
  DrawInterfacePicturePart(dateBoxPicture, left + 105, top + 145, box, true);
  if (!secondDate.empty()) DrawInterfacePicturePart(dateBoxPicture, left + 105, top + 195, box, true);
  const int32_t hall = qo_OrgManager != nullptr ? qo_OrgManager->HeadquartersEntry(0) & 0xFF : 0;
  SiegeText(left + 103, top + 15, kColourBlue, width, MainHallName(hall));
  SiegeText(left + 47, top + 35, kColourBlue, width, GB("预定下次开放攻坛时间"));
  SiegeText(left + 15, top + 65, kColourRed, width, GB("预定时间："));
  SiegeText(left + 15, top + 105, kColourBlue, width, GB("修改时间："));
  SiegeText(left + 100, top + 65, kColourNearBlack, 96, currentBooking);
  SiegeText(left + 15, top + 153, kColourBlue, width, firstDate);
  SiegeText(left + 15, top + 203, kColourBlue, width, secondDate);
  // Close sets pop to null, and everything below reads it.
  if (pop == nullptr) return;
  UpdateChosenSlot();
  if (pop->ServesFirstDate()) {
    SiegeText(left + 115, top + 153, kColourWhite, width, firstChosen);
    if (!firstChosen.empty())
      SiegeText(left + 100, top + 105, kColourNearBlack, 96, SiegeDatedSlot(firstDate, firstChosen));
  } else {
    SiegeText(left + 115, top + 203, kColourWhite, width, secondChosen);
    if (!secondChosen.empty())
      SiegeText(left + 100, top + 105, kColourNearBlack, 96, SiegeDatedSlot(secondDate, secondChosen));
  }
}

// --- TDox_ViewOrgFightDay --------------------------------------------------------------------------

TDox_ViewOrgFightDay::TDox_ViewOrgFightDay() {
  // closeBox and thumb are null until this call fills them in, so it has to come before the lines
  // that use closeBox.
  MakeHallListFrame(*this, closeBox, thumb);
  closeBox->ownerClosesItself = true;
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

TDox_ViewOrgFightDay::~TDox_ViewOrgFightDay() {
  if (Dox_ViewOrgFightDay == this) Dox_ViewOrgFightDay = nullptr;
}

// Records are packed in 9 bytes: hall 3 has its skipped byte at 18 and its date-time at 19..26,
// and eight halls take 72 bytes. A missing or cut record counts as moment 0. Every entry is
// rewritten, so no text of an earlier body stays.
void TDox_ViewOrgFightDay::Fill(const std::string& body) {
  constexpr size_t kRecordBytes = 1 + sizeof(double);
  for (size_t i = 0; i < openings.size(); ++i) {
    const size_t at = kRecordBytes * i;
    double moment = 0;
    // The date-time sits at offsets such as 1 and 10, which are not aligned for a double, so it is
    // copied rather than read through a cast pointer.
    if (at + kRecordBytes <= body.size()) std::memcpy(&moment, body.data() + at + 1, sizeof(double));
    openings[i] = SiegeOpeningText(moment);
  }
  ShowOpenedWindow(this);
}

void TDox_ViewOrgFightDay::Close() {
  CloseOpenedWindow(this, Dox_ViewOrgFightDay);
}

void TDox_ViewOrgFightDay::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const auto header = [this](int32_t x, int32_t y, const std::string& text) {
    DrawSmallWidgetText(left + x, top + y, 1, kColourYellow, 0, width, 20, text);
  };
  header(80, 90, GB("总  坛"));
  header(145, 90, GB("组      织"));
  header(300, 90, GB("开放攻坛时间"));
  header(80, 102, "------");
  header(145, 102, "----------");
  header(300, 102, "------------");
  int32_t row = 0;
  for (int32_t hall = 1; hall <= kHalls; ++hall) {
    const std::string& opening = openings[static_cast<size_t>(hall - 1)];
    // row advances only for halls that pass this test, so the list has no gaps: if just halls 2
    // and 5 have a time, they are drawn 127 and 152 below the top.
    if (opening.empty()) continue;
    const int32_t y = top + kSiegeViewRowTop + kSiegeViewRowPitch * row++;
    std::string holder = GB("无");
    // The holder is looked up at each paint, not in Fill, so a change in the organisation data
    // shows without a new body.
    if (qo_OrgManager != nullptr) {
      const Tqo_Organization* org = qo_OrgManager->FindOrganization(qo_OrgManager->HeadquartersEntry(hall));
      if (org != nullptr) holder = org->GetName();
    }
    DrawSmallWidgetText(left + 80, y, 1, kColourWhite, 0, width, 20, MainHallName(hall));
    DrawSmallWidgetText(left + 145, y, 1, kColourWhite, 0, width, 20, holder);
    DrawSmallWidgetText(left + 300, y, 1, kColourWhite, 0, width, 20, opening);
  }
}

void OpenSiegeBooking(const std::string& body) {
  // A body that arrives while the window is open is dropped, so a choice the player has begun is
  // not disturbed.
  if (Dox_SetOrgFightDay != nullptr) return;
  TDox_SetOrgFightDay* window = MakeOpenedWindow(Dox_SetOrgFightDay);
  if (window != nullptr) window->Fill(body);
}

void OpenSiegeScheduleView(const std::string& body) {
  if (Dox_ViewOrgFightDay != nullptr) return;
  TDox_ViewOrgFightDay* window = MakeOpenedWindow(Dox_ViewOrgFightDay);
  if (window != nullptr) window->Fill(body);
}

// Both destructors empty their globals, so calling this again deletes null pointers, which does
// nothing.
void FreeSiegeScheduleForms() {
  delete Dox_SetOrgFightDay;
  delete Dox_ViewOrgFightDay;
}
