// The mailbox window TLir_ListMailForm (the letters of the mailbox with their read state, marks for
// deleting, reply and write) and the read window TLir_ReadMailForm (one letter, the sender's name with
// look-alike characters at its edges marked, and a reply).
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "features/social/mail_windows.h"

class Tqo_Label;
class TLir_ListBox;

class TLir_ListMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 8;

  // At (300, 60), 323 x 186, with its labels, buttons, letter list and scroll parts.
  TLir_ListMailForm();
  // Empties the list store and forgets itself.
  ~TLir_ListMailForm() override;

  // The rows anew from the list store: " " + read state + " " + title + "   " + sender, each marked "0";
  // the totals; the mail button's all-read flag.
  void Fill();
  // The positions marked "1" sent (message 66, nothing but the type when none is marked), removed from
  // the store, and the rows rebuilt. A marked position above 255 cannot be sent: the delete is refused
  // before anything is sent or removed.
  void DeleteMarked();
  // The selected letter answered in the normal write window: recipient the sender, title "Re:" + its
  // title; a sender of the customer service makes it a letter to the customer service.
  void Reply();
  // The normal write window emptied and focused.
  void WriteNew();
  // Queued for freeing and forgotten; the mail button's window state back to none.
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_Label* totalLabel = nullptr;
  Tqo_Label* unreadLabel = nullptr;
  TLir_ListBox* letterList = nullptr;
  THouseListScroll scroll{kRows, 1, 126, 280};
  THouseListParts parts;

 private:
  int32_t background_ = -1;
};

class TLir_ReadMailForm : public Tqo_Form {
 public:
  // At (200, 60), 274 x 315, with its labels, buttons, read-only body and scroll parts.
  TLir_ReadMailForm();
  // Empties the read store and forgets itself.
  ~TLir_ReadMailForm() override;

  // The first letter of the read store: sender with marked edges, masked title and masked body.
  void Fill();
  // Normal letters are answered in the normal write window ("Re:" + the title, a customer-service
  // sender making it a letter to the customer service); confession letters in the confession window,
  // with recipient and title fixed, after asking for the board's letters. The read window closes.
  void Reply();
  // Queued for freeing and forgotten (the mail button's state stays).
  void Close();

  void Paint() override;
  void FormSpareHook() override;

  // The name with a look-alike character at its start or end replaced: a two-byte one of the table by
  // A1 B7, a zero or blank byte by the byte 10. Empty when the name ends inside a character.
  static std::string MarkNameEdges(const std::string& name);
  // Kind 1: the byte is 0 or a blank; kind 2: the pair is one of the 60 look-alike codes.
  static bool IsLookalikeChar(int32_t kind, uint8_t lead, uint8_t trail);

  Tqo_Label* senderLabel = nullptr;
  Tqo_Label* titleLabel = nullptr;
  TLir_Memo* bodyMemo = nullptr;
  TMailBodyScroll bodyScroll;

 private:
  int32_t background_ = -1;
  int32_t picture_ = -1;
};

extern TLir_ListMailForm* Lir_ListMailForm;
extern TLir_ReadMailForm* Lir_ReadMailForm;

// The mailbox made and registered when absent, filled and focused.
void ShowMailbox();
// The read window made and registered when absent, filled from the read store and focused; nothing
// when the store holds no letter.
void ShowReadMail();
// The title label of an open read window.
void SetReadMailTitleLabel(const std::string& title);
