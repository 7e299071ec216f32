// TDox_AllotWork, the captain's crew job window: one row per crew member of slots 2..7 with a drop-down
// (TDox_AllotWorkPop) of the stations still free (masts, gun decks, repair rooms) and standby; OK sends
// the jobs (156/15) with the captain's own stations appended, and before sailing out asks whether to sail
// (156/18). Mode 1 is opened by the boarding invitation, mode 2 by the control window's crew-job command.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_AddButton;
class Tqo_Button;
class TDox_AllotWork;

// The drop-down of the free jobs: eight rows of 20 pixels with its scroll controls; a press on a row
// gives the job to the row the window opened it for.
class TDox_AllotWorkPop : public TDox_PopForm {
 public:
  static constexpr int32_t kRows = 8;
  // At (185, 127), 101 wide; hidden.
  explicit TDox_AllotWorkPop(TDox_AllotWork& owner);
  // Empties the window's slot (the window manager may free its registered windows before their owner).
  ~TDox_AllotWorkPop() override;
  TPopupRoute PopupRoute() const override { return TPopupRoute::ScrollingDropDown; }
  // The visible row 0..visibleCount-1 whose rectangle holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void Paint() override {}
  // The frame, the track, the rows (the one under the pointer lit, with the gun of a gun deck), the hover
  // claim and the scroll controls.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TDox_AllotWork& owner_;
};

class TDox_AllotWork : public Tqo_Form {
 public:
  static constexpr uint8_t kModeBeforeSailing = 1;
  static constexpr uint8_t kModeAtSea = 2;
  static constexpr int32_t kFirstRow = 2;
  static constexpr int32_t kLastRow = 7;

  // At (230, 25), 330 x 489, "seaf07"; OK and Cancel, the close box in mode 2, a pick button for each
  // crew slot 2..7 that holds a person, and the drop-down (registered with the window manager).
  explicit TDox_AllotWork(uint8_t mode);
  ~TDox_AllotWork() override;

  // The job lists from the ship's parts, each row's label from its member's job; focused and modal.
  void Open();
  // The drop-down for crew row 2..7 below that row.
  void OpenJobList(int32_t row);
  // Entry `index` of the free list becomes the open row's label; the free list is rebuilt.
  void ChooseJob(int32_t index);
  // OK: 156/15 with the rows' jobs and the captain's; mode 1 asks whether to sail, mode 2 closes.
  void Confirm();
  // Cancel: every label cleared, every job free again.
  void Reset();
  // Out of the window manager with its drop-down, modality ended, freed; the global cleared.
  void Close();
  // The answer to the sail question of mode 1: the window closes, 156/18 with 1 (OK) or 2.
  void SailAnswer(bool ok);

  // The free list: the full list without the labels the crew rows hold (standby stays).
  void RebuildFreeList();
  // The captain's records (ship id, job code): the first free mast, gun deck and repair room.
  void AppendCaptainJobs(std::string& records) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t mode;
  std::vector<std::string> fullList;
  std::vector<std::string> freeList;
  // The chosen label of crew rows 2..7 (index row - 2); empty: none yet.
  std::array<std::string, 6> labels{};
  int32_t openRow = kFirstRow;
  Tqo_Button* okButton = nullptr;  // children, owned by the window
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  std::array<Tqo_AddButton*, 6> pickButtons{};
  TDox_AllotWorkPop* dropDown = nullptr;  // its own window, freed with this one

 private:
  int32_t rowFramePicture_ = -1;
  bool closed_ = false;
};

// The crew job window while it is open; null otherwise.
extern TDox_AllotWork* Dox_AllotWork;

// A job label: "第" + numeral + station word, or "待命".
const std::string& StandbyJobLabel();
std::string JobLabel(int32_t station, int32_t number);
// The job code of a label: mast n → n, gun deck n → n + 9, repair room n → n + 19; 0 for standby and
// for texts that are no job label.
uint8_t JobCodeOfLabel(const std::string& label);
// The label of a crew job (1..5 mast, 10..16 gun deck, 20..26 repair room); empty for the others.
std::string LabelOfJob(uint8_t job);

// Made, registered and opened in the mode unless one is open already.
void OpenCrewJobWindow(uint8_t mode);
// Closes the open window (nothing sent).
void CloseCrewJobWindow();
