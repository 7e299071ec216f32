// The mail area's members of the family and friends service: the write-mail window's openings, the
// mailbox and the read window.
#include "features/social/mail_read_windows.h"
#include "features/social/mail_windows.h"
#include "features/social/social_live.h"

void TSocialLive::OpenWriteMailWindow() {
  ::OpenWriteMailWindow();
}

void TSocialLive::OpenSectMailWindow() {
  OpenSectWriteMailWindow();
}

void TSocialLive::OpenOrgMailWindow() {
  OpenOrgWriteMailWindow();
}

// The mailbox shows the list store itself, which the lines were made from.
void TSocialLive::ShowMailList(const std::vector<std::string>& /*lines*/) {
  ShowMailbox();
}

void TSocialLive::SetReadMailTitle(const std::string& title) {
  SetReadMailTitleLabel(title);
}

// The read window shows the first letter of the read store, whose body the text is.
void TSocialLive::ShowLetter(const std::string& /*text*/) {
  ShowReadMail();
}
