// The game master's windows: the command window TVO_GMForm with its questions, messages and monitor,
// the lock list TVO_LockForm, the text and person list TVO_ShowAtrForm and the special-function chooser
// TZEB_SelForm. Each is a single window made and registered on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// The rows of the three list windows: at most 12 visible from the first visible row, up and down
// buttons and a thumb between y 78 and the height less 50.
class TGmRowsForm : public Tqo_Form {
 public:
  static constexpr int32_t kMostVisibleRows = 12;
  static constexpr int32_t kThumbMin = 78;

  // 280 x 368 at (300, 64), frame "add015", track "scr004", close box "cls002" at (closeX, 5).
  explicit TGmRowsForm(int32_t closeX);

  // The rows; the count is that of the rows held at most (a negative count is none). The first visible
  // row goes back to the top and nothing is chosen.
  void SetRows(std::vector<std::string> texts, int32_t count);
  // Visible rows := the smaller of 12 and the rows from the first visible one; focused and modal.
  void ShowList();
  void ScrollUp();
  void ScrollDown();
  // The thumb was dragged: with more than 12 rows the first visible row follows it.
  void ThumbMoved();
  // The thumb at the place of the first visible row.
  void PlaceThumb();
  int32_t ThumbMax() const { return height - 50; }
  // The row (index into the rows) whose band holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  // A press on a visible row chooses it and calls RowPressed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> rows;
  int32_t rowCount = 0;
  int32_t chosenRow = -1;
  int32_t visibleRows = 0;
  int32_t firstRow = 0;
  Tqo_Button* upButton;  // children, owned by the window
  Tqo_Button* downButton;
  Tqo_ScrollButton* thumb;
  Tqo_CloseButton* closeBox;
  int32_t trackPicture = -1;

 protected:
  virtual void RowPressed(int32_t /*row*/) {}
  // The caption over the rows.
  virtual void PaintCaption() {}
};

class TVO_GMForm : public TGmRowsForm {
 public:
  // Reads the local address, fills the rows for the own id and sets the monitor variant for own ids
  // 300-400.
  TVO_GMForm();
  ~TVO_GMForm() override;

  // Checks the rights of the row (index from 0) and starts its command.
  void RunCommand(int32_t index);
  // The answers of the questions; a cancelled box (or -1, a text that is no number) does nothing.
  void AnswerTargetId(bool ok, int32_t value);
  void AnswerText(bool ok, const std::string& text);
  void AnswerFirstNumber(bool ok, int32_t value);
  void AnswerOrgName(bool ok, const std::string& text);
  void AnswerLockMinutes(bool ok, int32_t minutes);
  void AnswerSecondNumber(bool ok, int32_t value);
  void AnswerItemCount(bool ok, int32_t count);
  // Watches the target's battle: the remembered GM command becomes 17 with the target, and the battle
  // request goes out.
  void WatchBattle(bool ok, int32_t targetId);
  // The persons of the own scene in the attribute window, one row each.
  void ListSameScenePlayers();
  // The monitor query 15 for the monitor target.
  void SendMonitorQuery();
  // Message 115 with this window's text behind the command byte.
  void SendCommand(uint32_t targetId, uint8_t code);

  uint8_t command = 0;
  std::string localAddress;
  bool developerMachine = false;
  std::string text;  // the last name typed; sent behind every later command of this window
  uint32_t firstNumber = 0;
  uint32_t monitorTarget = 0;
  bool monitorVariant = false;
  int32_t monitorMinutes = 0;
  uint32_t lastJumpTarget = 0;
  uint32_t chooserTarget = 0;

 protected:
  void RowPressed(int32_t row) override;
  void PaintCaption() override;

 private:
  // A question on the box (the shared one when none is named); its answer reaches this window while
  // it is still the command window.
  void AskNumberFor(const std::string& prompt, void (TVO_GMForm::*answer)(bool, int32_t), int32_t box = 0);
  void AskTextFor(const std::string& prompt, void (TVO_GMForm::*answer)(bool, const std::string&),
                  int32_t box = 0);
  void ToggleSeeThrough();
};

class TVO_LockForm : public TGmRowsForm {
 public:
  TVO_LockForm();
  ~TVO_LockForm() override;

 protected:
  void PaintCaption() override;
};

class TVO_ShowAtrForm : public TGmRowsForm {
 public:
  TVO_ShowAtrForm();
  ~TVO_ShowAtrForm() override;
  // With the command window: the row-th person of the own scene becomes the chooser's target and the
  // chooser opens. Only while the rows list the persons of the scene.
  void PickPerson(int32_t row);

  bool listsPersons = false;  // the rows are the persons of the scene, not a record or counts

 protected:
  void RowPressed(int32_t row) override;
};

class TZEB_SelForm : public Tqo_Form {
 public:
  // 196 x 144 at (330, 150), frame "add004", the close button "flw003s" ("flw003" traditional).
  TZEB_SelForm();
  ~TZEB_SelForm() override;

  // Focused and modal.
  void Open();
  // Ends modality, leaves the window manager and is freed.
  void CloseForm();
  // Choice 0 jumps to the target, choice 1 watches its battle; then the chooser, the attribute window
  // and the command window close.
  void Choose(int32_t choice);
  // The choice (0 or 1) whose band holds the screen point; -1 for none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* closeButton;  // a child, owned by the window
};

extern TVO_GMForm* VO_GMForm;
extern TVO_LockForm* VO_LockForm;
extern TVO_ShowAtrForm* VO_ShowAtrForm;
extern TZEB_SelForm* ZEB_SelForm;

// Made and registered on first use (the windows themselves).
TVO_GMForm& GmCommandWindow();
TVO_LockForm& GmLockWindow();
TVO_ShowAtrForm& GmAttributeWindow();

// The two values of the two-step commands, kept across command windows: the target id and the item.
extern uint32_t GmRememberedTarget;
extern uint16_t GmRememberedSecondNumber;

// The monitor: off at start, on after an attributes query goes out, off on F9 and when its interval is
// 0. The main window's repeat switch follows it through the hook (filled by the program).
extern bool GmMonitorOn;
extern std::function<void(bool on)> GmMonitorSwitchHook;
void SetGmMonitor(bool on);
// The tick's interval in minutes: the command window's monitor interval (0 without the window); an
// interval of 0 switches a running monitor off.
int32_t GmMonitorTickMinutes();
