// The scripted server's safe-box clerk: it keeps the box's code, the own character's money and, once
// given, the box's contents, and answers the safe box's requests: a withdrawal (153/38) with the pieces
// that come out (185/38) when the code is the box's, or a ticker line that says the code is wrong; a
// storage (153/37) with the money left after the fee and the pieces that go in (185/35); and the
// box's withdrawal list (185/36) as the contents stand, so that a withdrawal shows in the next list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ScriptedServer;

class SafeBoxClerk {
 public:
  SafeBoxClerk(std::string code, uint32_t money, uint32_t feePerPiece)
      : code_(std::move(code)), money_(money), fee_(feePerPiece) {}

  // The answer to a withdrawal (type byte first: 153, 38, the code's length and bytes, item id, second
  // value, grade, number of pieces): none for a message cut short. With the contents given, the pieces
  // leave the box, at most what its entry holds (a record of 0 pieces when it holds none).
  std::vector<std::pair<uint8_t, std::string>> AnswerWithdrawal(const std::string& message);
  // The box's contents: the withdrawal list's 7-byte records (item id, second value, grade, two-byte
  // count); a record cut short is dropped.
  void SetContents(const std::string& records);
  // The withdrawal list of the contents as they stand (185/36).
  std::vector<std::pair<uint8_t, std::string>> AnswerList() const;
  // The answer to a storage (153, 37, then 6-byte records: item id, second value, grade, count): the money
  // lowered by the fee of every piece, then the records with two-byte counts.
  std::vector<std::pair<uint8_t, std::string>> AnswerStorage(const std::string& message);

  // The ticker line of a wrong code.
  static const std::string& WrongCodeText();

 private:
  struct Entry {
    std::string key;  // item id, second value, grade as the messages carry them
    uint16_t count;
  };
  std::string code_;
  uint32_t money_;
  uint32_t fee_;
  bool hasContents_ = false;
  std::vector<Entry> contents_;
};

// The clerk's standing replies on the server: withdrawals and storages of the safe box, for the whole run.
std::shared_ptr<SafeBoxClerk> AddSafeBoxClerkReplies(ScriptedServer& server, const std::string& code,
                                                     uint32_t money, uint32_t feePerPiece);
// The clerk's box holds `records` (as SetContents takes them), and every client message that begins with
// `trigger` (a nonzero byte of `anyByte` matching any byte) is answered with the list as it stands.
void AddSafeBoxListReply(ScriptedServer& server, const std::shared_ptr<SafeBoxClerk>& clerk,
                         const std::string& trigger, const std::string& anyByte, const std::string& records);
