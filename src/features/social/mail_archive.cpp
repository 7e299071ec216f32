// The archive of sent letters: its scramble, file names, reader and writer.
#include "features/social/mail_archive.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"
#include "common/le_bytes.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Keeps a character's sent letters in one small file of fixed-size records and rewrites that file
// whole for each letter sent. Sending goes through ArchiveSentMail, which loads the present
// letters, appends the new one and saves what MailArchiveBytes builds; reading goes through
// ReadMailArchive to ParseMailArchive. Both directions share ScrambleMailText, as the same XOR
// hides and restores a body, while titles are stored plain.
constexpr size_t kArchiveTextBytes = kMailArchiveFieldBytes - 1;

// The key byte of a 1-based position: 1 .. 29, repeating every 29 positions.
uint8_t MailKeyByte(size_t position) {
  // Position 1 gives 18 % 29 + 1 = 19, position 2 gives 29 % 29 + 1 = 1. The + 1 keeps the key
  // from being 0, which would leave a byte unchanged.
  return static_cast<uint8_t>((position * 11 + 7) % 29 + 1);
}

std::string ArchiveFieldText(std::span<const uint8_t> bytes, size_t at) {
  // No check against the end of bytes: the caller must have a whole 256-byte field at `at`, which
  // ParseMailArchive's size test ensures.
  const size_t length = std::min<size_t>(bytes[at], kArchiveTextBytes);
  return std::string(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
}

void PutArchiveField(std::vector<uint8_t>& bytes, const std::string& text) {
  const size_t length = std::min(text.size(), kArchiveTextBytes);
  bytes.push_back(static_cast<uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  // The padding keeps the record stride at 512 bytes; the reader stops at the length byte and
  // never sees these zeros.
  bytes.insert(bytes.end(), kArchiveTextBytes - length, 0);
}

}  // namespace

std::string ScrambleMailText(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ MailKeyByte(i + 1));
  }
  return out;
}

std::string MailArchiveFolder() {
  return ResourceRoot + "prlfile\\";
}

std::string MailArchiveFileName(uint32_t characterId) {
  return MailArchiveFolder() + Format("tov%.10u_mail.lst", characterId);
}

std::string OldMailArchiveFileName(uint32_t characterId) {
  return MailArchiveFolder() + Format("tov%.11u_mail.lst", characterId);
}

std::vector<TArchivedLetter> ParseMailArchive(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) return {};
  const size_t count = size_t{bytes[0]} | (size_t{bytes[1]} << 8);
  // Three letters need exactly 2 + 512 * 3 = 1538 bytes.
  if (count > kMailArchiveLetters || bytes.size() != 2 + kMailArchiveRecordBytes * count) return {};
  std::vector<TArchivedLetter> letters;
  for (size_t k = 0; k < count; ++k) {
    const size_t at = 2 + kMailArchiveRecordBytes * k;
    letters.push_back({ArchiveFieldText(bytes, at),
                       ScrambleMailText(ArchiveFieldText(bytes, at + kMailArchiveFieldBytes))});
  }
  return letters;
}

std::vector<uint8_t> MailArchiveBytes(const std::vector<TArchivedLetter>& letters) {
  const size_t kept = std::min(letters.size(), kMailArchiveLetters);
  std::vector<uint8_t> bytes;
  bytes.reserve(2 + kMailArchiveRecordBytes * kept);
  PutLeWord(bytes, static_cast<uint16_t>(kept));
  // New letters stand at the end, so skipping the front drops the oldest: of 12 letters, k starts
  // at 2.
  for (size_t k = letters.size() - kept; k < letters.size(); ++k) {
    PutArchiveField(bytes, letters[k].title);
    PutArchiveField(bytes, ScrambleMailText(letters[k].body.substr(0, kArchiveTextBytes)));
  }
  return bytes;
}

bool ReadMailArchive(uint32_t characterId, std::vector<TArchivedLetter>& letters) {
  const std::string name = MailArchiveFileName(characterId);
  if (!FileExists(name)) return false;
  letters = ParseMailArchive(ReadWholeFile(name));
  return true;
}

bool ArchiveSentMail(uint32_t characterId, const std::string& title, const std::string& body) {
  try {
    if (!DirectoryExists(MailArchiveFolder()) && !ForceDirectories(MailArchiveFolder())) return false;
    const std::string old = OldMailArchiveFileName(characterId);
    if (FileExists(old)) DeleteFileNamed(old);
    std::vector<TArchivedLetter> letters;
    // The result is ignored because a missing file just leaves the vector empty. A read that
    // throws leaves before SaveToFile, so the archive on disk is not replaced by the new letter
    // alone.
    ReadMailArchive(characterId, letters);
    // A body of 255 bytes loses this blank again when the field is cut.
    letters.push_back({title, body + " "});
    TMemoryStream file(MailArchiveBytes(letters));
    file.SaveToFile(MailArchiveFileName(characterId));
    return true;
  } catch (const EInOutError&) {
    return false;
  } catch (const EReadError&) {
    return false;
  }
}
