// The archive of sent letters laid out byte by byte.
#include "support/mail_archive_writer.h"

#include <algorithm>

#include "common/format.h"

namespace {

// Builds the archive from fixed fields, each a length byte and 255 bytes of zero-padded text, so
// every record has the same size. Longer text is cut to 255 bytes, the most the length byte can
// state.
void PutMailFixtureField(std::string& bytes, const std::string& text) {
  const size_t length = std::min<size_t>(text.size(), 255);
  bytes += static_cast<char>(length);
  bytes += text.substr(0, length);
  bytes += std::string(255 - length, '\0');
}

}  // namespace

std::string MailArchiveFixture(uint16_t count, const std::vector<TArchivedLetter>& letters) {
  std::string bytes{static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
  for (const TArchivedLetter& letter : letters) {
    PutMailFixtureField(bytes, letter.title);
    // Scrambled before it is laid out, so the length byte and the padding stay plain.
    PutMailFixtureField(bytes, ScrambleMailText(letter.body));
  }
  return bytes;
}

std::vector<TArchivedLetter> NumberedMailLetters(int32_t n) {
  std::vector<TArchivedLetter> letters;
  for (int32_t k = 1; k <= n; ++k) letters.push_back({Format("title %d", k), Format("body %d ", k)});
  return letters;
}

std::string MailArchiveFixtureName(uint32_t characterId) {
  return Format("prlfile/tov%.10u_mail.lst", characterId);
}
