// What the composition windows read of the character and the world and the few actions they take on it:
// an interface, so that the recipe lists and the composition checks run over a test's character as over
// the live one (CompositionFacts, filled by the live facts in composition_facts_live.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One piece of equipment that an upgrade recipe may take.
struct TEquipmentChoice {
  uint16_t item = 0;
  uint16_t attributeWord = 0;
  uint8_t uses = 0;
  std::string name;
};

class TCompositionFacts {
 public:
  virtual ~TCompositionFacts() = default;

  // --- What the recipe lists read.
  // The item id of the tool in use (the character's current tool), 0 for none.
  virtual int32_t CurrentTool() = 0;
  // Tmav_HighLevelSkill.HasSkillAtLevel (family, grade, level).
  virtual bool HasHighSkillAtLevel(int32_t /*family*/, int32_t /*grade*/, int32_t /*level*/) = 0;
  // Tqo_Role.SkillTableValue and SkillTableIndex of a practised-skill entry (tier, kind): its value (0
  // when absent) and its position 0..15 (255 when absent).
  virtual int32_t SkillTableValue(int32_t /*tier*/, int32_t /*kind*/) = 0;
  virtual int32_t SkillTableIndex(int32_t /*tier*/, int32_t /*kind*/) = 0;
  // The control panel's weekday 1..7 (0 before the server sent it).
  virtual int32_t Weekday() = 0;
  // The stage controller's hall table: bytes a and w of hall 1..8.
  virtual void HallBytes(int32_t /*hall*/, uint8_t& a, uint8_t& w) = 0;
  virtual int32_t OwnMapNumber() = 0;
  // IsSpecialEquipmentId of the game rules: the equipment series the lists leave out.
  virtual bool IsSpecialEquipment(uint16_t /*item*/) = 0;
  // The character's work kind byte.
  virtual void SetWorkKind(uint8_t /*kind*/) = 0;

  // --- What the composition checks read.
  // The stage controller's weapon-attribute slots in use among slots 1..20.
  virtual int32_t WeaponAttributeSlotsUsed() = 0;
  // Energy (attribute 26) and the two attributes 32 and 33 whose sum lowers what composing needs; the
  // automatic energy refill from the short-cut pages.
  virtual int32_t Energy() = 0;
  virtual int32_t EnergyRelief() = 0;
  virtual void AutoRefillEnergy() = 0;
  // The own person's profession (11..18 and 138..145: merchants).
  virtual int32_t Profession() = 0;
  virtual int32_t MaxLoad() = 0;
  virtual int32_t CurrentLoad() = 0;
  // The own rank in the organisation (1 leader), -1 outside one.
  virtual int32_t OwnGuildRank() = 0;
  // Tqo_Role.CountItemSlots, TestItemCount (at least), StoredMaterialCount (-1 when absent).
  virtual int32_t CountItemSlots(uint16_t /*item*/) = 0;
  virtual bool HasItemCount(uint16_t /*item*/, int64_t /*count*/) = 0;
  virtual int32_t StoredMaterialCount(uint16_t /*item*/) = 0;
  // Tqo_Role.TestSkillLevel and TestAttribute, each "at least".
  virtual bool HasArtLevel(uint16_t /*art*/, int32_t /*level*/) = 0;
  virtual bool HasAttribute(int32_t /*condition*/, int32_t /*level*/) = 0;
  // The control panel's holy-beast words (index 0..23) and the stage controller's holy-beast level.
  virtual uint16_t HolyBeastWord(int32_t /*index*/) = 0;
  virtual int32_t HolyBeastLevel() = 0;
  // Every slot of bag 1 or 2 holding the item, in slot order.
  virtual std::vector<TEquipmentChoice> BagChoices(int32_t /*bag*/, uint16_t /*item*/) = 0;

  // --- Actions.
  // The resource-work state's current action set to none.
  virtual void ClearResourceWork() = 0;
  virtual uint32_t Now() = 0;
  // The quick-bar entry the pointer remembers, refreshed from its bag-3 slot.
  virtual void RelinkRememberedQuickBarEntry() = 0;
  // The advanced-skill model's work mark cleared.
  virtual void ClearAdvancedWorkMark() = 0;
  // The general list window's pending auxiliary slot (a bag-3 slot, 0 none), and the use of that
  // third-bag item before an automatic step.
  virtual int32_t PendingAuxiliarySlot() = 0;
  virtual void SetPendingAuxiliarySlot(int32_t /*slot*/) = 0;
  virtual void UseThirdBagItem(int32_t /*slot*/) = 0;
  // The work pointer file loaded as pointer kind 48 and the 2500 ms work timer started.
  virtual void StartWorkPointer(const std::string& /*file*/) = 0;
  // The pointer back to its normal kind.
  virtual void ReturnPointerToNormal() = 0;
  // The stage controller's tool-use flag: a smith's hammer used from the quick bar waits for the server's
  // tool reply (or that reply failed); meanwhile the composition windows neither draw nor take the mouse.
  virtual bool ToolUsePending() = 0;
};

// The facts the composition windows use; the live facts unless a test put its own in place.
extern TCompositionFacts* CompositionFacts;
TCompositionFacts& CompositionFactsOrLive();
