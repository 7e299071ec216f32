// The daily-login rewards of dat\DayLoginItem.dat: up to three items with counts per day of
// consecutive logins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct DayLoginRecord {
  int32_t day;  // consecutive login days this record rewards
  uint16_t itemId1;
  uint16_t count1;
  uint16_t itemId2;
  uint16_t count2;
  uint16_t itemId3;
  uint16_t count3;
};
#pragma pack(pop)
static_assert(sizeof(DayLoginRecord) == 16);
static_assert(offsetof(DayLoginRecord, itemId3) == 12);

class TDayLoginItemTBManager {
 public:
  // False (after the message "DayLoginItem.Dat Not Found") when the file does not exist. A damaged
  // file raises EReadError before anything changes.
  bool Load(std::string_view fileName);
  // The first record of that day; nullptr for day 0 or a day without a record.
  const DayLoginRecord* FindDay(int32_t day) const;
  int32_t HighestDay() const { return highestDay_; }
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  // The low and high bytes of the own character's daily-login word (days, reward taken).
  static void SplitWord(uint16_t value, uint8_t& low, uint8_t& high);

 private:
  std::vector<DayLoginRecord> records_;
  int32_t highestDay_ = 0;
};

extern TDayLoginItemTBManager* DayLoginTable;
void CreateDayLoginTable();
void FreeDayLoginTable();
