// Fixture writer of the archive of sent letters (tov<10-digit id>_mail.lst): a 16-bit count that may
// differ from the records written, then per letter its title and its body scrambled as the client does,
// each in a 256-byte field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/social/mail_archive.h"

// The file bytes: `count`, then one 512-byte record per letter.
std::string MailArchiveFixture(uint16_t count, const std::vector<TArchivedLetter>& letters);
// Letters "title 1" .. "title n" with bodies "body 1 " .. "body n " (the blank that archiving adds).
std::vector<TArchivedLetter> NumberedMailLetters(int32_t n);
// The archive's name below a resource root: prlfile/tov + the id in 10 digits + "_mail.lst".
std::string MailArchiveFixtureName(uint32_t characterId);
