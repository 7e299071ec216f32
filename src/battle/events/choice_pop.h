// Tzeb_Pop_5, the small modal choice pop-up of the event battles: opened with a count of choice rows and
// a purpose code that selects its texts and what a pick does (the tournament's hero lists, schedule,
// prize exchange and ranking queries, the scripted task's continue-or-abandon question with its
// countdown, the entry into a besieged headquarters, a token exchange); purposes 252 to 254 switch it to
// its large layout, in which it shows the answers of the ranking queries. One window, made and registered
// on first use, destroyed when closed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_CloseButton;

class Tzeb_Pop_5 : public Tqo_Form {
 public:
  static constexpr uint8_t kFirstLargePurpose = 252;
  static constexpr uint8_t kLastLargePurpose = 254;
  static constexpr uint8_t kTokenPurpose = 251;
  static constexpr uint8_t kRankingPurpose = 255;
  // The task question lasts 180 seconds.
  static constexpr int32_t kTaskSeconds = 180;

  // The small layout at (300, 200), 254 × 240, with its close box; no result lines, shown.
  Tzeb_Pop_5();
  // Empties zeb_Pop_5 when it points here.
  ~Tzeb_Pop_5() override;

  // Keeps the count and the purpose, takes the large layout for purposes 252..254, focuses the pop-up
  // and makes it modal.
  void OpenAs(uint8_t count, uint8_t purpose);
  // Modality ended, out of the window manager, freed; the global emptied.
  void CloseWindow();
  // The pick of the row under the point, if any.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The frame and the purpose's content.
  void Paint() override;
  // Nothing while the large layout waits for the edition box; else the task time-out, the paint, the
  // focus and modality taken back, the hover and the close box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The answer of the edition box of purpose 254: shown again; a confirmed number 1..65535 asked for.
  void OnEditionNumberEntered(bool ok, int32_t number);

  // The row 1..count whose click rectangle holds the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // What a pick of row n does for the purpose (rows outside 1..count do nothing).
  void PickRow(int32_t row);
  // Whether the purpose is one of the scripted task's questions (3-10, 14, 15, 17-29), and its task code
  // (0 for none).
  static bool IsTaskPurpose(uint8_t purpose);
  static uint8_t TaskCode(uint8_t purpose);
  // The opponent group of a task purpose's battle (0 for none).
  static int32_t TaskOpponentGroup(uint8_t purpose);
  // The seconds the task question has left at the tick: 180 less the whole seconds since its start,
  // never below 0 nor above 180 (a start after now counts as no time passed).
  int32_t TaskSecondsLeft(uint32_t now) const;
  // The task question left alone for 180 seconds: the abandon answer goes out and the pop-up closes;
  // true then.
  bool CheckTaskTimeOut(uint32_t now);
  // The choice texts of the purpose, in row order (none for purposes without rows).
  static std::vector<std::string> ChoiceTexts(uint8_t purpose);
  // The large layout's display: the next match (kind 1: its time as text, opponent), the best eight
  // (kind 2) and an edition's results (kind 3: editions held, edition queried, lines).
  void ShowNextMatch(const std::string& timeText, const std::string& opponent);
  void ShowResultLines(const std::vector<std::string>& lines);
  void ShowEditionResults(uint16_t held, uint16_t queried, const std::vector<std::string>& lines);

  uint8_t Purpose = 0;
  uint8_t ChoiceCount = 0;
  bool LargeLayout = false;
  std::vector<std::string> ResultLines;
  uint16_t HeldEditions = 0;
  uint16_t QueriedEdition = 0;
  std::string NextMatchText;
  // Clear only while the edition box of purpose 254 is open.
  bool Shown = true;
  // The scripted task talk hands on its start tick and the seconds it had left.
  uint32_t StartTick = 0;
  int32_t RemainingSeconds = 0;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  // The rectangle of row n (1-based) in screen pixels, its top at `top` rows below y + 42 or y + 45.
  TRect RowRect(int32_t row, int32_t topOffset) const;
  void PaintRows(Tqo_MenuHandler* manager);
  void PaintLarge(Tqo_MenuHandler* manager);
  void PaintTaskLines(uint32_t now);
  void PickSiegeRow(int32_t row);
  // The purpose 254 link's rectangle (relative to the window) holds the screen point.
  bool OnEditionLink(int32_t x, int32_t y) const;
};

// The pop-up while it exists.
extern Tzeb_Pop_5* zeb_Pop_5;
// The pop-up, made and registered with the window manager when missing.
Tzeb_Pop_5& ContestHistoryPop();
// The pop-up made when missing (an open one is reused) and opened with the count and the purpose: the
// cross-server NPC 41247 opens it with 5 rows for purpose 255.
Tzeb_Pop_5& OpenChoicePop(uint8_t count, uint8_t purpose);
// Frees the pop-up (the end of the program and tests).
void FreeContestHistoryPop();
