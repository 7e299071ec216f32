// TSharkRecord: the own pet shark as the server sends it (74 bytes): its name, abilities, fullness,
// training degree and tiredness, which the shark menu shows and checks before training or playing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/short_string.h"

#pragma pack(push, 1)
struct TSharkRecord {
  ShortString<16> name;
  uint8_t unknownA[4];
  uint8_t abilities[4];
  uint8_t fullness;
  uint8_t pictureKind;
  uint16_t trainingDegree;
  uint8_t fifthAbility;
  uint8_t unknownB[2];
  uint8_t trainingTiredness;
  uint8_t playTiredness;
  uint8_t unknownC[20];
  double value;  // kept as received
  uint8_t unknownD[12];
};
#pragma pack(pop)
static_assert(sizeof(TSharkRecord) == 74);
static_assert(offsetof(TSharkRecord, abilities) == 21);
static_assert(offsetof(TSharkRecord, fullness) == 25);
static_assert(offsetof(TSharkRecord, trainingDegree) == 27);
static_assert(offsetof(TSharkRecord, fifthAbility) == 29);
static_assert(offsetof(TSharkRecord, trainingTiredness) == 32);
static_assert(offsetof(TSharkRecord, value) == 54);
