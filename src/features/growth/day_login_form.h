// The daily login gift window (TDay_Login): the rewards of consecutive login days with the current day
// marked, and the claim of that day's reward. Made per opening, modal, and freed through the window
// manager's queue when it closes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class TMox_ItemImage;
class Tqo_Button;
struct DayLoginRecord;

// The day marked in the list and whether its reward counts as taken, from the own character's
// daily-login word (low byte the day, high byte the taken flag), its last-login day and today (both whole
// days since 30 December 1899): the stored day on the same day; the next one (back to 1 past the table's
// last) the day after a taken reward; day 1 otherwise.
struct TDayLoginMark {
  int32_t day;
  bool claimed;
};
TDayLoginMark DayLoginMark(uint16_t loginWord, int32_t lastLoginDay, int32_t today, int32_t highestDay);

// Today as whole days since 30 December 1899, from the local clock.
int32_t DayLoginToday();

class TDay_Login : public Tqo_Form {
 public:
  static constexpr int32_t kClaimedCarriedLimit = 300;

  TDay_Login();
  ~TDay_Login() override;

  // Focused and modal.
  void ShowForm();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();
  // The claim of today's marked reward: refused with a notice when taken already, when the day has no
  // reward or when the reward does not fit the load or the bags; otherwise the request is sent.
  void ClaimReward();
  void ClaimRewardOn(int32_t today);
  // The reward text of a day's entry: "name X count" of each used pair, joined by "+".
  static std::string RewardText(const DayLoginRecord& entry);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A press on "领取奖励" claims.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t backgroundPicture = -1;
  int32_t panelPicture = -1;
  int32_t underlinePicture = -1;
  Tqo_Button* closeBox = nullptr;
  TMox_ItemImage* rewardCells[3] = {};
  // The rows of the last paint: the first day listed and the marked one (0 none).
  int32_t firstListedDay = 0;
  int32_t markedRow = -1;
};

// The window while it is open; null otherwise.
extern TDay_Login* Day_Login;

// A new window made, registered and shown (an open one is closed first).
void OpenDayLogin();
