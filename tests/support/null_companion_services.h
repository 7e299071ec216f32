// The do-nothing answers of the companion services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/companion_services.h"

class TNullCompanionServices : public TCompanionServices {
 public:
  bool CanRememberScene(int32_t /*sceneId*/) override { return false; }
  void AnswerMemorisePlace(bool /*ok*/, int32_t /*tag*/) override {}
  void SendItemUseOnPerson(int32_t /*personId*/, uint8_t /*code*/, uint8_t /*grade*/) override {}
  int32_t ChosenChild() override { return -1; }
  void ClearChildWorkFlag() override {}
  TChildItemEntry ChildItemEntry(int32_t /*page*/, int32_t /*index*/) override { return {}; }
  int32_t NpcIndexOfKind(int32_t /*kind*/, int32_t /*secondKey*/) override { return -1; }
  void SetNpcVisible(int32_t /*index*/, bool /*flag*/) override {}
  void SetNpcPosition(int32_t /*index*/, int32_t /*x*/, int32_t /*y*/) override {}
  void PlaceFollowingChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) override {}
  void RefreshKidsForScene() override {}
  bool ChildExists(int32_t /*childId*/) override { return false; }
  void RemoveChild(int32_t /*childId*/) override {}
  void RemoveKid(int32_t /*childId*/) override {}
  void SetOwnerSpeed(int32_t /*ownerId*/, int32_t /*speed*/) override {}
  void WalkOwnChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) override {}
  void WalkChild(int32_t /*childId*/, int32_t /*x*/, uint8_t /*facing*/, int32_t /*y*/) override {}
  void WalkOwnChildOnDeck(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) override {}
  bool OwnChildPosition(int32_t& /*x*/, int32_t& /*y*/) override { return false; }
  void SetIdleOwnChildSpeed(int32_t /*speed*/) override {}
  void AttachPetToMan(Tqo_Man& /*person*/, int32_t /*kind*/, const std::string& /*name*/) override {}
  void DetachPetFromMan(Tqo_Man& /*person*/) override {}
  void PetFollowOwnerTo(Tqo_Man& /*person*/, int32_t /*x*/, int32_t /*y*/) override {}
  void StopPet(Tqo_Man& /*person*/) override {}
  void TickPet(Tqo_Man& /*person*/) override {}
  bool PetResting(Tqo_Man& /*person*/) override { return false; }
  int32_t PetKind(Tqo_Man& /*person*/) override { return 0; }
  void AdvanceManFrameRows(Tqo_Man& /*person*/) override {}
  void StepCompanionMotion(Tqo_Man& /*person*/) override {}
  bool ChildRefillSetUp() override { return false; }
  int32_t ChildInnerForceTarget() override { return 0; }
  void RefillChildAttribute(int32_t /*code*/, int32_t /*current*/, int32_t /*target*/) override {}
  void AutoRestoreEnergy() override {}
  void PlaceKidOfPlayer(int32_t /*playerId*/, int32_t /*slot*/) override {}
  void CheckEquipmentSetReward() override {}
  void AddPetToDrawList(Tqo_Man& /*person*/) override {}
  void AddOwnersChildToDrawList(int32_t /*ownerId*/) override {}
  void JumpChild(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/) override {}
  void DrawSkyLanterns(int32_t /*layer*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void DrawCompanionMarks(Tqo_Man& /*person*/) override {}
  void DrawOwnRaceMarker(Tqo_Man& /*own*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void DrawRaceMounts(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void DrawRankedLook(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*place*/,
                      int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/, int32_t /*pose*/) override {}
  void DrawSpecialFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                         int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/,
                         int32_t /*pose*/) override {}
  void DrawTransformed(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                       int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/, int32_t /*pose*/) override {
  }
  bool WearsHaloLook(const Tqo_Man& /*person*/) override { return false; }
  void DrawCelebration(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  bool DrawContestEntrant(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {
    return false;
  }
  void DrawExtraFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*pose*/) override {
  }
  void DrawCompanionFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*type*/,
                           int32_t /*pose*/) override {}
  void DrawCompanionLayer2(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*type*/,
                           int32_t /*pose*/) override {}
  void DrawCompanionIcon(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                         int32_t /*index*/) override {}
  void DrawPersonLayer(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void SetChildName(int32_t /*childId*/, const std::string& /*name*/) override {}
  bool ChildViewPresent() override { return false; }
  void OpenChildView(int32_t /*listKind*/, const std::string& /*text*/) override {}
  void LoadChildViewList(const std::string& /*text*/) override {}
  void LoadOwnChild(const std::string& /*record*/) override {}
  void PutCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void TakeCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                       int32_t /*mode*/) override {}
  void AddCarriedItems(const std::vector<std::pair<uint16_t, uint16_t>>& /*itemsAndCounts*/) override {}
  void TakeCarriedItems(const std::vector<TChildItemEntry>& /*items*/) override {}
  void SetCarriedItemByte(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*newGrade*/,
                          uint8_t /*oldGrade*/) override {}
  void EquipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                     uint8_t /*slot*/) override {}
  void UnequipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                       uint8_t /*slot*/) override {}
  void ShowChildEquipment(int32_t /*childId*/, uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                          uint8_t /*slot*/) override {}
  bool ChildMenuPresent() override { return false; }
  int32_t ChildMenuPage() override { return 0; }
  void ChildMenuShowEquipped(int32_t /*cell*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                             uint8_t /*grade*/) override {}
  void ChildMenuShowUnequipped(int32_t /*cell*/) override {}
  void OpenChildMenuInfo(int32_t /*mode*/) override {}
  void SetCareSettings(const std::string& /*settings*/) override {}
  bool ChildWorkState(int32_t /*childId*/, uint8_t& /*state*/) override { return false; }
  void SetChildWorkState(int32_t /*childId*/, uint8_t /*state*/) override {}
  void ShowWorkPicture(int32_t /*childId*/, int32_t /*kind*/) override {}
  void StartOwnChildWork() override {}
  void FreeChildWorkSlot(int32_t /*childId*/) override {}
  void PlaceChild(int32_t /*childId*/) override {}
  void ClearChildWorkMarkers() override {}
  void SetKidState(int32_t /*childId*/, uint8_t /*state*/) override {}
  void SetChildValue(int32_t /*childId*/, int32_t /*first*/, int32_t /*second*/) override {}
  void LoadKids(const std::string& /*records*/) override {}
  void LoadChildren(const std::string& /*records*/) override {}
  void SetKeepResources(bool /*on*/) override {}
  void SetPickUpInBattle(bool /*on*/) override {}
  void SetOwnChildRecordState(uint8_t /*state*/) override {}
  void SetChildAboard(int32_t /*childId*/, bool /*aboard*/) override {}
  bool OwnChildPresent() override { return false; }
  int32_t OwnChildGuardianId() override { return 0; }
  uint8_t OwnChildWorkState() override { return 0; }
  int32_t CountCarriedItem(uint16_t /*item*/, uint8_t /*grade*/) override { return 0; }
  int32_t CarriedWeight() override { return 0; }
  int32_t CountCarriedItems() override { return 0; }
  uint16_t ChildHomeCity() override { return 0; }
  void ChooseHomeScene() override {}
  void SetOwnChildRoute(uint16_t /*first*/, uint16_t /*second*/, uint16_t /*third*/,
                        const std::string& /*route*/) override {}
  void SetPendingWorkSkill(uint8_t /*code*/) override {}
  void WorkSpotClicked() override {}
  void SetChildRefillMinimum(int32_t /*minimum*/) override {}
  void RefreshPetItems() override {}
  bool MercenaryFormPresent() override { return false; }
  uint8_t MercenaryFormMode() override { return 0; }
  void SetMercenaryList(const std::vector<TMercenaryEntry>& /*entries*/) override {}
  size_t MercenaryListSize() override { return 0; }
  void RefreshFirstMercenary(uint16_t /*level*/, int32_t /*experience*/, int32_t /*qi*/,
                             int32_t /*maxQi*/) override {}
  void OpenMercenaryForm() override {}
  void CloseMercenaryForm() override {}
  void OpenPetList() override {}
  bool PetTradePresent() override { return false; }
  bool PetTradeTrading() override { return false; }
  void ClearPetTradeTrading() override {}
  void OpenPetTrade(uint8_t /*side*/, bool /*loadOwnPet*/) override {}
  void SetOfferedPet(const TOfferedPet& /*pet*/) override {}
  void AddPetTradeItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void RemovePetTradeItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void SetPetTradePrice(int32_t /*amount*/) override {}
  void CompletePetTrade() override {}
  void CancelPetTrade() override {}
  void ClosePetTrade() override {}
  void SetPetTradePartnerConfirmed(bool /*confirmed*/) override {}
  bool PetBankPresent() override { return false; }
  void CopyToOwnPet(const TPetRecord& /*pet*/) override {}
  void MarkOwnPetBackpack() override {}
  void SetOwnPetReturnMood(uint8_t /*mood*/) override {}
  void EndOwnPetOuting() override {}
  void AddSkyLantern(const std::string& /*owner*/, uint16_t /*kind*/, uint16_t /*map*/, uint32_t /*tick*/,
                     int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/) override {}
  void SetChildFigure(int32_t /*childId*/, uint16_t /*figure*/) override {}
  void LoadManAuraPictures(int32_t /*personId*/) override {}
  bool PersonInPose(int32_t /*personId*/) override { return false; }
  void StartPersonPose(int32_t /*personId*/, bool /*on*/, int32_t /*kind*/) override {}
  void AnswerMemoryTeleport(bool /*ok*/, int32_t /*tag*/) override {}
  void OpenPetSkillWindow() override {}
  void OpenPetPackWindow() override {}
  void OpenPetErrandWindow() override {}
  void SetOwnPetKind(int32_t /*kind*/) override {}
  bool PetPackHoldsItems() override { return false; }
  bool CurPetBackpackCounts() override { return false; }
  bool PetPackWindowHolds(uint16_t /*item*/) override { return false; }
  bool PetErrandWindowPresent() override { return false; }
  void CreateChildActors() override {}
  void FreeChildActors() override {}
  void UpdateChildActors() override {}
};
