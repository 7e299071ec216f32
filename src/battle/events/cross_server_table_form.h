// TZeb_WCGSelParty, the table window of the cross-server lobby: the 16 places of the own table with their
// camps and confirmations, the table's map and status setting, leaving and starting the battle.
#pragma once

#include <array>
#include <cstdint>

#include "services/event_battle_services.h"
#include "ui/form.h"

class TObject;
class Tqo_Button;
struct TLobbySeat;

class TZeb_WCGSelParty : public Tqo_Form {
 public:
  static constexpr int32_t kPlaces = 16;

  // At (280, 40), 500 × 450, border 8; leave, start and setting buttons; hidden.
  TZeb_WCGSelParty();
  ~TZeb_WCGSelParty() override;

  // The own table: its record number (the own person's), the creator flag with the buttons placed for
  // it, the setting copied; then shown and focused.
  void LoadTable();
  // Every occupied place's name, results and home server from the person in sight; empty places cleared.
  void RefreshSeats();
  // Closed by the server's messages: the pointer action ended, off the window manager and freed.
  void CloseWindow();

  // The clicks of the window, by place 1..16.
  void ClickCampCell(int32_t place);
  void ClickConfirmBox(int32_t place);
  // The creator's status text: normal and condition exemption swapped.
  void ToggleStatus();
  // The creator's setting button: the map size 0 → 1 → 2 → 0, the status kept.
  void CycleMapSize();
  // Leave: the creator dissolves the table, a member leaves its place.
  void Leave();
  // Start (creator): both camps taken and every occupied place confirmed.
  void Start();

  // The first place 1..16 holding the own id, 0 when none.
  int32_t OwnPlace() const;
  // The place 1..16 whose camp cell or confirm box lies under the screen point, 0 when none.
  int32_t CampCellAt(int32_t x, int32_t y) const;
  int32_t ConfirmBoxAt(int32_t x, int32_t y) const;
  // The place whose row lies under the screen point, 0 when none.
  int32_t PlaceRowAt(int32_t x, int32_t y) const;
  // The leave, start and setting buttons.
  bool IsControl(const TObject* object) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t tableNumber = 0;
  bool creator = false;
  uint8_t setting = 0;
  std::array<TLobbySeatEntry, kPlaces + 1> entries{};  // places 1..16
  Tqo_Button* leaveButton = nullptr;
  Tqo_Button* startButton = nullptr;
  Tqo_Button* settingButton = nullptr;

 private:
  // The place 1..16 whose box (left-half place (boxLeft, boxTop) of the first row, edges included) lies
  // under the screen point, 0 when none.
  int32_t PlaceBoxAt(int32_t x, int32_t y, int32_t boxLeft, int32_t boxTop, int32_t boxWidth,
                     int32_t boxHeight) const;
  // The own table's place record, null without a table.
  const TLobbySeat* Place(int32_t place) const;
  void PaintPlace(int32_t place, int32_t ownPlace, int32_t mouseX, int32_t mouseY);
  void PaintFoot(int32_t mouseX, int32_t mouseY);
};

// The table window while it exists; null otherwise.
extern TZeb_WCGSelParty* Zeb_WCGSelParty;
