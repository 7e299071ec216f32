// The mail area's members of the family and friends service: the write-mail window's openings.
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
