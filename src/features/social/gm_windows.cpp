// The game master's list windows (rows and scrolling shared with the command window), the lock list,
// the text and person list and the special-function chooser, and the monitor's switch.
#include "features/social/gm_windows.h"

#include <algorithm>
#include <utility>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws the game master's scrolling lists and the two-choice chooser, and turns mouse presses into
// row or choice numbers. firstRow holds the scroll position: the buttons change it and move the
// thumb to match, while dragging the thumb computes it. Pressing a listed person stores the id in
// the command window's chooserTarget and opens the chooser, which carries out the choice through
// the command window before the windows close. The windows are reached through global pointers,
// filled by the accessors and cleared by the destructors. The monitor functions keep the flag and
// the program's hook in step.
TVO_LockForm* VO_LockForm = nullptr;
TVO_ShowAtrForm* VO_ShowAtrForm = nullptr;
TZEB_SelForm* ZEB_SelForm = nullptr;
uint32_t GmRememberedTarget = 0;
uint16_t GmRememberedSecondNumber = 0;
bool GmMonitorOn = false;
std::function<void(bool on)> GmMonitorSwitchHook;

namespace {

constexpr int32_t kGmRowPitch = 21;
constexpr int32_t kGmRowsTop = 80;
constexpr int32_t kGmRowLeft = 10;
// Ends before x 230, where the scroll buttons begin, so a press on them is never taken for a row.
constexpr int32_t kGmRowBandRight = 224;
constexpr int32_t kGmRowBandHeight = 16;
constexpr uint16_t kGmWhite = 0xFFFF;
constexpr uint16_t kGmYellow = 0xFFE0;
constexpr uint16_t kGmRed = 0xF800;
constexpr uint16_t kGmBlue = 0x001F;
constexpr uint16_t kGmCaptionColour = 0x07FF;

constexpr int32_t kChoiceCount = 2;
constexpr int32_t kChoicePitch = 23;

const bool kGmLockRegistered =
    RegisterWindowFactory("TVO_LockForm", []() -> Tqo_GrBasic* { return new TVO_LockForm; });
const bool kGmAttributeRegistered =
    RegisterWindowFactory("TVO_ShowAtrForm", []() -> Tqo_GrBasic* { return new TVO_ShowAtrForm; });
const bool kGmChooserRegistered =
    RegisterWindowFactory("TZEB_SelForm", []() -> Tqo_GrBasic* { return new TZEB_SelForm; });

// Without a menu handler the position is -1, so Paint still runs, and a window lying within the
// screen finds no row under the mouse.
int32_t MouseXOrOff() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
}
int32_t MouseYOrOff() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
}

// Gives the existing window or makes one. The window's destructor resets the global, so the call
// after a close builds a fresh one; a reference from here must not be kept past that close.
template <typename TWindow>
TWindow& MadeAndRegistered(TWindow*& global) {
  if (global == nullptr) {
    global = new TWindow;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
  }
  return *global;
}

// The persons of the own scene in the manager's order, the own person among them.
std::vector<const Tqo_Man*> PersonsOfOwnScene() {
  std::vector<const Tqo_Man*> persons;
  // Without an own person there is no scene to compare with, and the list is empty.
  if (qo_ManManager == nullptr || qo_ManManager->OwnPerson() == nullptr) return persons;
  const uint16_t scene = qo_ManManager->OwnPerson()->SceneId;
  for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
    const Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person != nullptr && person->SceneId == scene) persons.push_back(person);
  }
  return persons;
}

}  // namespace

// --- the rows ----------------------------------------------------------------------------------------

TGmRowsForm::TGmRowsForm(int32_t closeX) {
  // Comes first, because the place of the down button and ThumbMax both read the height set here:
  // 368 gives a lower thumb limit of 318.
  SetUpPictureWindow(this, 300, 64, 280, 368, "add015");
  trackPicture = FindInterfacePictureId("scr004");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(closeX, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  upButton = MakePictureButton(this, false, 230, 60, 12, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakePictureButton(this, false, 230, height - 32, 12, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(231, kThumbMin, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(kThumbMin);
  thumb->SetMaxPos(ThumbMax());
  // Dragging only updates firstRow and leaves the thumb under the mouse; letting go snaps it to
  // the exact place of that row.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

// The rows are stored before the count is clamped to their number. Paint relies on that limit when
// it indexes them unchecked. Resetting firstRow keeps an old scroll position from pointing past a
// shorter list.
void TGmRowsForm::SetRows(std::vector<std::string> texts, int32_t count) {
  rows = std::move(texts);
  rowCount = std::clamp<int32_t>(count, 0, static_cast<int32_t>(rows.size()));
  firstRow = 0;
  chosenRow = -1;
  visibleRows = std::min(kMostVisibleRows, rowCount);
  PlaceThumb();
}

void TGmRowsForm::ShowList() {
  visibleRows = std::clamp(rowCount - firstRow, 0, kMostVisibleRows);
  ShowOpenedWindow(this);
}

void TGmRowsForm::ScrollUp() {
  if (firstRow > 0) --firstRow;
  PlaceThumb();
}

void TGmRowsForm::ScrollDown() {
  // Stops once the last row stands at the bottom: with 22 rows firstRow ends at 10. With 12 rows
  // or fewer the limit is 0 or below and nothing moves.
  if (firstRow < rowCount - kMostVisibleRows) ++firstRow;
  PlaceThumb();
}

void TGmRowsForm::ThumbMoved() {
  const int32_t hidden = rowCount - kMostVisibleRows;
  if (hidden <= 0) return;
  // Multiplies before dividing, as integer division would lose the fraction. With 22 rows, 10 are
  // hidden and the track runs from 78 to 318; a thumb at 198 gives 10 * 120 / 240 = row 5.
  firstRow = std::clamp(hidden * (thumb->top - kThumbMin) / (ThumbMax() - kThumbMin), 0, hidden);
}

// The reverse of ThumbMoved: row 5 of 10 hidden ones puts the thumb at 78 + 240 * 5 / 10 = 198. A
// list that fits keeps it at the top, which also avoids dividing by zero.
void TGmRowsForm::PlaceThumb() {
  const int32_t hidden = rowCount - kMostVisibleRows;
  thumb->top = hidden <= 0 ? kThumbMin : kThumbMin + (ThumbMax() - kThumbMin) * firstRow / hidden;
}

// The bands are 16 high at a pitch of 21, so 5 pixels between rows hit nothing: below the window's
// top the first row covers 80 to 95 and the second begins at 101. Paint uses the same constants,
// and the two must change together.
int32_t TGmRowsForm::RowAt(int32_t x, int32_t y) const {
  if (x < left + kGmRowLeft || x >= left + kGmRowBandRight) return -1;
  const int32_t shown = std::clamp(rowCount - firstRow, 0, kMostVisibleRows);
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t bandTop = top + kGmRowsTop + kGmRowPitch * i;
    if (y >= bandTop && y < bandTop + kGmRowBandHeight) return firstRow + i;
  }
  return -1;
}

void TGmRowsForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(trackPicture, left + 239, top + 85, TRect{0, 0, 10, 40}, true);
  DrawInterfacePicturePart(trackPicture, left + 239, top + 125, TRect{0, 100, 10, 296}, true);
  PaintCaption();
  const int32_t hovered = RowAt(MouseXOrOff(), MouseYOrOff());
  const int32_t shown = std::clamp(rowCount - firstRow, 0, kMostVisibleRows);
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t row = firstRow + i;
    const int32_t x = left + kGmRowLeft;
    const int32_t y = top + kGmRowsTop + kGmRowPitch * i;
    const std::string& rowText = rows[static_cast<size_t>(row)];
    // Tested before the chosen row, so a chosen row under the mouse shows the hover colours.
    if (row == hovered) {
      DrawSmallWidgetText(x, y, 0, kGmYellow, kGmRed, 300, 20, rowText);
    } else {
      DrawSmallWidgetText(x, y, 1, row == chosenRow ? kGmYellow : kGmWhite, 0, 300, 20, rowText);
    }
  }
}

void TGmRowsForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Set before RowPressed, because the pressed row may close this window and its members must not
  // be touched afterwards.
  chosenRow = row;
  RowPressed(row);
}

// --- the lock list -----------------------------------------------------------------------------------

TVO_LockForm::TVO_LockForm() : TGmRowsForm(253) {}

TVO_LockForm::~TVO_LockForm() {
  if (VO_LockForm == this) VO_LockForm = nullptr;
}

void TVO_LockForm::PaintCaption() {
  DrawSmallWidgetText(left + 15, top + 15, 1, kGmCaptionColour, 0, 300, 20,
                      GB("玩家ID    被锁原因    剩余时间"));
}

TVO_LockForm& GmLockWindow() {
  return MadeAndRegistered(VO_LockForm);
}

// --- the text and person list ------------------------------------------------------------------------

TVO_ShowAtrForm::TVO_ShowAtrForm() : TGmRowsForm(253) {}

TVO_ShowAtrForm::~TVO_ShowAtrForm() {
  if (VO_ShowAtrForm == this) VO_ShowAtrForm = nullptr;
}

void TVO_ShowAtrForm::RowPressed(int32_t row) {
  PickPerson(row);
}

void TVO_ShowAtrForm::PickPerson(int32_t row) {
  if (!listsPersons || VO_GMForm == nullptr || row < 0) return;
  // The scene is read afresh at each press and may hold fewer persons than the list shows, hence
  // the bounds check before the index is used.
  const std::vector<const Tqo_Man*> persons = PersonsOfOwnScene();
  if (row >= static_cast<int32_t>(persons.size())) return;
  MadeAndRegistered(ZEB_SelForm);
  // The target is kept in the command window, which is why nobody can be picked without one.
  VO_GMForm->chooserTarget = static_cast<uint32_t>(persons[static_cast<size_t>(row)]->PersonId);
  ZEB_SelForm->Open();
}

TVO_ShowAtrForm& GmAttributeWindow() {
  return MadeAndRegistered(VO_ShowAtrForm);
}

TVO_GMForm& GmCommandWindow() {
  return MadeAndRegistered(VO_GMForm);
}

void TVO_GMForm::ListSameScenePlayers() {
  TVO_ShowAtrForm& window = GmAttributeWindow();
  std::vector<std::string> lines;
  for (const Tqo_Man* person : PersonsOfOwnScene()) {
    lines.push_back(GB("玩家ID:") + Format("%d", person->PersonId) + GB("  姓名:") + person->GetName());
  }
  const auto count = static_cast<int32_t>(lines.size());
  window.SetRows(std::move(lines), count);
  // Makes a press on a row open the chooser; without it PickPerson returns at once.
  window.listsPersons = true;
  window.ShowList();
}

// --- the special-function chooser ---------------------------------------------------------------------

TZEB_SelForm::TZEB_SelForm() {
  SetUpPictureWindow(this, 330, 150, 196, 144, "add004");
  closeButton =
      MakePictureButton(this, false, 66, 100, 48, 20, IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  closeButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
}

TZEB_SelForm::~TZEB_SelForm() {
  if (ZEB_SelForm == this) ZEB_SelForm = nullptr;
}

void TZEB_SelForm::Open() {
  ShowOpenedWindow(this);
}

void TZEB_SelForm::CloseForm() {
  CloseOpenedWindow(this, ZEB_SelForm);
}

namespace {

const std::string& ChoiceText(int32_t choice) {
  return choice == 0 ? GB("1.跳到玩家身边") : GB("2.观战");
}

}  // namespace

// The band is 12 pixels wide per byte of the text, so a longer choice reacts over a wider area.
// The heights are 45 to 60 and 68 to 83 below the window's top.
int32_t TZEB_SelForm::ChoiceAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kChoiceCount; ++i) {
    const int32_t bandLeft = left + 28;
    const int32_t bandTop = top + 45 + kChoicePitch * i;
    const auto bandWidth = static_cast<int32_t>(12 * ChoiceText(i).size());
    if (x >= bandLeft && x < bandLeft + bandWidth && y >= bandTop && y < bandTop + kGmRowBandHeight) return i;
  }
  return -1;
}

void TZEB_SelForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 38, top + 20, 1, kGmBlue, 0, 200, 20, GB("请选择此特殊功能"));
  const int32_t hovered = ChoiceAt(MouseXOrOff(), MouseYOrOff());
  for (int32_t i = 0; i < kChoiceCount; ++i) {
    DrawSmallWidgetText(left + 28, top + 45 + kChoicePitch * i, 1, i == hovered ? kGmRed : kGmBlue, 0, 200,
                        20, ChoiceText(i));
  }
}

void TZEB_SelForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t choice = ChoiceAt(x, y);
  if (choice >= 0) Choose(choice);
}

// The command runs first, since it needs chooserTarget from the command window. CloseForm then
// frees this chooser, so the rest goes through the globals alone, each tested because its window
// may not exist.
void TZEB_SelForm::Choose(int32_t choice) {
  if (VO_GMForm != nullptr) {
    if (choice == 0) {
      VO_GMForm->SendCommand(VO_GMForm->chooserTarget, 3);
    } else {
      VO_GMForm->WatchBattle(true, static_cast<int32_t>(VO_GMForm->chooserTarget));
    }
  }
  CloseForm();
  if (VO_ShowAtrForm != nullptr) CloseOpenedWindow(VO_ShowAtrForm, VO_ShowAtrForm);
  if (VO_GMForm != nullptr) CloseOpenedWindow(VO_GMForm, VO_GMForm);
}

// --- the monitor ---------------------------------------------------------------------------------------

void SetGmMonitor(bool on) {
  // The flag changes before the hook runs, so a hook that reads it sees the new state.
  GmMonitorOn = on;
  // Calling an empty std::function throws, so an unfilled hook is skipped.
  if (GmMonitorSwitchHook) GmMonitorSwitchHook(on);
}

int32_t GmMonitorTickMinutes() {
  if (VO_GMForm == nullptr) return 0;
  // Testing the flag as well keeps the hook from being called again on later ticks once the
  // monitor is off.
  if (VO_GMForm->monitorMinutes == 0 && GmMonitorOn) SetGmMonitor(false);
  return VO_GMForm->monitorMinutes;
}
