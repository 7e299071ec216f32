// Fuzz target: the attribute weapon events. The input is a run of events, each a length byte, a byte
// whose low three bits choose the sub-code (74, 75, 77, 83, 105..108) and that many payload bytes, applied
// to both tables in turn; then every record's two attribute lines are built.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "fuzz_check.h"
#include "items/attribute_weapons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr uint8_t kSubCodes[8] = {74, 75, 77, 83, 105, 106, 107, 108};
  constexpr int32_t kOwn = 0x01010101;
  TAttributeWeaponsA first;
  TAttributeWeaponsB second;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  while (at + 2 <= input.size()) {
    const size_t length = static_cast<uint8_t>(input[at]);
    const uint8_t subCode = kSubCodes[static_cast<uint8_t>(input[at + 1]) & 7];
    const std::string_view payload = input.substr(at + 2, length);
    at += 2 + payload.size();
    try {
      Check(ApplyAttributeWeaponEvent(first, second, subCode, payload, kOwn, 0x0101));
    } catch (const ERangeError&) {
      // A payload too short for its fields ends that event only.
    }
  }
  const TArtNameOf artName = [](uint16_t) { return std::string("art"); };
  for (int32_t n = 0; n <= 41; ++n) {
    for (int32_t attribute = 1; attribute <= 2; ++attribute) {
      Check(!GetWeaponAttributeTextA(first, n, attribute, artName).empty());
      Check(!GetWeaponAttributeText(second, n, attribute, artName).empty());
    }
  }
  return 0;
}
