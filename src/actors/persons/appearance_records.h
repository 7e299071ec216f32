// The server's records of a person's looks (the own entry block of the world entry, the appearance
// record of the presence messages and its short form) and the rules of looks that need no person:
// the carried light by code and by lamp item, and the places of followers in the following line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/short_string.h"

#pragma pack(push, 1)
// The own person's block of the world-entry message (50 bytes).
struct TOwnEntryRecord {
  int32_t personId;
  ShortString<16> name;
  ShortString<16> secondName;
  uint16_t sceneId;
  uint16_t unused1;
  uint16_t x;
  uint16_t unused2;
  uint16_t y;
  uint16_t unused3;
};

// The looks that the appearance record and its short form share, in the same order at their ends.
struct TLooksFields {
  uint16_t lookCodes[3];  // the item ids of worn records 1..3
  uint16_t moralPlus2000;
  uint8_t crime;
  uint8_t kindAndStatus;
  uint8_t statusFlags;
  uint8_t lookVariant;
  uint8_t titleNumber;
  uint16_t firstCartKind;
  uint8_t lightCode;
  uint16_t secondCartKind;
  ShortString<10> secondCartName;
  uint16_t petKind;
  ShortString<10> petName;
  uint8_t speedLevel;
};

// One person of the presence messages 2 and 48 (90 bytes).
struct TAppearanceRecord {
  uint16_t x;
  uint16_t y;
  uint8_t facing;
  ShortString<16> name;
  ShortString<16> secondName;
  uint16_t schoolId;
  uint16_t guildId;
  uint16_t partyId;
  uint8_t firstRank;
  uint8_t secondRank;  // the body model
  TLooksFields looks;
};

// One person of message 97, whose names, school, guild, party and rank bytes the player directory
// already holds (48 bytes).
struct TShortAppearanceRecord {
  uint16_t x;
  uint16_t y;
  uint8_t facing;
  TLooksFields looks;
};
#pragma pack(pop)

static_assert(sizeof(TOwnEntryRecord) == 50);
static_assert(offsetof(TOwnEntryRecord, sceneId) == 38 && offsetof(TOwnEntryRecord, x) == 42 &&
              offsetof(TOwnEntryRecord, y) == 46);
static_assert(sizeof(TLooksFields) == 43);
static_assert(offsetof(TLooksFields, titleNumber) == 12 && offsetof(TLooksFields, lightCode) == 15 &&
              offsetof(TLooksFields, petKind) == 29 && offsetof(TLooksFields, speedLevel) == 42);
static_assert(sizeof(TAppearanceRecord) == 90);
static_assert(offsetof(TAppearanceRecord, name) == 5 && offsetof(TAppearanceRecord, schoolId) == 39 &&
              offsetof(TAppearanceRecord, looks) == 47);
static_assert(sizeof(TShortAppearanceRecord) == 48);
static_assert(offsetof(TShortAppearanceRecord, looks) == 5);

// Takes one record from the front of `text` and removes its bytes from it; a text shorter than the record
// raises ERangeError and stays as it was.
template <typename Record>
Record TakeLooksRecord(std::string_view& text);
extern template TOwnEntryRecord TakeLooksRecord<TOwnEntryRecord>(std::string_view& text);
extern template TAppearanceRecord TakeLooksRecord<TAppearanceRecord>(std::string_view& text);
extern template TShortAppearanceRecord TakeLooksRecord<TShortAppearanceRecord>(std::string_view& text);

// A carried light: kind 0 none, 1..4.
struct TCarriedLight {
  int32_t kind = 0;
  uint32_t duration = 0;  // milliseconds
};

// The light of an appearance record's light code; false (nothing changes) for codes without one.
bool LightOfCode(uint8_t code, TCarriedLight& light);
// The light of a lamp item arriving in the own bags; false for other items.
bool LightOfItem(uint16_t item, TCarriedLight& light);

// The followers a person has, for the places in its following line.
struct TFollowerPresence {
  bool firstCart = false;
  bool secondCart = false;
  bool thirdCart = false;
  bool fourthCart = false;
  bool horse = false;
};

// Which follower asks for its place: an ordinary cart, a cart of kind 7, 8 or 9, or the horse.
enum class TFollowerAsking : uint8_t { Cart, CartKind7, CartKind8, CartKind9, Horse };

struct TFollowerPlace {
  int32_t count = 0;  // followers in the line
  int32_t place = 0;  // the asking follower's place 0..count-1
};

TFollowerPlace FollowerPlaceOf(const TFollowerPresence& present, TFollowerAsking asking);
