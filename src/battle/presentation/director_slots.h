// The battle director's 132 numbered slots (0..131) as one typed record: the overlays' values and
// counters, the fighter table of war kind 19, the five 24-byte effect records and the seven
// head-effect pictures, with the slot-number accessors the overlays and the battle engine use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class Tqo_Mem8bit;

// One of the five effect records of the cell layer and the effect pictures (24 bytes).
struct TDirectorEffectRecord {
  std::array<int32_t, 6> Values{};
};
static_assert(sizeof(TDirectorEffectRecord) == 24);

class TDirectorSlots {
 public:
  static constexpr int32_t kSlotCount = 132;
  static constexpr int32_t kFighterTableSlot = 84;  // entry 1 of the fighter table
  static constexpr int32_t kFighterEntries = 7;
  static constexpr int32_t kEffectRecordSlot = 91;  // the first word of effect record 0
  static constexpr int32_t kEffectRecords = 5;
  static constexpr int32_t kHeadPictureSlot = 125;  // head-effect picture 0
  static constexpr int32_t kHeadPictures = 7;

  TDirectorSlots();
  ~TDirectorSlots();
  TDirectorSlots(const TDirectorSlots&) = delete;
  TDirectorSlots& operator=(const TDirectorSlots&) = delete;

  // The 32-bit value of a slot by its number: 0..83 and 121..124 as they are, 84..90 the fighter
  // table, 91..120 the words of the effect records. Slots 125..131 hold pictures and numbers outside
  // 0..131 are no slot: both raise ERangeError.
  int32_t Value(int32_t slot) const;
  void SetValue(int32_t slot, int32_t value);

  // Fighter table entries 1..7 (slots 84..90): camp-2 record numbers, -1 none; other entries are none.
  int32_t FighterEntry(int32_t entry) const;
  void SetFighterEntry(int32_t entry, int32_t recordNumber);
  void ClearFighterTable();

  TDirectorEffectRecord& EffectRecord(int32_t index);  // 0..4, ERangeError otherwise
  void ClearEffectRecords();

  // Head-effect pictures 0..6 (slots 125..131), owned; null while not loaded.
  Tqo_Mem8bit* HeadPicture(int32_t index) const;
  void SetHeadPicture(int32_t index, std::unique_ptr<Tqo_Mem8bit> picture);
  void FreeHeadPictures();

 private:
  int32_t* Word(int32_t slot);
  std::array<int32_t, kFighterTableSlot> values_{};  // slots 0..83
  std::array<int32_t, kFighterEntries> fighterTable_{};
  std::array<TDirectorEffectRecord, kEffectRecords> effectRecords_{};
  std::array<int32_t, kHeadPictureSlot - kEffectRecordSlot - kEffectRecords * 6> spare_{};  // 121..124
  std::array<std::unique_ptr<Tqo_Mem8bit>, kHeadPictures> headPictures_;
};
