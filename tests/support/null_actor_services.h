// The do-nothing answers of the actor services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/actor_services.h"

// Answers queries with fixed neutral values and ignores commands, so code under test can call the
// whole interface without a scene or a player behind it. No state is kept: a setter never changes
// what the matching getter returns, and repeated calls give the same answer. A double that needs a
// value to follow a command must override both sides and hold the value itself.
class TNullActorServices : public TActorServices {
 public:
  int32_t Stun() override { return 0; }
  bool Paralysed() override { return false; }
  bool SealedPoints() override { return false; }
  bool WaitingForAnswer() override { return false; }
  bool RidesCart() override { return false; }
  int32_t CartNumber() override { return 0; }
  bool GmFlag() override { return false; }
  // Zero comes back for each slot, and EquipItem and UnequipSlot leave that unchanged.
  int32_t EquipmentItem(int32_t /*slot*/) override { return 0; }
  int32_t InternalPower() override { return 0; }
  bool Aboard() override { return false; }
  int32_t WorkValue() override { return 0; }
  void ClearWorkValue() override {}
  int32_t ToolInHand() override { return 0; }
  bool EventFlag() override { return false; }
  bool SecondEventFlag() override { return false; }
  bool HorseFlag() override { return false; }
  void RelinkQuickBarEntry(uint8_t /*index*/) override {}
  void ContinueAutoWork(bool /*flag*/) override {}
  void SendWorkState(int32_t /*state*/) override {}
  void ClearActionValue() override {}
  uint16_t ItemInUse() override { return 0; }
  void SetActionFromItem(uint16_t /*item*/) override {}
  void ReleaseHandItem() override {}
  void ReleaseSecondHandItem() override {}
  bool OffHandFitsHoveredNpc() override { return false; }
  bool QuickBarItemPresent(uint8_t /*index*/) override { return false; }
  // The one numeric answer that is not zero: -1 keeps "no page" apart from page 0, in line with
  // QuickBarItemPresent reporting nothing there.
  int32_t QuickBarEntryPage(uint8_t /*index*/) override { return -1; }
  void ClearQuickBarEntry(uint8_t /*index*/) override {}
  void RemoveFromQuickBar(uint8_t /*index*/) override {}
  void RemoveItemPiece(uint16_t /*item*/, uint8_t /*grade*/) override {}
  // Returns false without writing `kind` or `value`, so a caller that reads them anyway sees
  // whatever it put there before the call.
  bool CheckWorkTool(uint8_t& /*kind*/, uint8_t& /*value*/) override { return false; }
  void ClearRoleWorkFlag() override {}
  // Null here goes with id 0 and position (0, 0) below. CreateOwnPerson does not change it, so a
  // test whose path dereferences the person must override this method.
  const TObject* OwnPerson() override { return nullptr; }
  int32_t OwnPersonId() override { return 0; }
  int32_t OwnX() override { return 0; }
  int32_t OwnY() override { return 0; }
  bool OwnPersonWalking() override { return false; }
  void StopOwnPerson() override {}
  int32_t OwnProfession() override { return 0; }
  int32_t OwnMapNumber() override { return 0; }
  int32_t OwnPoints() override { return 0; }
  uint16_t PaymentKindsMask() override { return 0; }
  bool OwnHorseReady() override { return false; }
  // False for every comparison and amount, even one that a count of zero would satisfy; the
  // arguments are not evaluated.
  bool TestItemCount(int32_t /*item*/, int32_t /*comparison*/, int32_t /*amount*/) override { return false; }
  bool LeapFlag() override { return false; }
  void SetLeapFlag() override {}
  // The walking and leaping commands do not move anything: OwnX and OwnY stay 0 and
  // OwnPersonWalking stays false. A loop that waits for arrival elsewhere would not finish with
  // this base alone.
  void WalkTo(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  void LeapTo(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  void WalkToByGrid(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  void WalkToInScene(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  void WalkToInHall(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  int32_t ViewLeft() override { return 0; }
  int32_t ViewTop() override { return 0; }
  void SetScrollDirection(int32_t /*direction*/) override {}
  void DrawPointerLayers() override {}
  // The object pointer is neither stored nor touched, so nothing here depends on its lifetime.
  void AddToDrawList(TObject* /*object*/, int32_t /*kind*/, int32_t /*sortY*/, int32_t /*sortX*/) override {}
  void AddGroundItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*y*/,
                     int32_t /*x*/) override {}
  // With a count of 0, a loop over a bag's slots runs no iteration. BagSlotAt still answers any
  // index, even a negative one, with a value-initialised view.
  int32_t BagSlotCount(int32_t /*bag*/) override { return 0; }
  TBagSlotView BagSlotAt(int32_t /*bag*/, int32_t /*index*/) override { return {}; }
  void UpdateAllNpcs() override {}
  uint8_t OwnFacing() override { return 0; }
  int32_t ShipNumber() override { return 0; }
  // Both references are left as they were, so the caller must initialise x and y before the call;
  // unlike OwnX and OwnY, this does not yield zeros.
  void OwnBoatPosition(int32_t& /*x*/, int32_t& /*y*/) override {}
  void MoveOwnPersonTo(int32_t /*x*/, int32_t /*y*/) override {}
  void SetMapSize(int32_t /*width*/, int32_t /*height*/) override {}
  void CentreViewOnOwnPerson() override {}
  void ReloadSceneActors() override {}
  void ClearSceneBoundFlag() override {}
  void SetAspectShow(bool /*on*/) override {}
  void ApplyCommandMark() override {}
  void ResetOwnActionAfterBattle() override {}
  void TryMountHorse() override {}
  void DismountForBattle() override {}
  int32_t OwnGuildNumber() override { return 0; }
  int32_t HeadquartersOwner(int32_t /*index*/) override { return 0; }
  void SendTeamSceneChange(bool /*rechange*/, uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/,
                           uint8_t /*facing*/) override {}
  // Stays 0 after SetWorkState, StartAutoWork or RestoreAutoWork, so a test of work-state changes
  // has to override the getter together with the setter.
  int32_t WorkState() override { return 0; }
  void SetWorkState(int32_t /*state*/) override {}
  int32_t OwnActionState() override { return 0; }
  void RestoreAutoWork(const TAutoWorkFields& /*fields*/) override {}
  void StartAutoWork(int32_t /*mode*/) override {}
  void PutOnQuickBar(int32_t /*bag*/, int32_t /*slot*/) override {}
  int32_t Money() override { return 0; }
  void SetPageBoyHired() override {}
  void RememberRide() override {}
  void ClearTeamBattleFlag() override {}
  void ClearSceneActors() override {}
  void CreateOwnPerson(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) override {}
  void TransformOwnPerson(int32_t /*figure*/) override {}
  void ClearAutoWorkFlag() override {}
  void RebuildGroupsFromTeams() override {}
  void ApplySceneRules() override {}
  bool OwnPersonFollows() override { return false; }
  void EquipItem(uint8_t /*slot*/, uint16_t /*item*/, uint8_t /*grade*/, uint16_t /*secondValue*/) override {}
  void WearSpecialItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                       uint8_t /*slot*/) override {}
  void ReturnMarkedEquipment(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void UnequipSlot(uint8_t /*slot*/) override {}
  void UnequipGroup(uint8_t /*code*/) override {}
  void JoinTeamGroup(int32_t /*personId*/) override {}
  void RemoveGroupOfLeader(int32_t /*leaderId*/) override {}
  void SetCameraTarget(int32_t /*x*/, int32_t /*y*/) override {}
  int32_t OwnSchoolId() override { return 0; }
  bool SchoolSwitchOn() override { return false; }
  void SetNpcPeriod(int32_t /*period*/) override {}
  void NpcClockStep() override {}
  // JoinTeamGroup and RebuildGroupsFromTeams have no effect on this answer; the own person counts
  // as being without team members throughout.
  bool OwnTeamHasMembers() override { return false; }
  int32_t CurrentHunterItem() override { return 0; }
  bool FollowsOtherLeader() override { return false; }
  bool OwnPersonTravelling() override { return false; }
  void SetTopGuildId(uint16_t /*guildId*/) override {}
  void SetSchoolsSwitch(bool /*on*/) override {}
  void SetSchoolSwitch(uint16_t /*schoolId*/, bool /*on*/) override {}
  // The view is not read or kept, so the text behind it need not outlive the call. An override
  // that stores the posts must copy them.
  void ReadSchoolPosts(std::string_view /*posts*/) override {}
};
