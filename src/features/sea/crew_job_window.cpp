// The crew job window: the job lists built from the ship's parts, the rows' choices through the
// drop-down, the jobs sent with the captain's own stations, and the sail question before sailing out.
#include "features/sea/crew_job_window.h"

#include <algorithm>

#include "common/format.h"
#include "common/hero_tables.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Works on jobs as text labels and turns them into codes only for messages and gun lookups. Open
// derives every station from the ship's parts into fullList and takes the crew's present jobs into
// labels; freeList is then what the labels leave over. The drop-down shows freeList and hands a
// choice back to ChooseJob for the row OpenJobList remembered. Confirm sends the crew's jobs and
// gives the captain stations from what is still free, so freeList has to be rebuilt after each
// change of a label.
TDox_AllotWork* Dox_AllotWork = nullptr;

namespace {

// Rows and names are drawn in this blue.
constexpr uint16_t kJobRowColour = 31;

constexpr uint8_t kJobSubCode = 15;
constexpr uint8_t kSailSubCode = 18;
// The station kinds of a job label and the job code each adds to its number.
constexpr int32_t kMastStation = 1;
constexpr int32_t kGunDeckStation = 2;
constexpr int32_t kRepairStation = 3;
constexpr int32_t kGunDeckOffset = 9;
constexpr int32_t kRepairOffset = 19;
// A label is "第" (2 bytes), a numeral (2 bytes) and the station word.
constexpr size_t kNumeralAt = 2;
constexpr size_t kNumeralBytes = 2;
constexpr size_t kStationWordAt = 4;
// Masts carry the jobs 1..5 (the gun decks start at 10); gun decks and repair rooms are numbered 1..7.
constexpr int32_t kLastMastNumber = 5;
constexpr int32_t kLastDeckNumber = 7;
constexpr int32_t kRowPitch = 40;

const std::string& StationWord(int32_t station) {
  switch (station) {
    case kMastStation:
      return GB("桅杆");
    case kGunDeckStation:
      return GB("炮舱");
    // Also the answer for any other value, so callers must pass one of the three station kinds.
    default:
      return GB("修复室");
  }
}

// The station kind of a label's word, 0 for none.
int32_t StationOfWord(const std::string& word) {
  for (const int32_t station : {kMastStation, kGunDeckStation, kRepairStation})
    if (word == StationWord(station)) return station;
  return 0;
}

// The place 1..10 of a label's numeral in the numeral table; 0 when it has none.
int32_t NumeralOfLabel(const std::string& label) {
  // Shorter texts have no complete numeral. The standby label is exactly four bytes and passes
  // this test, but its second character is no numeral, so the result is still 0.
  if (label.size() < kStationWordAt) return 0;
  const std::string numeral = label.substr(kNumeralAt, kNumeralBytes);
  for (int32_t n = NumeralTexts.Low(); n <= NumeralTexts.High(); ++n)
    if (NumeralTexts[n] == numeral) return n;
  return 0;
}

int32_t OwnShipId() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShipId : 0;
}

// A true result also means that dox_CtrlBoat exists, which is why callers use it without a further
// check. The row itself is not checked and must be a valid crew index.
bool CrewRowHolds(int32_t row) {
  return dox_CtrlBoat != nullptr && dox_CtrlBoat->crew[static_cast<size_t>(row)].id != 0;
}

const bool kAllotWorkRegistered =
    RegisterWindowFactory("TDox_AllotWork", []() -> Tqo_GrBasic* { return new TDox_AllotWork(2); });

}  // namespace

// --- Job labels ------------------------------------------------------------------------------------

const std::string& StandbyJobLabel() {
  return GB("待命");
}

// A number outside the numeral table gives an empty label, which JobCodeOfLabel turns into code 0.
std::string JobLabel(int32_t station, int32_t number) {
  if (number < NumeralTexts.Low() || number > NumeralTexts.High()) return {};
  return GB("第") + NumeralTexts[number] + StationWord(station);
}

uint8_t JobCodeOfLabel(const std::string& label) {
  const int32_t number = NumeralOfLabel(label);
  // A number other than 0 proves that the label has at least four bytes, so cutting out the
  // station word below cannot go past its end.
  if (number == 0 || label.substr(0, kNumeralAt) != GB("第")) return 0;
  switch (StationOfWord(label.substr(kStationWordAt))) {
    case kMastStation:
      return static_cast<uint8_t>(number);
    case kGunDeckStation:
      // The third gun deck gives 3 + 9 = 12, and the third repair room 3 + 19 = 22.
      return static_cast<uint8_t>(number + kGunDeckOffset);
    case kRepairStation:
      return static_cast<uint8_t>(number + kRepairOffset);
    default:
      return 0;
  }
}

// The reverse of JobCodeOfLabel: 12 becomes gun deck 12 - 9 = 3. Code 0, the gaps 6 to 9 and 17 to
// 19, and codes above 26 have no station and give an empty label.
std::string LabelOfJob(uint8_t job) {
  if (job >= 1 && job <= kLastMastNumber) return JobLabel(kMastStation, job);
  if (job >= 10 && job <= 16) return JobLabel(kGunDeckStation, job - kGunDeckOffset);
  if (job >= 20 && job <= 26) return JobLabel(kRepairStation, job - kRepairOffset);
  return {};
}

// --- The drop-down ---------------------------------------------------------------------------------

TDox_AllotWorkPop::TDox_AllotWorkPop(TDox_AllotWork& owner) : owner_(owner) {
  SetBounds(185, 127, 101, 199);
  pictureId = FindInterfacePictureId("mav001");
  rows = kRows;
  BuildScrollControls();
  upButton->SetBounds(85, 4, 15, 15);
  downButton->SetBounds(85, 180, 15, 15);
  thumb->SetBounds(88, 20, 10, 10);
  visible = false;
}

TDox_AllotWorkPop::~TDox_AllotWorkPop() {
  // Empties the window's pointer so that its destructor does not free the drop-down a second time.
  // The owner is held by reference and must still exist here, which is why Close hands over the
  // drop-down before the window.
  if (owner_.dropDown == this) owner_.dropDown = nullptr;
}

int32_t TDox_AllotWorkPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t r = 0; r < visibleCount; ++r) {
    // Rows are 20 pixels apart but only 16 are sensitive: row 0 covers 22 to 38 below the top and
    // row 1 covers 42 to 58, so the strips between them hit nothing. The result counts visible
    // rows, not list entries.
    if (TRect{left + 4, top + 20 * r + 22, left + 85, top + 20 * r + 38}.Contains(x, y)) return r;
  }
  return -1;
}

void TDox_AllotWorkPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The background is put together from the picture's left 80 pixels and a strip 21 wide from x
  // 119, which makes up the window's width of 101.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 80, 199}, true);
  DrawInterfacePicturePart(pictureId, left + 80, top, TRect{119, 0, 140, 199}, true);
  DrawInterfacePicturePart(trackPicture, left + 88, top + 20, TRect{0, 0, 10, 150}, true);
  DrawInterfacePicturePart(trackPicture, left + 88, top + 170, TRect{0, 286, 10, 296}, true);
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  const std::vector<std::string>& jobs = owner_.freeList;
  for (int32_t r = 0; r < visibleCount; ++r) {
    const auto index = static_cast<size_t>(firstVisibleItem + r);
    // The list may hold fewer jobs than there are visible rows.
    if (index >= jobs.size()) break;
    const int32_t y = top + 20 * r + 22;
    if (r != hovered) {
      SeaText(left + 5, y, kJobRowColour, 0, 128, 15, jobs[index]);
      continue;
    }
    SeaText(left + 5, y, 0x07E0, 0xF800, 128, 15, jobs[index]);
    // The gun mounted on a gun deck: the deck's part among the ship's gun parts.
    const uint8_t code = JobCodeOfLabel(jobs[index]);
    if (code >= 10 && dox_CtrlBoat != nullptr) {
      // Gun deck codes start at 10, so code 10 is gun part 0 and code 12 is gun part 2. A number
      // beyond the ship's gun parts shows no name.
      const auto gun = static_cast<size_t>(code - kGunDeckOffset - 1);
      if (gun < dox_CtrlBoat->gunParts.size())
        SeaText(left + 75, y, 0x0841, 0xFFE0, 128, 15,
                dox_CtrlBoat->ShipItemName(dox_CtrlBoat->gunParts[gun]));
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_AllotWorkPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // Adds the scroll position to the visible row: with the list scrolled to entry 3, a click on row
  // 1 chooses entry 4.
  if (row >= 0) owner_.ChooseJob(firstVisibleItem + row);
}

// --- The window ------------------------------------------------------------------------------------

TDox_AllotWork::TDox_AllotWork(uint8_t openMode) : mode(openMode) {
  SetUpPictureWindow(this, 230, 25, 330, 489, "seaf07");
  rowFramePicture_ = FindInterfacePictureId("yes003");
  okButton = MakePictureButton(this, false, 80, 387, 64, 28, "seaf11");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 190, 387, 64, 28, "seaf12");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Reset(); };
  // Only the window opened at sea gets a close box; before sailing it offers just the OK and
  // cancel buttons.
  if (mode == kModeAtSea) {
    closeBox = MakePictureButton(this, false, 306, 1, 23, 23, "seaf08");
    closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  }
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    // Rows without a crew member get no button and their slot stays null. This is settled once,
    // when the window is made.
    if (!CrewRowHolds(row)) continue;
    auto* pick = new Tqo_AddButton(this);
    pick->SetBounds(264, kRowPitch * row + 20, 17, 20);
    pick->pictureId = FindInterfacePictureId("ivt005");
    // The tag carries the row, so one handler serves all the rows.
    pick->tag = row;
    pick->onTagPress = [this](int32_t tag) { OpenJobList(tag); };
    pickButtons[static_cast<size_t>(row - kFirstRow)] = pick;
  }
  dropDown = new TDox_AllotWorkPop(*this);
  // The drop-down is registered as a window of its own rather than as a child, so it has to be
  // removed and freed separately from this one.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(dropDown);
  SetWindowOwner(dropDown, this);
}

TDox_AllotWork::~TDox_AllotWork() {
  if (Dox_AllotWork == this) Dox_AllotWork = nullptr;
  // Once closed, the drop-down is the window manager's to free; one it freed first has emptied the slot.
  if (!closed_ && dropDown != nullptr) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(dropDown);
    delete dropDown;
  }
}

// Numbers the stations by counting through the part codes, whose tens give the class: 1 is a mast,
// 2 a gun deck and 5 a repair room. Codes 11, 21, 22 and 51 give mast 1, gun decks 1 and 2, and
// repair room 1.
void TDox_AllotWork::Open() {
  fullList.clear();
  int32_t number = 0;
  int32_t previousClass = 0;
  if (dox_CtrlBoat != nullptr) {
    for (const std::string& text : dox_CtrlBoat->partCodes) {
      const int32_t partClass = TextToIntOrZero(text) / 10;
      if (partClass == 1) {
        // Masts past the limit are counted but not listed, because their codes would run towards
        // those of the gun decks.
        if (number + 1 <= kLastMastNumber) fullList.push_back(JobLabel(kMastStation, number + 1));
        ++number;
      } else if (partClass == 2 || partClass == 5) {
        // Counting starts again whenever the class differs from that of the part before, so the
        // parts of one class must stand together to be numbered through.
        if (previousClass != partClass) number = 0;
        if (number + 1 <= kLastDeckNumber)
          fullList.push_back(JobLabel(partClass == 2 ? kGunDeckStation : kRepairStation, number + 1));
        ++number;
      }
      previousClass = partClass;
    }
  }
  // Standby has to stay the last entry: Confirm recognises it by that position.
  fullList.push_back(StandbyJobLabel());
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    std::string& label = labels[static_cast<size_t>(row - kFirstRow)];
    label = CrewRowHolds(row) ? LabelOfJob(dox_CtrlBoat->crew[static_cast<size_t>(row)].job) : std::string();
  }
  // The stations the crew holds already are not offered again (nor given to the captain on OK).
  RebuildFreeList();
  dropDown->SetItemCount(static_cast<int32_t>(freeList.size()));
  ShowOpenedWindow(this);
}

void TDox_AllotWork::OpenJobList(int32_t row) {
  if (row < kFirstRow || row > kLastRow) return;
  // Remembered for ChooseJob, which is told only the list entry and not the row.
  openRow = row;
  dropDown->SetItemCount(static_cast<int32_t>(freeList.size()));
  dropDown->PlaceThumb();
  ShowPopupAt(dropDown, left + 185, top + kRowPitch * (row - kFirstRow) + 120);
}

void TDox_AllotWork::ChooseJob(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= freeList.size()) return;
  labels[static_cast<size_t>(openRow - kFirstRow)] = freeList[static_cast<size_t>(index)];
  // Must follow the change of the label: the row's former job then returns to the list and the new
  // one leaves it.
  RebuildFreeList();
  dropDown->SetItemCount(static_cast<int32_t>(freeList.size()));
  dropDown->PlaceThumb();
}

void TDox_AllotWork::RebuildFreeList() {
  freeList = fullList;
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    const std::string& label = labels[static_cast<size_t>(row - kFirstRow)];
    // Standby is not taken out of the list, so any number of crew members can be put on it.
    if (!CrewRowHolds(row) || label.empty() || label == StandbyJobLabel()) continue;
    const auto taken = std::find(freeList.begin(), freeList.end(), label);
    if (taken != freeList.end()) freeList.erase(taken);
  }
}

// Gives the captain the first free station of each kind, at most three. If masts 2 and 3 and gun
// deck 1 are free, codes 2 and 10 are sent. Each record is the own ship id in four bytes, low byte
// first, followed by the code.
void TDox_AllotWork::AppendCaptainJobs(std::string& records) const {
  bool mastGiven = false;
  bool gunDeckGiven = false;
  bool repairGiven = false;
  for (const std::string& label : freeList) {
    const uint8_t code = JobCodeOfLabel(label);
    // Standby has code 0 and gets no record; the other codes fall below 10 for masts, below 20 for
    // gun decks and from 20 for repair rooms.
    bool* given = code == 0 ? nullptr : code < 10 ? &mastGiven : code < 20 ? &gunDeckGiven : &repairGiven;
    if (given == nullptr || *given) continue;
    *given = true;
    records += Int32ToLeBytes(OwnShipId()) + static_cast<char>(code);
  }
}

void TDox_AllotWork::Confirm() {
  std::string records;
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (!CrewRowHolds(row)) continue;
    std::string& label = labels[static_cast<size_t>(row - kFirstRow)];
    if (label.empty()) label = StandbyJobLabel();
    const auto listed = std::find(fullList.begin(), fullList.end(), label);
    // No record is sent for a job this ship does not have, nor for the last entry, standby.
    if (listed == fullList.end() || listed + 1 == fullList.end()) continue;
    records += Int32ToLeBytes(dox_CtrlBoat->crew[static_cast<size_t>(row)].id) +
               static_cast<char>(JobCodeOfLabel(label));
  }
  AppendCaptainJobs(records);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(kJobSubCode, records);
  if (mode == kModeBeforeSailing && qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithTag(0, GB("确定要出海吗？"), [](bool ok, int32_t) {
      // The window stays open while the question is up, but it may be gone by the time of the
      // answer, so it is looked up again instead of being captured.
      if (Dox_AllotWork != nullptr) Dox_AllotWork->SailAnswer(ok);
    });
    return;
  }
  Close();
}

// A refusal is sent as well: 1 stands for yes and 2 for no. The window closes either way.
void TDox_AllotWork::SailAnswer(bool ok) {
  Close();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(kSailSubCode, std::string(1, ok ? '\x01' : '\x02'));
}

// Clears every row, including jobs the crew already held when the window opened, and makes all
// stations free again. Nothing is sent and the window stays open; a later Confirm treats the
// cleared rows as standby.
void TDox_AllotWork::Reset() {
  freeList = fullList;
  for (std::string& label : labels) label.clear();
  dropDown->SetItemCount(static_cast<int32_t>(freeList.size()));
}

void TDox_AllotWork::Close() {
  // A closed window lives on until the manager frees it, so a second call must not queue it again.
  if (closed_) return;
  closed_ = true;
  fullList.clear();
  freeList.clear();
  SetVisible(false);
  dropDown->SetVisible(false);
  if (Dox_AllotWork == this) Dox_AllotWork = nullptr;
  Tqo_MenuHandler* manager = qo_MenuHandler;
  if (manager == nullptr) {
    // Without a window manager nothing is queued: the drop-down goes now, the window with its owner.
    delete dropDown;
    dropDown = nullptr;
    return;
  }
  // The manager must let go of the drop-down as its current pop-up before it is removed and
  // queued.
  if (manager->popup == dropDown) manager->SetPopup(nullptr);
  manager->RemoveWindow(dropDown);
  manager->QueueFree(dropDown);
  CloseOpenedWindow(this, Dox_AllotWork);
}

void TDox_AllotWork::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (!CrewRowHolds(row)) continue;
    const int32_t y = top + kRowPitch * row + 15;
    DrawInterfacePicturePart(rowFramePicture_, left + 185, y, TRect{0, 0, 70, 32}, true);
    DrawInterfacePicturePart(rowFramePicture_, left + 255, y, TRect{127, 0, 158, 32}, true);
    // Shows the label chosen here, which may differ from the job in the crew record until it has
    // been sent.
    SeaText(left + 194, top + kRowPitch * row + 23, 0xFFE0, 0, 148, 20,
            labels[static_cast<size_t>(row - kFirstRow)]);
  }
  SeaText(left + 132, top + 70, 0x0841, 0, 300, 15, GB("分配工作"));
}

void TDox_AllotWork::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (CrewRowHolds(row))
      SeaText(left + 55, top + kRowPitch * row + 25, kJobRowColour, 0, 448, 15,
              dox_CtrlBoat->crew[static_cast<size_t>(row)].name);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenCrewJobWindow(uint8_t mode) {
  // An open window is kept as it is, even if another mode is asked for. Without a manager no
  // window is made at all.
  if (Dox_AllotWork != nullptr || qo_MenuHandler == nullptr) return;
  // Set before Open, so the window can already be found through the global while it fills its
  // lists.
  Dox_AllotWork = new TDox_AllotWork(mode);
  qo_MenuHandler->AddWindow(Dox_AllotWork);
  Dox_AllotWork->Open();
}

void CloseCrewJobWindow() {
  if (Dox_AllotWork != nullptr) Dox_AllotWork->Close();
}
