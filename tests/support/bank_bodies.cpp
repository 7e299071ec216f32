// The bank's and the reward bag's body writers.
#include "support/bank_bodies.h"

#include "support/byte_builder.h"

// Each writer joins fixed-width fields in the order of its message, so the order of the terms is
// the layout itself. The writers share no state and check no values. Lists in the contents bodies
// are written record after record; RewardContentsBody alone puts a count before them, and that
// count comes from the caller.
std::string BankMoneyResultBody(const BankMoneyResultFields& fields) {
  return Le8(fields.kind) + Le32(fields.amount) + Le32(fields.money) + fields.name;
}

std::string BankItemResultBody(const BankItemResultFields& fields) {
  return Le8(fields.kind) + Le16(fields.item) + Le16(fields.secondValue) + Le16(fields.count) +
         Le32(fields.money) + Le8(fields.grade);
}

std::string BankContentsBody(uint32_t money, const std::vector<BankStoredRecord>& records) {
  std::string body = Le32(money);
  for (const BankStoredRecord& r : records)
    body += Le16(r.item) + Le16(r.secondValue) + Le8(r.grade) + Le16(r.count);
  return body;
}

std::string BankFeeBody(const BankFeeFields& fields) {
  return Le16(fields.item) + Le16(fields.secondValue) + Le8(fields.grade) + Le32(fields.fee);
}

std::string CabinetContentsBody(uint8_t refused, const std::vector<CabinetRecord>& records) {
  // The sub-code 10 and the refusal flag come first; each record then takes 6 bytes, one less than
  // in BankContentsBody, because its count has 8 bits.
  std::string body = Le8(10) + Le8(refused);
  for (const CabinetRecord& r : records)
    body += Le16(r.item) + Le16(r.secondValue) + Le8(r.grade) + Le8(r.count);
  return body;
}

std::string RewardContentsBody(uint8_t clear, uint16_t count,
                               const std::vector<RewardRecordFields>& records) {
  std::string body = Le8(1) + Le8(1) + Le8(clear) + Le16(count);
  for (const RewardRecordFields& r : records) {
    std::string bytes = Le32(r.key) + Le32(r.secondValue) + Le32(r.item) + Le32(r.count);
    // The four words make 16 bytes: a length of 12 drops the count, while 20 adds four zero bytes.
    bytes.resize(r.length, '\0');
    body += Le16(r.length) + bytes;
  }
  return body;
}

std::string RewardClaimBody(uint32_t key) {
  return Le8(1) + Le8(3) + Le32(key) + Le8(0);
}

std::string CutShortBody(const std::string& body) {
  // The empty case is kept apart because size() - 1 would wrap around.
  return body.empty() ? body : body.substr(0, body.size() - 1);
}
