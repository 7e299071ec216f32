// The child visit view TDox_ViewChild: the player's children who live elsewhere, one at a time, with
// their particulars and a small room in which the child's figure plays by itself (spinning, walking
// between play spots, resting, and the baby's dash out of the room and back); buttons page through the
// children. Asked for by the nursery list's "visit" or "take back"; in take-back mode no window is shown
// and the grown children go to the general list window instead. One view at a time, modal while shown,
// freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/child_view_records.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TDox_ViewChild : public Tqo_Form {
 public:
  // The modes the nursery list remembers.
  static constexpr int32_t kVisitMode = 1;
  static constexpr int32_t kTakeBackMode = 2;
  // The figure's behaviours.
  enum : uint8_t { kSpinning = 1, kResting = 2, kWalking = 3, kAway = 4, kTired = 5 };
  // The figure's actions.
  static constexpr uint8_t kActionWalk = 1;
  static constexpr uint8_t kActionStill = 2;
  // Figures: the baby, then stage 2 to 4 boys and girls.
  static constexpr int32_t kBabyFigure = 10590;
  static constexpr int32_t kBoy2Figure = 10591;
  static constexpr int32_t kBoy3Figure = 10592;
  static constexpr int32_t kGirl2Figure = 10594;
  static constexpr int32_t kGirl3Figure = 10595;
  // Times of the behaviour (ms; each is passed when the elapsed time is greater).
  static constexpr uint32_t kFrameMs = 80;
  static constexpr uint32_t kSpeechMs = 3000;
  static constexpr uint32_t kTurnMs = 800;
  static constexpr uint32_t kRestMs = 3000;
  static constexpr uint32_t kAwayMs = 5000;
  static constexpr uint16_t kWalkSpeed = 100;
  static constexpr uint16_t kDashSpeed = 1500;
  // The baby's moves between play spots before it walks freely, and its free moves before it leaves.
  static constexpr uint8_t kSpotMoves = 5;
  static constexpr uint8_t kFreeMoves = 5;

  struct TPoint16 {
    int16_t x = 0;
    int16_t y = 0;
  };

  // 500 × 399 at (180, 70): the frame "clrball3", the floor "clrball4", the panel "lote02", the close box
  // "cls002" at (474, 9) and the paging buttons "map011" at (50, 320) and "map012" at (160, 320); hidden,
  // speed 100, action 1.
  TDox_ViewChild();
  ~TDox_ViewChild() override;

  // Message 191/67 after its sub-code, in the mode the nursery list remembered: visit mode shows the
  // children still under age (a grown child both parents love fully is left out, the others show as
  // stage 4); take-back mode hands the grown children to the general list window and closes. Nothing to
  // show: a notice, and the window closes.
  void Open(int32_t mode, std::string_view body);
  // Message 191/84 after its sub-code: the visit times replaced and the shown child's refreshed.
  void SetVisitTimes(std::string_view body);
  // Modality off, out of the window manager, freed; the global emptied.
  void Close();

  // The child of the index shown: its figure, play spots, speech, texts and way out; the figure spins.
  void ShowChild(int32_t index);
  void ShowPrevious();
  void ShowNext();

  // The behaviour, advanced once per paint.
  void Tick();
  void Rest();
  void NextTarget();

  // The texts of a date-time visit: "没有探视过" below 1, else "yyyy/m/d,hh:mm"; empty for a value no
  // calendar date has.
  static std::string VisitText(double moment);
  // "n %" of an intimacy in sixteenths.
  static std::string IntimacyText(uint8_t sixteenths);
  // The figure of a stage (1 to 4) and sex (1 a boy).
  static int32_t FigureOf(uint8_t stage, uint8_t sex);

  void Paint() override;
  // While visible: Paint, the hover claim, the children, then the figure (unless away) and its speech.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on the figure's speech spot shows the speech again.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t shownChild = 0;
  int32_t framePicture = -1;
  int32_t floorPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;
  uint8_t frameNumber = 0;
  uint8_t facing = 0;
  uint8_t behaviour = kSpinning;
  int32_t posX = 0, posY = 0;
  int32_t startX = 0, startY = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t figureId = 0;
  uint32_t frameTime = 0, turnTime = 0, walkTime = 0;
  uint8_t turns = 0, turnTarget = 0;
  bool spinDone = false;
  // Points 1 to 6 are the room's play spots, 7 to 9 the way out (index 0 unused).
  std::array<TPoint16, 10> points{};
  uint8_t lastSpot = 0;
  uint8_t action = kActionWalk;
  uint32_t restTime = 0;
  uint8_t spotMoves = 0, freeMoves = 0;
  bool leaving = false;
  uint8_t wayOutStep = 0;
  uint16_t speed = kWalkSpeed;
  bool away = false;
  uint32_t awayTime = 0, speechTime = 0;
  bool speechOn = false;
  std::string speech, sexWord, birthdayText;
  std::vector<TChildViewRecord> children;
  std::vector<TChildVisitTimes> visitTimes;
  Tqo_Button* previousButton = nullptr;
  Tqo_Button* nextButton = nullptr;
  uint8_t childCount = 0;
  std::string guardianName, fatherIntimacy, motherIntimacy, fatherVisit, motherVisit;

 private:
  void RefreshVisitTexts();
  void ChooseWayOut();
  // A play spot 1 to 6 other than the last one, as the next target.
  void TargetPlaySpot();
  void StepWalk(uint32_t now);
  void SetTarget(int32_t x, int32_t y);
};

extern TDox_ViewChild* Dox_ViewChild;

// Message 191/67: the view made and registered when none exists, then opened in the mode.
void OpenChildVisitView(int32_t mode, std::string_view body);
