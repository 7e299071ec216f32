// Tqo_MonthCardForm3, the real-name registration of the login under the play-time rules for minors: a
// legal name and an 18-character identity number (typed masked), checked here and sent as a variant of
// the login message; the server's verdict comes back in the login reply.
#pragma once

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tqo_MonthCardForm3 : public Tqo_Form {
 public:
  Tqo_MonthCardForm3();
  // The editors' texts are wiped.
  ~Tqo_MonthCardForm3() override;

  // Empty editors, the window shown and on top, the name editor focused, modal.
  void Open();
  // Empty editors, modality off, hidden.
  void Close();
  // The submit button: a malformed name or number comes back with a message box, a holder under 18 ends
  // the game, anything else goes to the server; the editors are wiped in every case.
  void Submit();
  void Paint() override;

  Tqo_Editor* nameEditor = nullptr;
  Tqo_PasswdEditor* numberEditor = nullptr;
  Tqo_Button* submitButton = nullptr;
  Tqo_Button* resetButton = nullptr;

 private:
  void WipeEditors();
  // The refusal of malformed input: the window comes back when the box closes.
  void Refuse();
  int32_t background_ = -1;
};

// Made and registered on first need, never freed; null before.
extern Tqo_MonthCardForm3* qo_MonthCardForm3;
// The login reply's code 7: the window made when needed, then opened.
void OpenRealNameWindow();
// The accepted registration: the window closed when it exists.
void CloseRealNameWindow();
