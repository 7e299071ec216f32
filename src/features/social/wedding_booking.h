// TDox_BookWedding, the wedding booking window: 32 times (the next eight game days, four parts of six
// game hours each) with their bookers and prizes. A couple picks a free time and confirms a deposit;
// OK sends the one booking (138/2). Mode 1 books, mode 2 only shows. Made and registered by 174/1 or
// 174/16 and freed by OK or Cancel; modal while open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/social/wedding_records.h"
#include "ui/form.h"

class Tqo_Button;

// A grid place: day 0..7 and part 0..3, 255 for none.
struct TWeddingSlot {
  uint8_t day = 255;
  uint8_t part = 255;
  bool None() const { return day == 255; }
  int32_t Index() const { return day * 4 + part; }
  bool operator==(const TWeddingSlot&) const = default;
};

// A booker's name cut for the slot's two lines.
struct TWeddingNameLines {
  std::string first;
  std::string second;
};

// Whether a free slot may still be booked, and whether a slot booked in the window may be given back,
// at the game clock's double-hour 0..11 (the first two days are the only ones that close).
bool WeddingSlotBookable(int32_t day, int32_t part, int32_t doubleHour);
bool WeddingSlotReturnable(int32_t day, int32_t part, int32_t doubleHour);

class TDox_BookWedding : public Tqo_Form {
 public:
  static constexpr int32_t kDays = 8;
  static constexpr int32_t kParts = 4;
  static constexpr uint8_t kModeBooking = 1;
  static constexpr uint8_t kModeLooking = 2;
  static constexpr uint32_t kDeposit = 2000;

  // 739 × 370 at (30, 100), "mag002" ("mag002s" simplified), OK "Buy002" at (285, 303) and Cancel
  // "Buy003" at (407, 303); every slot none; hidden.
  TDox_BookWedding();
  ~TDox_BookWedding() override;

  // Dates from the base time, the grid from the entries, the own booking looked for (which sets
  // WeddingBookedFlag), then focused and modal.
  void OpenBooking(uint8_t newMode, const TWeddingBookingList& list);
  // The eight columns' month and day labels: two characters each, a one-digit number behind a blank.
  void SetDates(int32_t time);
  // A name of at most 8 bytes is line 1; a longer one is cut at whole characters at 7 or 8 bytes, the
  // rest cut the same way for line 2.
  static TWeddingNameLines SplitName(const std::string& name);
  // The grid slot under a screen point; none outside the grid.
  TWeddingSlot SlotAt(int32_t x, int32_t y) const;
  // A click on a slot (nothing in mode 2): book a free one or give back the own one, each after a
  // question.
  void ClickSlot(TWeddingSlot slot);
  // The answers of the two questions on OK.
  void BookChosenSlot();
  void CancelChosenSlot();
  // OK: in mode 1 with no booking held at opening and a slot chosen, 138/2 with its time; then closed.
  void Confirm();
  void Close();
  // The first slot holding the own name; none.
  TWeddingSlot FindOwnSlot() const;
  // The game time of a slot: base + day × 96 + part × 24.
  int32_t SlotTime(TWeddingSlot slot) const;

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<std::string, kDays> monthTexts;
  std::array<std::string, kDays> dayTexts;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  TWeddingSlot clicked;
  TWeddingSlot chosen;
  TWeddingSlot held;
  int32_t baseTime = 0;
  bool readOnly = false;
  uint8_t mode = kModeBooking;
  // Per slot (day × 4 + part): the booker, the name's two lines, the prize names and their joined text.
  std::array<std::string, kWeddingSlots> names;
  std::array<TWeddingNameLines, kWeddingSlots> nameLines;
  std::array<std::array<std::string, 3>, kWeddingSlots> prizeNames;
  std::array<std::string, kWeddingSlots> prizeTexts;

 private:
  void SetSlotName(int32_t index, const std::string& name);
  // Focus and modality again after a question.
  void Refocus();
  void PaintSlots(Tqo_MenuHandler& manager);
  void PaintHints(Tqo_MenuHandler& manager);
};

extern TDox_BookWedding* Dox_BookWedding;

// The booking window of 174/1 (mode 1) or 174/16 (mode 2): the body read whole first, then the window
// made, registered and opened; nothing while one is open.
void OpenWeddingBookingWindow(uint8_t mode, const std::string& body);
// The own character's name, empty without an own character.
std::string OwnWeddingName();
// The command menu's booked flag: 1 when the own name stood in the grid at the window's last opening,
// else 0; the booking answer (174/2) reads it.
extern uint8_t WeddingBookedFlag;
