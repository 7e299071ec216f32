// TSharkRecord: the own pet shark as the server sends it (74 bytes): its name, abilities, fullness,
// training degree and tiredness, which the shark menu shows and checks before training or playing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/short_string.h"

#pragma pack(push, 1)
struct TSharkRecord {
  ShortString<16> name;
  int32_t sharkId;       // 0: the player has no shark
  uint8_t abilities[4];  // strength, speed, stamina, burst
  uint8_t fullness;      // satiety
  uint8_t pictureKind;   // colour: 1 black, 2 blue, 3 green, 4 red
  uint16_t trainingDegree;
  uint8_t fifthAbility;       // the unassigned points
  uint8_t resetPills;         // attribute-reset pills taken
  uint8_t universePills;      // universe pills eaten
  uint8_t trainingTiredness;  // trainings today
  uint8_t playTiredness;      // games today
  uint8_t unknownC[4];
  double value39;  // set by 172/39
  double value40;  // set by 172/40
  double value;    // set by 172/18; kept as received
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
static_assert(offsetof(TSharkRecord, sharkId) == 17);
static_assert(offsetof(TSharkRecord, resetPills) == 30);
static_assert(offsetof(TSharkRecord, value39) == 38 && offsetof(TSharkRecord, value40) == 46);
