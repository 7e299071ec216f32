// The mailbox models and the mail list's lines.
#include "features/social/mail_model.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "common/errors.h"
#include "common/format.h"
#include "hud/bird_button.h"
#include "hud/dirty_word_cut.h"
#include "services/gm_tool_services.h"

namespace {

constexpr size_t kListTitleBytes = 22;
constexpr size_t kListSenderBytes = 20;

// The byte at a 0-based position of a text; a position past its end raises ERangeError, as the
// checked string index would.
uint8_t ByteAt(std::string_view text, size_t at) {
  if (at >= text.size()) throw ERangeError();
  return static_cast<uint8_t>(text[at]);
}

// Up to `count` bytes from a 0-based position: fewer where the text ends earlier, none past its end.
std::string BytesAt(std::string_view text, size_t at, size_t count) {
  if (at >= text.size()) return {};
  return std::string(text.substr(at, count));
}

std::string Cut(const std::string& text, size_t bytes) {
  const std::string part = text.substr(0, bytes);
  return CutDirtyWords(part, part);
}

}  // namespace

void TLir_Mail::AddListEntry(std::string_view& text) {
  TMailLetter letter;
  const size_t n = ByteAt(text, 0);
  // The fields are read under a guard: a record cut short keeps what was read and still counts.
  try {
    letter.sender = BytesAt(text, 1, n);
    letter.readFlag = ByteAt(text, n + 1);
    if (letter.readFlag == 0 && qo_BirdButton != nullptr) qo_BirdButton->stillPicture = 0;
    letter.title = BytesAt(text, n + 2, kTitleBytes);
  } catch (const ERangeError&) {
  }
  text.remove_prefix(std::min(text.size(), n + 2 + kTitleBytes));
  letters_.push_back(std::move(letter));
}

void TLir_Mail::AddLetter(std::string_view& text) {
  TMailLetter letter;
  const size_t n = ByteAt(text, 0);
  letter.sender = BytesAt(text, 1, n);
  const size_t length = ByteAt(text, n + 1);
  // The title always takes 30 bytes, even where a length below 30 ends the record inside it.
  letter.title = BytesAt(text, n + 2, kTitleBytes);
  if (length > kTitleBytes) letter.body = BytesAt(text, n + 2 + kTitleBytes, length - kTitleBytes);
  text.remove_prefix(std::min(text.size(), n + 2 + length));
  if (GmToolServices != nullptr) GmToolServices->SetReadMailTitle(letter.title);
  letters_.push_back(std::move(letter));
}

void TLir_Mail::Delete(int32_t position) {
  if (position < 0 || position >= Count()) return;
  letters_.erase(letters_.begin() + position);
}

TLir_Mail& MailListModel() {
  static const std::unique_ptr<TLir_Mail> model = std::make_unique<TLir_Mail>();
  return *model;
}

TLir_Mail& ReadingMailModel() {
  static const std::unique_ptr<TLir_Mail> model = std::make_unique<TLir_Mail>();
  return *model;
}

std::vector<std::string> MailListLines(const TLir_Mail& mail) {
  std::vector<std::string> lines;
  lines.reserve(mail.Letters().size());
  for (const TMailLetter& letter : mail.Letters()) {
    lines.push_back(" " + (letter.readFlag != 0 ? GB("已读") : GB("未读")) + " " +
                    Cut(letter.title, kListTitleBytes) + "   " + Cut(letter.sender, kListSenderBytes));
  }
  return lines;
}
