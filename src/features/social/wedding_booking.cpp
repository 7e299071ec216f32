// The wedding booking window: the grid, its time rules, the booking and its drawing.
#include "features/social/wedding_booking.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a grid of eight days by four parts with the bookers' names, lets the player take one free
// place and sends it to the server on OK. OpenWeddingBookingWindow reads the message body, makes
// the window and passes the list to OpenBooking, which fills the grid before it looks for the own
// name there. A click runs through SlotAt and ClickSlot to a question; its answer changes the
// local grid and the clicked and chosen places, and Confirm later sends the chosen one. The
// question callbacks find the window through the global pointer, so the destructor has to clear
// it.
TDox_BookWedding* Dox_BookWedding = nullptr;
uint8_t WeddingBookedFlag = 0;

namespace {

// Cells of 64 × 40 stand at a pitch of 72 × 42, so gaps of 8 and 2 pixels belong to no slot.
// SlotAt and PaintSlots both compute from these values, which keeps the drawn and the clickable
// cells together.
constexpr int32_t kBookGridLeft = 104;
constexpr int32_t kBookGridTop = 124;
constexpr int32_t kBookColumnPitch = 72;
constexpr int32_t kBookRowPitch = 42;
constexpr int32_t kBookSlotWidth = 64;
constexpr int32_t kBookSlotHeight = 40;
constexpr int32_t kBookLineHeight = 20;
constexpr int32_t kBookTextLine = 15;
constexpr uint16_t kBookHoverBack = 0x001F;
constexpr uint16_t kBookHintBack = 0xA800;
constexpr uint8_t kBookSubCode = 2;
constexpr int32_t kBookHintRightEdge = 750;

// The initialiser runs at program start and makes the window known to the factory by its name; the
// bool merely gives the call a place to run.
const bool kBookWeddingRegistered =
    RegisterWindowFactory("TDox_BookWedding", []() -> Tqo_GrBasic* { return new TDox_BookWedding; });

// Without a scene the period counts as 0, the hour at which the time rules below close the fewest
// slots.
int32_t CurrentDoubleHour() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockPeriod : 0;
}

// The cut of a name at whole characters: bytes are taken while fewer than 7 are, a byte of 0x80 or above
// taking its character's second byte along.
size_t WholeCharacterCut(const std::string& text) {
  // Five two-byte characters count 2, 4, 6, 8 and cut at 8; ten one-byte characters cut at 7.
  size_t taken = 0;
  while (taken < 7 && taken < text.size()) {
    taken += static_cast<uint8_t>(text[taken]) >= 0x80 ? 2 : 1;
  }
  // A text that ends in a lone byte of 0x80 or above is counted one byte past its end, so the
  // result is held to the size.
  return std::min(taken, text.size());
}

// A back of 0 stands for no back colour and also switches the third argument, so 0 cannot be used
// here to ask for a black back.
void DrawBookText(int32_t x, int32_t y, uint16_t back, uint16_t colour, int32_t wrap,
                  const std::string& text) {
  DrawSmallWidgetText(x, y, back == 0 ? 1 : 0, colour, back, wrap, kBookTextLine, text);
}

const std::string& FreeSlotText() {
  return GB("   空   ");
}

}  // namespace

// Part p covers the double-hours 3p to 3p + 2, and a slot must start at least four double-hours
// ahead. Part 2 of day 0 starts at 6 and stays open through 2; part 0 of day 1 starts at 12 and
// stays open through 8. Parts 0 and 1 of day 0 start too early for any hour to qualify, and part 1
// of day 1, starting at 15, is open even at 11.
bool WeddingSlotBookable(int32_t day, int32_t part, int32_t doubleHour) {
  if (day == 0) {
    if (part == 2) return doubleHour <= 2;
    if (part == 3) return doubleHour <= 5;
    return false;
  }
  if (day == 1 && part == 0) return doubleHour <= 8;
  return true;
}

// The same reckoning with two double-hours of notice instead of four: part 1 of day 0 starts at 3
// and can be returned through 1. A slot booked at the last permitted hour can therefore still be
// given back for two more double-hours.
bool WeddingSlotReturnable(int32_t day, int32_t part, int32_t doubleHour) {
  if (day == 0) {
    if (part == 1) return doubleHour < 2;
    if (part == 2) return doubleHour < 5;
    if (part == 3) return doubleHour < 8;
    return false;
  }
  if (day == 1 && part == 0) return doubleHour < 11;
  return true;
}

std::string OwnWeddingName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

TDox_BookWedding::TDox_BookWedding() {
  SetUpPictureWindow(this, 30, 100, 739, 370, IsSimplifiedChinese(false) ? "mag002s" : "mag002");
  okButton = MakePictureButton(this, false, 285, 303, 56, 30, "Buy002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 407, 303, 56, 30, "Buy003");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

TDox_BookWedding::~TDox_BookWedding() {
  if (Dox_BookWedding == this) Dox_BookWedding = nullptr;
}

void TDox_BookWedding::SetDates(int32_t time) {
  // A time before the clock's start has no date: it counts from the year's start like time 0 does.
  const int32_t inYear = FloorMod<int32_t>(time, static_cast<int32_t>(kGameQuartersPerYear));
  const int32_t month = inYear / static_cast<int32_t>(kGameQuartersPerMonth);
  // The remainder within the month, divided by the quarters of a day, counts from 0; the 1 added
  // makes it a calendar day.
  const int32_t firstDay =
      inYear % static_cast<int32_t>(kGameQuartersPerMonth) / static_cast<int32_t>(kGameQuartersPerDay) + 1;
  for (int32_t i = 0; i < kDays; ++i) {
    const int32_t n = firstDay + i;
    int32_t labelMonth = month + 1;
    int32_t labelDay = n;
    // Months have 30 days, and eight columns starting on day 30 at the latest reach 37, so one
    // step into the next month is enough. From day 28 of month 12 the fourth column has n = 31 and
    // becomes month 1, day 1.
    if (n > 30) {
      labelMonth = month + 2 > 12 ? 1 : month + 2;
      labelDay = n - 30;
    }
    monthTexts[static_cast<size_t>(i)] = TwoCharNumber(static_cast<uint32_t>(labelMonth));
    dayTexts[static_cast<size_t>(i)] = TwoCharNumber(static_cast<uint32_t>(labelDay));
  }
}

TWeddingNameLines TDox_BookWedding::SplitName(const std::string& name) {
  if (name.size() <= 8) return {name, {}};
  const size_t cut = WholeCharacterCut(name);
  TWeddingNameLines lines{name.substr(0, cut), name.substr(cut)};
  // A rest longer than 8 bytes loses its tail here, so the two lines hold at most 16 bytes; the
  // full name stays in names and is shown under the mouse.
  if (lines.second.size() > 8) lines.second = lines.second.substr(0, WholeCharacterCut(lines.second));
  return lines;
}

// Names and their cut lines have to change together, because PaintSlots takes the free state from
// one and the drawn text from the other.
void TDox_BookWedding::SetSlotName(int32_t index, const std::string& name) {
  const auto at = static_cast<size_t>(index);
  names[at] = name;
  nameLines[at] = SplitName(name);
}

void TDox_BookWedding::OpenBooking(uint8_t newMode, const TWeddingBookingList& list) {
  baseTime = list.baseTime;
  SetDates(baseTime);
  // All slots are emptied first, since the list need not name every slot and an empty name is what
  // marks one as free.
  for (int32_t i = 0; i < kWeddingSlots; ++i) SetSlotName(i, {});
  for (const TWeddingBookingEntry& entry : list.entries) {
    // Slots are numbered from 1 in the list: slot 7 is index 6, which is day 1, part 2.
    const int32_t index = entry.slot - 1;
    SetSlotName(index, entry.record.name.str());
    std::array<std::string, 3>& prizes = prizeNames[static_cast<size_t>(index)];
    for (size_t p = 0; p < prizes.size(); ++p) prizes[p] = WeddingItemName(entry.record.prizes[p].item);
    prizeTexts[static_cast<size_t>(index)] = prizes[0] + "_" + prizes[1] + "_" + prizes[2];
  }
  const TWeddingSlot own = FindOwnSlot();
  // An own booking already in the list locks the window: readOnly stops returns in ClickSlot, and
  // held as well as readOnly stops sending in Confirm.
  readOnly = !own.None();
  if (readOnly) clicked = own;
  WeddingBookedFlag = readOnly ? 1 : 0;
  mode = newMode;
  if (readOnly) held = chosen = own;
  ShowOpenedWindow(this);
}

// Searches day by day and part by part, so the earliest match wins. It reads the local grid and
// therefore also finds a slot booked in this window but not sent yet.
TWeddingSlot TDox_BookWedding::FindOwnSlot() const {
  const std::string own = OwnWeddingName();
  for (int32_t i = 0; i < kDays; ++i) {
    for (int32_t j = 0; j < kParts; ++j) {
      if (names[static_cast<size_t>(i * kParts + j)] == own)
        return {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    }
  }
  return {};
}

// Day 2, part 3 lies 2 × 96 + 3 × 24 = 264 quarters after the base time.
int32_t TDox_BookWedding::SlotTime(TWeddingSlot slot) const {
  return CheckedAdd(baseTime, slot.day * 96 + slot.part * 24);
}

// Left and top edges belong to a cell, right and bottom edges do not. Day 2, part 3 covers x 248
// to 311 and y 250 to 289 within the window.
TWeddingSlot TDox_BookWedding::SlotAt(int32_t x, int32_t y) const {
  const int32_t wx = x - left;
  const int32_t wy = y - top;
  for (int32_t i = 0; i < kDays; ++i) {
    for (int32_t j = 0; j < kParts; ++j) {
      const int32_t sx = kBookGridLeft + kBookColumnPitch * i;
      const int32_t sy = kBookGridTop + kBookRowPitch * j;
      if (wx >= sx && wx < sx + kBookSlotWidth && wy >= sy && wy < sy + kBookSlotHeight)
        return {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    }
  }
  return {};
}

void TDox_BookWedding::Refocus() {
  if (Dox_BookWedding == this) ShowOpenedWindow(this);
}

void TDox_BookWedding::ClickSlot(TWeddingSlot slot) {
  if (mode == kModeLooking || slot.None()) return;
  // Stored before the question is asked, because the answer methods take no slot and work on
  // clicked.
  clicked = slot;
  const int32_t hour = CurrentDoubleHour();
  const std::string& name = names[static_cast<size_t>(slot.Index())];
  // Builds the answer callback around a method pointer. It goes through the global instead of
  // this, as the window may be gone by the time the answer arrives, and it restores the focus
  // after a refusal too.
  const auto answer = [](void (TDox_BookWedding::*act)()) {
    return [act](bool ok, int32_t) {
      if (Dox_BookWedding == nullptr) return;
      if (ok) (Dox_BookWedding->*act)();
      Dox_BookWedding->Refocus();
    };
  };
  if (name.empty()) {
    if (!WeddingSlotBookable(slot.day, slot.part, hour)) {
      PostTicker(GB("预约时间已过"));
    } else if (!FindOwnSlot().None()) {
      // Moving a booking made in this window takes two steps: give back the old slot, then book
      // the new one.
      PostTicker(GB("这八天内不能重复预约"));
    } else if (HudServices != nullptr) {
      HudServices->AskWithTag(0, GB("预约金2000两，确定要预约吗？"),
                              answer(&TDox_BookWedding::BookChosenSlot));
    }
    return;
  }
  // Only a booking made since opening can be given back, since readOnly covers one that came with
  // the list.
  if (readOnly || name != OwnWeddingName() || !WeddingSlotReturnable(slot.day, slot.part, hour)) return;
  if (HudServices != nullptr)
    HudServices->AskWithTag(0, GB("确定要取消预约吗？"), answer(&TDox_BookWedding::CancelChosenSlot));
}

// Changes the grid on screen and remembers the choice; nothing reaches the server before Confirm.
void TDox_BookWedding::BookChosenSlot() {
  if (clicked.None()) return;
  SetSlotName(clicked.Index(), TrimBlanks(OwnWeddingName()));
  chosen = clicked;
}

void TDox_BookWedding::CancelChosenSlot() {
  if (clicked.None()) return;
  SetSlotName(clicked.Index(), {});
  clicked = {};
  chosen = {};
}

// Closes whether or not a booking was sent, and nothing may touch the window's members after
// Close.
void TDox_BookWedding::Confirm() {
  if (mode != kModeLooking && held.None() && !chosen.None() && !readOnly && qo_MsgSender != nullptr)
    qo_MsgSender->SendWeddingSubCmd(kBookSubCode, Int32ToLeBytes(SlotTime(chosen)));
  Close();
}

void TDox_BookWedding::Close() {
  CloseOpenedWindow(this, Dox_BookWedding);
}

void TDox_BookWedding::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  ClickSlot(SlotAt(x, y));
}

void TDox_BookWedding::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (int32_t i = 0; i < kDays; ++i) {
    const auto at = static_cast<size_t>(i);
    DrawBookText(left + 102 + kBookColumnPitch * i, top + 99, 0, kColourYellow, kBookSlotWidth,
                 monthTexts[at] + GB("月") + dayTexts[at] + GB("日"));
  }
}

void TDox_BookWedding::PaintSlots(Tqo_MenuHandler& manager) {
  const TWeddingSlot hovered = SlotAt(manager.MouseX(), manager.MouseY());
  for (int32_t index = 0; index < kWeddingSlots; ++index) {
    const auto at = static_cast<size_t>(index);
    const int32_t x = left + kBookGridLeft + kBookColumnPitch * (index / kParts);
    const int32_t y = top + kBookGridTop + kBookRowPitch * (index % kParts);
    const bool free = names[at].empty();
    // The hovered slot shows the uncut name on a coloured back in place of the two cut lines.
    if (!hovered.None() && hovered.Index() == index) {
      DrawBookText(x, y, kBookHoverBack, free ? kColourWhite : kColourYellow, kBookSlotWidth,
                   free ? FreeSlotText() : names[at]);
    } else if (free) {
      DrawBookText(x, y, 0, kColourWhite, kBookSlotWidth, FreeSlotText());
    } else {
      DrawBookText(x, y, 0, kColourYellow, kBookSlotWidth, nameLines[at].first);
      DrawBookText(x, y + kBookLineHeight, 0, kColourYellow, kBookSlotWidth, nameLines[at].second);
    }
  }
}

void TDox_BookWedding::PaintHints(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  const TWeddingSlot hovered = SlotAt(mx, my);
  if (!hovered.None()) {
    const std::string& prizes = prizeTexts[static_cast<size_t>(hovered.Index())];
    if (!TrimBlanks(prizes).empty()) {
      const std::string text = GB("抽奖礼品：") + prizes;
      // Reckons 8 pixels a byte: a text of 70 bytes at x 250 would end at 810, beyond 750, and
      // moves 64 pixels left.
      const int32_t shift = 8 * static_cast<int32_t>(text.size()) + mx > kBookHintRightEdge ? 64 : 0;
      DrawBookText(mx - shift, my - 16, kBookHintBack, kColourWhite, 600, text);
    }
  }
  const std::string* partHints[] = {&GB("子、丑、寅"), &GB("卯、辰、巳"), &GB("午、未、申"),
                                    &GB("酉、戌、亥")};
  const int32_t wx = mx - left;
  const int32_t wy = my - top;
  for (int32_t j = 0; j < kParts; ++j) {
    // Both ends are inclusive, so y 163 lies in rows 0 and 1; the break lets the upper row win and
    // keeps it to one hint.
    if (wx >= 64 && wx <= 98 && wy >= 121 + kBookRowPitch * j && wy <= 163 + kBookRowPitch * j) {
      DrawBookText(mx, my - 16, kBookHintBack, kColourYellow, 80, *partHints[j]);
      break;
    }
  }
  if (wx >= 102 && wx <= 674 && wy >= 89 && wy <= 118)
    DrawBookText(mx, my - 36, kBookHintBack, kColourYellow, 120, GB("游戏时间1日等于真实时间2小时"));
}

// Hints come last so that they lie over the slots and the buttons.
void TDox_BookWedding::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  PaintSlots(manager);
  ClaimWindowArea(manager);
  PaintChildren(manager);
  PaintHints(manager);
}

void OpenWeddingBookingWindow(uint8_t mode, const std::string& body) {
  if (Dox_BookWedding != nullptr || qo_MenuHandler == nullptr) return;
  // Read before the window is made, so a body that fails to read by throwing leaves neither a
  // window nor a set pointer.
  const TWeddingBookingList list = ReadWeddingBookingList(body);
  Dox_BookWedding = new TDox_BookWedding;
  qo_MenuHandler->AddWindow(Dox_BookWedding);
  Dox_BookWedding->OpenBooking(mode, list);
}
