// What the inventory window and its item cells read of the own character and ask of it: bag slots,
// worn equipment, the waist pack and the requests that move items. The world's actors answer
// (TOwnInventoryRole); tests use their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "services/actor_services.h"  // TBagSlotView

// What the study checks of the inventory window read of the own character: learning points, 精
// (vitality), 神 (spirit) and maximum 气, reading level, combat experience, the studied art, the four basic
// skills 5, 7, 13 and 12, the school skill, the NPC-school membership and the states that stop study.
struct TStudyFacts {
  int32_t learningPoints = 0;
  int32_t vitality = 0;
  int32_t maxVitality = 0;
  int32_t spirit = 0;
  int32_t maxSpirit = 0;
  int32_t maxQi = 0;
  int32_t readingLevel = 0;
  int64_t combatExperience = 0;
  // The art's level, -1 when the character lacks it; its name from the martial-arts catalogue.
  int32_t artLevel = -1;
  std::string artName;
  std::array<int32_t, 4> basicSkills{};
  int32_t schoolSkillLevel = 0;
  bool npcSchoolMember = false;
  // An active state of the control panel (its text), and a battle, a blocking state or a carriage.
  bool activeState = false;
  std::string stateText;
  bool studyBlocked = false;
  // The shared OK/Cancel dialog's oil-accepted flag lifts the learning-point floor of advanced study.
  bool oilAccepted = false;
};

class TInventoryRole {
 public:
  virtual ~TInventoryRole() = default;
  // Bags 1..4: slots in use, and one slot (an empty view outside the bag).
  virtual int32_t SlotsInUse(int32_t bag) = 0;
  virtual TBagSlotView BagSlot(int32_t bag, int32_t slot) = 0;
  // The slot holds an item in a usable state (state below 16).
  virtual bool IsSlotUsable(int32_t bag, int32_t slot) = 0;
  // Equipment position 1..9 and waist-pack entry 0..6 (the state byte is not used).
  virtual TBagSlotView EquipEntry(int32_t position) = 0;
  virtual TBagSlotView PocketEntry(int32_t entry) = 0;
  // The character holds at least one usable piece of the item.
  virtual bool HoldsItem(uint16_t item) = 0;
  // Pieces in normal-state slots of the exact variant, and of the item whatever its variant.
  virtual int32_t CountItemVariant(uint16_t item, uint16_t valueWord, uint8_t uses) = 0;
  virtual int32_t CountFreeItem(uint16_t item) = 0;
  // Riding a horse, and the travel states: a carriage, a ship.
  virtual bool Riding() = 0;
  virtual bool InCarriage() = 0;
  virtual bool OnShip() = 0;
  // The scene is a jail.
  virtual bool InJailScene() = 0;
  // The own person stands on a placed map object of kind 22.
  virtual bool CoveredByMapObject() = 0;
  // Ground items of the scene.
  virtual int32_t GroundItemCount() = 0;
  // The summoning items may be used now (posts its own refusal otherwise).
  virtual bool MayUseSummonItem() = 0;
  // The limit of five actions a second; counts the action when it allows it.
  virtual bool AllowAction() = 0;
  // The requests (the server's answer changes the bags).
  virtual void UseBagItem(int32_t mode, int32_t slot, uint32_t targetId) = 0;
  virtual void WearItem(int32_t position, int32_t bag, int32_t slot) = 0;
  virtual void TakeOffEquipment(int32_t position) = 0;
  virtual void PutInWaistPack(int32_t entry, int32_t bag, int32_t slot) = 0;
  virtual void TakeFromWaistPack(int32_t entry) = 0;
  virtual void DropBagItem(int32_t bag, int32_t slot) = 0;
  virtual void SortFirstBag() = 0;
  // The bag 1..5 the item's kind chooses (0 for none), and a slot put on the short-cut bar.
  virtual int32_t BagOfItem(uint16_t item) = 0;
  virtual void PutOnQuickBar(int32_t bag, int32_t slot) = 0;
  // A slot linked to one short-cut entry (0..7), the one it was dropped on.
  virtual void PutOnShortcut(int32_t entry, int32_t bag, int32_t slot) = 0;
  // Company or load that must not come along: a child follows the own person; bag 3 or 5 holds a
  // restricted item.
  virtual bool ChildFollows() = 0;
  virtual bool CarriesRestrictedItem() = 0;
  // The own person's school number.
  virtual int32_t SchoolNumber() = 0;
  // The character's learning points (16-bit); a value set is kept within 0..65535.
  virtual int32_t LearningPoints() = 0;
  virtual void SetLearningPoints(int32_t value) = 0;
  // The killing aura (煞气) and its change, applied before the server answers.
  virtual int32_t KillingAura() = 0;
  virtual void SetKillingAura(int32_t /*value*/) = 0;
  // The study checks' facts for an art (0: none), and the 精 and 神 a passed check leaves.
  virtual TStudyFacts StudyFacts(uint16_t /*art*/) = 0;
  virtual void SetVitalityAndSpirit(int32_t /*vitality*/, int32_t /*spirit*/) = 0;
  // The character's pending item (the golden key's chest remembers 37333).
  virtual void SetPendingItem(uint16_t /*item*/) = 0;
  // The bag-3 slot the command window remembered for its book questions.
  virtual int32_t CommandPendingSlot() = 0;
};

// Set while the world's actors exist (by the HUD when it makes the inventory window); null otherwise.
extern TInventoryRole* InventoryRole;
