// The shared standard dialogs: the message box, the text and number input box, the OK/Cancel box, the
// large OK/Cancel box and the OK/Cancel box with a countdown; their globals, and the installation of
// the HUD's standard windows for the toolkit's start-up. A request fills a box, shows it as the modal
// window and returns; the box later calls the one answer method it was handed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/form.h"

class Tqo_Editor;
class Tqo_PasswdEditor;
class Tqo_ModalButton;
class Tqo_DoCloseButton;

// Answer methods (an unset one is not called).
using TIntegerAnswer = std::function<void(bool ok, int32_t tag)>;
using TTextTagAnswer = std::function<void(bool ok, const std::string& tagText)>;
using TTextAnswer = std::function<void(bool ok, const std::string& text)>;
using TNumberAnswer = std::function<void(bool ok, int32_t value)>;
using TTaggedTextAnswer = std::function<void(bool ok, const std::string& text, int32_t tag)>;
using TTaggedNumberAnswer = std::function<void(bool ok, int32_t value, int32_t tag)>;
using TClosedMethod = std::function<void()>;

// What every box shares: a window with border 8 at its place, its picture, and a text of 20 characters
// per line placed by the caption offsets.
class TStandardDialog : public Tqo_Form {
 public:
  // Hidden, at (x, y) with the size; the picture by name from the interface pictures.
  TStandardDialog(int32_t x, int32_t y, int32_t w, int32_t h, const char* picture, bool frameStyle3);
  // The picture at the box's place, then the text.
  void Paint() override;

  // The place of a text of n bytes: left offset `left` + 4 × (20 − n) for n < 20 (a short text is
  // centred), else `left`; top offset `top`.
  void PlaceText(const std::string& shown, int32_t left = 18, int32_t top = 24);

  int32_t charsPerLine = 20;
  std::string text;  // the question, the prompt or the message
  uint16_t textColour = 0x0841;
  uint16_t backColour = 0;  // 0: none

 protected:
  // A 48 × 20 button at (x, y) of the client area; its press runs `press`.
  Tqo_ModalButton* AddButton(int32_t x, int32_t y, const char* picture, std::function<void()> press);
  // Shows the box on top with the widget focused and makes it the modal window.
  void ShowModalFocused(Tqo_GrBasic* focus);
};

// The yes/no boxes: an integer or a text tag goes back with the answer.
class TConfirmDialog : public TStandardDialog {
 public:
  TConfirmDialog(int32_t x, int32_t y, int32_t w, int32_t h, const char* picture, bool frameStyle3,
                 int32_t buttonsY, int32_t okX, int32_t cancelX, int32_t textLeft, int32_t textTop);

  // Asks with an integer tag; the integer answer receives (ok, tag).
  void AskWithTag(int32_t tag, const std::string& question, TIntegerAnswer answer);
  // OK: modality ends and the answer is OK, except during a mini-game, which answers no and says so.
  void Confirm();
  // Cancel: modality ends; the integer answer gets (false, tag), the text-tag answer (false, "").
  void Cancel();

  int32_t integerTag = 0;
  std::string textTag;
  uint8_t tagKind = 1;  // 1 integer tag, 0 text tag
  TIntegerAnswer integerAnswer;
  TTextTagAnswer textTagAnswer;
  Tqo_ModalButton* okButton;      // a child, owned by the window
  Tqo_ModalButton* cancelButton;  // a child, owned by the window

 protected:
  void AskWithTextTag(const std::string& tagText, const std::string& question, TTextTagAnswer answer);
  // Steps the requests share: both buttons unpressed, the OK button focused (the box shown and raised), the
  // box modal, the question placed.
  void OpenQuestion(const std::string& question);

 private:
  int32_t textLeft_;
  int32_t textTop_;
};

// The shared OK/Cancel box. Item use keeps an item and the violet-oil flag in it for its answers.
class Tqo_OKCancelForm : public TConfirmDialog {
 public:
  Tqo_OKCancelForm();
  // Another window taking modality hides the box and answers as cancelled.
  void ModalityTaken(Tqo_MenuHandler& manager) override;
  void AskWithText(const std::string& tagText, const std::string& question, TTextTagAnswer answer) {
    AskWithTextTag(tagText, question, std::move(answer));
  }

  int32_t itemId = 0;
  int32_t itemSecondValue = 0;
  int32_t itemGrade = 0;
  bool oilAccepted = false;
};

// The large OK/Cancel box of one long notice; made and registered on its first use.
class Tqo_OKCancelForm_Big : public TConfirmDialog {
 public:
  Tqo_OKCancelForm_Big();
  // Empties qo_OKCancelForm_Big when it points here (the window manager frees its windows at the end).
  ~Tqo_OKCancelForm_Big() override;

  int32_t itemId = 0;
  int32_t itemSecondValue = 0;
  int32_t itemGrade = 0;
  bool oilAccepted = false;
};

// The second OK/Cancel box, whose countdown answers no by itself when it runs out.
class TDox_OKCancelForm : public TConfirmDialog {
 public:
  TDox_OKCancelForm();
  // Another window taking modality hides the box and answers as cancelled.
  void ModalityTaken(Tqo_MenuHandler& manager) override;
  void AskWithText(const std::string& tagText, const std::string& question, TTextTagAnswer answer) {
    AskWithTextTag(tagText, question, std::move(answer));
  }
  // As AskWithTag, then the countdown of `seconds` (0: none) from the frame tick. Whether the digits
  // show, and the buttons' visibility and places, stay as the last caller left them.
  void AskWithCountdown(int32_t tag, const std::string& question, TIntegerAnswer answer, int32_t seconds);
  // The picture, the question and, while the countdown shows, the remaining seconds.
  void Paint() override;
  // The countdown step, then the toolkit's painting and hit testing.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // One countdown step at the frame tick: the remaining seconds, and Cancel pressed when none remain.
  void StepCountdown();

  bool countdownShown = false;
  int32_t remainingSeconds = 0;
  int32_t updateCount = 0;
  int32_t initialSeconds = 0;
  uint32_t startTick = 0;
};

// The shared text or number question; the game master's command window has three more.
class Tqo_TextInputForm : public TStandardDialog {
 public:
  Tqo_TextInputForm();
  // Another window taking modality hides the box and answers as cancelled.
  void ModalityTaken(Tqo_MenuHandler& manager) override;

  void AskText(const std::string& prompt, TTextAnswer answer);
  // AskText typed into the masked editor; the editor is wiped and the plain one shown again before the
  // answer runs.
  void AskMaskedText(const std::string& prompt, TTextAnswer answer);
  // Digits only, right-aligned; a typed value above `maximum` (0: none) becomes the maximum.
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer);
  void AskTextWithTag(int32_t tag, const std::string& prompt, TTaggedTextAnswer answer);
  void AskNumberInRange(int32_t tag, const std::string& prompt, int32_t minimum, int32_t maximum,
                        TTaggedNumberAnswer answer);
  // The editors' Enter: the OK button is pressed.
  void PressOK();
  // OK: modality ends; the visible editor's text (or its number, -1 when it is none) is answered.
  void Confirm();
  // Cancel: modality ends; (false, -1) in number mode, (false, "") in text mode; tagged answers are
  // not called.
  void Cancel();

  Tqo_Editor& Editor() { return *plainEditor; }

  int32_t requestTag = 0;
  TNumberAnswer numberAnswer;
  TTextAnswer textAnswer;
  TTaggedNumberAnswer taggedNumberAnswer;
  TTaggedTextAnswer taggedTextAnswer;
  Tqo_ModalButton* okButton;  // children, owned by the window
  Tqo_ModalButton* cancelButton;
  Tqo_Editor* plainEditor;
  Tqo_PasswdEditor* maskedEditor;

 private:
  // Clears the editors (left-aligned, numeric mode as given), shows the box with the plain editor
  // focused, makes it modal, hides the masked editor and places the prompt.
  void Open(const std::string& prompt, bool numeric);
};

// The shared message box with one OK button; the text is its caption.
class Tqo_MessageForm : public TStandardDialog {
 public:
  Tqo_MessageForm();
  // Another window taking modality hides the box.
  void ModalityTaken(Tqo_MenuHandler& manager) override;
  void ShowText(const std::string& message);
  // The same; the closed method runs when the box closes.
  void ShowTextThen(const std::string& message, TClosedMethod closed);
  // The OK button's event, 250 ms after its press: the box hides, modality and focus end, then the
  // closed method.
  void Close();

  TClosedMethod closedMethod;
  Tqo_DoCloseButton* okButton;  // a child, owned by the window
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
// Made and registered by BigOKCancelForm(); null before.
extern Tqo_OKCancelForm_Big* qo_OKCancelForm_Big;
Tqo_OKCancelForm_Big& BigOKCancelForm();

// Installs the makers of the HUD's standard windows (these dialogs and the general list window) for
// CreateStandardWindows; called once at program start, before the main window is made.
void InstallStandardDialogs();
