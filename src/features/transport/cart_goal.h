// The carriage and ferry destination window TDox_CartGoal: opened by a boarding click on a vehicle at a
// station, it offers the stops ahead on the vehicle's line, looks in bag 3 for the ticket that fits the
// trip best (or else a pass) and sends the boarding request (153/1 alone, 153/3 for a team leader with
// the team).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "actors/own/role_records.h"
#include "features/transport/transport_pop_rows.h"
#include "ui/form.h"

class Tqo_Button;

// The stops ahead: at (55, 119) when made, opened at the window's x + 52, y + 130; a click counts from
// x 4.
class TDox_CartGoalPop : public TTransportStopPop {
 public:
  explicit TDox_CartGoalPop(const std::vector<std::string>* stops = nullptr);
};

// The ticket or pass chosen for a trip: its item id, attribute word and uses byte; a pass rides to any
// stop, so the alighting position goes with it.
struct TCartTicketPick {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t uses = 0;
  bool pass = false;
};

// The search of the destination window over the slots of bag 3: among the line's tickets that cover
// boarding .. alighting (alone: single tickets only; in a team: any ticket for one person, else one for
// at least `persons`), the cheapest by (to - from) × 2000 × persons of the ticket, the first of equal
// cost; without one, the highest pass 38101..38105 held (each in its first slot).
std::optional<TCartTicketPick> PickCartTicket(std::span<const BagSlot> bag, int32_t line, int32_t boarding,
                                              int32_t alighting, int32_t persons, bool inTeam);

class TDox_CartGoal : public Tqo_Form {
 public:
  // At (290, 110), 238 × 210 on "add005", its buttons, its stop list made and registered with the
  // window manager. Hidden.
  TDox_CartGoal();
  // Frees the stop list and clears Dox_CartGoal when it names this window.
  ~TDox_CartGoal() override;

  // The vehicle, its line and the station where it stands kept; the boarding position, the station's
  // stop text and the stops after it (texts and positions) taken from the line's stop list; focused
  // (shown on top) and modal.
  void Open(int32_t vehicleId, int32_t line, int32_t stationCode);
  // The ticket for getting off at `alighting` with `persons` (PickCartTicket over bag 3 of the own
  // role, the own person's team deciding), remembered; false when there is none.
  bool FindTicket(int32_t alighting, int32_t persons);
  // The persons boarding: a team leader takes the other members along.
  static int32_t BoardingPersons();
  // OK: with a chosen stop and a fitting ticket the boarding request goes out and onRequestSent
  // follows; without a ticket the ticker says so. The window closes in every case.
  void Confirm();
  // Cancel and the end of OK: the stop lists emptied, the stop list and the window out of the window
  // manager, modality ended, the window freed and Dox_CartGoal cleared.
  void Close();

  // The background, the choice box, the station, the line, the prompt and the chosen stop.
  void Paint() override;

  int32_t vehicleId = 0;
  uint8_t line = 0;
  uint8_t stationCode = 0;
  uint8_t boardingPosition = 0;
  std::string stationName;
  std::vector<std::string> stopTexts;
  std::vector<int32_t> stopPositions;
  TCartTicketPick ticket;
  uint8_t passAlighting = 0;
  int32_t boxPicture = -1;
  TDox_CartGoalPop* stopPop = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* dropButton = nullptr;
  // Called once the boarding request is sent (the transport manager marks its boarding pending).
  std::function<void()> onRequestSent;
};

// The open destination window; null while none is open.
extern TDox_CartGoal* Dox_CartGoal;

// The boarding click's opening: when no destination window is open and the vehicle's line (1..6) stops
// at the station, one is made, registered and opened for the vehicle; `onRequestSent` runs once its
// boarding request has gone out. True when a window was opened.
bool OpenCartGoal(int32_t vehicleId, int32_t line, int32_t stationCode, std::function<void()> onRequestSent);
