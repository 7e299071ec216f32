// The write-mail window TLir_EditMailForm as far as the mail pigeon needs it (its recipient and title
// editors), and the mail side of the GM-tool services through which the HUD opens it.
#pragma once

#include "ui/form.h"

class Tqo_Editor;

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

  Tqo_Editor* recipientEditor = nullptr;
  Tqo_Editor* titleEditor = nullptr;
};

// Made and registered on its first opening, then kept; null before.
extern TLir_EditMailForm* Lir_EditMailForm;

// The pigeon's "write a mail": makes the window on first use and opens it blank.
void OpenWriteMailWindow();

// Points GmToolServices at the mail windows when nothing else fills it; called once at program start.
void InstallMailWindows();
