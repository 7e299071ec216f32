// TSea_Build, the small window of the sea-headquarters layout editor: the five defence devices of the
// depot with their counts, the choice of the device to place, add and remove mode, the map point under
// the pointer, and confirm (the layout is saved) or cancel. The layout itself is TPWA_SeaZoneEdit's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/form.h"

class Tqo_Button;

class TSea_Build : public Tqo_Form {
 public:
  static constexpr int32_t kDevices = 5;
  static constexpr int32_t kEntries = 20;
  static constexpr int32_t kRows = 10;
  static constexpr uint16_t kFirstDeviceItem = 49053;

  TSea_Build();
  ~TSea_Build() override;

  // 194/2: 7-byte records (item, 3 bytes unread, count) until the body is used up; items
  // 49053..49057 set the counters 0..4.
  void SetDeviceCounts(const std::string& body);
  void ShowWindow();
  void Close();
  // The five device records the save appends: item, 0, 200, counter.
  std::string DeviceCountsText() const;
  // The facility type an entry pays for (0 for an empty entry).
  static uint8_t TypeOfEntry(int32_t entry);
  // The row 0..9 whose rectangle holds a screen point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void SelectEntry(int32_t entry);
  void AddMode();
  void RemoveMode();
  void PageDown();
  void PageUp();
  void Confirm();
  void Cancel();
  // The visible rows copied from the entries of the page.
  void FillRows();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t selectedEntry = -1;
  Tqo_Button* confirmButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::array<std::string, kRows> rows;
  std::array<std::string, kEntries> entries;
  int32_t page = 0;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* addModeButton = nullptr;
  Tqo_Button* removeModeButton = nullptr;
  std::array<int32_t, kEntries> counters{};

 private:
  void ShowPageButtons(bool shown);
};

// The 7-byte records of 194/2 (item, 3 bytes unread, count) until the body is used up: each item
// 49053..49057 gives its device entry 0..4 and count to `device`; other items are skipped.
void ForEachDepotDevice(const std::string& body,
                        const std::function<void(int32_t entry, uint16_t count)>& device);
// The name of device entry 0..4 (GB); empty for another entry.
std::string SeaHallDeviceName(int32_t entry);

// The window while the zone is edited; null otherwise.
extern TSea_Build* Sea_Build;
// Made hidden and registered when missing; null without a window manager.
TSea_Build* EnsureSeaBuild();
