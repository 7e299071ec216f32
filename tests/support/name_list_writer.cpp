// Name-list fixture files, written without the client's own writers.
#include "support/name_list_writer.h"

#include <algorithm>
#include <string>

namespace {

// Builds list files and refuse-list message bodies as raw byte strings. The binary lists share two
// helpers, one for little-endian numbers and one for fixed-width text fields, while the text forms
// and message bodies append their parts directly. Counts and length bytes are written as given,
// without being checked against the data.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The field takes `field` + 1 bytes whatever the text's length. With -1 the length byte comes from
// the uncut text: a 20-character name in a 16-byte field writes 20, followed by 16 characters.
void PutField(std::string& out, const std::string& text, size_t field, int32_t lengthByte) {
  out.push_back(static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int32_t>(text.size())));
  std::string cut = text.substr(0, std::min(text.size(), field));
  cut.resize(field, '\0');
  out += cut;
}

}  // namespace

std::string IgnoreListFixture(uint16_t count, const std::vector<IgnoreFixtureEntry>& entries) {
  std::string out;
  PutLittleEndian(out, count, 2);
  for (const IgnoreFixtureEntry& entry : entries) {
    PutLittleEndian(out, static_cast<uint32_t>(entry.id), 4);
    PutField(out, entry.name, 16, entry.lengthByte);
  }
  return out;
}

std::string FriendListFixture(uint16_t count, const std::vector<FriendFixtureEntry>& entries) {
  std::string out;
  PutLittleEndian(out, count, 2);
  for (const FriendFixtureEntry& entry : entries) {
    PutField(out, entry.marker, 2, -1);
    PutField(out, entry.name, 16, entry.lengthByte);
    PutLittleEndian(out, static_cast<uint32_t>(entry.id), 4);
    // Zero filler completes the record: 3 + 17 + 4 + 21 = 45 bytes.
    out.append(21, '\0');
  }
  return out;
}

std::string IgnoreListTextFixture(const std::vector<IgnoreFixtureEntry>& entries) {
  std::string out;
  for (const IgnoreFixtureEntry& entry : entries) out += std::to_string(entry.id) + "*" + entry.name + "\r\n";
  return out;
}

std::string FriendListTextFixture(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += name + "\r\n";
  return out;
}

std::string RefuseListBody(const std::vector<std::string>& names) {
  std::string out(1, '\x04');
  for (const std::string& name : names) {
    // One byte holds the length, so a name over 255 bytes would store only the low part of its
    // size.
    out.push_back(static_cast<char>(name.size()));
    out += name;
  }
  return out;
}

std::string RefuseListAnswerBody(uint8_t operation, uint8_t result) {
  return std::string{'\x05', static_cast<char>(operation), static_cast<char>(result)};
}
