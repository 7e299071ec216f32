// The scripted server's safe-box clerk.
#include "support/safe_box_clerk.h"

#include <algorithm>
#include <memory>

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/scripted_server.h"

namespace {

// The safe box's requests (message 153) and answers (message family 185) by their sub-codes.
constexpr uint8_t kRequestType = 153, kWithdrawRequest = 38, kStoreRequest = 37;
constexpr uint8_t kFamilyType = 185, kWithdrawnAnswer = 38, kDepositedAnswer = 35, kListAnswer = 36;
// A ticker line of the server: message 26 with result code 100, then its text.
constexpr uint8_t kNoticeType = 26, kTickerCode = 100;
// A withdrawal after the code: item id, second value, grade, number of pieces.
constexpr size_t kWithdrawTail = 6;
// One byte shorter than kEntryRecord, because a stored piece count travels in one byte and a
// listed one in two.
constexpr size_t kStoreRecord = 6;
// An entry of the box: item id, second value and grade, then the two-byte count.
constexpr size_t kEntryKey = 5, kEntryRecord = 7;

}  // namespace

const std::string& SafeBoxClerk::WrongCodeText() {
  return GB("保险箱暗码错误,无法提领");
}

// Finds the fields by the code's length: with a four-byte code the key starts at offset 7, the
// piece count is byte 12, and a message under 13 bytes gets no answer.
std::vector<std::pair<uint8_t, std::string>> SafeBoxClerk::AnswerWithdrawal(const std::string& message) {
  if (message.size() < 3) return {};
  // Without the unsigned cast, a length byte above 127 could turn negative and become a huge
  // size_t.
  const size_t length = static_cast<uint8_t>(message[2]);
  if (message.size() < 3 + length + kWithdrawTail) return {};
  if (message.compare(3, length, code_) != 0 || length != code_.size())
    return {{kNoticeType, std::string(1, static_cast<char>(kTickerCode)) + WrongCodeText()}};
  const std::string key = message.substr(3 + length, kEntryKey);
  uint16_t taken = static_cast<uint8_t>(message[3 + length + kEntryKey]);
  // Until SetContents has run, the number asked for is echoed unchecked.
  if (hasContents_) {
    const auto entry =
        std::find_if(contents_.begin(), contents_.end(), [&](const Entry& e) { return e.key == key; });
    const uint16_t held = entry != contents_.end() ? entry->count : 0;
    // Asking 5 of an entry holding 3 yields 3 and leaves 0. The emptied entry stays in contents_,
    // so the next list still shows it with a zero count.
    taken = std::min(taken, held);
    if (entry != contents_.end()) entry->count = static_cast<uint16_t>(held - taken);
  }
  // The record: item id, second value and grade as asked, the count in two bytes.
  return {{kFamilyType, std::string(1, static_cast<char>(kWithdrawnAnswer)) + key + Le16(taken)}};
}

// Even empty records set hasContents_, after which each withdrawal with the right code yields 0
// pieces.
void SafeBoxClerk::SetContents(const std::string& records) {
  hasContents_ = true;
  contents_.clear();
  for (size_t at = 0; at + kEntryRecord <= records.size(); at += kEntryRecord) {
    // Low byte first: 2C 01 gives 300. The unsigned casts keep a byte above 127 from
    // sign-extending into the other half.
    const auto count = static_cast<uint16_t>(static_cast<uint8_t>(records[at + kEntryKey]) |
                                             static_cast<uint8_t>(records[at + kEntryKey + 1]) << 8);
    contents_.push_back({records.substr(at, kEntryKey), count});
  }
}

std::vector<std::pair<uint8_t, std::string>> SafeBoxClerk::AnswerList() const {
  std::string body(1, static_cast<char>(kListAnswer));
  for (const Entry& entry : contents_) body += entry.key + Le16(entry.count);
  return {{kFamilyType, body}};
}

std::vector<std::pair<uint8_t, std::string>> SafeBoxClerk::AnswerStorage(const std::string& message) {
  std::string records;
  uint32_t pieces = 0;
  // Starts behind the type and sub-code bytes. If no whole record follows, there is no answer and
  // money_ stays unchanged.
  for (size_t at = 2; at + kStoreRecord <= message.size(); at += kStoreRecord) {
    const auto count = static_cast<uint8_t>(message[at + 5]);
    records += message.substr(at, 5) + Le16(count);
    pieces += count;
  }
  if (records.empty()) return {};
  const uint32_t fee = fee_ * pieces;
  // Stops at 0 instead of wrapping: at 30 a piece, two pieces take 100 down to 40, and two more
  // leave 0. The balance carries over to the next storage.
  money_ = fee < money_ ? money_ - fee : 0;
  return {{kFamilyType, std::string(1, static_cast<char>(kDepositedAnswer)) + Le32(money_) + records}};
}

std::shared_ptr<SafeBoxClerk> AddSafeBoxClerkReplies(ScriptedServer& server, const std::string& code,
                                                     uint32_t money, uint32_t feePerPiece) {
  // Both replies capture this pointer by value, so they share one state and keep the clerk alive
  // even if the caller drops the result.
  const auto clerk = std::make_shared<SafeBoxClerk>(code, money, feePerPiece);
  const auto request = [](uint8_t subCode) {
    // Braces build a string of these two bytes; parentheses would select the count-and-character
    // constructor.
    return std::string{static_cast<char>(kRequestType), static_cast<char>(subCode)};
  };
  server.ReplyWith(request(kWithdrawRequest),
                   [clerk](const std::string& message) { return clerk->AnswerWithdrawal(message); });
  server.ReplyWith(request(kStoreRequest),
                   [clerk](const std::string& message) { return clerk->AnswerStorage(message); });
  return clerk;
}

void AddSafeBoxListReply(ScriptedServer& server, const std::shared_ptr<SafeBoxClerk>& clerk,
                         const std::string& trigger, const std::string& anyByte, const std::string& records) {
  // Fills the box at registration, not when the trigger arrives, replacing what the clerk held
  // before.
  clerk->SetContents(records);
  server.ReplyWith(
      trigger, [clerk](const std::string&) { return clerk->AnswerList(); }, anyByte);
}
