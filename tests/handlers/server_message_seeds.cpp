// The seed table of server messages.
#include "handlers/server_message_seeds.h"

#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"

namespace {

// Builds a fixed table of message bodies, each with a name and a type, for tests to replay. The
// login rows are put together from a shared key, a marker with its length byte in front, an
// account text and a shared tail, so a change to one of these parts reaches every row using it.
// Other rows are mostly spelled out as hex bytes, with numbers in little-endian order.
std::string Marker(const std::string& text) {
  // The length takes a single byte, so a text must stay below 256 characters or the prefix no
  // longer matches it.
  return std::string(1, static_cast<char>(text.size())) + text;
}

std::vector<ServerMessageSeed> MakeSeeds() {
  const std::string key = HexBytes("01 11 22 33 44");
  // The last four bytes are the login id, 42; the row cut in the login id stops after two of them.
  const std::string loginTail = HexBytes("01 02 03 04 05 06 07 2A 00 00 00");
  // The world entry's record: count 1, the 50-byte own-person block at 47 + 5, the character record.
  std::string record = HexBytes("01 00") + std::string(45 + 5, '\x10') + std::string(50, '\x20') + "role";
  // Rows that run past the body announce more than follows: marker length 0x40 claims 64
  // characters where 2 are left, and the world entry count FF FF claims 65535 records over 60
  // bytes. Cut rows stop inside a field, as 05 1E does after one byte of the two-byte minutes.
  return {
      {"login refused 17", 1, HexBytes("00 11")},
      {"login refused, quits", 1, HexBytes("00 14")},
      {"identity check passed", 1, HexBytes("00 32")},
      {"login three bytes", 1, HexBytes("01 02 03")},
      {"login new account", 1, key + Marker(kLoginMarkerNewAccount) + HexBytes("00") + loginTail + HexBytes("00 03")},
      {"login ready", 1, key + Marker(kLoginMarkerReady) + HexBytes("02 61 62") + loginTail},
      {"login second password", 1, key + Marker(kLoginMarkerSecondPassword) + HexBytes("04 61 63 63 74") + loginTail + HexBytes("02 09")},
      {"login character name", 1, key + Marker("Lin") + HexBytes("04 61 63 63 74") + loginTail},
      {"login cut in key", 1, HexBytes("01 11 22")},
      {"login marker past body", 1, key + HexBytes("40 61 62")},
      {"login cut in login id", 1, key + Marker(kLoginMarkerReady) + HexBytes("00 01 02 03 04 05 06 07 2A 00")},
      {"login account past body", 1, key + Marker("Lin") + HexBytes("FF 61")},
      {"message 3", 3, HexBytes("01 02")},
      {"leave other", 5, HexBytes("09 00 00 00 02")},
      {"leave own locked", 5, HexBytes("07 00 00 00 05 1E 00")},
      {"leave own broken", 5, HexBytes("07 00 00 00 63")},
      {"leave cut in id", 5, HexBytes("07 00")},
      {"leave cut in minutes", 5, HexBytes("07 00 00 00 05 1E")},
      {"password failed", 22, HexBytes("00")},
      {"password changed", 22, HexBytes("01")},
      {"password again", 22, HexBytes("02")},
      {"password unknown", 22, HexBytes("09")},
      {"password empty", 22, ""},
      {"world entry", 30, HexBytes("0B 00 00 00") + record},
      {"world entry count past body", 30, HexBytes("0B 00 00 00 FF FF") + std::string(60, '\x10')},
      {"world entry cut in clock", 30, HexBytes("0B 00")},
      {"name taken", 37, HexBytes("01")},
      {"name free", 37, HexBytes("00")},
      {"name empty", 37, ""},
      {"role deleted", 54, HexBytes("01")},
      {"role not deleted", 54, HexBytes("02")},
      {"role delete empty", 54, ""},
      {"recharge done", 146, HexBytes("00 F4 01 00 00 04 00 41 31 32 33")},
      {"recharge used card", 146, HexBytes("03 00 00 00 00 00 00")},
      {"recharge card past body", 146, HexBytes("00 F4 01 00 00 FF 00 41")},
      {"recharge cut in points", 146, HexBytes("00 F4 01")},
      {"referrer asked", 148, HexBytes("20 00 00 00 01")},
      {"referrer cut", 148, HexBytes("20 00 00 00")},
      {"length echo", 255, "abc"},
      {"scene ready", 49, ""},
      {"game clock", 51, HexBytes("09 00 00 00 D2 04 00 00")},
      {"game clock cut", 51, HexBytes("09 00 00 00 D2")},
      {"challenge empty", 50, ""},
      {"sms family empty", 151, ""},
      {"no row", 59, HexBytes("01 02 03")},
      {"battle relay", 220, HexBytes("01 02")},
  };
}

}  // namespace

const std::vector<ServerMessageSeed>& ServerMessageSeeds() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls give the same rows.
  static const std::vector<ServerMessageSeed> seeds = MakeSeeds();
  return seeds;
}
