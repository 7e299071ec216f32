// The write-mail window TLir_EditMailForm as far as the mail pigeon and the sect's letter need it (its
// recipient and title editors and its body box).
#pragma once

#include <string>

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
  // A letter to every member of a group: the body emptied, the recipient shows the group's text and is
  // disabled, the title emptied, laid out again and focused (which shows the window). The own sect's
  // text is "全门派人员", the own organisation's "全组织人员".
  void OpenForAllMembers(const std::string& recipient);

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
// The same window opened for the whole sect, or for the whole organisation.
void OpenSectWriteMailWindow();
void OpenOrgWriteMailWindow();
