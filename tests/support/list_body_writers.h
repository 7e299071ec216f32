// Writers of the server choice lists' bodies as the handlers pass them on (after the type and sub-code):
// counted names, fixed text fields and the records of the name, discipline and storehouse lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A length byte and the text.
std::string CountedNameBytes(const std::string& text);
// A fixed text field of `fieldBytes`: the length byte (`declaredLength`, or the text's length when -1),
// the text, zero bytes up to the field's end (a longer text fills the room and is cut there).
std::string FixedFieldBytes(const std::string& text, size_t fieldBytes, int32_t declaredLength = -1);

struct BountyEntry {
  std::string name;
  uint32_t amount;
};
// 115: a counted name and a 4-byte amount per record.
std::string BountyBody(const std::vector<BountyEntry>& entries);
// 121 and 144: counted names.
std::string NamesBody(const std::vector<std::string>& names);

struct MemberEntry {
  int32_t id;
  std::string master;
  uint8_t flag;
};
// 185/46 and 185/47: id, the master's counted name, flag.
std::string MemberBody(const std::vector<MemberEntry>& entries);

struct RosterEntry {
  std::string name;
  std::string title;
  uint8_t flag;
};
// 191/8: a 2-byte count, then 27-byte records (name field 17, title field 9, flag).
std::string RosterBody(const std::vector<RosterEntry>& entries);

struct PardonEntry {
  int32_t id;
  std::string name;
  uint8_t kind;
  uint8_t minutes;
};
// 191/24: a 2-byte count, then 23-byte records.
std::string PardonBody(const std::vector<PardonEntry>& entries);

struct BlacklistEntry {
  int32_t id;
  std::string name;
  uint8_t letters;
  uint16_t votes;
  uint8_t mayVote;
};
// 191/43: the elders count and two unused bytes, then 25-byte records.
std::string BlacklistBody(uint16_t elders, const std::vector<BlacklistEntry>& entries);

struct PunishEntry {
  std::string name;
  uint8_t mask;
};
// 191/49: a 2-byte count, then 22-byte records (4 unused bytes, name field 17, mask).
std::string PunishBody(const std::vector<PunishEntry>& entries);

struct StoredItemEntry {
  uint16_t id;
  uint16_t word;
  uint8_t byte;
  uint16_t amount;
};
// 191/17: the record count (`count`, or the number of entries when -1), then 7-byte records.
std::string StorehouseBody(const std::vector<StoredItemEntry>& entries, int32_t count = -1);
// 255/107: a 2-byte count, then 27-byte records whose first 17 bytes are a name field.
std::string LookupNamesBody(const std::vector<std::string>& names);
