// The archive of sent letters (prlfile\tov<10-digit id>_mail.lst): the last 10 letters sent, each a
// title field and a scrambled body field of 256 bytes (a length byte and up to 255 bytes), after a
// 16-bit count. ScrambleMailText is the body scramble; the fixture writers use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kMailArchiveLetters = 10;
inline constexpr size_t kMailArchiveFieldBytes = 256;
inline constexpr size_t kMailArchiveRecordBytes = 2 * kMailArchiveFieldBytes;

// One archived letter as the write window offers it: the title and the unscrambled body (with the blank
// that archiving appends).
struct TArchivedLetter {
  std::string title;
  std::string body;
  bool operator==(const TArchivedLetter&) const = default;
};

// Every byte XOR-ed with a small key byte that depends on its position alone; applied twice it gives
// the text back.
std::string ScrambleMailText(std::string_view text);

// prlfile\ under the resource root, and the archive's name in it: tov + the id in 10 digits +
// "_mail.lst"; the 11-digit name is an old name that archiving removes.
std::string MailArchiveFolder();
std::string MailArchiveFileName(uint32_t characterId);
std::string OldMailArchiveFileName(uint32_t characterId);

// The letters of an archive file. A count above 10, or a size other than 2 + 512 x count, reads as an
// empty archive.
std::vector<TArchivedLetter> ParseMailArchive(std::span<const uint8_t> bytes);
// The file bytes of the letters (the last 10 at most; titles and scrambled bodies cut to 255 bytes,
// zeros after each text).
std::vector<uint8_t> MailArchiveBytes(const std::vector<TArchivedLetter>& letters);

// The archive of the character for the write window; false when there is no archive file (the window
// keeps what it had). A file that cannot be read raises EInOutError.
bool ReadMailArchive(uint32_t characterId, std::vector<TArchivedLetter>& letters);
// Records a letter being sent: the folder made when missing, the old-named file removed, the letter
// (body with one blank appended) added after the archived ones with the oldest dropped beyond 10, and
// the file rewritten; a damaged archive is replaced. False when the file cannot be written.
bool ArchiveSentMail(uint32_t characterId, const std::string& title, const std::string& body);
