// The carriage and ferry timetable window and its list of timetables.
#include "features/transport/cart_schedule.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "common/format.h"
#include "common/game_clock_texts.h"
#include "features/transport/transport_pop_rows.h"
#include "features/transport/transport_tables.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows when a carriage or ferry run reaches its stops, working from fixed arrival tables and the
// game clock. A station event creates the single window through OpenCartSchedule, and Open fills
// the popup list to suit the kind of station. A click in the list goes through ShowItem to
// ShowChosenRun or ShowClockLine, which rebuild the two parallel text lists that Paint draws.
// Scrolling changes just the first shown row. The rows must be rebuilt before ResetRows, which
// takes its counts from them.
TDox_CartSchedule* Dox_CartSchedule = nullptr;

namespace {

constexpr int32_t kScheduleLineHeight = 20;
constexpr int32_t kScheduleRowTop = 160;
constexpr int32_t kScheduleRowPitch = 25;
constexpr int32_t kDepartureRuns = 9;  // lines 1 and 2 leave in double-hours 1 (丑) .. 9 (酉)
constexpr int32_t kLastClockRun = 10;  // lines 3 and 4 leave in double-hours 1 .. 10 (戌)
constexpr int32_t kLandItemCount = 2 * kDepartureRuns + 2;
constexpr TPopRowLayout kScheduleRows{5, 5, 5, 100, 18};

// When a run reaches a stop: double-hours after the departure, and the quarter.
struct TArrival {
  uint8_t later;
  // Quarter 0..7 within that double-hour, 15 minutes each.
  uint8_t quarter;
};
constexpr std::array<TArrival, 10> kLine1Arrivals{
    {{0, 0}, {0, 1}, {0, 2}, {0, 5}, {0, 6}, {1, 0}, {1, 2}, {1, 5}, {2, 0}, {2, 1}}};
constexpr std::array<TArrival, 10> kLine2Arrivals{
    {{0, 0}, {0, 1}, {0, 4}, {0, 7}, {1, 1}, {1, 3}, {1, 4}, {1, 6}, {2, 0}, {2, 2}}};
constexpr std::array<TArrival, 12> kLine3Arrivals{
    {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 7}}};
constexpr std::array<TArrival, 12> kLine4Arrivals{
    {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}};

std::span<const TArrival> ArrivalsOf(int32_t line) {
  switch (line) {
    case 1:
      return kLine1Arrivals;
    case 2:
      return kLine2Arrivals;
    case 3:
      return kLine3Arrivals;
    default:
      return kLine4Arrivals;
  }
}

const std::string& DoubleHourName(int32_t hour) {
  // The remainder wraps hours past 11, but it keeps a minus sign, so a negative hour would index
  // before the names.
  return EarthlyBranchNames[hour % 12];
}

const std::string& RuleTextOf(int32_t line) {
  if (line <= 2) return GB("(每日的丑时到酉时，每隔一个时辰发一班车)");
  if (line <= 4) return GB("(每日的丑时到戌时，每隔一个时辰发一班车)");
  return GB("(每日的丑时到戌时，每隔半个时辰发一艘船)");
}

// The stations that a run of lines 3 and 4 reaches in the double-hour after it left.
bool ReachedLate(int32_t line, int32_t station) {
  if (line == 4) return station == 3 || station == 6 || station == 7 || station == 8 || station == 11;
  return station == 1 || station == 9 || station == 10 || station == 13;
}

// The quarters the ferry reaches its far port, by the window's station and the line shown.
const char* FerryArrivalQuarters(int32_t station, int32_t line) {
  // The station is tested before the line, so at a far port both ferry lines show the same
  // quarters; at the home port the line decides.
  if (station == kFarPortLine6Station) return "3,7";
  if (station == kFarPortLine5Station) return "3,6";
  return line == 5 ? "3,6" : "3,7";
}

void DrawScheduleText(int32_t x, int32_t y, uint16_t colour, int32_t wrapWidth, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrapWidth, kScheduleLineHeight, text);
}

// Registers both classes by name during static initialisation. A window made through these
// factories is not stored in Dox_CartSchedule.
const bool kCartScheduleRegistered =
    RegisterWindowFactory("TDox_CartSchedule", []() -> Tqo_GrBasic* { return new TDox_CartSchedule; }) &&
    RegisterWindowFactory("TDox_CartSchedulePop", []() -> Tqo_GrBasic* { return new TDox_CartSchedulePop; });

}  // namespace

int32_t CurrentDoubleHour() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockPeriod % 12 : 0;
}

// --- TDox_CartSchedulePop ------------------------------------------------------------------------------

TDox_CartSchedulePop::TDox_CartSchedulePop() {
  SetUpPictureWindow(this, 90, 50, 140, 200, "mav001");
  pageUpButton = MakePictureButton(this, false, 123, 0, 17, 20, "scr001");
  pageUpButton->onClick = [this](TObject*, int32_t) { PageUp(); };
  pageDownButton = MakePictureButton(this, false, 123, 180, 17, 20, "scr002");
  pageDownButton->onClick = [this](TObject*, int32_t) { PageDown(); };
}

int32_t TDox_CartSchedulePop::RowsOnPage() const {
  const auto count = static_cast<int32_t>(items.size());
  // A full last page never reaches the remainder: 20 items give 20 / 10 = 2, while PageDown stops
  // at page 1, so that page reports ten. Two ferry items on page 0 give 2, and an empty list gives
  // 0.
  return count / kItemsPerPage == page ? count % kItemsPerPage : kItemsPerPage;
}

void TDox_CartSchedulePop::PageUp() {
  if (page > 0) --page;
}

void TDox_CartSchedulePop::PageDown() {
  const auto count = static_cast<int32_t>(items.size());
  // The last page is (count - 1) / 10, so 20 items end at page 1 and no blank page can follow.
  if (count > 0 && (count - 1) / kItemsPerPage != page) ++page;
}

void TDox_CartSchedulePop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawPopRows(*this, kScheduleRows, items, page * kItemsPerPage, RowsOnPage());
}

void TDox_CartSchedulePop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = PopRowAt(*this, kScheduleRows, RowsOnPage(), x, y, true);
  if (row < 0) return;
  const int32_t item = page * kItemsPerPage + row;
  if (item >= static_cast<int32_t>(items.size())) return;
  lastChosen = item;
  if (owner != nullptr) owner->ShowItem(item);
}

// --- TDox_CartSchedule ---------------------------------------------------------------------------------

TDox_CartSchedule::TDox_CartSchedule() {
  SetUpPictureWindow(this, 290, 85, 260, 350, "add010");
  SetBorder(8);
  UseFrameStyle2();
  trackPicture = FindInterfacePictureId("scr004");
  boxPicture = FindInterfacePictureId("yes003");
  dropButton = MakePictureButton(this, false, 200, 46, 17, 20, "ivt005");
  dropButton->onClick = [this](TObject*, int32_t) { ShowPopupAt(listPop, left + 94, top + 73); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(223, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  rowUpButton = MakePictureButton(this, false, 230, 140, 12, 12, "scr007");
  rowUpButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  rowDownButton = MakePictureButton(this, false, 230, 318, 12, 12, "scr008");
  rowDownButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(231, kThumbTop, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(kThumbTop);
  thumb->SetMaxPos(kThumbBottom);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  // During a drag the rows follow the thumb; on release the thumb snaps to the position that
  // belongs to the row reached.
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  listPop = new TDox_CartSchedulePop;
  listPop->owner = this;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(listPop);
  SetWindowOwner(listPop, this);
}

TDox_CartSchedule::~TDox_CartSchedule() {
  // The list is owned through this pointer, so it is freed here. The global is cleared only if it
  // names this window, because another instance may be the open one.
  delete listPop;
  if (Dox_CartSchedule == this) Dox_CartSchedule = nullptr;
}

bool TDox_CartSchedule::AtFerryStation() const {
  return stationCode == kHomePortStation || stationCode == kFarPortLine6Station ||
         stationCode == kFarPortLine5Station;
}

void TDox_CartSchedule::Open(int32_t code) {
  // Must be set before AtFerryStation and ShowClockLine, which read it.
  stationCode = static_cast<uint8_t>(code);
  listPop->items.clear();
  listPop->page = 0;
  if (AtFerryStation()) {
    ownPosition = static_cast<uint8_t>(code == kHomePortStation ? 1 : 2);
    ShowClockLine(5);
    listPop->items = {LineNames[4], LineNames[5]};
  } else {
    for (int32_t line : {1, 2}) {
      for (int32_t departure = 1; departure <= kDepartureRuns; ++departure) {
        listPop->items.push_back(LineNames[line - 1] + "(" + DoubleHourName(departure) + ")");
      }
    }
    listPop->items.push_back(LineNames[3]);
    listPop->items.push_back(LineNames[2]);
  }
  ResetRows();
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDox_CartSchedule::ShowItem(int32_t item) {
  if (AtFerryStation()) {
    if (item == 0 || item == 1) ShowClockLine(5 + item);
  } else if (item >= 0 && item < 2 * kDepartureRuns) {
    ShowChosenRun(item);
  } else if (item == kLandItemCount - 2) {
    ShowClockLine(4);
  } else if (item == kLandItemCount - 1) {
    ShowClockLine(3);
  }
}

void TDox_CartSchedule::ShowChosenRun(int32_t item) {
  if (item < 0 || item >= 2 * kDepartureRuns) return;
  const int32_t line = item < kDepartureRuns ? 1 : 2;
  const int32_t departure = item < kDepartureRuns ? item + 1 : item - kDepartureRuns + 1;
  caption = (line == 1 ? GB("京华上行") : GB("京衡下行")) + "(" + DoubleHourName(departure) + ")";
  ruleText = RuleTextOf(line);
  ownPosition = static_cast<uint8_t>(StationPosition(line, stationCode));
  FillRunRows(line, departure);
}

void TDox_CartSchedule::ShowClockLine(int32_t line) {
  const int32_t hour = CurrentDoubleHour();
  if (line == 3 || line == 4) {
    const int32_t base = ReachedLate(line, stationCode) && hour > 0 ? hour - 1 : hour;
    // Before the first run and after the last the table shows the first run of the day.
    const int32_t departure = base >= 1 && base <= kLastClockRun ? base : 1;
    caption = LineNames[line - 1];
    ruleText = RuleTextOf(line);
    ownPosition = static_cast<uint8_t>(StationPosition(line, stationCode));
    FillRunRows(line, departure);
    return;
  }
  if (line != 5 && line != 6) return;
  int32_t shown = hour;
  std::string departures = "0,4";
  std::string arrivals = FerryArrivalQuarters(stationCode, line);
  // No ferry leaves in double-hours 0 and 11, so the table shows double-hour 1 with both of its
  // departures. In double-hour 10 there is one departure, at quarter 0, hence the single values
  // below.
  if (hour == 0 || hour == 11) {
    shown = 1;
  } else if (hour == 10) {
    departures = "0";
    arrivals = "3";
  }
  const std::string at = GB("约 ") + DoubleHourName(shown) + GB("时");
  stationTexts = {"1." + LineStopText(line, 1), "2." + LineStopText(line, 2)};
  timeTexts = {at + departures + GB("刻"), at + arrivals + GB("刻")};
  caption = LineNames[line - 1];
  ruleText = RuleTextOf(line);
  ResetRows();
  // A flag that a timetable is present, not a line number; it is 1 for any line and makes Paint
  // draw the arrival heading.
  shownLine = 1;
}

void TDox_CartSchedule::FillRunRows(int32_t line, int32_t departure) {
  stationTexts.clear();
  timeTexts.clear();
  const std::span<const TArrival> arrivals = ArrivalsOf(line);
  // Bounded by both the line's stop count and the arrival table, so a mismatch between them cannot
  // read past the table.
  for (int32_t stop = 1; stop <= LineStopCount(line) && stop <= static_cast<int32_t>(arrivals.size());
       ++stop) {
    const TArrival arrival = arrivals[static_cast<size_t>(stop - 1)];
    stationTexts.push_back(std::to_string(stop) + "." + LineStopText(line, stop));
    timeTexts.push_back(GB("约 ") + DoubleHourName(departure + arrival.later) + GB("时") + " " +
                        std::to_string(arrival.quarter) + " " + GB("刻"));
  }
  ResetRows();
  shownLine = 1;
}

void TDox_CartSchedule::ResetRows() {
  // The count comes from the station texts alone, yet Paint indexes the time texts with the same
  // row, so both lists must have equal length.
  rowCount = static_cast<int32_t>(stationTexts.size());
  firstShownRow = 0;
  rowsShown = std::min(rowCount, kRowsShown);
}

void TDox_CartSchedule::ScrollUp() {
  if (firstShownRow > 0) --firstShownRow;
  PlaceThumb();
}

void TDox_CartSchedule::ScrollDown() {
  // Twelve rows allow a first row up to 5. With fewer than seven rows the limit is negative, so
  // nothing scrolls.
  if (firstShownRow < rowCount - kRowsShown) ++firstShownRow;
  PlaceThumb();
}

void TDox_CartSchedule::ThumbMoved() {
  if (rowCount <= kRowsShown) return;
  // Integer division rounds down: with 12 rows and the thumb at 200, 5 * 42 / 142 gives row 1. The
  // last start, row 5, is reached only at the end of the track, 300.
  firstShownRow = (rowCount - kRowsShown) * (thumb->top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TDox_CartSchedule::PlaceThumb() {
  // The inverse mapping: row 1 of 12 puts the thumb at 158 + 142 / 5 = 186. The test also prevents
  // a division by zero at exactly seven rows.
  thumb->top = rowCount > kRowsShown
                   ? kThumbTop + (kThumbBottom - kThumbTop) * firstShownRow / (rowCount - kRowsShown)
                   : kThumbTop;
}

void TDox_CartSchedule::Close() {
  if (Dox_CartSchedule == this) Dox_CartSchedule = nullptr;
  // This call releases the window itself, so no member may be used after it.
  ReleaseTransportWindow(*this, {listPop});
}

void TDox_CartSchedule::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(trackPicture, left + 239, top + 165, TRect{0, 0, 10, 40}, true);
  DrawInterfacePicturePart(trackPicture, left + 239, top + 205, TRect{0, 180, 10, 296}, true);
  DrawInterfacePicturePart(boxPicture, left + 90, top + 48, TRect{0, 0, 106, 32}, true);
  // Continues the box where the first part ended (90 + 106 = 196) and skips source columns 106 to
  // 123, which narrows the picture to 140 pixels.
  DrawInterfacePicturePart(boxPicture, left + 196, top + 48, TRect{124, 0, 158, 32}, true);
  DrawWidgetText(2, left + 64, top + 15, 1, kColourYellow, 0, 300, kScheduleLineHeight,
                 AtFerryStation() ? GB("渡轮时刻表") : GB("马车时刻表"));
  DrawScheduleText(left + 20, top + 56, kColourYellow, 300, GB("查询路线"));
  DrawScheduleText(left + 101, top + 56, kColourCyan, 240, caption);
  DrawScheduleText(left + 15, top + 85, kColourWhite, 240, ruleText);
  if (shownLine != 0) DrawScheduleText(left + 145, top + 130, kColourYellow, 240, GB("到站时间"));
  for (int32_t i = 0; i < rowsShown; ++i) {
    const int32_t row = firstShownRow + i;
    if (row < 0 || row >= rowCount) break;
    // Positions count from 1, so an ownPosition of 0 marks no row.
    const uint16_t colour = ownPosition == row + 1 ? kColourRed : kColourCyan;
    const int32_t y = top + kScheduleRowTop + kScheduleRowPitch * i;
    DrawScheduleText(left + 15, y, colour, 300, stationTexts[static_cast<size_t>(row)]);
    DrawScheduleText(left + 135, y, colour, 300, timeTexts[static_cast<size_t>(row)]);
  }
}

void OpenCartSchedule(int32_t stationCode) {
  if (Dox_CartSchedule != nullptr || !IsTransportStation(stationCode)) return;
  // The window is registered before Open, because Open focuses it and makes it modal through the
  // same manager.
  Dox_CartSchedule = new TDox_CartSchedule;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_CartSchedule);
  Dox_CartSchedule->Open(stationCode);
}
