// Bodies of the game master's server messages.
#include "support/gm_bodies.h"

#include <utility>

#include "common/message_fields.h"

namespace {

// Builds message bodies by appending fields in wire order, with 16- and 32-bit numbers low byte
// first. Both lock lists share this 7-byte record of 4 + 1 + 2 bytes, and the dice list pads it to
// 9.
std::string GmLockFields(const GmLockRecord& r) {
  return Int32ToLeBytes(r.playerId) + std::string(1, static_cast<char>(r.reason)) + Int16ToLeBytes(r.minutes);
}

}  // namespace

std::string GmLockListBody(const std::vector<GmLockRecord>& records) {
  std::string body;
  for (const GmLockRecord& r : records) body += GmLockFields(r);
  return body;
}

std::string GmDiceLockListBody(const std::vector<std::string>& reasons,
                               const std::vector<GmLockRecord>& records) {
  // The reason count and each reason's length take one byte, so neither may exceed 255. The single
  // reason "ab" gives 04 01 02 'a' 'b' before the records.
  std::string body{'\x04', static_cast<char>(reasons.size())};
  for (const std::string& reason : reasons) body += static_cast<char>(reason.size()) + reason;
  for (const GmLockRecord& r : records) body += GmLockFields(r) + std::string(2, '\0');
  return body;
}

std::string GmBattleCountsBody(const std::vector<std::pair<uint16_t, uint8_t>>& records) {
  std::string body(1, '\x05');
  for (const auto& [count, value] : records) body += Int16ToLeBytes(count) + static_cast<char>(value);
  return body;
}

std::string GmPlayerRecordBody(int32_t playerId, const std::string& name) {
  std::string record(5678, '\0');
  record.replace(0, 4, Int32ToLeBytes(playerId));
  // The name is cut to 16 bytes, so it ends by offset 20. Replacing equal lengths keeps the record
  // at 5678 bytes.
  const std::string shortName = name.substr(0, 16);
  record[4] = static_cast<char>(shortName.size());
  record.replace(5, shortName.size(), shortName);
  return std::string(1, '\x01') + record;
}
