// The siege schedule windows: TDox_SetOrgFightDay, where the holder of a main hall books the time its hall
// next opens for a siege, with its time pop-up TDox_OrgFightTimePop, and TDox_ViewOrgFightDay, the opening
// times of the eight halls. The booking window and the view are shown modal and freed on closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class TDox_SetOrgFightDay;

// One booking of 181/11: booking number 1..10 and hall 1..8; (0, 0) when absent.
struct TSiegeBooking {
  uint8_t number = 0;
  uint8_t hall = 0;
};

class TDox_OrgFightTimePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kFirstDateTop = 280;
  static constexpr int32_t kSecondDateTop = 330;
  static constexpr int32_t kLines = 5;

  explicit TDox_OrgFightTimePop(TDox_SetOrgFightDay* owner = nullptr);

  // The line 1..5 under a screen point (x 4..98, y 18i - 8..18i + 10 of the pop-up); 0 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // A line whose slot is not booked becomes the selected line (the tag).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  bool ServesFirstDate() const { return top == kFirstDateTop; }

  std::array<std::string, kLines> lines;
  TDox_SetOrgFightDay* owner = nullptr;
};

class TDox_SetOrgFightDay : public Tqo_Form {
 public:
  static constexpr int32_t kBookings = 8;

  TDox_SetOrgFightDay();
  ~TDox_SetOrgFightDay() override;

  // The first date, the eight bookings and the own hall's current booking text; focused and modal.
  void Fill(const std::string& body);
  // The booking's text: a date padded to 12 characters and its slot text; empty outside 1..10.
  std::string BookingText(int32_t number) const;
  void OpenSlotsForDate1();
  void OpenSlotsForDate2();
  // The pop-up's lines refreshed, the chosen slots cleared, no line selected, opened at (402, popTop).
  void OpenSlotsAt(int32_t popTop);
  void RefreshSlotTexts();
  // Line 0..4 of the pop-up is booked by one of the eight bookings (first or second date by the pop-up's
  // place); the hint names the (last) hall that booked it.
  bool IsSlotBooked(int32_t line) const;
  std::string BookedHint(int32_t line) const;
  // The chosen-slot texts from the pop-up's selected line.
  void UpdateChosenSlot();
  // OK: the chosen slot's booking number as 148/10 when there is one, then the window closes.
  void Book();
  // Frees the pop-up, ends modality, leaves the window manager and is queued for freeing.
  void Close();

  void Paint() override;

  std::string firstChosen;
  std::string secondChosen;
  std::string currentBooking;
  std::string firstDate;
  std::string secondDate;
  std::array<TSiegeBooking, kBookings> bookings{};
  TDox_OrgFightTimePop* pop = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* firstDropDown = nullptr;
  Tqo_Button* secondDropDown = nullptr;
  int32_t dateBoxPicture = -1;
};

class TDox_ViewOrgFightDay : public Tqo_Form {
 public:
  static constexpr int32_t kHalls = 8;

  TDox_ViewOrgFightDay();
  ~TDox_ViewOrgFightDay() override;

  // Per hall a skipped byte and an 8-byte date-time, while whole ones remain; focused and modal.
  void Fill(const std::string& body);
  void Close();
  void Paint() override;

  // Halls 1..8 at 0..7; empty: no opening.
  std::array<std::string, kHalls> openings;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
};

extern TDox_SetOrgFightDay* Dox_SetOrgFightDay;
extern TDox_ViewOrgFightDay* Dox_ViewOrgFightDay;

// 181/11: a booking window unless one is open.
void OpenSiegeBooking(const std::string& body);
// 181/9 and the guard's talk: a schedule view unless one is open.
void OpenSiegeScheduleView(const std::string& body);
// Frees both (the end of the program and tests).
void FreeSiegeScheduleForms();
