// The mailbox list (62) and one letter (70), which open the mail windows unless a letter is being read
// or written, and the answer to the own sect window's question about a letter to the whole sect.
#include <string>
#include <string_view>

#include "common/format.h"
#include "common/state_file.h"
#include "features/social/mail_model.h"
#include "handlers/message_handlers.h"
#include "hud/bird_button.h"
#include "services/gm_tool_services.h"
#include "shell/stage_ctrl.h"

void HandleMailList(THandlerContext& /*ctx*/, std::string& body) {
  TLir_Mail& list = MailListModel();
  list.Clear();
  for (std::string_view rest = body; !rest.empty();) list.AddListEntry(rest);
  const uint8_t mode =
      qo_BirdButton != nullptr ? qo_BirdButton->mailWindowState : Tqo_BirdButton::kNoMailWindow;
  if (mode == Tqo_BirdButton::kMailBeingRead || mode == Tqo_BirdButton::kMailBeingWritten) return;
  // The list sets the all-read flag, and every unread letter clears it again.
  if (qo_BirdButton != nullptr) {
    qo_BirdButton->stillPicture = 1;
    for (const TMailLetter& letter : list.Letters()) {
      if (letter.readFlag == 0) qo_BirdButton->stillPicture = 0;
    }
  }
  if (GmToolServices != nullptr) GmToolServices->ShowMailList(MailListLines(list));
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kMailListShown;
  NoteStateLine("mail-window-state", Format("%u", Tqo_BirdButton::kMailListShown));
}

// The window shows the first letter's text; a body without a letter opens nothing.
void HandleMailText(THandlerContext& /*ctx*/, std::string& body) {
  TLir_Mail& reading = ReadingMailModel();
  reading.Clear();
  for (std::string_view rest = body; !rest.empty();) reading.AddLetter(rest);
  if (reading.Count() == 0) return;
  if (GmToolServices != nullptr) GmToolServices->ShowLetter(reading.Letters().front().body);
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kMailBeingRead;
  NoteStateLine("mail-window-state", Format("%u", Tqo_BirdButton::kMailBeingRead));
}

void OpenSectMailEditor(THandlerContext& /*ctx*/, int32_t /*data*/, bool ok) {
  if (!ok) return;
  if (GmToolServices != nullptr) GmToolServices->OpenSectMailWindow();
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kMailBeingWritten;
}
