// Body writers of the bank's and the reward bag's server messages (38, 39, 40, 136, 180/10, 93/1), every
// field 0 unless set, for the handler tests and the server's-door seeds; and a copy cut short by a byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 38: kind, amount, the new own money, and for kinds 2 and 3 the other party's name to the end.
struct BankMoneyResultFields {
  uint8_t kind = 0;
  uint32_t amount = 0;
  uint32_t money = 0;
  std::string name;
};
std::string BankMoneyResultBody(const BankMoneyResultFields& fields);

// 39: kind, item, second value, count, the new own money, grade.
struct BankItemResultFields {
  uint8_t kind = 0;
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint16_t count = 0;
  uint32_t money = 0;
  uint8_t grade = 0;
};
std::string BankItemResultBody(const BankItemResultFields& fields);

// 40: the bank money, then 7-byte records (item, second value, grade, 16-bit count).
struct BankStoredRecord {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t count = 0;
};
std::string BankContentsBody(uint32_t money, const std::vector<BankStoredRecord>& records);

// 136: item, second value, grade, the fee per piece.
struct BankFeeFields {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint32_t fee = 0;
};
std::string BankFeeBody(const BankFeeFields& fields);

// 180/10: the sub-code, the refusal flag, then 6-byte records (item, second value, grade, 8-bit count).
struct CabinetRecord {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t count = 0;
};
std::string CabinetContentsBody(uint8_t refused, const std::vector<CabinetRecord>& records);

// 93/1/1: the clear flag, the 16-bit record count, then each record as a 16-bit length and that many
// bytes (key, second value, item, count as 32-bit words, cut or padded with zeros to the length).
struct RewardRecordFields {
  uint32_t key = 0;
  uint32_t secondValue = 0;
  uint32_t item = 0;
  uint32_t count = 0;
  uint16_t length = 16;
};
std::string RewardContentsBody(uint8_t clear, uint16_t count, const std::vector<RewardRecordFields>& records);
// 93/1/3: the claimed entry's key and the byte the client does not read.
std::string RewardClaimBody(uint32_t key);

// The body without its last byte (empty stays empty).
std::string CutShortBody(const std::string& body);
