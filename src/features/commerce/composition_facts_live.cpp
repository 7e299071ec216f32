// The live composition facts: the own character (Tqo_Role), its organisation rank, the advanced-skill
// model, the attribute-weapon table, the pointer, the general list window and the work area. What the
// client does not keep yet (the weekday, the hall table, the holy-beast words and level, the automatic
// energy refill) answers as if nothing were set.
#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "features/commerce/composition_facts.h"
#include "features/kit/high_level_skill.h"
#include "hud/list_form.h"
#include "items/attribute_weapons.h"
#include "items/event_item_rules.h"
#include "items/item_table.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/shell_services.h"
#include "ui/cursor.h"

TCompositionFacts* CompositionFacts = nullptr;

namespace {

constexpr int32_t kWorkPointerSlot = 48;
constexpr int32_t kPractisedEntryAbsent = 255;
constexpr int32_t kOwnWeaponRecords = 20;

class TLiveCompositionFacts : public TCompositionFacts {
 public:
  int32_t CurrentTool() override { return qo_Role != nullptr ? qo_Role->ToolItem : 0; }
  bool HasHighSkillAtLevel(int32_t family, int32_t grade, int32_t level) override {
    return Tmav_HighLevelSkill::HasSkillAtLevel(family, grade, level);
  }
  int32_t SkillTableValue(int32_t tier, int32_t kind) override {
    return qo_Role != nullptr
               ? qo_Role->SkillTableValue(static_cast<uint8_t>(tier), static_cast<uint8_t>(kind))
               : 0;
  }
  int32_t SkillTableIndex(int32_t tier, int32_t kind) override {
    if (qo_Role == nullptr) return kPractisedEntryAbsent;
    return qo_Role->SkillTableIndex(static_cast<uint8_t>(tier), static_cast<uint8_t>(kind));
  }
  int32_t OwnMapNumber() override { return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0; }
  bool IsSpecialEquipment(uint16_t item) override;
  void SetWorkKind(uint8_t kind) override {
    if (qo_Role != nullptr) qo_Role->WorkKind = kind;
  }

  // The used records among the own records 1..20 of the second attribute-weapon table.
  int32_t WeaponAttributeSlotsUsed() override {
    int32_t used = 0;
    for (int32_t n = 1; n <= kOwnWeaponRecords; ++n) used += AttributeWeaponsB.At(n)->Serial != 0 ? 1 : 0;
    return used;
  }
  int32_t Energy() override { return qo_Role != nullptr ? qo_Role->Spirit : 0; }
  int32_t EnergyRelief() override { return qo_Role != nullptr ? qo_Role->Insight + qo_Role->Fortune : 0; }
  int32_t Profession() override { return ActorServices != nullptr ? ActorServices->OwnProfession() : 0; }
  int32_t MaxLoad() override { return qo_Role != nullptr ? qo_Role->MaxLoad() : 0; }
  int32_t CurrentLoad() override { return qo_Role != nullptr ? qo_Role->CurrentLoad() : 0; }
  int32_t OwnGuildRank() override { return qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1; }
  int32_t CountItemSlots(uint16_t item) override {
    return qo_Role != nullptr ? qo_Role->CountItemSlots(item) : 0;
  }
  bool HasItemCount(uint16_t item, int64_t count) override {
    return qo_Role != nullptr && qo_Role->TestItemCount(item, 0, count);
  }
  int32_t StoredMaterialCount(uint16_t item) override {
    return qo_Role != nullptr ? qo_Role->GetItemCount(item) : -1;
  }
  bool HasArtLevel(uint16_t art, int32_t level) override {
    return qo_Role != nullptr && qo_Role->TestSkillLevel(art, 0, level);
  }
  bool HasAttribute(int32_t condition, int32_t level) override {
    return qo_Role != nullptr && qo_Role->TestAttribute(condition, 0, level);
  }
  std::vector<TEquipmentChoice> BagChoices(int32_t bag, uint16_t item) override {
    std::vector<TEquipmentChoice> choices;
    if (qo_Role == nullptr || bag < 1 || bag > 2) return choices;
    for (const BagSlot& slot : qo_Role->BagAt(bag)) {
      if (slot.item != item || item == 0) continue;
      choices.push_back({slot.item, slot.valueWord, slot.uses, ItemNameOfRecord(ItemRecordOfNumber(item))});
    }
    return choices;
  }

  void ClearResourceWork() override {
    if (HousingServices != nullptr) HousingServices->ClearWork();
  }
  uint32_t Now() override { return MillisecondsSinceStart(); }
  void RelinkRememberedQuickBarEntry() override {
    if (qo_Role != nullptr && qo_Cursor != nullptr) qo_Role->RelinkQuickBarEntry(qo_Cursor->quickBarIndex);
  }
  int32_t PendingAuxiliarySlot() override { return Dox_Form != nullptr ? Dox_Form->pendingValue : 0; }
  void SetPendingAuxiliarySlot(int32_t slot) override {
    if (Dox_Form != nullptr) Dox_Form->pendingValue = slot;
  }
  void UseThirdBagItem(int32_t slot) override {
    if (qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
  }
  void StartWorkPointer(const std::string& file) override {
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(2, kWorkPointerSlot, file);
  }
  void ReturnPointerToNormal() override {
    if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  }
  // The energy the composition checks is attribute 26, which the own character tops up from the items of
  // its short-cut pages.
  void AutoRefillEnergy() override {
    if (qo_Role != nullptr) qo_Role->AutoRestoreSpirit();
  }
  // The sacred beast's level that the server's 194/4 left with the stage controller.
  int32_t HolyBeastLevel() override { return ShellServices != nullptr ? ShellServices->HolyBeastLevel() : 0; }
  bool ToolUsePending() override { return ShellServices != nullptr && ShellServices->ToolUsePending(); }

 public:
  // TCompositionFacts members answered as nothing here:
  // The control panel keeps no weekday: no server message fills one.
  int32_t Weekday() override { return 0; }
  // The stage controller keeps no hall table, so every hall reads as empty.
  void HallBytes(int32_t /*hall*/, uint8_t& a, uint8_t& w) override { a = w = 0; }
  // No message fills the control panel's holy-beast words: every product's four are free.
  uint16_t HolyBeastWord(int32_t /*index*/) override { return 0; }
  // The own character keeps no advanced-work mark to clear.
  void ClearAdvancedWorkMark() override {}
};

bool TLiveCompositionFacts::IsSpecialEquipment(uint16_t item) {
  return ::IsSpecialEquipmentId(item, qo_Commute != nullptr && qo_Commute->ContestMode, ItemGearClass(item));
}

}  // namespace

TCompositionFacts& CompositionFactsOrLive() {
  static TLiveCompositionFacts live;
  return CompositionFacts != nullptr ? *CompositionFacts : live;
}
