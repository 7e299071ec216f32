// What the own character record answers of the actor services (TActorServices, services/actor_services.h):
// the actors' services object forwards these members here, so that the windows reach the record
// without knowing it. Every answer is 0, empty or false while no record exists.
#pragma once

#include <cstdint>

#include "services/actor_services.h"

class TOwnRoleServices {
 public:
  // The stun counter (status value 9).
  int32_t Stun() const;
  // The item in equipment slot 1..9; 0 for an empty slot or another slot number.
  int32_t EquipmentItem(int32_t slot) const;
  void RelinkQuickBarEntry(uint8_t index);
  // Item aiming, the quick bar and the server's equipment answers (own_role_use_services.cpp): the hand
  // item is the aimed tool (CancelItemTargeting), the second hand the composition tool
  // (CancelSkillTargeting); the item in use is the aimed item and the action from an item its tool kind.
  void ReleaseHandItem();
  void ReleaseSecondHandItem();
  uint16_t ItemInUse() const;
  void SetActionFromItem(uint16_t item);
  void PutOnQuickBar(int32_t bag, int32_t slot);
  void RemoveFromQuickBar(uint8_t index);
  // A piece put on confirmed (UpdateWornItem), a school piece worn straight from the bags
  // (EquipSchoolItem), the piece marked for return taken back, a take-off confirmed (ConfirmTakeOff),
  // the equipment codes (ApplyEquipmentCode).
  void EquipItem(uint8_t slot, uint16_t item, uint8_t uses, uint16_t valueWord);
  void WearSpecialItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t slot);
  void ReturnMarkedEquipment(uint16_t item, uint16_t valueWord, uint8_t uses);
  void UnequipSlot(uint8_t slot);
  void UnequipGroup(uint8_t code);
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) const;
  // Bags 1..4, and kMainBag for bag 3 (the bag of wearable items, tools and goods): the used length and
  // one slot; another bag reads as empty, a slot outside the used length as an empty slot.
  int32_t BagSlotCount(int32_t bag) const;
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) const;
  // The money, saturated at the largest 32-bit signed value the interface can carry.
  int32_t Money() const;
  // The payment-feature bit set of message 30.
  uint16_t PaymentKindsMask() const;
  int32_t OwnSchoolId() const;
  // The automatic work at a spot: its next cycle or its end, its start by kind, and the work state.
  void ContinueAutoWork(bool goOn);
  bool StartAutoWork(int32_t startKind);
  int32_t WorkState() const;
  // The status values that stop a walk: paralysis (3) and sealed points (6); the combined-art
  // invitation waiting for the partner's answer (ComboArtFlag); a public vehicle ridden (the carriage
  // number).
  bool Paralysed() const;
  bool SealedPoints() const;
  bool WaitingForAnswer() const;
  bool RidesCart() const;
  // The inner force (code 27) that the leap key needs.
  int32_t InternalPower() const;
  // The work pointer state (5 while working at a spot), which stops move orders; cleared when the work
  // is cancelled.
  int32_t WorkValue() const;
  void ClearWorkValue();
  // The tool in hand (ToolItem), the action value (the tool kind SetActionFromItem sets) and the work
  // byte (2 while a work runs) that the end of an advanced-skill work cycle clears.
  int32_t ToolInHand() const;
  void ClearActionValue();
  void ClearRoleWorkFlag();
  void SetWorkState(int32_t state);
  // The pointer's work reported to the server (ReportCursorMode) and its tool check.
  void SendWorkState(int32_t state);
  bool CheckWorkTool(uint8_t& kind, uint8_t& value) const;
  // The composition tool aimed fits the NPC under the pointer (AimedItemFitsNpc).
  bool OffHandFitsHoveredNpc() const;
  // Quick-bar entry 0..7: it holds an item; its page byte (-1 for another index); cleared whole.
  bool QuickBarItemPresent(uint8_t index) const;
  int32_t QuickBarEntryPage(uint8_t index) const;
  void ClearQuickBarEntry(uint8_t index);
  // One piece of the item used on another person leaves the bags: the first slot of the item with that
  // grade, else the first slot of the item, in the normal or the quick-bar-linked state.
  void RemoveItemPiece(uint16_t item, uint8_t grade);
  // The automatic work saved before a reconnection written back into the record.
  void RestoreAutoWork(const TAutoWorkFields& fields);
  // Flags the scene change and the scene-ready step set or clear: the scene byte, the aspect show of
  // the race map (its pictures loaded and the race flag set) or the three race flags off, the book boy
  // hired, the team battle's hero choice, the automatic work mode.
  void ClearSceneBoundFlag();
  void SetAspectShow(bool on);
  void SetPageBoyHired();
  void ClearTeamBattleFlag();
  void ClearAutoWorkFlag();
};
