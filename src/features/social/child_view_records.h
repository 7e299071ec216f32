// The records of the children a player may visit or take back (message 191 sub-code 67: a count byte and
// 63-byte child records) and of their parents' last visits (sub-code 84: a count byte and 18-byte
// visit-time records). Only whole records are read: the list ends where the body or the count does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TChildViewRecord {
  static constexpr size_t kSize = 63;
  uint16_t number = 0;
  uint8_t guardian = 0;  // 1 the mother, otherwise the father
  uint8_t sex = 0;       // 1 boy, 2 girl
  uint8_t stage = 0;     // 1 to 5; 5 grown up
  uint8_t takeBack = 0;
  int32_t birthday = 0;  // game time in quarters
  // Names of at most 16 bytes, cut at whole characters when the length byte claims more.
  std::string name;
  std::string fatherName;
  std::string motherName;
  uint8_t fatherIntimacy = 0;  // sixteenths
  uint8_t motherIntimacy = 0;
};

struct TChildVisitTimes {
  static constexpr size_t kSize = 18;
  uint16_t number = 0;
  // Date-times (days since 1899-12-30); below 1: never.
  double fatherVisit = 0;
  double motherVisit = 0;
};

// The body after the sub-code.
std::vector<TChildViewRecord> ReadChildViewRecords(std::string_view body);
// Whether the body holds its count byte and every child record the count announces.
bool HoldsAllChildViewRecords(std::string_view body);
std::vector<TChildVisitTimes> ReadChildVisitTimes(std::string_view body);
