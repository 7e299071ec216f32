// The own character's operations that the own-character handlers call through own_role_joins.h.
#include "handlers/own_role_joins.h"

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "media/item_table_view.h"
#include "shell/stage_ctrl.h"
#include "ui/hud_services.h"

// Updates the character record in place: worn equipment, art entries and the bag slots linked to
// the quick bar. Both functions that store an art's values look it up through FindLearntArt and
// write through the pointer it returns, which leads straight into role.Arts. What finds no match
// is passed over without an error.
void SetOwnEquipmentWear(Tqo_Role& role, uint16_t item, uint16_t valueWord, uint8_t wear, uint8_t uses) {
  // The notice comes before the search, so it appears even when no slot matches; a wear of 0 gives
  // none.
  if (wear >= 1 && wear <= 5 && HudServices != nullptr) {
    HudServices->PostTickerNotice(ItemNameOfRecord(ItemRecordOfNumber(item)) + GB(" 快要损坏"), 0);
  }
  for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
    EquipSlot& piece = role.EquipAt(slot);
    // uses is the count before this wear and tells apart pieces of the same variant; only the
    // first match changes.
    if (piece.item != item || piece.valueWord != valueWord || piece.uses != uses) continue;
    if (wear == 0) {
      piece = EquipSlot{};
      if (OwnPersonLink != nullptr) OwnPersonLink->SetWornItem(slot, 0, 0, 0);
    } else {
      piece.uses = wear;
    }
    return;
  }
}

ArtRecord* FindLearntArt(Tqo_Role& role, uint16_t art) {
  for (int32_t i = 0; i < role.ArtsInUse(); ++i) {
    if (role.Arts[static_cast<size_t>(i)].artId == art) return &role.Arts[static_cast<size_t>(i)];
  }
  return nullptr;
}

void ApplyOwnStudyResult(Tqo_Role& role, uint16_t art, uint16_t level, int32_t proficiency, uint16_t training,
                         uint16_t vitality) {
  if (ArtRecord* record = FindLearntArt(role, art)) {
    record->level = level;
    record->experience = proficiency;
  }
  // Stored even when the art is not learnt.
  role.LearningPoints = training;
  role.Energy = vitality;
}

void SetOwnLearntArt(Tqo_Role& role, uint16_t art, uint16_t level, int32_t proficiency) {
  if (ArtRecord* record = FindLearntArt(role, art)) {
    record->level = level;
    record->experience = proficiency;
    return;
  }
  for (int32_t i = 0; i < kArtRecords; ++i) {
    ArtRecord& record = role.Arts[static_cast<size_t>(i)];
    // An entry past the count is free whatever it holds; one within it is free only with art id 0.
    // With 3 in use and none empty, i = 3 is taken and the count becomes 4.
    if (i < role.ArtsInUse() && record.artId != 0) continue;
    record = ArtRecord{0, level, proficiency, art};
    if (i >= role.ArtsInUse()) role.ArtCount = static_cast<uint8_t>(i + 1);
    return;
  }
}

void ScaleOwnArts(Tqo_Role& role, int32_t numerator, int32_t denominator) {
  for (int32_t i = 0; i < role.ArtsInUse(); ++i) {
    ArtRecord& record = role.Arts[static_cast<size_t>(i)];
    // Multiplying first keeps the fraction: level 7 at 4/5 gives 28 / 5 = 5. The denominator must
    // not be 0.
    record.level = static_cast<uint16_t>(int32_t{record.level} * numerator / denominator);
  }
}

std::string OwnArtName(uint16_t /*art*/) {
  return std::string();
}

std::string ChosenOpponentName() {
  return std::string();
}

void Tqo_StageCtrl::MoveItemToQuickBar(uint16_t item, int32_t count) {
  Tqo_Role* role = qo_Role;
  if (role == nullptr) return;
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > 4) return;
  int32_t moved = 0;
  for (int32_t slot = 0; slot < role->BagLength[static_cast<size_t>(bag - 1)] && moved < count; ++slot) {
    // A reference, so the state check after PutOnQuickBar sees the slot's new state.
    const BagSlot& piece = role->BagAt(bag)[static_cast<size_t>(slot)];
    if (piece.item != item || SlotState(piece) != kSlotNormal) continue;
    // A slot put on is linked to its entry; with every page full it stays as it was and nothing more
    // goes on.
    role->PutOnQuickBar(bag, slot);
    if (SlotState(piece) == kSlotNormal) return;
    ++moved;
  }
}
