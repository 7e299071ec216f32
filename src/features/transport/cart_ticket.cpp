// The carriage and ferry ticket window and its drop-down lists.
#include "features/transport/cart_ticket.h"

#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "features/transport/transport_tables.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Sells tickets at a station: the player picks a line, a destination and a ticket kind, the window
// prices them and sends the purchase. OpenCartTicket makes the window and Open lists the station's
// lines. A click in a drop-down then leads to ChooseLine or UpdateFare, which keep the lists and
// the fare in step. The choices live in the drop-downs as row numbers, so each list must keep the
// order its rows are decoded by. The line comes first, because it fills the other two lists.
TDox_CartTicket* Dox_CartTicket = nullptr;

namespace {

constexpr int32_t kTicketPopWidth = 129;
constexpr int32_t kTicketPopHeight = 151;
constexpr int32_t kTicketLineHeight = 20;
constexpr uint8_t kTicketBuyCode = 5;
constexpr int32_t kGroupKindRow = 1;

// The && chain stops at the first registration that returns false, leaving the names after it
// unregistered.
const bool kCartTicketRegistered =
    RegisterWindowFactory("TDox_CartTicket", []() -> Tqo_GrBasic* { return new TDox_CartTicket; }) &&
    RegisterWindowFactory("TDox_CartTicketPop1", []() -> Tqo_GrBasic* { return new TDox_CartTicketPop1; }) &&
    RegisterWindowFactory("TDox_CartTicketPop2", []() -> Tqo_GrBasic* { return new TDox_CartTicketPop2; }) &&
    RegisterWindowFactory("TDox_CartTicketPop3", []() -> Tqo_GrBasic* { return new TDox_CartTicketPop3; });

void RegisterTicketPop(Tqo_GrBasic* pop, Tqo_GrBasic* owner) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(pop);
  SetWindowOwner(pop, owner);
}

// The text of a list's chosen row, empty for none.
const std::string& ChosenText(const std::vector<std::string>& items, int32_t choice) {
  // The function returns a reference, so the empty text must be static; a plain local would be
  // gone when the caller reads it.
  static const std::string kNone;
  // Covers the -1 of an unmade choice as well as a row beyond the end of the list.
  if (choice < 0 || choice >= static_cast<int32_t>(items.size())) return kNone;
  return items[static_cast<size_t>(choice)];
}

void DrawTicketText(int32_t x, int32_t y, uint16_t colour, int32_t wrapWidth, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrapWidth, kTicketLineHeight, text);
}

}  // namespace

// --- The drop-downs ------------------------------------------------------------------------------------

TCartTicketListPop::TCartTicketListPop(int32_t x, int32_t y, TPopRowLayout layout) : rowLayout(layout) {
  SetUpPictureWindow(this, x, y, kTicketPopWidth, kTicketPopHeight, "Ctg002");
}

void TCartTicketListPop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawPopRows(*this, rowLayout, items, 0, static_cast<int32_t>(items.size()));
}

void TCartTicketListPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The list does not set its own choice. It only reports the row, which lets ChooseLine refuse a
  // line and leave the earlier choice standing.
  const int32_t row = PopRowAt(*this, rowLayout, static_cast<int32_t>(items.size()), x, y, true);
  if (row >= 0 && onRow) onRow(row);
}

TDox_CartTicketPop1::TDox_CartTicketPop1() : TCartTicketListPop(109, 253, TPopRowLayout{8, 8, 8, 132, 20}) {}

TDox_CartTicketPop3::TDox_CartTicketPop3()
    : TCartTicketListPop(540, 253, TPopRowLayout{15, 15, 20, 132, 20}) {}

TDox_CartTicketPop2::TDox_CartTicketPop2(const std::vector<std::string>* destinations)
    : TTransportStopPop(327, 253, TPopRowLayout{15, 15, 20, 132, 20}, destinations) {}

// --- TDox_CartTicket -----------------------------------------------------------------------------------

TDox_CartTicket::TDox_CartTicket() {
  SetUpPictureWindow(this, 35, 80, 738, 351, IsSimplifiedChinese(false) ? "ctg001s" : "ctg001");
  okButton = MakePictureButton(this, false, 211, 285, 97, 30, "Ctg004");
  okButton->onClick = [this](TObject*, int32_t) { Buy(); };
  cancelButton = MakePictureButton(this, false, 425, 285, 97, 30, "Ctg005");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  lineButton = MakePictureButton(this, false, 203, 148, 25, 25, "Ctg003");
  lineButton->onClick = [this](TObject*, int32_t) { ShowPopupAt(linePop, linePop->left, linePop->top); };
  destinationButton = MakePictureButton(this, false, 421, 148, 25, 25, "Ctg003");
  destinationButton->onClick = [this](TObject*, int32_t) {
    destinationPop->PopUpAt(destinationPop->left, destinationPop->top);
  };
  kindButton = MakePictureButton(this, false, 634, 148, 25, 25, "Ctg003");
  kindButton->onClick = [this](TObject*, int32_t) { ShowPopupAt(kindPop, kindPop->left, kindPop->top); };

  linePop = new TDox_CartTicketPop1;
  linePop->onRow = [this](int32_t row) { ChooseLine(row); };
  // The drop-down receives the address of the window's own vector, so ChooseLine refills that
  // vector in place instead of handing over a new one.
  destinationPop = new TDox_CartTicketPop2(&destinations);
  // Destination and kind may be picked in either order, so both handlers ask for the fare;
  // UpdateFare does nothing until both are there.
  destinationPop->onChoose = [this] { UpdateFare(); };
  kindPop = new TDox_CartTicketPop3;
  kindPop->onRow = [this](int32_t row) {
    kindPop->choice = row;
    UpdateFare();
  };
  RegisterTicketPop(linePop, this);
  RegisterTicketPop(destinationPop, this);
  RegisterTicketPop(kindPop, this);
}

TDox_CartTicket::~TDox_CartTicket() {
  // The drop-downs are deleted in the destructor's body, while the destinations vector that
  // destinationPop was given still exists.
  delete linePop;
  delete destinationPop;
  delete kindPop;
  if (Dox_CartTicket == this) Dox_CartTicket = nullptr;
}

void TDox_CartTicket::Open(int32_t code) {
  // Stored first because LineOfRow and ChooseLine work from it later, long after this call.
  stationCode = static_cast<uint8_t>(code);
  linePop->items.clear();
  // Lines are numbered from 1 and their names from 0.
  for (int32_t line : LinesOfferedAt(code)) linePop->items.push_back(LineNames[line - 1]);
  stationName = IsTransportStation(code) ? StationNames[code - 1] : std::string();
  // Centres the name in 167 pixels at 8 pixels a byte: a name of 6 bytes gives (167 - 48) / 2 =
  // 59. From 22 bytes on the offset is negative and the text starts further left.
  nameOffset = (167 - 8 * static_cast<int32_t>(stationName.size())) / 2;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

int32_t TDox_CartTicket::LineOfRow(int32_t row) const {
  // The lines are asked for again instead of being kept, so the rows match only while
  // LinesOfferedAt gives the same order as it did in Open.
  const std::vector<int32_t> lines = LinesOfferedAt(stationCode);
  if (row < 0 || row >= static_cast<int32_t>(lines.size())) return 0;
  return lines[static_cast<size_t>(row)];
}

int32_t TDox_CartTicket::ChosenLine() const {
  return LineOfRow(linePop->choice);
}

// Both refusals come before the first write, so a refused row leaves the lists, the choices and
// the fare as they were.
bool TDox_CartTicket::ChooseLine(int32_t row) {
  const int32_t line = LineOfRow(row);
  if (line == 0) return false;
  const int32_t position = BoardingPosition(line, stationCode);
  if (position == 0) {
    PostTicker(GB("本站无售此路线的票"));
    return false;
  }
  linePop->choice = row;
  // The old destination row counts from the boarding stop of the old line and means nothing in the
  // new list, so it and its fare go.
  destinationPop->choice = -1;
  fare = 0;
  kindPop->items.clear();
  kindPop->items.push_back(TicketKindNames[0]);
  // The group kind must be the second row, since UpdateFare and Buy recognise it by kGroupKindRow.
  // A ferry line offers the first kind only.
  if (!IsFerryLine(line)) kindPop->items.push_back(TicketKindNames[1]);
  destinations.clear();
  // Stops count from 1. Boarding at stop 3 of 6 lists stops 4, 5 and 6, so row 0 is the next stop;
  // at the last stop the list stays empty.
  for (int32_t stop = position + 1; stop <= LineStopCount(line); ++stop) {
    destinations.push_back(LineStopText(line, stop));
  }
  destinationPop->SetItemCount(static_cast<int32_t>(destinations.size()));
  return true;
}

void TDox_CartTicket::UpdateFare() {
  const int32_t line = ChosenLine();
  if (line == 0 || kindPop->choice < 0 || destinationPop->choice < 0) return;
  const int64_t price = ItemDefinitionOfId(static_cast<uint16_t>(TicketItemId(line))).Price;
  // Row 0 is one stop away. The widening to 64 bits happens before the product: a price of 50 over
  // three stops (row 2) for a group of seven gives 1050.
  const int64_t stops = int64_t{destinationPop->choice} + 1;
  fare = price * stops * (kindPop->choice == kGroupKindRow ? kGroupTicketPersons : kSingleTicketPersons);
}

// The checks run in the order the choices depend on each other. The money comes last, because the
// fare means something only once line, destination and kind are set.
void TDox_CartTicket::Buy() {
  const int32_t line = ChosenLine();
  if (line == 0) {
    PostTicker(GB("请选择路线"));
  } else if (destinationPop->choice < 0) {
    PostTicker(GB("请选择讫站"));
  } else if (kindPop->choice < 0) {
    // Without an own role the money counts as 0, so a fare above zero is refused.
    PostTicker(GB("请选择人数"));
  } else if (fare > int64_t{qo_Role != nullptr ? qo_Role->Money : 0}) {
    PostTicker(GB("钱不够"));
  } else {
    const int32_t persons = kindPop->choice == kGroupKindRow ? kGroupTicketPersons : kSingleTicketPersons;
    const int32_t boarding = BoardingPosition(line, stationCode);
    // Turns the row back into a stop number, the reverse of the loop in ChooseLine: boarding at 3
    // with row 1 chosen gives stop 5.
    const int32_t alighting = boarding + destinationPop->choice + 1;
    if (qo_MsgSender != nullptr) {
      // The request is five raw bytes in a fixed order: code, line, boarding stop, alighting stop,
      // persons. Each value has to fit one byte.
      qo_MsgSender->SendCartCmd(std::string{static_cast<char>(kTicketBuyCode), static_cast<char>(line),
                                            static_cast<char>(boarding), static_cast<char>(alighting),
                                            static_cast<char>(persons)});
    }
  }
  // Must stay the last statement, because Close gives up this window and its members may not be
  // used afterwards.
  Close();
}

void TDox_CartTicket::Close() {
  if (Dox_CartTicket == this) Dox_CartTicket = nullptr;
  ReleaseTransportWindow(*this, {linePop, destinationPop, kindPop});
}

void TDox_CartTicket::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const int32_t line = ChosenLine();
  const std::string& destination = ChosenText(destinations, destinationPop->choice);
  DrawTicketText(left + 284 + nameOffset, top + 70, kColourWhite, 144, stationName);
  if (line != 0) DrawTicketText(left + 76, top + 153, kColourCyan, 128, LineNames[line - 1]);
  DrawTicketText(left + 300, top + 153, kColourWhite, 128, destination);
  DrawTicketText(left + 511, top + 153, kColourYellow, 128, ChosenText(kindPop->items, kindPop->choice));
  // A fare of 0 stands for "not worked out yet" and is left blank.
  if (fare != 0) DrawTicketText(left + 302, top + 216, kColourWhite, 300, std::to_string(fare));
  DrawTicketText(left + 294, top + 248, kColourWhite, 300, stationName + " -> " + destination);
}

void OpenCartTicket(int32_t stationCode) {
  // The station test has to come before Open, which narrows the code to one byte.
  if (Dox_CartTicket != nullptr || !IsTransportStation(stationCode)) return;
  Dox_CartTicket = new TDox_CartTicket;
  // The window is added to the manager before Open asks the manager to focus it and make it modal.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_CartTicket);
  Dox_CartTicket->Open(stationCode);
}
