// Seeds of the server messages of the growth windows: guardian gods, ghost pet, zodiac.
#include <string>

#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SpiritSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // 183/50: each field of the ghost pet, a value cut short, an unknown field and the sub-code alone.
  const std::string values[] = {std::string("\x32\x01\x90\x00", 4),
                                std::string("\x32\x02\x2C\x01\x00\x00", 6),
                                std::string("\x32\x03\x06", 3),
                                std::string("\x32\x03\x00", 3),
                                std::string("\x32\x04\x02", 3),
                                std::string("\x32\x05\xFF\xFF\xFF\xFF", 6),
                                std::string("\x32\x06\x10\x27\x00\x00", 6)};
  int32_t field = 1;
  for (const std::string& body : values) {
    seeds.push_back(OneMessageSeed("spirits_ghost_field_" + std::to_string(field), 183, body));
    ++field;
  }
  seeds.push_back(OneMessageSeed("spirits_ghost_hp_cut", 183, std::string("\x32\x02\x2C\x01\x00", 5)));
  seeds.push_back(OneMessageSeed("spirits_ghost_unknown_field", 183, std::string("\x32\x09\x01", 3)));
  seeds.push_back(OneMessageSeed("spirits_ghost_bare", 183, std::string("\x32", 1)));
  // 183/51: a name, one longer than ten bytes that ends inside a double-byte character, none.
  seeds.push_back(OneMessageSeed("spirits_ghost_name", 183,
                                 "\x33"
                                 "abcde"));
  seeds.push_back(OneMessageSeed("spirits_ghost_name_long", 183,
                                 "\x33"
                                 "abcdefghi\xB9\xED"
                                 "xyz"));
  seeds.push_back(OneMessageSeed("spirits_ghost_name_empty", 183, std::string("\x33", 1)));
  // 169/186: both god records whole (the second unusable, boarded and possessing), one byte short, bare.
  std::string gods("\xBA", 1);
  gods += std::string("\x03\x04\x3C\x01\x02\x03\x04\x05\x32\x50\x0A\x08", 12) + std::string(8, '\0') +
          std::string("\x00\x00\x00\x00", 4);
  gods += std::string("\xFA\x02\x00\x00\x00\x00\x00\x00\x64\x64\x00\x09", 12) +
          std::string("\x00\x00\x00\x00\x00\x80\xE6\x40", 8) + std::string("\x01\x00\x00\x00", 4);
  seeds.push_back(OneMessageSeed("spirits_god_records", 169, gods));
  seeds.push_back(OneMessageSeed("spirits_god_records_cut", 169, gods.substr(0, gods.size() - 1)));
  seeds.push_back(OneMessageSeed("spirits_god_records_bare", 169, std::string("\xBA", 1)));
  // 169/212: the registered guess, a failed one, the draw, an unknown zodiac, the prize mark, cut short.
  seeds.push_back(OneMessageSeed("spirits_zodiac_guess", 169, std::string("\xD4\x01\x05", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_guess_failed", 169, std::string("\xD4\x01\x00", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_guess_unknown", 169, std::string("\xD4\x01\x0D", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_draw", 169, std::string("\xD4\x02\x0C", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_draw_unknown", 169, std::string("\xD4\x02\x00", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_prize", 169, std::string("\xD4\x03\x00", 3)));
  seeds.push_back(OneMessageSeed("spirits_zodiac_cut", 169, std::string("\xD4\x02", 2)));
  return seeds;
}
