// Loading and lookup of the daily-login rewards.
#include "common/day_login_table.h"

#include <algorithm>

#include "common/language.h"
#include "common/table_file.h"
#include "platform/data_files.h"
#include "platform/files.h"

namespace {
std::unique_ptr<TDayLoginItemTBManager> dayLoginOwner;
}

// Points to the object held by dayLoginOwner and does not own it; nullptr before
// CreateDayLoginTable and after FreeDayLoginTable.
TDayLoginItemTBManager* DayLoginTable = nullptr;

bool TDayLoginItemTBManager::Load(std::string_view fileName) {
  if (!DataFileExists(fileName)) {
    ShowDisplayMessage("DayLoginItem.Dat Not Found");
    return false;
  }
  records_ = ReadTableFile<DayLoginRecord>(fileName);
  // Restarted from 0 so that loading a file with fewer days does not keep the maximum of the
  // previous one.
  highestDay_ = 0;
  for (const DayLoginRecord& r : records_) highestDay_ = std::max(highestDay_, r.day);
  return true;
}

const DayLoginRecord* TDayLoginItemTBManager::FindDay(int32_t day) const {
  if (day == 0) return nullptr;
  for (const DayLoginRecord& r : records_) {
    if (r.day == day) return &r;
  }
  return nullptr;
}

// For 0x0107 low becomes 7 and high becomes 1.
void TDayLoginItemTBManager::SplitWord(uint16_t value, uint8_t& low, uint8_t& high) {
  low = static_cast<uint8_t>(value & 0xFF);
  high = static_cast<uint8_t>(value >> 8);
}

void CreateDayLoginTable() {
  dayLoginOwner = std::make_unique<TDayLoginItemTBManager>();
  DayLoginTable = dayLoginOwner.get();
}

void FreeDayLoginTable() {
  // The shared pointer is cleared before the object goes, so it does not refer to a destroyed
  // table.
  DayLoginTable = nullptr;
  dayLoginOwner.reset();
}
