// The horse family's record writers: fields little-endian at the positions the server uses.
#include "support/horse_records.h"

#include <algorithm>
#include <cstring>

namespace {

// Lays out fixed-size binary records for tests. A record starts as a zero-filled string of its
// full length, and fields are then written over it at absolute offsets, so unset gaps stay zero
// and the length never changes. The helpers do no bounds checks; the offsets passed to them must
// fit the record.
void PutHorseWord(std::string& bytes, size_t at, uint32_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Writes a length byte and up to `room` characters, taking room + 1 bytes. The length is not
// clipped: a 12-character text with room 10 stores 12 followed by 10 characters.
void PutHorseText(std::string& bytes, size_t at, const std::string& text, size_t room) {
  bytes[at] = static_cast<char>(text.size());
  const size_t n = std::min(text.size(), room);
  std::copy_n(text.begin(), n, bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

}  // namespace

std::string HorseRecordBytes(const THorseRecordFields& fields) {
  std::string bytes(22, '\0');
  bytes[0] = static_cast<char>(fields.first);
  bytes[1] = static_cast<char>(fields.kindByte);
  // The name takes bytes 2..12, which is why the next field starts at 13.
  PutHorseText(bytes, 2, fields.name, 10);
  PutHorseWord(bytes, 13, fields.value, 4);
  PutHorseWord(bytes, 17, fields.food, 2);
  PutHorseWord(bytes, 19, fields.maxFood, 2);
  bytes[21] = static_cast<char>(fields.last);
  return bytes;
}

std::string SharkRecordBytes(const TSharkRecordFields& fields) {
  std::string bytes(74, '\0');
  PutHorseText(bytes, 0, fields.name, 16);
  std::memcpy(bytes.data() + 17, &fields.sharkId, sizeof(int32_t));
  for (size_t i = 0; i < fields.abilities.size(); ++i) bytes[21 + i] = static_cast<char>(fields.abilities[i]);
  bytes[25] = static_cast<char>(fields.fullness);
  bytes[26] = static_cast<char>(fields.pictureKind);
  PutHorseWord(bytes, 27, fields.trainingDegree, 2);
  bytes[29] = static_cast<char>(fields.fifthAbility);
  bytes[32] = static_cast<char>(fields.trainingTiredness);
  bytes[33] = static_cast<char>(fields.playTiredness);
  // The double takes bytes 54..61; memcpy copes with the unaligned offset. Bytes 30, 31, 34..53
  // and 62..73 stay zero.
  std::memcpy(bytes.data() + 54, &fields.value, sizeof(double));
  return bytes;
}
