// Body writers of the children's visit lists of 191: sub-code 67 (a count byte, then 63-byte child
// records) and 84 (a count byte, then 18-byte visit-time records). Every field is zero unless the test
// sets it; the *Message forms put the sub-code in front, as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChildViewFixture {
  uint16_t number = 0;
  uint8_t guardian = 0;
  uint8_t sex = 0;
  uint8_t stage = 0;
  uint8_t takeBack = 0;
  int32_t birthday = 0;
  std::string name;
  std::string fatherName;
  std::string motherName;
  // The name's length byte; -1 writes the name's own length (at most 16).
  int32_t nameLength = -1;
  uint8_t fatherIntimacy = 0;
  uint8_t motherIntimacy = 0;
};

struct ChildVisitFixture {
  uint16_t number = 0;
  double fatherVisit = 0;
  double motherVisit = 0;
};

// The count byte (the records' number when negative), then the records.
std::string ChildViewPayload(const std::vector<ChildViewFixture>& records, int32_t count = -1);
std::string ChildViewMessage(const std::vector<ChildViewFixture>& records, int32_t count = -1);
std::string ChildVisitPayload(const std::vector<ChildVisitFixture>& records, int32_t count = -1);
std::string ChildVisitMessage(const std::vector<ChildVisitFixture>& records, int32_t count = -1);
