// The running client's companion service (TCompanionServices): the pets that follow persons and their
// windows, the pet trade and the children. Each area defines its members in its own file
// (companion_live_<area>.cpp); members no area overrides answer the defaults of the interface.
#pragma once

#include "services/companion_services.h"

class TCompanionLive : public TCompanionServices {
 public:
  // --- following pet and slots (companion_live_pet.cpp)
  void AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& name) override;
  void DetachPetFromMan(Tqo_Man& person) override;
  void PetFollowOwnerTo(Tqo_Man& person, int32_t x, int32_t y) override;
  void StopPet(Tqo_Man& person) override;
  void TickPet(Tqo_Man& person) override;
  bool PetResting(Tqo_Man& person) override;
  int32_t PetKind(Tqo_Man& person) override;
  void AddPetToDrawList(Tqo_Man& person) override;
  void CopyToOwnPet(const TPetRecord& pet) override;
  void MarkOwnPetBackpack() override;
  void SetOwnPetReturnMood(uint8_t mood) override;
  void EndOwnPetOuting() override;
  void SetOwnPetKind(int32_t kind) override;
  bool PetPackHoldsItems() override;
  bool CurPetBackpackCounts() override;
  // --- end following pet

  // --- pet window and growth points (companion_live_petwindow.cpp)
  // The pet window, while it exists, lists the foods of bag 3 again (the items were taken out).
  void RefreshPetItems() override;
  // --- end pet window

  // --- pet trade and trade item selection (companion_live_pettrade.cpp)
  bool PetTradePresent() override;
  bool PetTradeTrading() override;
  void ClearPetTradeTrading() override;
  void OpenPetTrade(uint8_t side, bool loadOwnPet) override;
  void SetOfferedPet(const TOfferedPet& pet) override;
  void AddPetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) override;
  void RemovePetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) override;
  void SetPetTradePrice(int32_t amount) override;
  void CompletePetTrade() override;
  void CancelPetTrade() override;
  void ClosePetTrade() override;
  void SetPetTradePartnerConfirmed(bool confirmed) override;
  // --- end pet trade

  // --- pet pack and errand windows (companion_live_petpack.cpp)
  bool PetBankPresent() override;
  void OpenPetPackWindow() override;
  void OpenPetErrandWindow() override;
  bool PetPackWindowHolds(uint16_t item) override;
  bool PetErrandWindowPresent() override;
  // --- end pet pack

  // --- mercenaries: the mercenary window as the mercenary messages fill it
  // (companion_live_mercenaries.cpp)
  bool MercenaryFormPresent() override;
  uint8_t MercenaryFormMode() override;
  void SetMercenaryList(const std::vector<TMercenaryEntry>& entries) override;
  size_t MercenaryListSize() override;
  void RefreshFirstMercenary(uint16_t level, int32_t experience, int32_t qi, int32_t maxQi) override;
  void OpenMercenaryForm() override;
  void CloseMercenaryForm() override;
  // --- end mercenaries

  // --- pet shop, boarded pets and pet skills (companion_live_petshop.cpp)
  void OpenPetList() override;
  void OpenPetSkillWindow() override;
  // --- end pet shop

  // --- child actors, manager and drawing (companion_live_children.cpp)
  void CreateChildActors() override;
  void FreeChildActors() override;
  void UpdateChildActors() override;
  bool ChildExists(int32_t childId) override;
  void RemoveChild(int32_t childId) override;
  void SetOwnerSpeed(int32_t ownerId, int32_t speed) override;
  void SetIdleOwnChildSpeed(int32_t speed) override;
  void WalkChild(int32_t childId, int32_t x, uint8_t facing, int32_t y) override;
  bool OwnChildPosition(int32_t& x, int32_t& y) override;
  void PlaceFollowingChild(int32_t x, int32_t y, uint8_t facing, uint16_t scene) override;
  void LoadOwnChild(const std::string& record) override;
  void LoadChildren(const std::string& records) override;
  void AddOwnersChildToDrawList(int32_t ownerId) override;
  void JumpChild(int32_t ownerId, int32_t x, int32_t y) override;
  void SetChildName(int32_t childId, const std::string& name) override;
  void SetChildFigure(int32_t childId, uint16_t figure) override;
  bool ChildWorkState(int32_t childId, uint8_t& state) override;
  void SetChildWorkState(int32_t childId, uint8_t state) override;
  void ShowWorkPicture(int32_t childId, int32_t kind) override;
  void PlaceChild(int32_t childId) override;
  void SetChildAboard(int32_t childId, bool aboard) override;
  void SetKeepResources(bool on) override;
  void SetPickUpInBattle(bool on) override;
  void SetOwnChildRecordState(uint8_t state) override;
  bool OwnChildPresent() override;
  int32_t OwnChildGuardianId() override;
  uint8_t OwnChildWorkState() override;
  uint16_t ChildHomeCity() override;
  void ChooseHomeScene() override;
  void SetOwnChildRoute(uint16_t first, uint16_t second, uint16_t third, const std::string& route) override;
  // --- end child actors

  // --- child directory, items, walk orders and work (companion_live_kids.cpp)
  void LoadKids(const std::string& records) override;
  void RemoveKid(int32_t childId) override;
  void SetKidState(int32_t childId, uint8_t state) override;
  void SetChildValue(int32_t childId, int32_t first, int32_t second) override;
  void RefreshKidsForScene() override;
  void PlaceKidOfPlayer(int32_t playerId, int32_t slot) override;
  void PutCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade) override;
  void TakeCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t mode) override;
  void AddCarriedItems(const std::vector<std::pair<uint16_t, uint16_t>>& itemsAndCounts) override;
  void TakeCarriedItems(const std::vector<TChildItemEntry>& items) override;
  void SetCarriedItemByte(uint16_t item, uint16_t secondValue, uint8_t newGrade, uint8_t oldGrade) override;
  void EquipOwnChild(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t slot) override;
  void UnequipOwnChild(uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t slot) override;
  void ShowChildEquipment(int32_t childId, uint16_t item, uint16_t secondValue, uint8_t grade,
                          uint8_t slot) override;
  TChildItemEntry ChildItemEntry(int32_t page, int32_t index) override;
  int32_t CountCarriedItem(uint16_t item, uint8_t grade) override;
  int32_t CarriedWeight() override;
  int32_t CountCarriedItems() override;
  bool ChildRefillSetUp() override;
  int32_t ChildInnerForceTarget() override;
  void RefillChildAttribute(int32_t code, int32_t current, int32_t target) override;
  void SetChildRefillMinimum(int32_t minimum) override;
  void WalkOwnChild(int32_t x, int32_t y, uint8_t facing) override;
  void WalkOwnChildOnDeck(int32_t x, int32_t y, uint8_t facing) override;
  void StartOwnChildWork() override;
  void WorkSpotClicked() override;
  void FreeChildWorkSlot(int32_t childId) override;
  void SetPendingWorkSkill(uint8_t code) override;
  int32_t ChosenChild() override;
  void ClearChildWorkFlag() override;
  void ClearChildWorkMarkers() override;
  // --- end child directory

  // --- roles: sky lanterns, automatic restoring, own-role rules and queries, person effects and NPC
  // helpers (companion_live_roles.cpp)
  void AddSkyLantern(const std::string& owner, uint16_t kind, uint16_t map, uint32_t tick, int32_t x,
                     int32_t y, const std::string& text) override;
  void DrawSkyLanterns(int32_t layer, int32_t viewX, int32_t viewY) override;
  void AutoRestoreEnergy() override;
  bool CanRememberScene(int32_t sceneId) override;
  void AnswerMemorisePlace(bool ok, int32_t tag) override;
  void AnswerMemoryTeleport(bool ok, int32_t tag) override;
  void SendItemUseOnPerson(int32_t personId, uint8_t code, uint8_t grade) override;
  int32_t NpcIndexOfKind(int32_t kind, int32_t secondKey) override;
  void SetNpcVisible(int32_t index, bool flag) override;
  void SetNpcPosition(int32_t index, int32_t x, int32_t y) override;
  void LoadManAuraPictures(int32_t personId) override;
  bool PersonInPose(int32_t personId) override;
  void StartPersonPose(int32_t personId, bool on, int32_t kind) override;
  void StepCompanionMotion(Tqo_Man& person) override;
  void AdvanceManFrameRows(Tqo_Man& person) override;
  void DrawOwnRaceMarker(Tqo_Man& own, int32_t x, int32_t y) override;
  void DrawRaceMounts(Tqo_Man& person, int32_t x, int32_t y) override;
  void DrawRankedLook(Tqo_Man& person, int32_t x, int32_t y, int32_t place, int32_t tint,
                      const std::array<int16_t, 3>& looks, int32_t pose) override;
  // A person with the special-figure flag (figure 10102 in scene 3345) is drawn as its figure, at full or
  // three-quarter size, the way a transformed person is.
  void DrawSpecialFigure(Tqo_Man& person, int32_t x, int32_t y, bool small, int32_t tint,
                         const std::array<int16_t, 3>& looks, int32_t pose) override;
  void DrawTransformed(Tqo_Man& person, int32_t x, int32_t y, bool small, int32_t tint,
                       const std::array<int16_t, 3>& looks, int32_t pose) override;
  void DrawExtraFigure(Tqo_Man& person, int32_t x, int32_t y, int32_t pose) override;
  void DrawCompanionFigure(Tqo_Man& person, int32_t x, int32_t y, int32_t type, int32_t pose) override;
  void DrawCompanionLayer2(Tqo_Man& person, int32_t x, int32_t y, int32_t type, int32_t pose) override;
  void DrawCompanionIcon(Tqo_Man& person, int32_t x, int32_t y, int32_t index) override;
  void DrawPersonLayer(Tqo_Man& person, int32_t x, int32_t y) override;
  // --- end roles

  // --- own child window: the own child window's members, defined with that window in
  // features/social/social_live_child.cpp
  bool ChildMenuPresent() override;
  int32_t ChildMenuPage() override;
  void ChildMenuShowEquipped(int32_t cell, uint16_t item, uint16_t secondValue, uint8_t grade) override;
  void ChildMenuShowUnequipped(int32_t cell) override;
  void OpenChildMenuInfo(int32_t mode) override;
  void SetCareSettings(const std::string& settings) override;
  // --- end own child window

  // --- child visit view: the visit view's members, defined with that window in
  // features/social/social_live_kids.cpp
  bool ChildViewPresent() override;
  void OpenChildView(int32_t listKind, const std::string& text) override;
  void LoadChildViewList(const std::string& text) override;
  // --- end child visit view
 public:
  // The TCompanionServices members whose answers the game leaves open, each with its reason:
  // Which pieces make a set and what wearing one gives are not told, so no set has a reward to check.
  void CheckEquipmentSetReward() override {}
  // The marks of the overlay pass's third walk are not told (no picture, place or condition): none drawn.
  void DrawCompanionMarks(Tqo_Man& /*person*/) override {}
  // The three lists of halo look codes are not given: nobody wears one.
  bool WearsHaloLook(const Tqo_Man& /*person*/) override { return false; }
  // Nothing sets a person's celebration flag and its pictures and place are not told: nothing to draw.
  void DrawCelebration(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {}
  // Nothing fills the contest entrants record or lays out its entries: every person is drawn as itself.
  bool DrawContestEntrant(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) override {
    return false;
  }
};

// The one instance; InstallCompanionServices sets CompanionServices to it.
TCompanionLive& CompanionLive();
void InstallCompanionServices();
// The companion windows freed when the world closes.
void FreeCompanionWindows();
