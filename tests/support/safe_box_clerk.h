// The scripted server's safe-box clerk: it keeps the box's code and the own character's money and
// answers the safe box's two requests: a withdrawal (153/38) with the pieces that come out (185/38) when
// the code is the box's, or a ticker line that says the code is wrong; a storage (153/37) with the money
// left after the fee and the pieces that go in (185/35).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ScriptedServer;

class SafeBoxClerk {
 public:
  SafeBoxClerk(std::string code, uint32_t money, uint32_t feePerPiece)
      : code_(std::move(code)), money_(money), fee_(feePerPiece) {}

  // The answer to a withdrawal (type byte first: 153, 38, the code's length and bytes, item id, second
  // value, grade, number of pieces): none for a message cut short.
  std::vector<std::pair<uint8_t, std::string>> AnswerWithdrawal(const std::string& message) const;
  // The answer to a storage (153, 37, then 6-byte records: item id, second value, grade, count): the money
  // lowered by the fee of every piece, then the records with two-byte counts.
  std::vector<std::pair<uint8_t, std::string>> AnswerStorage(const std::string& message);

  // The ticker line of a wrong code.
  static const std::string& WrongCodeText();

 private:
  std::string code_;
  uint32_t money_;
  uint32_t fee_;
};

// The clerk's standing replies on the server: withdrawals and storages of the safe box, for the whole run.
void AddSafeBoxClerkReplies(ScriptedServer& server, const std::string& code, uint32_t money,
                            uint32_t feePerPiece);
