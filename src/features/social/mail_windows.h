// The write-mail window TLir_EditMailForm as far as the mail pigeon and the sect's letter need it (its
// recipient and title editors and its body box), and the mail side of the GM-tool services through
// which the HUD and the handlers open it.
#pragma once

#include "ui/form.h"

class Tqo_Editor;
class TLir_Memo;

class TLir_EditMailForm : public Tqo_Form {
 public:
  // Hidden, with its recipient and title editors. The mail body, the sending and the reply modes come
  // with the mail feature.
  TLir_EditMailForm();
  // Empties Lir_EditMailForm when it points here.
  ~TLir_EditMailForm() override;

  // A new mail: recipient and title emptied, the title laid out again, the recipient focused (which
  // shows the window).
  void OpenBlank();
  // A letter to every member of the own sect: the body emptied, the recipient "全门派人员" and disabled,
  // the title emptied, laid out again and focused (which shows the window).
  void OpenForWholeSect();

  Tqo_Editor* recipientEditor = nullptr;
  Tqo_Editor* titleEditor = nullptr;
  TLir_Memo* bodyMemo = nullptr;

 private:
  void FocusOrShow(Tqo_GrBasic* editor);
};

// Made and registered on its first opening, then kept; null before.
extern TLir_EditMailForm* Lir_EditMailForm;

// The pigeon's "write a mail": makes the window on first use and opens it blank.
void OpenWriteMailWindow();
// The same window opened for the whole sect.
void OpenSectWriteMailWindow();

// Points GmToolServices at the mail windows when nothing else fills it; called once at program start.
void InstallMailWindows();
