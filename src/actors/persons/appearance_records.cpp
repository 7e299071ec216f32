// Taking the look records apart, the carried light by code and by lamp item, and the follower places.
#include "actors/persons/appearance_records.h"

#include <bit>
#include <cstring>

#include "common/errors.h"

// Copies packed records off the front of a message text and turns light codes, lamp items and
// follower flags into plain values. No state is kept between calls; records that follow one
// another are read by repeated takes on the same view, which shrinks each time. The light
// functions write their output only on success.
static_assert(std::endian::native == std::endian::little, "the look records are read in place");

template <typename Record>
Record TakeLooksRecord(std::string_view& text) {
  if (text.size() < sizeof(Record)) throw ERangeError();
  Record record;
  // The copy stays valid after the text's buffer is gone.
  std::memcpy(&record, text.data(), sizeof(Record));
  text.remove_prefix(sizeof(Record));
  return record;
}

// The template's body is visible only here, so a further record type needs its own instantiation.
template TOwnEntryRecord TakeLooksRecord<TOwnEntryRecord>(std::string_view& text);
template TAppearanceRecord TakeLooksRecord<TAppearanceRecord>(std::string_view& text);
template TShortAppearanceRecord TakeLooksRecord<TShortAppearanceRecord>(std::string_view& text);

bool LightOfCode(uint8_t code, TCarriedLight& light) {
  // Codes 1 and 2 are the plain lantern; 3, 4 and 5 the coloured ones.
  static constexpr int32_t kKindOfCode[6] = {0, 1, 1, 4, 3, 2};
  // This test keeps the table index in range; code 3, for example, gives kind 4.
  if (code < 1 || code > 5) return false;
  light.kind = kKindOfCode[code];
  light.duration = 1'000'000;
  return true;
}

bool LightOfItem(uint16_t item, TCarriedLight& light) {
  struct TLamp {
    uint16_t item;
    int32_t kind;
    uint32_t duration;
  };
  static constexpr TLamp kLamps[] = {
      {37001, 1, 600'000}, {37002, 1, 900'000}, {37003, 4, 900'000},
      {37004, 3, 900'000}, {37005, 2, 900'000}, {37006, 1, 300'000},
  };
  for (const TLamp& lamp : kLamps) {
    if (lamp.item != item) continue;
    light.kind = lamp.kind;
    light.duration = lamp.duration;
    return true;
  }
  return false;
}

TFollowerPlace FollowerPlaceOf(const TFollowerPresence& present, TFollowerAsking asking) {
  TFollowerPlace result;
  result.count = int32_t{present.firstCart} + int32_t{present.secondCart} + int32_t{present.horse} +
                 int32_t{present.thirdCart};
  switch (asking) {
    case TFollowerAsking::Cart:
      break;
    case TFollowerAsking::CartKind7:
      result.place = present.firstCart ? 1 : 0;
      break;
    case TFollowerAsking::CartKind8:
      result.place = int32_t{present.firstCart} + int32_t{present.secondCart};
      break;
    case TFollowerAsking::CartKind9:
      // The fourth cart counts only when this kind asks: with all four carts and the horse the
      // count is 5 and the place 3.
      result.count += int32_t{present.fourthCart};
      result.place = int32_t{present.firstCart} + int32_t{present.secondCart} + int32_t{present.thirdCart};
      break;
    case TFollowerAsking::Horse:
      // The horse comes last: with the first cart it gets count 2 and place 1.
      result.place = result.count - 1;
      break;
  }
  return result;
}
