// TDox_MyFactionMember, the faction status and duty window: the own faction's status block, who holds
// the four delegated commands and the member list; in mode 1 the leader assigns the commands
// (权责分配), in mode 2 everyone views them. A click on a member makes him the whisper target. One
// window at a time, opened by the status reply (191/7), modal, destroyed on closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/organisations/faction_status.h"
#include "ui/form.h"

class TDox_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;

class TDox_MyFactionMember : public Tqo_Form {
 public:
  static constexpr int32_t kAssignMode = 1;
  static constexpr int32_t kViewMode = 2;
  static constexpr size_t kCommandColumns = 12;
  static constexpr size_t kHolderColumns = 16;
  static constexpr size_t kNameColumns = 16;
  static constexpr int32_t kMostSlotsPerHolder = 3;

  // 750 × 408 at (25, 80) with the widgets of the mode (any mode but 1 is the view), hidden.
  explicit TDox_MyFactionMember(int32_t mode = kViewMode);
  // Empties Dox_MyFactionMember when it points here.
  ~TDox_MyFactionMember() override;

  // The reply after its sub-code: the blocks, the members, the lists of the mode and the scroll ranges;
  // in mode 1 the duty slots from the faction record; the two dates and the sign marks; focused and modal.
  void Load(const std::string& body);
  // The eight slots := the own faction record's officer ids (nothing without a record).
  void LoadDutySlots();
  // OK: the slots become the record's officers, 161/7 goes out with them, a notice, the window closes.
  void SaveDuties();
  // The holder input's answer for the selected slot.
  void AnswerDutyHolder(bool ok, const std::string& name);
  // Frees the lists, ends the modality, leaves the window manager through its free queue.
  void CloseWindow();

  // The duty row (mode 1) or list row (mode 2) under the screen point, -1 for none.
  int32_t DutyRowAt(int32_t x, int32_t y) const;
  int32_t MemberRowAt(int32_t x, int32_t y) const;
  int32_t ListRowAt(int32_t x, int32_t y) const;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t mode;
  TFactionStatusReply reply;
  std::array<std::string, kFactionDutySlots> dutyLines;  // mode 1, and rows 1..8 of the view's list
  std::vector<std::string> memberLines;                  // mode 1
  std::vector<std::string> listLines;                    // mode 2: header, duties, heading, members
  std::array<int32_t, kFactionDutySlots> dutySlots{};
  int32_t selectedSlot = -1;
  std::string paymentDayText;
  std::string foundingDayText;
  std::array<std::string, kFactionFeatures> signMarks;

  TDox_ScrollBar* dutyScroll = nullptr;  // mode 1
  TDox_ScrollBar* listScroll = nullptr;  // the member list (mode 1) or the whole list (mode 2)
  Tqo_Button* okButton = nullptr;        // mode 1
  Tqo_Button* cancelButton = nullptr;    // mode 1
  Tqo_CloseButton* closeBox = nullptr;
  int32_t backgroundPicture = -1;
  int32_t panelPicture = -1;
  int32_t fieldPicture = -1;
  int32_t markPicture = -1;

 private:
  void BuildLists();
  void AskDutyHolder(int32_t slot);
  // The name at the front of a row taken: an online player becomes the whisper target and the window
  // closes; else a notice.
  void WhisperTo(const std::string& name);
  void DrawAssignment(int32_t mx, int32_t my) const;
  void DrawView(int32_t mx, int32_t my) const;
  bool closed_ = false;
};

// The window while it exists.
extern TDox_MyFactionMember* Dox_MyFactionMember;
// The status reply's window: made in the mode, registered and loaded unless one exists.
void OpenFactionMemberWindow(int32_t mode, const std::string& body);
// The payment day as the assignment mode shows it: the calendar text after its year.
std::string FactionDayWithoutYear(const std::string& text);
