// The battle director's numbered slots: slot numbers mapped onto the typed parts of the record.
#include "battle/presentation/director_slots.h"

#include <utility>

#include "common/errors.h"
#include "media/mem8bit.h"

namespace {
// The first slot after the five records: 91 + 5 * 6 = 121. Slots 121 to 124 are plain values.
constexpr int32_t kSpareSlot = TDirectorSlots::kEffectRecordSlot + TDirectorSlots::kEffectRecords * 6;
}  // namespace

TDirectorSlots::TDirectorSlots() {
  // The array starts as zeros, but an empty entry is -1, so it has to be filled here.
  ClearFighterTable();
}

// Defined here because the owned pictures can only be deleted where Tqo_Mem8bit is a complete
// type.
TDirectorSlots::~TDirectorSlots() = default;

int32_t* TDirectorSlots::Word(int32_t slot) {
  // This test must come first: the picture slots lie inside 0..83 and would otherwise be handed
  // out as plain words.
  if (IsEffectPictureSlot(slot)) throw ERangeError();
  if (slot >= 0 && slot < kFighterTableSlot) return &values_[static_cast<size_t>(slot)];
  if (slot >= kFighterTableSlot && slot < kEffectRecordSlot)
    return &fighterTable_[static_cast<size_t>(slot - kFighterTableSlot)];
  if (slot >= kEffectRecordSlot && slot < kSpareSlot) {
    // Six words make one record: slot 104 is word 13, which is value 1 of record 2.
    const int32_t word = slot - kEffectRecordSlot;
    return &effectRecords_[static_cast<size_t>(word / 6)].Values[static_cast<size_t>(word % 6)];
  }
  if (slot >= kSpareSlot && slot < kHeadPictureSlot) return &spare_[static_cast<size_t>(slot - kSpareSlot)];
  throw ERangeError();
}

int32_t TDirectorSlots::Value(int32_t slot) const {
  // Word only looks up an address, so dropping const here changes nothing.
  return *const_cast<TDirectorSlots*>(this)->Word(slot);
}

void TDirectorSlots::SetValue(int32_t slot, int32_t value) {
  *Word(slot) = value;
}

// Reading a bad entry gives -1, the same as an empty one, whereas SetFighterEntry raises an error.
int32_t TDirectorSlots::FighterEntry(int32_t entry) const {
  if (entry < 1 || entry > kFighterEntries) return -1;
  return fighterTable_[static_cast<size_t>(entry - 1)];
}

void TDirectorSlots::SetFighterEntry(int32_t entry, int32_t recordNumber) {
  if (entry < 1 || entry > kFighterEntries) throw ERangeError();
  fighterTable_[static_cast<size_t>(entry - 1)] = recordNumber;
}

void TDirectorSlots::ClearFighterTable() {
  fighterTable_.fill(-1);
}

bool TDirectorSlots::IsEffectPictureSlot(int32_t slot) {
  return (slot >= kSnakePictureSlot && slot < kSnakePictureSlot + kSnakePictures) ||
         (slot >= kTwelvePictureSlot && slot <= kLastPictureSlot);
}

Tqo_Mem8bit* TDirectorSlots::EffectPicture(int32_t slot) const {
  if (!IsEffectPictureSlot(slot)) return nullptr;
  // The array is indexed by the slot number itself, so its places 0, 5 and 6 stay null.
  return effectPictures_[static_cast<size_t>(slot)].get();
}

void TDirectorSlots::SetEffectPicture(int32_t slot, std::unique_ptr<Tqo_Mem8bit> picture) {
  if (!IsEffectPictureSlot(slot)) throw ERangeError();
  // The move frees the picture held before; passing null empties the slot.
  effectPictures_[static_cast<size_t>(slot)] = std::move(picture);
}

TDirectorEffectRecord& TDirectorSlots::EffectRecord(int32_t index) {
  if (index < 0 || index >= kEffectRecords) throw ERangeError();
  return effectRecords_[static_cast<size_t>(index)];
}

void TDirectorSlots::ClearEffectRecords() {
  effectRecords_ = {};
}

Tqo_Mem8bit* TDirectorSlots::HeadPicture(int32_t index) const {
  if (index < 0 || index >= kHeadPictures) return nullptr;
  return headPictures_[static_cast<size_t>(index)].get();
}

void TDirectorSlots::SetHeadPicture(int32_t index, std::unique_ptr<Tqo_Mem8bit> picture) {
  if (index < 0 || index >= kHeadPictures) throw ERangeError();
  headPictures_[static_cast<size_t>(index)] = std::move(picture);
}

void TDirectorSlots::FreeHeadPictures() {
  for (auto& picture : headPictures_) picture.reset();
}
