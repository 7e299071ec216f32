// Tzeb_Pop_5, the small pop-up of the event battles: opened with a value and a purpose code (the NPCs'
// and guards' choices, the contest history); purpose codes 252 to 254 switch it to its large layout, in
// which it shows a caption and lines (a dated notice, a list, or the results of an edition). One window,
// made and registered on first use and kept until the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tzeb_Pop_5 : public Tqo_Form {
 public:
  static constexpr uint8_t kFirstLargePurpose = 252;
  static constexpr uint8_t kLastLargePurpose = 254;

  Tzeb_Pop_5();
  // Empties zeb_Pop_5 when it points here.
  ~Tzeb_Pop_5() override;

  // Keeps the value and the purpose code, takes the large layout for purposes 252..254 (the small one
  // otherwise), shows the pop-up and raises it.
  void OpenAs(int32_t value, uint8_t purpose);
  // The frame, and in the large layout the caption and the lines.
  void Paint() override;
  // The contest menu's two choices (a stand-in until the pop-up's own layout and clicks are built): the
  // contest kind 1..3, kept as the own character's chosen kind and sent as 155/4 with the contest
  // number 0; and the query window of that kind, opened through the organisation service. Both close
  // the pop-up and free it.
  void ChooseContestKind(uint8_t kind);
  void ChooseQueryWindow(uint8_t kind);
  // Hidden, forgotten as the global and queued for freeing.
  void CloseAndFree();

  std::string Caption;
  std::vector<std::string> Lines;
  uint16_t HeldCount = 0;
  uint16_t Edition = 0;
  int32_t Value = 0;
  uint8_t Purpose = 0;
  bool LargeLayout = false;
  // The scripted story talk hands on its start tick and the seconds it had left before opening the
  // pop-up for purpose 2.
  uint32_t StartTick = 0;
  int32_t RemainingSeconds = 0;
};

// The pop-up while it exists.
extern Tzeb_Pop_5* zeb_Pop_5;
// The pop-up, made and registered with the window manager when missing (hidden until opened).
Tzeb_Pop_5& ContestHistoryPop();
// Frees the pop-up (the end of the program and tests).
void FreeContestHistoryPop();
