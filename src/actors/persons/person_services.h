// TPersonServices: the window manager's and scene controller's view of the persons of the scene (the own
// person's position, facing and walking, the scene change) with the own character record's answers, set
// as ActorServices while they exist.
#pragma once

#include <cstdint>

#include "actors/own/own_role_services.h"
#include "actors/view/map_view_services.h"

class TPersonServices : public TMapViewServices {
 public:
  const TObject* OwnPerson() override;
  int32_t OwnPersonId() override;
  int32_t OwnX() override;
  int32_t OwnY() override;
  bool OwnPersonWalking() override;
  void StopOwnPerson() override;
  int32_t OwnProfession() override;
  int32_t OwnMapNumber() override;
  uint8_t OwnFacing() override;
  int32_t ShipNumber() override;
  // The own character is aboard a ship (Tqo_Role's aboard ship id is set): a click on the sea steers it.
  bool Aboard() override;
  // The public vehicle the own character rides (Tqo_Role's 16-bit riding id, 0 none).
  int32_t CartNumber() override;
  // The own guild (0 none), and the guild holding entry 0..9 of the headquarters table (0 for any other
  // entry or without the directory).
  int32_t OwnGuildNumber() override;
  int32_t HeadquartersOwner(int32_t index) override;
  void MoveOwnPersonTo(int32_t x, int32_t y) override;
  void ClearSceneActors() override;
  void CreateOwnPerson(int32_t x, int32_t y, uint8_t facing, uint16_t scene) override;
  int32_t OwnActionState() override;
  void RememberRide() override;
  // The own horse called back after a battle (Tqo_Horse.TryMount).
  void TryMountHorse() override;
  // The own person has a horse and rides it.
  bool OwnHorseReady() override;
  // Tqo_Horse.RequestDismount for the own person's horse at a battle's start.
  void DismountForBattle() override;
  bool LeapFlag() override;
  void SetLeapFlag() override;
  void LeapTo(int32_t mapX, int32_t mapY) override;
  // The NPC manager's full visibility evaluation.
  void UpdateAllNpcs() override;
  // --- Teams of the scene (actors/followers/team_services.cpp).
  void JoinTeamGroup(int32_t personId) override;
  void RemoveGroupOfLeader(int32_t leaderId) override;
  void RebuildGroupsFromTeams() override;
  void SendTeamSceneChange(bool rechange, uint16_t map, int32_t x, int32_t y, uint8_t facing) override;
  bool OwnTeamHasMembers() override;
  bool FollowsOtherLeader() override;
  bool OwnPersonFollows() override { return FollowsOtherLeader(); }
  // The own character record's answers (TOwnRoleServices).
  int32_t Stun() override { return role_.Stun(); }
  int32_t EquipmentItem(int32_t slot) override { return role_.EquipmentItem(slot); }
  void RelinkQuickBarEntry(uint8_t index) override { role_.RelinkQuickBarEntry(index); }
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) override {
    return role_.TestItemCount(item, comparison, amount);
  }
  int32_t BagSlotCount(int32_t bag) override { return role_.BagSlotCount(bag); }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override { return role_.BagSlotAt(bag, index); }
  int32_t Money() override { return role_.Money(); }
  uint16_t PaymentKindsMask() override { return role_.PaymentKindsMask(); }
  int32_t OwnSchoolId() override { return role_.OwnSchoolId(); }
  void ContinueAutoWork(bool goOn) override { role_.ContinueAutoWork(goOn); }
  void StartAutoWork(int32_t mode) override { role_.StartAutoWork(mode); }
  int32_t WorkState() override { return role_.WorkState(); }
  void ReleaseHandItem() override { role_.ReleaseHandItem(); }
  void ReleaseSecondHandItem() override { role_.ReleaseSecondHandItem(); }
  uint16_t ItemInUse() override { return role_.ItemInUse(); }
  void SetActionFromItem(uint16_t item) override { role_.SetActionFromItem(item); }
  void PutOnQuickBar(int32_t bag, int32_t slot) override { role_.PutOnQuickBar(bag, slot); }
  void RemoveFromQuickBar(uint8_t index) override { role_.RemoveFromQuickBar(index); }
  void EquipItem(uint8_t slot, uint16_t item, uint8_t grade, uint16_t secondValue) override {
    role_.EquipItem(slot, item, grade, secondValue);
  }
  void WearSpecialItem(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t slot) override {
    role_.WearSpecialItem(item, secondValue, grade, slot);
  }
  void ReturnMarkedEquipment(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    role_.ReturnMarkedEquipment(item, secondValue, grade);
  }
  void UnequipSlot(uint8_t slot) override { role_.UnequipSlot(slot); }
  void UnequipGroup(uint8_t code) override { role_.UnequipGroup(code); }

  bool Paralysed() override { return role_.Paralysed(); }
  bool SealedPoints() override { return role_.SealedPoints(); }
  bool WaitingForAnswer() override { return role_.WaitingForAnswer(); }
  bool RidesCart() override { return role_.RidesCart(); }
  int32_t InternalPower() override { return role_.InternalPower(); }
  int32_t WorkValue() override { return role_.WorkValue(); }
  void ClearWorkValue() override { role_.ClearWorkValue(); }
  int32_t ToolInHand() override { return role_.ToolInHand(); }
  void SendWorkState(int32_t state) override { role_.SendWorkState(state); }
  void ClearActionValue() override { role_.ClearActionValue(); }
  bool OffHandFitsHoveredNpc() override { return role_.OffHandFitsHoveredNpc(); }
  bool QuickBarItemPresent(uint8_t index) override { return role_.QuickBarItemPresent(index); }
  int32_t QuickBarEntryPage(uint8_t index) override { return role_.QuickBarEntryPage(index); }
  void ClearQuickBarEntry(uint8_t index) override { role_.ClearQuickBarEntry(index); }
  void RemoveItemPiece(uint16_t item, uint8_t grade) override { role_.RemoveItemPiece(item, grade); }
  bool CheckWorkTool(uint8_t& kind, uint8_t& value) override { return role_.CheckWorkTool(kind, value); }
  void ClearRoleWorkFlag() override { role_.ClearRoleWorkFlag(); }
  void ClearSceneBoundFlag() override { role_.ClearSceneBoundFlag(); }
  void SetAspectShow(bool on) override { role_.SetAspectShow(on); }
  void SetWorkState(int32_t state) override { role_.SetWorkState(state); }
  void RestoreAutoWork(const TAutoWorkFields& fields) override { role_.RestoreAutoWork(fields); }
  void SetPageBoyHired() override { role_.SetPageBoyHired(); }
  void ClearTeamBattleFlag() override { role_.ClearTeamBattleFlag(); }
  void ClearAutoWorkFlag() override { role_.ClearAutoWorkFlag(); }
  // The own person's riding flag, its boat position (its draw position aboard), its travel byte (the
  // teleport animation plays), its transformation into a figure and its pose after a battle.
  bool HorseFlag() override;
  void OwnBoatPosition(int32_t& x, int32_t& y) override;
  bool OwnPersonTravelling() override;
  void TransformOwnPerson(int32_t figure) override;
  void ResetOwnActionAfterBattle() override;
  // The school directory's overall switch, the NPC manager's clock news and the hunter that caught the
  // own person.
  bool SchoolSwitchOn() override;
  void SetNpcPeriod(int32_t period) override;
  void NpcClockStep() override;
  int32_t CurrentHunterItem() override;

 private:
  TOwnRoleServices role_;

 public:
  // The TActorServices members whose answers the game leaves open, each with its reason:
  // No message of the server sets a game-master flag of the own character.
  bool GmFlag() override { return false; }
  // No message sets the event flags the pointer's routes test.
  bool EventFlag() override { return false; }
  bool SecondEventFlag() override { return false; }
  // No message carries the own remaining points.
  int32_t OwnPoints() override { return 0; }
  // The scene controller drops and reloads the NPCs and hunters itself on a scene change.
  void ReloadSceneActors() override {}
  // The scene's rules for the role are not told.
  void ApplySceneRules() override {}
  // The command window keeps no mark for the own person that a scene change could give back.
  void ApplyCommandMark() override {}
};
