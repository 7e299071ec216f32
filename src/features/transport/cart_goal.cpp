// The carriage and ferry destination window: the stops ahead, the ticket search and the boarding request.
#include "features/transport/cart_goal.h"

#include <string>
#include <utility>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/transport/transport_tables.h"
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

// Lets the player choose a stop ahead and turns that choice into one boarding request.
// OpenCartGoal makes and registers the window, and Open lists the stops after the boarding one in
// two parallel vectors, whose texts the popup list shows. Confirm maps the popup's choice to a
// stop, has FindTicket pick a ticket or pass from the bag, sends the request and runs the caller's
// callback. The window closes after a confirmation whether or not a ticket was found.
TDox_CartGoal* Dox_CartGoal = nullptr;

namespace {

constexpr int32_t kGoalLineHeight = 20;
constexpr int32_t kGoalWrapWidth = 144;
constexpr uint8_t kBoardAloneCode = 1;
constexpr uint8_t kBoardWithTeamCode = 3;
// Serves as the starting best cost and as the cost of a ticket with an unusable person count.
// Since a pick must be strictly cheaper, such a ticket is never chosen.
constexpr int64_t kNoTicketCost = 1'000'000;
constexpr int64_t kCostPerStopAndPerson = 2000;
constexpr int32_t kTicketBag = 3;

// Runs during static initialisation; the second class is registered only if the first registration
// succeeded.
const bool kCartGoalRegistered =
    RegisterWindowFactory("TDox_CartGoal", []() -> Tqo_GrBasic* { return new TDox_CartGoal; }) &&
    RegisterWindowFactory("TDox_CartGoalPop", []() -> Tqo_GrBasic* { return new TDox_CartGoalPop; });

// The own person's team, null when it is in none.
const Tqo_Group* OwnPersonTeam() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Team : nullptr;
}

// The own person when it leads its team, else null.
const Tqo_Man* OwnTeamLeader() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr && own->IsLeader != 0 ? own : nullptr;
}

void DrawGoalText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, kGoalWrapWidth, kGoalLineHeight, text);
}

}  // namespace

// Looks for the cheapest fitting line ticket first and turns to the passes only if there is none.
// An unknown line skips the tickets but can still yield a pass. The result is empty when nothing
// fits.
std::optional<TCartTicketPick> PickCartTicket(std::span<const BagSlot> bag, int32_t line, int32_t boarding,
                                              int32_t alighting, int32_t persons, bool inTeam) {
  std::optional<TCartTicketPick> pick;
  if (IsTransportLine(line)) {
    const int32_t wanted = TicketItemId(line);
    int64_t best = kNoTicketCost;
    for (const BagSlot& slot : bag) {
      if (slot.item != wanted) continue;
      const TTicketTrip trip = TicketTripOfWord(slot.valueWord);
      // The ticket's stretch must enclose the ride: one from stop 1 to 5 serves boarding at 2 and
      // leaving at 4, one from 3 to 5 does not.
      if (trip.from > boarding || trip.to < alighting) continue;
      // Alone a group ticket is never used; in a team a ticket must cover the persons boarding.
      const bool covers = inTeam ? (persons == 1 || trip.persons >= persons) : trip.persons == 1;
      if (!covers) continue;
      // Ranks tickets by stops times persons, so the one wasting least is used: for one person,
      // stops 2 to 4 cost 4000 and stops 1 to 5 cost 8000. The first slot wins a tie.
      const int64_t cost = trip.persons >= 1 && trip.persons <= kGroupTicketPersons
                               ? int64_t{trip.to - trip.from} * kCostPerStopAndPerson * trip.persons
                               : kNoTicketCost;
      if (cost < best) {
        best = cost;
        pick = TCartTicketPick{slot.item, slot.valueWord, slot.uses, false};
      }
    }
  }
  if (pick) return pick;
  // The passes in rising order, each in its first slot: the highest held is used.
  for (int32_t passId = kFirstPassItem; passId <= kLastPassItem; ++passId) {
    for (const BagSlot& slot : bag) {
      if (slot.item != passId) continue;
      pick = TCartTicketPick{slot.item, slot.valueWord, slot.uses, true};
      break;
    }
  }
  return pick;
}

// --- TDox_CartGoalPop ----------------------------------------------------------------------------------

TDox_CartGoalPop::TDox_CartGoalPop(const std::vector<std::string>* stops)
    : TTransportStopPop(55, 119, TPopRowLayout{15, 15, 4, 132, 20}, stops) {}

// --- TDox_CartGoal -------------------------------------------------------------------------------------

TDox_CartGoal::TDox_CartGoal() {
  SetUpPictureWindow(this, 290, 110, 238, 210, "add005");
  boxPicture = FindInterfacePictureId("yes003");
  okButton = MakePictureButton(this, false, 55, 160, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 140, 160, 48, 20, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
  dropButton = MakePictureButton(this, false, 181, 111, 17, 20, "ivt005");
  dropButton->onClick = [this](TObject*, int32_t) { stopPop->PopUpAt(left + 52, top + 130); };
  // The popup is given the address of stopTexts, so Open and Close refill that same vector and
  // tell the popup the new count afterwards.
  stopPop = new TDox_CartGoalPop(&stopTexts);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(stopPop);
  SetWindowOwner(stopPop, this);
}

// The popup is deleted before the members are destroyed, so the stop list it was given still
// exists at that moment.
TDox_CartGoal::~TDox_CartGoal() {
  delete stopPop;
  if (Dox_CartGoal == this) Dox_CartGoal = nullptr;
}

// Also resets what an earlier use left behind. A boarding position of 0 leaves the name and the
// list empty.
void TDox_CartGoal::Open(int32_t vehicle, int32_t lineNumber, int32_t code) {
  stopTexts.clear();
  stopPositions.clear();
  vehicleId = vehicle;
  line = static_cast<uint8_t>(lineNumber);
  stationCode = static_cast<uint8_t>(code);
  const int32_t position = BoardingPosition(lineNumber, code);
  boardingPosition = static_cast<uint8_t>(position);
  stationName.clear();
  if (position > 0) {
    stationName = LineStopText(lineNumber, position);
    // Only stops after the boarding one are offered. On a line of five stops, boarding at 2 lists
    // 3, 4 and 5, so choice 1 stands for stop 4.
    for (int32_t stop = position + 1; stop <= LineStopCount(lineNumber); ++stop) {
      stopTexts.push_back(LineStopText(lineNumber, stop));
      stopPositions.push_back(stop);
    }
  }
  // Without this reset an old choice could point into the new list and be confirmed unseen.
  stopPop->choice = -1;
  stopPop->SetItemCount(static_cast<int32_t>(stopTexts.size()));
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

// Writes ticket and passAlighting only on success, so Confirm may read them only after a true
// result. Being in a team changes which tickets fit even when just one person boards.
bool TDox_CartGoal::FindTicket(int32_t alighting, int32_t persons) {
  if (qo_Role == nullptr) return false;
  const std::optional<TCartTicketPick> pick = PickCartTicket(
      qo_Role->BagAt(kTicketBag), line, boardingPosition, alighting, persons, OwnPersonTeam() != nullptr);
  if (!pick) return false;
  ticket = *pick;
  // A line ticket carries its own stretch, while a pass does not, so only a pass needs the chosen
  // stop kept for the request.
  passAlighting = pick->pass ? static_cast<uint8_t>(alighting) : 0;
  return true;
}

// MemberCount leaves out the leader, so a leader with 3 members boards 4 persons. Everyone else
// boards alone.
int32_t TDox_CartGoal::BoardingPersons() {
  const Tqo_Man* leader = OwnTeamLeader();
  return leader != nullptr ? leader->Team->MemberCount + 1 : 1;
}

void TDox_CartGoal::Confirm() {
  const int32_t choice = stopPop->choice;
  // Confirming without a choice sends nothing and just closes the window.
  if (choice >= 0 && choice < static_cast<int32_t>(stopPositions.size())) {
    const int32_t alighting = stopPositions[static_cast<size_t>(choice)];
    const int32_t persons = BoardingPersons();
    if (!FindTicket(alighting, persons)) {
      PostTicker(GB("身上无符合的票"));
    } else {
      // The order of the fields is fixed by the message: code, vehicle, station, item, word and
      // uses make 9 bytes. A pass adds one byte for the stop, and a leader with 3 members adds
      // four ids of 4 bytes, so a ticket request for that team has 25 bytes.
      std::string body(1, static_cast<char>(persons == 1 ? kBoardAloneCode : kBoardWithTeamCode));
      // The vehicle id travels as 16 bits.
      body += Int16ToLeBytes(static_cast<uint16_t>(vehicleId));
      body += static_cast<char>(stationCode);
      body += Int16ToLeBytes(ticket.item);
      body += Int16ToLeBytes(ticket.word);
      body += static_cast<char>(ticket.uses);
      if (ticket.pass) body += static_cast<char>(passAlighting);
      const Tqo_Man* leader = persons > 1 ? OwnTeamLeader() : nullptr;
      if (leader != nullptr) {
        body += Int32ToLeBytes(leader->PersonId);
        // Bounded by kMaxMembers as well, so a larger count cannot read past the id array.
        for (int32_t m = 0; m < leader->Team->MemberCount && m < Tqo_Group::kMaxMembers; ++m) {
          body += Int32ToLeBytes(leader->Team->MemberIds[static_cast<size_t>(m)]);
        }
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendCartCmd(body);
      // Runs before Close, because the window and its callback may be gone afterwards.
      if (onRequestSent) onRequestSent();
    }
  }
  Close();
}

// The popup's count drops to 0 together with the lists, so it has no rows without text. The global
// is cleared before the release, which lets OpenCartGoal make a new window from then on.
void TDox_CartGoal::Close() {
  stopTexts.clear();
  stopPositions.clear();
  stopPop->SetItemCount(0);
  if (Dox_CartGoal == this) Dox_CartGoal = nullptr;
  ReleaseTransportWindow(*this, {stopPop});
}

void TDox_CartGoal::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(boxPicture, left + 45, top + 105, TRect{0, 0, 106, 32}, true);
  // Continues the first part without a gap, 45 + 106 = 151, which makes the box 159 pixels wide
  // from a single picture.
  DrawInterfacePicturePart(boxPicture, left + 151, top + 105, TRect{105, 0, 158, 32}, true);
  DrawWidgetText(2, left + 68, top + 22, 1, kColourBlue, 0, kGoalWrapWidth, kGoalLineHeight, stationName);
  if (IsTransportLine(line)) DrawGoalText(left + 72, top + 50, kColourNearBlack, LineNames[line - 1]);
  DrawGoalText(left + 45, top + 73, kColourNearBlack, GB("请选择欲到达的站名"));
  const int32_t choice = stopPop->choice;
  if (choice >= 0 && choice < static_cast<int32_t>(stopTexts.size())) {
    DrawGoalText(left + 60, top + 114, kColourWhite, stopTexts[static_cast<size_t>(choice)]);
  }
}

// Refuses while a window is open, for an unknown line and for a station without a boarding
// position. True means the window was opened, not that a request was sent.
bool OpenCartGoal(int32_t vehicleId, int32_t line, int32_t stationCode, std::function<void()> onRequestSent) {
  if (Dox_CartGoal != nullptr || !IsTransportLine(line) || BoardingPosition(line, stationCode) == 0)
    return false;
  Dox_CartGoal = new TDox_CartGoal;
  Dox_CartGoal->onRequestSent = std::move(onRequestSent);
  // The window must be known to the menu handler before Open gives it the focus and makes it
  // modal.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_CartGoal);
  Dox_CartGoal->Open(vehicleId, line, stationCode);
  return true;
}
