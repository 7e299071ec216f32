// Seeds of the server messages of mail: 62, 63, 70, 152, each whole and cut short.
#include <string>

#include "support/second_level_seeds.h"

namespace {

// Pads before cutting, so the result is 30 bytes for any input: "hello" gets 25 spaces, and a
// longer text loses its tail.
std::string MailSeedTitle(const std::string& text) {
  return (text + std::string(30, ' ')).substr(0, 30);
}

// Four bytes, lowest first: 5000 (0x1388) gives 88 13 00 00. The shifts work on the unsigned
// value, so a negative one keeps its bit pattern.
std::string MailSeedLong(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

}  // namespace

std::vector<ServerMessageSeed> MailSeeds() {
  // The zero byte is added as a string of its own, since a literal would end at it.
  const std::string listEntry = "\x05Zhang" + std::string(1, '\0') + MailSeedTitle("hello");
  const std::string readEntry = "\x02Li\x01" + MailSeedTitle("read");
  // The byte 0x29 is 41: the 30 of the padded title and the 11 of "dear friend".
  const std::string letter = "\x05Zhang\x29" + MailSeedTitle("hello") + "dear friend";
  // 0x1D is 29, one less than the title alone takes.
  const std::string shortLetter = "\x05Zhang\x1D" + MailSeedTitle("short");
  std::vector<ServerMessageSeed> seeds = {
      OneMessageSeed("mail_62_list", 62, listEntry + readEntry),
      OneMessageSeed("mail_62_list_cut", 62, listEntry + readEntry.substr(0, 10)),
      OneMessageSeed("mail_62_empty", 62, ""),
      OneMessageSeed("mail_70_letter", 70, letter),
      OneMessageSeed("mail_70_letter_cut", 70, letter.substr(0, letter.size() - 4)),
      OneMessageSeed("mail_70_length_below_title", 70, shortLetter + letter),
      OneMessageSeed("mail_70_empty", 70, ""),
      OneMessageSeed("mail_63_cut", 63, MailSeedLong(0)),
      OneMessageSeed("mail_152_cut", 152, "\x01\x10"),
  };
  // Twenty seeds of five bytes, the sender's four and then the kind, named like mail_63_77_250.
  // The cut seed above stops before the kind.
  for (uint8_t kind : {0, 1, 3, 250, 255}) {
    for (int32_t sender : {0, 77, 100000000, 100000007}) {
      seeds.push_back(OneMessageSeed("mail_63_" + std::to_string(sender) + "_" + std::to_string(kind), 63,
                                     MailSeedLong(sender) + static_cast<char>(kind)));
    }
  }
  for (uint8_t sub : {1, 2, 3, 4}) {
    seeds.push_back(
        OneMessageSeed("mail_152_" + std::to_string(sub), 152, static_cast<char>(sub) + MailSeedLong(5000)));
  }
  return seeds;
}
