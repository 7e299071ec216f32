// The shared standard dialogs: the message box, the text-input box, the OK/Cancel box and the second
// OK/Cancel box; their globals, and the installation of the HUD's standard windows for the toolkit's
// start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/events.h"
#include "ui/form.h"

class Tqo_Editor;

// Called with the data of ShowTextThen when the message box's OK ends it.
using TDialogClosedEvent = std::function<void(int32_t data)>;

// What the dialogs share: a window made without parent and hidden, opened as the modal window with a
// text, and ended once by OK or Cancel.
class TStandardDialog : public Tqo_Form {
 public:
  TStandardDialog(int32_t width, int32_t height);
  // The text in the client area.
  void Paint() override;
  // End the dialog: it is hidden, stops being the modal window, and its answer runs once.
  void PressOK();
  void Cancel();

  const std::string& Text() const { return text_; }

 protected:
  // Shows the window on top as the modal window; `finish` receives OK or not when the dialog ends.
  void Open(std::string text, std::function<void(bool ok)> finish);

 private:
  void Finish(bool ok);

  std::string text_;
  std::function<void(bool ok)> finish_;
};

// The shared modal message box with one OK button.
class Tqo_MessageForm : public TStandardDialog {
 public:
  Tqo_MessageForm();
  void ShowText(const std::string& text);
  // The same; OK then calls closed(data).
  void ShowTextThen(const std::string& text, TDialogClosedEvent closed, int32_t data);
};

// The shared modal text or number question; the game master's command window has three more.
class Tqo_TextInputForm : public TStandardDialog {
 public:
  Tqo_TextInputForm();
  // Opens the box with the prompt and an empty answer, the answer editor focused; the answer method
  // receives the data, OK or not, and the typed text.
  void AskText(const std::string& prompt, TTextAnswerEvent answer, int32_t data);
  Tqo_Editor& Editor() { return *editor_; }

 private:
  Tqo_Editor* editor_;  // a child, owned by the window
};

// What both yes/no questions share: the answer method receives the data and OK or not.
class TConfirmDialog : public TStandardDialog {
 public:
  using TStandardDialog::TStandardDialog;
  void Ask(const std::string& text, TConfirmAnswerEvent answer, int32_t data);
};

// The shared modal yes/no question, with the integer tag of the command that asked it.
class Tqo_OKCancelForm : public TConfirmDialog {
 public:
  Tqo_OKCancelForm();
  void AskWithTag(int32_t newTag, const std::string& text, TConfirmAnswerEvent answer, int32_t data);
};

// The second yes/no question; the HUD adds its countdown.
class TDox_OKCancelForm : public TConfirmDialog {
 public:
  TDox_OKCancelForm();
};

// The dialogs made by the toolkit's start-up; null before.
extern Tqo_MessageForm* qo_MessageForm;
extern Tqo_TextInputForm* qo_TextInputForm;
// The three boxes through which the game master's command window asks its questions.
extern Tqo_TextInputForm* qo_GmTextInputForm1;
extern Tqo_TextInputForm* qo_GmTextInputForm2;
extern Tqo_TextInputForm* qo_GmTextInputForm3;
extern Tqo_OKCancelForm* qo_OKCancelForm;
extern TDox_OKCancelForm* Dox_OKCancelForm;

// Installs the makers of the HUD's standard windows (these dialogs and the general list window) for
// CreateStandardWindows; called once at program start, before the main window is made.
void InstallStandardDialogs();
