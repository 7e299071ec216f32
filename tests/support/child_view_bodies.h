// Body writers of the children the nursery shows (message 191 sub-code 67: a count byte and 63-byte child
// records) and of their parents' last visits (sub-code 84: a count byte and 18-byte visit-time records):
// every field zero unless the test sets it. The *Payload forms give the bytes after the sub-code; the
// *Message forms put the sub-code in front, as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChildViewFixture {
  uint16_t number = 0;
  uint8_t guardian = 0;  // 1 the mother
  uint8_t sex = 0;       // 1 a boy, 2 a girl
  uint8_t stage = 0;     // 1 to 5
  uint8_t takeBack = 0;
  int32_t birthday = 0;  // game quarters
  std::string name;
  std::string fatherName;
  std::string motherName;
  uint8_t fatherIntimacy = 0;  // sixteenths
  uint8_t motherIntimacy = 0;
  // The name's length byte; -1 writes the name's own length (at most 16 bytes of text are written).
  int32_t nameLength = -1;
};
// `count` < 0 writes the number of records.
std::string ChildViewPayload(const std::vector<ChildViewFixture>& children, int32_t count = -1);
std::string ChildViewMessage(const std::vector<ChildViewFixture>& children, int32_t count = -1);

struct VisitTimesFixture {
  uint16_t number = 0;
  double father = 0;  // days since 1899-12-30; below 1 never
  double mother = 0;
};
std::string VisitTimesPayload(const std::vector<VisitTimesFixture>& times, int32_t count = -1);
std::string VisitTimesMessage(const std::vector<VisitTimesFixture>& times, int32_t count = -1);
