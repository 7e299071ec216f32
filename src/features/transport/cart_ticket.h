// The carriage and ferry ticket window TDox_CartTicket with its three drop-down lists (the lines sold at
// the station, the destinations ahead on the chosen line, the ticket kinds): the fare of the choice and
// the purchase request (message 153/5). A station's map event opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/transport/transport_pop_rows.h"
#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class TDox_CartTicket;

// A drop-down of the ticket window that shows every row of its list: the lines or the ticket kinds.
class TCartTicketListPop : public Tqo_PopForm {
 public:
  // 129 × 151 at (x, y), background "Ctg002", hidden, no rows.
  TCartTicketListPop(int32_t x, int32_t y, TPopRowLayout layout);

  // The background, then the rows.
  void Paint() override;
  // A click on a row of the list hands the row to onRow.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> items;
  int32_t choice = -1;
  TPopRowLayout rowLayout;
  std::function<void(int32_t row)> onRow;
};

// The lines sold at the station; a clicked row is offered to TDox_CartTicket::ChooseLine.
class TDox_CartTicketPop1 : public TCartTicketListPop {
 public:
  TDox_CartTicketPop1();
};

// The destinations: the ticket window's destination list, at (327, 253); a click counts from x 20.
class TDox_CartTicketPop2 : public TTransportStopPop {
 public:
  explicit TDox_CartTicketPop2(const std::vector<std::string>* destinations = nullptr);
};

// The ticket kinds of the chosen line; a clicked row that holds a kind becomes the choice.
class TDox_CartTicketPop3 : public TCartTicketListPop {
 public:
  TDox_CartTicketPop3();
};

class TDox_CartTicket : public Tqo_Form {
 public:
  // At (35, 80), 738 × 351, background "ctg001s" in the simplified-character setting, else "ctg001";
  // its buttons; its three drop-downs made and registered with the window manager. Hidden.
  TDox_CartTicket();
  // Frees the drop-downs and clears Dox_CartTicket when it names this window.
  ~TDox_CartTicket() override;

  // The station's lines listed, the station's name and its centring offset kept; focused (shown on top)
  // and modal.
  void Open(int32_t stationCode);
  // The line of a row of the line list (the lines sold here, in their order); 0 for no such row.
  int32_t LineOfRow(int32_t row) const;
  // The chosen line, 0 for none.
  int32_t ChosenLine() const;
  // A line that does not stop here is refused on the ticker and changes nothing; otherwise it becomes
  // the choice: the destination and the fare are cleared, the kinds of the line listed and the stops
  // after this station become the destinations. True when accepted.
  bool ChooseLine(int32_t row);
  // The fare of the chosen line, destination and kind: the ticket item's price per stop travelled,
  // seven times for the group ticket. Nothing without a destination and a kind.
  void UpdateFare();
  // OK: a missing choice or a fare above the money is told on the ticker; otherwise the purchase
  // request goes out. The window closes in every case.
  void Buy();
  // Cancel and the end of OK: the drop-downs and the window leave the window manager, modality ends,
  // the window is freed (with its drop-downs) and Dox_CartTicket cleared.
  void Close();

  // The background, then the station, the choices, the fare and the route.
  void Paint() override;

  uint8_t stationCode = 0;
  std::string stationName;
  int32_t nameOffset = 0;
  std::vector<std::string> destinations;
  // Price × stops × 7 does not fit 32 bits for every price.
  int64_t fare = 0;
  TDox_CartTicketPop1* linePop = nullptr;
  TDox_CartTicketPop2* destinationPop = nullptr;
  TDox_CartTicketPop3* kindPop = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* lineButton = nullptr;
  Tqo_Button* destinationButton = nullptr;
  Tqo_Button* kindButton = nullptr;
};

// The open ticket window; null while none is open.
extern TDox_CartTicket* Dox_CartTicket;

// A station's map event: when no ticket window is open and the code is a station 1..19, one is made,
// registered and opened for it.
void OpenCartTicket(int32_t stationCode);
