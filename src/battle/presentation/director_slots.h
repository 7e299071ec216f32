// The battle director's 132 numbered slots (0..131) as one typed record: the overlays' values and
// counters, the effect pictures of some battles (snakes, "twelve", "twelve_", "varnoku"), the fighter
// table of war kind 19, the five 24-byte effect records and the seven head-effect pictures, with the
// slot-number accessors the overlays and the battle engine use.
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
  // Values and pictures of the effect pictures' slots: the counter of the single picture "twelve_9",
  // the four snake pictures with the snake frame and step, "twelve31".."twelve62" (slot = number - 24),
  // "twelve_1".."twelve_9" (slot = 38 + number) and "varnoku1".."varnoku4".
  static constexpr int32_t kTwelve9CounterSlot = 0;
  static constexpr int32_t kSnakePictureSlot = 1;  // snake picture 1; 2..4 follow
  static constexpr int32_t kSnakePictures = 4;
  static constexpr int32_t kSnakeFrameSlot = 5;
  static constexpr int32_t kSnakeStepSlot = 6;
  static constexpr int32_t kTwelvePictureSlot = 7;  // "twelve31"
  static constexpr int32_t kFirstTwelveNumber = 31;
  static constexpr int32_t kLastTwelveNumber = 62;
  static constexpr int32_t kTwelveStripSlot = 39;  // "twelve_1"
  static constexpr int32_t kTwelveStrips = 9;
  static constexpr int32_t kVarnokuSlot = 48;  // "varnoku1"
  static constexpr int32_t kVarnokuPictures = 4;
  static constexpr int32_t kLastPictureSlot = kVarnokuSlot + kVarnokuPictures - 1;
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

  // The 32-bit value of a slot by its number: 0, 5, 6, 52..83 and 121..124 as they are, 84..90 the
  // fighter table, 91..120 the words of the effect records. Slots 1..4, 7..51 and 125..131 hold
  // pictures and numbers outside 0..131 are no slot: both raise ERangeError.
  int32_t Value(int32_t slot) const;
  void SetValue(int32_t slot, int32_t value);

  // Fighter table entries 1..7 (slots 84..90): camp-2 record numbers, -1 none; other entries are none.
  int32_t FighterEntry(int32_t entry) const;
  void SetFighterEntry(int32_t entry, int32_t recordNumber);
  void ClearFighterTable();

  // The effect pictures (slots 1..4 and 7..51), owned; null while a slot is empty or holds no picture.
  static bool IsEffectPictureSlot(int32_t slot);
  Tqo_Mem8bit* EffectPicture(int32_t slot) const;
  void SetEffectPicture(int32_t slot, std::unique_ptr<Tqo_Mem8bit> picture);  // ERangeError off them

  TDirectorEffectRecord& EffectRecord(int32_t index);  // 0..4, ERangeError otherwise
  void ClearEffectRecords();

  // Head-effect pictures 0..6 (slots 125..131), owned; null while not loaded.
  Tqo_Mem8bit* HeadPicture(int32_t index) const;
  void SetHeadPicture(int32_t index, std::unique_ptr<Tqo_Mem8bit> picture);
  void FreeHeadPictures();

 private:
  int32_t* Word(int32_t slot);
  std::array<int32_t, kFighterTableSlot> values_{};  // slots 0..83 (the picture slots' words unused)
  std::array<std::unique_ptr<Tqo_Mem8bit>, kLastPictureSlot + 1> effectPictures_;
  std::array<int32_t, kFighterEntries> fighterTable_{};
  std::array<TDirectorEffectRecord, kEffectRecords> effectRecords_{};
  std::array<int32_t, kHeadPictureSlot - kEffectRecordSlot - kEffectRecords * 6> spare_{};  // 121..124
  std::array<std::unique_ptr<Tqo_Mem8bit>, kHeadPictures> headPictures_;
};
