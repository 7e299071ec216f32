// TDox_InvitManGetOnShip, the captain's boarding invitation before sailing out: the captain picks persons
// on the map (156/13), the accepted and boarded guests are listed and can be sent off again (156/29); OK
// leads on to the crew job window, or without guests to the sail question (156/15, 156/18).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Man;

class TDox_InvitManGetOnShip : public Tqo_Form {
 public:
  static constexpr int32_t kPickCursorKind = 6;
  static constexpr uint8_t kLoneShipClass = 8;

  // At (380, 114), 270 x 350, "ash001"; OK and Cancel; no guests.
  TDox_InvitManGetOnShip();
  ~TDox_InvitManGetOnShip() override;

  // The numbered rows follow the ship class; focused and modal.
  void Open();
  // Modality ended, out of the window manager, freed; the global cleared.
  void Close();

  // The numbered guest rows of a ship class: 2 and 7 → 1, 3 → 3, 4 → 4, 5 and 6 → 6, others 0.
  static int32_t GuestRowsOfClass(uint8_t shipClass);
  // A guest's name joins the list (an accepted invitation, a boarding) or leaves it.
  void AddGuest(const std::string& name);
  void RemoveGuest(const std::string& name);

  // The guest row 0.. whose name rectangle holds the screen point, -1 for none.
  int32_t GuestAt(int32_t x, int32_t y) const;
  // Press: the pick area arms the person pick (not for the lone ship), a guest name asks to send it off.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The armed click on a person: the rules of who may come aboard, then 156/13; the window shows again.
  void PickPlayerClick();
  // Whether the person may be invited; a refusal posts its notice.
  static bool MayInvite(const Tqo_Man& person);
  // The answer to "send off?": OK sends 156/29 with the guest's id; the window is modal again.
  void DismissAnswer(bool ok, const std::string& name);
  // Cancel: 156/29 for every listed guest known to the player directory; the list empties.
  void DismissAll();
  // OK: with guests on to the crew jobs, without them the sail question.
  void Confirm();
  // The pointer's carry cancelled, the window closed, the crew job window opened in mode 1 (unless open).
  void Proceed();
  // The sail question's answer: the window closes; OK sends the stations (156/15) and 156/18 with 1,
  // Cancel 156/18 with 2.
  void SailAnswer(bool ok);
  // Shown again after a pick ended.
  void Reshow();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::vector<std::string> guests;
  int32_t guestRows = 0;
  uint8_t shipClass = 0;
  Tqo_Button* okButton = nullptr;  // children, owned by the window
  Tqo_Button* cancelButton = nullptr;
};

// The invitation window while it is open; null otherwise.
extern TDox_InvitManGetOnShip* Dox_InvitManGetOnShip;

// Made, registered and opened unless one is open already.
void OpenBoardingInvitation();
// The open window's guest list (nothing while none is open).
void AddInvitedGuest(const std::string& name);
void RemoveInvitedGuest(const std::string& name);
// Shown again after the pointer's pick was cancelled; closed when the voyage ends.
void ReshowBoardingInvitation();
void CloseBoardingInvitation();
