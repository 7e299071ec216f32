// Fixture writer of the per-character name-list files: ignore lists (.stp) and friend lists (.frd) laid
// out byte by byte, with a count that may differ from the entries written and name length bytes that
// may exceed their field; and the older text forms of both lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IgnoreFixtureEntry {
  int32_t id = 0;
  std::string name;
  // The name's length byte; -1: the name's own length (its text is always cut to the 16-byte field).
  int32_t lengthByte = -1;
};

struct FriendFixtureEntry {
  std::string marker;
  std::string name;
  int32_t id = 0;
  // The name's length byte; -1: the name's own length (its text is always cut to the 16-byte field).
  int32_t lengthByte = -1;
};

// A 16-bit count, then 21 bytes per entry (4-byte id, length byte, 16 bytes of name).
std::string IgnoreListFixture(uint16_t count, const std::vector<IgnoreFixtureEntry>& entries);
// A 16-bit count, then 45 bytes per entry (3 marker, 17 name, 4 id, 21 zero).
std::string FriendListFixture(uint16_t count, const std::vector<FriendFixtureEntry>& entries);
// The older ignore text: "id*name" and CR LF per entry.
std::string IgnoreListTextFixture(const std::vector<IgnoreFixtureEntry>& entries);
// The older friend text: each name and CR LF.
std::string FriendListTextFixture(const std::vector<std::string>& names);

// The bodies of server message 190 for the refuse list, sub-code first: 4 with each name as a length byte
// and its bytes; 5 with the operation (1 add, 2 remove) and result (1 success) bytes, zero by default.
std::string RefuseListBody(const std::vector<std::string>& names);
std::string RefuseListAnswerBody(uint8_t operation = 0, uint8_t result = 0);
