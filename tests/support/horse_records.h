// Writers of the horse family's records as the server sends them: the own horse record (22 bytes) and the
// own pet shark's record (74 bytes), with zeros where a field is not given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct THorseRecordFields {
  uint8_t first = 0;
  uint8_t kindByte = 0;  // kind + 1; 0 no horse
  std::string name;      // at most 10 bytes are written; the length byte says the text's size
  uint32_t value = 0;
  uint16_t food = 0;
  uint16_t maxFood = 0;
  uint8_t last = 0;
};
std::string HorseRecordBytes(const THorseRecordFields& fields);

struct TSharkRecordFields {
  std::string name;  // at most 16 bytes
  int32_t sharkId = 0;
  std::array<uint8_t, 4> abilities{};
  uint8_t fullness = 0;
  uint8_t pictureKind = 0;
  uint16_t trainingDegree = 0;
  uint8_t fifthAbility = 0;
  uint8_t trainingTiredness = 0;
  uint8_t playTiredness = 0;
  double value = 0;
};
std::string SharkRecordBytes(const TSharkRecordFields& fields);
