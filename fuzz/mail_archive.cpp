// Fuzz target of the archive of sent letters: the bytes are an archive file. No read may pass the
// bytes; a file that is not exactly 2 + 512 x count bytes with a count of at most 10 reads as empty;
// what is read is written and read again unchanged, and the scramble is its own inverse.
#include <cstdint>
#include <span>
#include <vector>

#include "features/social/mail_archive.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const std::vector<TArchivedLetter> read = ParseMailArchive(bytes);
  Check(read.size() <= kMailArchiveLetters);
  Check(read.empty() || size == 2 + kMailArchiveRecordBytes * read.size());
  for (const TArchivedLetter& letter : read) {
    Check(letter.title.size() < kMailArchiveFieldBytes && letter.body.size() < kMailArchiveFieldBytes);
    Check(ScrambleMailText(ScrambleMailText(letter.body)) == letter.body);
  }
  const std::vector<uint8_t> written = MailArchiveBytes(read);
  Check(written.size() == 2 + kMailArchiveRecordBytes * read.size());
  Check(ParseMailArchive(written) == read);
  return 0;
}
