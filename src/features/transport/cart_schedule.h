// The carriage and ferry timetable window TDox_CartSchedule and its paged list of timetables
// TDox_CartSchedulePop: for a run of a line, every stop with the double-hour and quarter the vehicle
// arrives, the own station's row in red. Lines 1 and 2 are listed by departure; lines 3 and 4 and the
// ferries show the run of the game clock. A station's map event opens it; nothing is sent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class TDox_CartSchedule;

// The list of timetables, ten a page: at (90, 50) when made, 140 × 200 on "mav001", page buttons at its
// right edge.
class TDox_CartSchedulePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kItemsPerPage = 10;

  TDox_CartSchedulePop();

  // The number of rows of the shown page: ten, or what is left on the last page.
  int32_t RowsOnPage() const;
  void PageUp();
  void PageDown();
  // The background, then the rows of the page.
  void Paint() override;
  // A click on a row of the page chooses its item (TDox_CartSchedule::ShowItem).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> items;
  uint8_t page = 0;
  int32_t lastChosen = -1;
  TDox_CartSchedule* owner = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
};

class TDox_CartSchedule : public Tqo_Form {
 public:
  static constexpr int32_t kRowsShown = 7;
  static constexpr int32_t kThumbTop = 158;
  static constexpr int32_t kThumbBottom = 300;

  // At (290, 85), 260 × 350 on "add010" (border 8, frame style 2), its buttons and scroll thumb, its
  // list made and registered with the window manager. Hidden.
  TDox_CartSchedule();
  // Frees the list and clears Dox_CartSchedule when it names this window.
  ~TDox_CartSchedule() override;

  bool AtFerryStation() const;
  // A land station lists the two departure lines by departure and lines 4 and 3; a ferry port shows
  // line 5 at once and lists both ferry lines. Then focused (shown on top) and modal.
  void Open(int32_t stationCode);
  // A chosen item of the list: at a ferry port item 0 or 1 is ferry line 5 or 6; elsewhere items 0..17
  // are the departures of lines 1 and 2, 18 line 4 and 19 line 3.
  void ShowItem(int32_t item);
  // Items 0..8: line 1 leaving in double-hours 1..9; items 9..17: line 2 likewise.
  void ShowChosenRun(int32_t item);
  // Lines 3 and 4: the run of the game clock (one double-hour earlier at the stations late in the run);
  // lines 5 and 6: the ferry timetable of the current double-hour.
  void ShowClockLine(int32_t line);
  // The first shown row back to 0, the rows shown min(rows, 7).
  void ResetRows();
  void ScrollUp();
  void ScrollDown();
  // The thumb dragged: the first shown row follows it.
  void ThumbMoved();
  // The thumb goes to the place of the first shown row.
  void PlaceThumb();
  // Close box: the list and the window out of the window manager, modality ended, the window freed
  // (with its list) and Dox_CartSchedule cleared.
  void Close();

  // The background, the scroll track, the choice box, the labels, the caption and rule text, then the
  // shown rows.
  void Paint() override;

  uint8_t stationCode = 0;
  uint8_t ownPosition = 0;
  std::string caption;
  std::string ruleText;
  uint8_t shownLine = 0;
  std::vector<std::string> stationTexts;
  std::vector<std::string> timeTexts;
  int32_t rowCount = 0;
  int32_t firstShownRow = 0;
  int32_t rowsShown = 0;
  int32_t trackPicture = -1;
  int32_t boxPicture = -1;
  TDox_CartSchedulePop* listPop = nullptr;
  Tqo_Button* dropButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* rowUpButton = nullptr;
  Tqo_Button* rowDownButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  // The rows of a run of line 1..4 leaving in double-hour d, from the line's arrival table.
  void FillRunRows(int32_t line, int32_t departure);
};

// The open timetable window; null while none is open.
extern TDox_CartSchedule* Dox_CartSchedule;

// A station's map event: when no timetable window is open and the code is a station 1..19, one is made,
// registered and opened for it.
void OpenCartSchedule(int32_t stationCode);

// The current double-hour 0..11 of the game clock (0 while the scene controller is not made).
int32_t CurrentDoubleHour();
