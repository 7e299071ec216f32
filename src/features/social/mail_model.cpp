// The mailbox models and the mail list's lines.
#include "features/social/mail_model.h"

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

// Reads fields from the front of a text without changing it; the caller removes what was read once the
// whole record is there.
class TRecordCursor {
 public:
  explicit TRecordCursor(std::string_view text) : text_(text) {}
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  std::string Bytes(size_t count) { return std::string(Take(count)); }
  size_t Used() const { return at_; }

 private:
  std::string_view Take(size_t count) {
    if (text_.size() - at_ < count) throw EReadError("mail record cut short");
    const std::string_view field = text_.substr(at_, count);
    at_ += count;
    return field;
  }
  std::string_view text_;
  size_t at_ = 0;
};

std::string Cut(const std::string& text, size_t bytes) {
  const std::string part = text.substr(0, bytes);
  return CutDirtyWords(part, part);
}

}  // namespace

void TLir_Mail::AddListEntry(std::string& text) {
  TRecordCursor cursor(text);
  TMailLetter letter;
  letter.sender = cursor.Bytes(cursor.Byte());
  letter.readFlag = cursor.Byte();
  letter.title = cursor.Bytes(kTitleBytes);
  text.erase(0, cursor.Used());
  if (letter.readFlag == 0 && qo_BirdButton != nullptr) qo_BirdButton->stillPicture = 0;
  letters_.push_back(std::move(letter));
}

void TLir_Mail::AddLetter(std::string& text) {
  TRecordCursor cursor(text);
  TMailLetter letter;
  letter.sender = cursor.Bytes(cursor.Byte());
  const uint8_t length = cursor.Byte();
  if (length < kTitleBytes) throw EReadError("letter shorter than its title");
  letter.title = cursor.Bytes(kTitleBytes);
  letter.body = cursor.Bytes(length - kTitleBytes);
  text.erase(0, cursor.Used());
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
