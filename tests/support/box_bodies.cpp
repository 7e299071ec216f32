// The treasure-box amusements' message bodies.
#include "support/box_bodies.h"

#include <algorithm>

#include "support/family_body.h"

// Packs prize boards and ranking records into message bytes, with 16-bit and 32-bit values low
// byte first. Board prizes go through TFamilyBody in the order given; a ranking record is patched
// into a fixed buffer.
std::string SlotBoardBody(uint8_t subCode, const std::vector<TOwnEventValues::Reel>& prizes) {
  TFamilyBody body(subCode);
  for (const TOwnEventValues::Reel& prize : prizes) body.Byte(prize.Kind).Word(prize.Item).Byte(prize.Count);
  return body.Bytes();
}

std::vector<TOwnEventValues::Reel> NumberedPrizes(size_t count, uint16_t first) {
  std::vector<TOwnEventValues::Reel> prizes;
  // Item numbers wrap at 16 bits: after 65535 comes 0.
  for (size_t i = 0; i < count; ++i) prizes.push_back({1, static_cast<uint16_t>(first + i), 1});
  return prizes;
}

std::string BoxRankingRecordWithLengths(int32_t opened, uint8_t nameLength, const std::string& name,
                                        uint8_t serverLength, const std::string& server) {
  // Zero fill pads short names and leaves the first eight bytes zero.
  std::string bytes(42, '\0');
  bytes[8] = static_cast<char>(opened & 0xFF);
  bytes[9] = static_cast<char>((opened >> 8) & 0xFF);
  bytes[10] = static_cast<char>((opened >> 16) & 0xFF);
  bytes[11] = static_cast<char>((opened >> 24) & 0xFF);
  bytes[12] = static_cast<char>(nameLength);
  // Replacing as many bytes as are inserted keeps the record at 42 and the server fields in place.
  bytes.replace(13, std::min<size_t>(name.size(), 16), name.substr(0, 16));
  bytes[29] = static_cast<char>(serverLength);
  bytes.replace(30, std::min<size_t>(server.size(), 12), server.substr(0, 12));
  return bytes;
}
