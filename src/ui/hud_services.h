// What the window manager's routes need of the heads-up display: the shared dialogs, the control
// panel, the chat panel, the talker-choice window and the command window.
#pragma once

#include <cstdint>
#include <string>

class TObject;
class Tqo_GrBasic;

class THudServices {
 public:
  virtual ~THudServices() = default;
  // The shared dialogs (null while not made): message box, text input, OK/Cancel box, countdown box.
  virtual Tqo_GrBasic* MessageForm() { return nullptr; }
  virtual Tqo_GrBasic* TextInputForm() { return nullptr; }
  virtual Tqo_GrBasic* OKCancelForm() { return nullptr; }
  virtual Tqo_GrBasic* CountdownForm() { return nullptr; }
  // The month (1..12) and day pop-ups of the new-character window (Tqo_MonthPop, Tqo_DatePop): made
  // hidden, owned by the caller; null while they cannot be made. The number chosen in one (1 at its
  // creation).
  virtual Tqo_GrBasic* CreateBirthPopup(bool /*month*/) { return nullptr; }
  virtual int32_t BirthPopupNumber(const Tqo_GrBasic* /*popup*/) { return 1; }
  // End a dialog with the cancel answer (the caller's answer method receives it).
  virtual void CancelTextInput() {}
  virtual void CancelOKCancel() {}
  virtual void CancelCountdown() {}
  // Press the OK button of a box.
  virtual void PressOKCancelOK() {}
  virtual void PressCountdownOK() {}
  virtual int32_t OKCancelTag() { return 0; }
  // The control panel (Tqo_ControlForm) and its parts.
  virtual Tqo_GrBasic* ControlForm() { return nullptr; }
  virtual bool IsControlButton(const TObject* /*object*/) { return false; }
  // The one button that stays clickable while practice or the camp selection runs.
  virtual bool IsFixedButton(const TObject* /*object*/) { return false; }
  virtual Tqo_GrBasic* ChatEditor() { return nullptr; }
  virtual void SetCtrlHeld(bool /*flag*/) {}
  virtual void SetWhisperTarget(int32_t /*personId*/) {}
  // The chat panel (Tqo_NoteForm): the window, its note pane and the ticker.
  virtual Tqo_GrBasic* NoteForm() { return nullptr; }
  virtual void DrawNotePane() {}
  virtual void PostTickerNotice(const std::string& /*text*/, int32_t /*colour*/) {}
  // The talker-choice window (Tqo_SelectTalkerForm).
  virtual bool IsTalkerChoiceButton(const TObject* /*object*/) { return false; }
  // The command window: the firework launch, the follow-up actions that pointer kinds 61 (first)
  // and 101 (second) arm, and the pending command's clearing.
  virtual void LaunchFirework(uint16_t /*item*/, uint16_t /*slot*/, uint8_t /*value*/) {}
  virtual void ArmFollowUpAction(int32_t /*which*/) {}
  virtual void ClearPendingCommand() {}
  // The command window's pending command number.
  virtual int32_t PendingCommand() { return 0; }
};

// Set once the heads-up display's objects are made; null before.
extern THudServices* HudServices;
