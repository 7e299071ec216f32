// Companions, pets and children's service (TCompanionServices) with the child item entry; the companions
// feature implements it (features/kit/companion_live.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Tqo_Man;  // a person of the scene (actors)

// Companions and pets: the item use on a person, and the child manager's work flag.
// One 6-byte entry of the own child's item pages.
struct TChildItemEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};
constexpr int32_t kChildItemPages = 4;
constexpr int32_t kChildItemPageEntries = 310;

// A Q-pet as the own role keeps it in its five pet slots (the kind lies beside, in Tqo_Role::PetKinds),
// and as the pet that follows the own person copies it.
struct TPetRecord {
  std::string name;  // at most 10 bytes
  uint8_t learning = 0;
  uint8_t stamina = 0;
  uint8_t strength = 0;
  uint8_t speed = 0;
  uint8_t tameness = 0;
  int32_t growth = 0;
  uint8_t fullness = 0;
  uint8_t fatigue = 0;
  uint8_t mood = 0;
  uint8_t emotion = 0;   // 0 normal, 2 happy, 3 angry, 4 sad: follows the mood
  uint8_t sickness = 0;  // 1 sick
  uint8_t growthPoints = 0;
  int32_t boardingTime = 0;  // "寄养时间": how long the pet has been in boarding
  uint8_t inUse = 0;         // 1 while the slot holds a pet
  int32_t money = 0;         // what the pet carries
  int32_t skillExperience = 0;
  std::array<int32_t, 6> skillValues{};
};

// One entry of the mercenary window's list.
struct TMercenaryEntry {
  int32_t id = 0;
  std::string name;  // at most 10 bytes
  uint16_t level = 0;
  int32_t experience = 0;
  int32_t qi = 0;
  int32_t maxQi = 0;
  uint8_t mode = 0;
};

// The values of a pet as the pet messages carry them, in this order.
struct TPetValues {
  uint8_t tameness = 0;
  int32_t growth = 0;
  uint8_t fullness = 0;
  uint8_t fatigue = 0;
  uint8_t learning = 0;
  uint8_t strength = 0;
  uint8_t stamina = 0;
  uint8_t speed = 0;
  uint8_t mood = 0;
  uint8_t sickness = 0;
  uint8_t growthPoints = 0;
};

// A pet offered in a pet trade, with the two players' names.
struct TOfferedPet {
  int32_t kind = 0;
  TPetValues values;
  std::string offeringName;
  std::string partnerName;
};

class TCompanionServices {
 public:
  virtual ~TCompanionServices() = default;
  // Tqo_Role.IsMemorisableScene: the scene's places may be stored as memory points (none until the
  // companions' rules exist); AnswerMemorisePlace, the answer of "您想记忆这个地点吗？".
  virtual bool CanRememberScene(int32_t /*sceneId*/) = 0;
  virtual void AnswerMemorisePlace(bool /*ok*/, int32_t /*tag*/) = 0;
  virtual void SendItemUseOnPerson(int32_t /*personId*/, uint8_t /*code*/, uint8_t /*grade*/) = 0;
  // The child currently chosen in the children's manager, -1 none (the tile-map objects' child target).
  virtual int32_t ChosenChild() = 0;
  virtual void ClearChildWorkFlag() = 0;
  // The own child's item pages (TDox_ChildManager): entry 0..309 of page 0..3; others read as empty.
  virtual TChildItemEntry ChildItemEntry(int32_t /*page*/, int32_t /*index*/) = 0;
  // The NPCs of the scene (Tqo_NPCManager): the first of the kind (-1 none), its visibility and place.
  virtual int32_t NpcIndexOfKind(int32_t /*kind*/, int32_t /*secondKey*/) = 0;
  virtual void SetNpcVisible(int32_t /*index*/, bool /*flag*/) = 0;
  virtual void SetNpcPosition(int32_t /*index*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The own scene change: the following child placed near the own person; the walking children of other
  // players placed again for the new scene.
  virtual void PlaceFollowingChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) = 0;
  virtual void RefreshKidsForScene() = 0;
  // The child manager and the child directory (TDox_ChildManager, TDox_KidManager) as the persons use
  // them: whether a child actor exists, its removal (state 0 first) and its directory entry's removal,
  // the owner's speed, the walks after the owner, the own child's position.
  virtual bool ChildExists(int32_t /*childId*/) = 0;
  virtual void RemoveChild(int32_t /*childId*/) = 0;
  virtual void RemoveKid(int32_t /*childId*/) = 0;
  virtual void SetOwnerSpeed(int32_t /*ownerId*/, int32_t /*speed*/) = 0;
  virtual void WalkOwnChild(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) = 0;
  virtual void WalkChild(int32_t /*childId*/, int32_t /*x*/, uint8_t /*facing*/, int32_t /*y*/) = 0;
  virtual void WalkOwnChildOnDeck(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) = 0;
  virtual bool OwnChildPosition(int32_t& /*x*/, int32_t& /*y*/) = 0;
  // The own child, when it exists and stands in state 0, takes the speed.
  virtual void SetIdleOwnChildSpeed(int32_t /*speed*/) = 0;
  // A person's pet (Tfy_Pet): attached and freed, following, stopping, its tick; both rest marks set.
  virtual void AttachPetToMan(Tqo_Man& /*person*/, int32_t /*kind*/, const std::string& /*name*/) = 0;
  virtual void DetachPetFromMan(Tqo_Man& /*person*/) = 0;
  virtual void PetFollowOwnerTo(Tqo_Man& /*person*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void StopPet(Tqo_Man& /*person*/) = 0;
  virtual void TickPet(Tqo_Man& /*person*/) = 0;
  virtual bool PetResting(Tqo_Man& /*person*/) = 0;
  virtual int32_t PetKind(Tqo_Man& /*person*/) = 0;
  // The per-person companion steps: head-picture frame rows and companion-driven motion (action 5).
  virtual void AdvanceManFrameRows(Tqo_Man& /*person*/) = 0;
  virtual void StepCompanionMotion(Tqo_Man& /*person*/) = 0;
  // The own child's refill (TDox_ChildManager): whether it is set up, its inner-force target, and the
  // refill of an attribute from its current value up to the target with the items the child carries.
  virtual bool ChildRefillSetUp() = 0;
  virtual int32_t ChildInnerForceTarget() = 0;
  virtual void RefillChildAttribute(int32_t /*code*/, int32_t /*current*/, int32_t /*target*/) = 0;
  // Tqo_Role.AutoRestoreEnergy: an energy-restoring item used from the per-character item list, unless
  // 15 or more uses are pending.
  virtual void AutoRestoreEnergy() = 0;
  // A player's walking child placed beside the player who entered (TDox_KidManager.PlaceKidOfPlayer);
  // the own equipment set checked for its reward (CheckEquipmentSetReward).
  virtual void PlaceKidOfPlayer(int32_t /*playerId*/, int32_t /*slot*/) = 0;
  virtual void CheckEquipmentSetReward() = 0;
  // The frame's draw list: the person's pet at its own position; the child that follows the owner
  // (TDox_ChildManager.AddOwnersChildToDrawList: id owner + 30,000,000, when present).
  virtual void AddPetToDrawList(Tqo_Man& /*person*/) = 0;
  virtual void AddOwnersChildToDrawList(int32_t /*ownerId*/) = 0;
  // TDox_ChildManager.JumpChild: the child of a jumping person jumps after it.
  virtual void JumpChild(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The map paint pass: the sky lanterns' layers (0 under the list, 1 over it, 2 with the overlays) and
  // the companion marks of a person (its third overlay walk).
  virtual void DrawSkyLanterns(int32_t /*layer*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void DrawCompanionMarks(Tqo_Man& /*person*/) = 0;
  // A person's body pass: the drawings the companion code owns. `pose` is the renderer's pose, `tint`
  // the status tint, `looks` the three look codes.
  virtual void DrawOwnRaceMarker(Tqo_Man& /*own*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void DrawRaceMounts(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void DrawRankedLook(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*place*/,
                              int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/,
                              int32_t /*pose*/) = 0;
  // Special figures and transformed persons, at full size (`small` false) or three-quarter size.
  virtual void DrawSpecialFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                                 int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/,
                                 int32_t /*pose*/) = 0;
  virtual void DrawTransformed(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/, bool /*small*/,
                               int32_t /*tint*/, const std::array<int16_t, 3>& /*looks*/,
                               int32_t /*pose*/) = 0;
  virtual bool WearsHaloLook(const Tqo_Man& /*person*/) = 0;
  virtual void DrawCelebration(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // The contest entrant's figure of a person in the contest scenes (false: not an entrant).
  virtual bool DrawContestEntrant(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // The special-draw flag's extra figure, the three extra layer codes, the item-effect slots.
  virtual void DrawExtraFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                               int32_t /*pose*/) = 0;
  virtual void DrawCompanionFigure(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                   int32_t /*type*/, int32_t /*pose*/) = 0;
  virtual void DrawCompanionLayer2(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                   int32_t /*type*/, int32_t /*pose*/) = 0;
  virtual void DrawCompanionIcon(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                 int32_t /*index*/) = 0;
  virtual void DrawPersonLayer(Tqo_Man& /*person*/, int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // --- The child messages of the school family: the child actors (TDox_ChildManager), the child
  // directory (TDox_KidManager) and the child windows (TDox_ViewChild, TDox_ChildMenu).
  virtual void SetChildName(int32_t /*childId*/, const std::string& /*name*/) = 0;
  virtual bool ChildViewPresent() = 0;
  // The child view window made, registered and shown with the list kind and the text (ShowChildren).
  virtual void OpenChildView(int32_t /*listKind*/, const std::string& /*text*/) = 0;
  virtual void LoadChildViewList(const std::string& /*text*/) = 0;
  virtual void LoadOwnChild(const std::string& /*record*/) = 0;
  // The own child's carried items: one item put in, and the slot of an item emptied (FindCarriedItemSlot
  // in the mode); AddCarriedItems puts each item in count times; TakeCarriedItems takes the items out in
  // mode 2; SetCarriedItemByte gives the item holding the old grade byte the new one.
  virtual void PutCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void TakeCarriedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               int32_t /*mode*/) = 0;
  virtual void AddCarriedItems(const std::vector<std::pair<uint16_t, uint16_t>>& /*itemsAndCounts*/) = 0;
  virtual void TakeCarriedItems(const std::vector<TChildItemEntry>& /*items*/) = 0;
  virtual void SetCarriedItemByte(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*newGrade*/,
                                  uint8_t /*oldGrade*/) = 0;
  // Equipment: the own child's slot filled or emptied; another child's worn piece shown (item 0: none).
  virtual void EquipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                             uint8_t /*slot*/) = 0;
  virtual void UnequipOwnChild(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               uint8_t /*slot*/) = 0;
  virtual void ShowChildEquipment(int32_t /*childId*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                  uint8_t /*grade*/, uint8_t /*slot*/) = 0;
  // The own child window (TDox_ChildMenu): present, its page (3 the equipment page), a piece drawn into or
  // taken out of equipment cell 0.., and its making in the mode on the information page (ShowChildInfo).
  virtual bool ChildMenuPresent() = 0;
  virtual int32_t ChildMenuPage() = 0;
  virtual void ChildMenuShowEquipped(int32_t /*cell*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                                     uint8_t /*grade*/) = 0;
  virtual void ChildMenuShowUnequipped(int32_t /*cell*/) = 0;
  virtual void OpenChildMenuInfo(int32_t /*mode*/) = 0;
  virtual void SetCareSettings(const std::string& /*settings*/) = 0;
  // Work: a child actor's work state (false when absent), its change, the work picture (1 start, 2 end),
  // the own child's work in the work area, the work slot of a child in state 4 freed (TLir_Work), a child
  // placed anew, and the tile-map drawer's and the child manager's work markers cleared.
  virtual bool ChildWorkState(int32_t /*childId*/, uint8_t& /*state*/) = 0;
  virtual void SetChildWorkState(int32_t /*childId*/, uint8_t /*state*/) = 0;
  virtual void ShowWorkPicture(int32_t /*childId*/, int32_t /*kind*/) = 0;
  virtual void StartOwnChildWork() = 0;
  virtual void FreeChildWorkSlot(int32_t /*childId*/) = 0;
  virtual void PlaceChild(int32_t /*childId*/) = 0;
  virtual void ClearChildWorkMarkers() = 0;
  // The child directory: a child's state and value pair, and the directory loaded from 35-byte records;
  // the child actors loaded from 39-byte records.
  virtual void SetKidState(int32_t /*childId*/, uint8_t /*state*/) = 0;
  virtual void SetChildValue(int32_t /*childId*/, int32_t /*first*/, int32_t /*second*/) = 0;
  virtual void LoadKids(const std::string& /*records*/) = 0;
  virtual void LoadChildren(const std::string& /*records*/) = 0;
  // The child manager's keep-resources and pick-up-in-battle flags, and the own child's record state.
  virtual void SetKeepResources(bool /*on*/) = 0;
  virtual void SetPickUpInBattle(bool /*on*/) = 0;
  virtual void SetOwnChildRecordState(uint8_t /*state*/) = 0;
  // The following child of a person boards or leaves a ship with it (SetChildAboard).
  virtual void SetChildAboard(int32_t /*childId*/, bool /*aboard*/) = 0;
  // --- The child lists: the own child with the character (present, its guardian's person id, its work
  // state byte), what it carries (pieces of an item with the grade byte, the weight, the occupied slots),
  // the home city (the scene controller's ChildHomeCity; ChooseHomeScene sets it when 0), the walk given
  // to the own child (the manager's three route codes, step 0, and the 87-byte route), the pending work
  // skill, the work spot's click, and the inner-force refill minimum.
  virtual bool OwnChildPresent() = 0;
  virtual int32_t OwnChildGuardianId() = 0;
  virtual uint8_t OwnChildWorkState() = 0;
  virtual int32_t CountCarriedItem(uint16_t /*item*/, uint8_t /*grade*/) = 0;
  virtual int32_t CarriedWeight() = 0;
  virtual int32_t CountCarriedItems() = 0;
  virtual uint16_t ChildHomeCity() = 0;
  virtual void ChooseHomeScene() = 0;
  virtual void SetOwnChildRoute(uint16_t /*first*/, uint16_t /*second*/, uint16_t /*third*/,
                                const std::string& /*route*/) = 0;
  virtual void SetPendingWorkSkill(uint8_t /*code*/) = 0;
  virtual void WorkSpotClicked() = 0;
  virtual void SetChildRefillMinimum(int32_t /*minimum*/) = 0;
  // --- end child messages
  // --- Jobs: the pet window (Tfy_PetForm), while it exists, refreshes its item page from bag 3.
  virtual void RefreshPetItems() = 0;
  // --- pets: the mercenary window (Tfy_MercenaryForm), the pet list and pet trade windows (Tfy_PetListForm,
  // Tfy_PetTradeForm), the pet bank window (Tzeb_PetBankForm) and the pet that follows the own person. The
  // mercenary window: whether it exists, its mode (2 collect, 3 dismiss, ...), its list (made when missing),
  // its opening in its own mode (Tfy_MercenaryForm.OpenMode) and its closing (modality ended, queued for
  // hiding); the first list entry refreshed with the current mercenary's values.
  virtual bool MercenaryFormPresent() = 0;
  virtual uint8_t MercenaryFormMode() = 0;
  virtual void SetMercenaryList(const std::vector<TMercenaryEntry>& /*entries*/) = 0;
  virtual size_t MercenaryListSize() = 0;
  virtual void RefreshFirstMercenary(uint16_t /*level*/, int32_t /*experience*/, int32_t /*qi*/,
                                     int32_t /*maxQi*/) = 0;
  virtual void OpenMercenaryForm() = 0;
  virtual void CloseMercenaryForm() = 0;
  // The pet list window made and registered when missing, refreshed and shown focused and modal.
  virtual void OpenPetList() = 0;
  // The pet trade window: whether it exists and its trading flag; the flag cleared; its opening on a
  // side (1 the own offer, made when missing; `loadOwnPet` fills it with the own current pet first).
  virtual bool PetTradePresent() = 0;
  virtual bool PetTradeTrading() = 0;
  virtual void ClearPetTradeTrading() = 0;
  virtual void OpenPetTrade(uint8_t /*side*/, bool /*loadOwnPet*/) = 0;
  virtual void SetOfferedPet(const TOfferedPet& /*pet*/) = 0;
  virtual void AddPetTradeItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void RemovePetTradeItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void SetPetTradePrice(int32_t /*amount*/) = 0;
  // Complete (side 1 adds the price to the own money), Cancel (clears the trading flag), Close (modality
  // ended, queued for hiding), and the partner's confirmation shown or cleared.
  virtual void CompletePetTrade() = 0;
  virtual void CancelPetTrade() = 0;
  virtual void ClosePetTrade() = 0;
  virtual void SetPetTradePartnerConfirmed(bool /*confirmed*/) = 0;
  // Whether the pet bank window exists.
  virtual bool PetBankPresent() = 0;
  // The pet that follows the own person: its copy of the current pet's values (also its name and
  // money), the item-58205 mark, the mood it comes back with (1 good spirits, 0 poor) and the end of its
  // outing (its eight outing bytes cleared).
  virtual void CopyToOwnPet(const TPetRecord& /*pet*/) = 0;
  virtual void MarkOwnPetBackpack() = 0;
  virtual void SetOwnPetReturnMood(uint8_t /*mood*/) = 0;
  virtual void EndOwnPetOuting() = 0;
  // --- end pets
  // --- leisure: a sky lantern launched: the lantern list (drawn by DrawSkyLanterns) made when missing,
  // the lantern added (AddLantern) with its owner's name, kind, map, start tick, position and 8-byte text.
  virtual void AddSkyLantern(const std::string& /*owner*/, uint16_t /*kind*/, uint16_t /*map*/,
                             uint32_t /*tick*/, int32_t /*x*/, int32_t /*y*/,
                             const std::string& /*text*/) = 0;
  // --- looks: the child actor of the id (owner id + 30,000,000, TDox_ChildManager.IndexOfChild), when
  // present, takes the figure (its transformed flag set) or, with figure 0, its own look again.
  virtual void SetChildFigure(int32_t /*childId*/, uint16_t /*figure*/) = 0;
  // --- end looks
  // --- life skills: LoadManAuraPictures, the three frames of a person's glow loaded into the person of
  // the scene with the id (message 188/65 sets its glow on first).
  virtual void LoadManAuraPictures(int32_t /*personId*/) = 0;
  // --- end life skills
  // --- storage: the martial poses of persons (StartPersonPose: on, kind 0..3) and whether a person is
  // in one; the answer of the teleport question to the last memory point (sends the teleport request).
  virtual bool PersonInPose(int32_t /*personId*/) = 0;
  virtual void StartPersonPose(int32_t /*personId*/, bool /*on*/, int32_t /*kind*/) = 0;
  virtual void AnswerMemoryTeleport(bool /*ok*/, int32_t /*tag*/) = 0;
  // --- end storage
  // --- pet windows: the windows one pet window opens from another (each defined by the area that owns
  // the window): the pet skill window, the pet pack and money window, the pet errand window.
  virtual void OpenPetSkillWindow() = 0;
  virtual void OpenPetPackWindow() = 0;
  virtual void OpenPetErrandWindow() = 0;
  // --- end pet windows
  // --- following pet and slots: what the own role asks of the pet that follows the own person and of
  // the current pet's pack: the pet given a kind (attached first when the own person has none), whether
  // the pack holds any item, and whether the pet backpack adds to the load (the pet pack window shows item
  // 58205, or the errand window is open and the following pet carries the backpack). The two window
  // questions belong to the pet pack area (false while no window answers).
  virtual void SetOwnPetKind(int32_t /*kind*/) = 0;
  virtual bool PetPackHoldsItems() = 0;
  virtual bool CurPetBackpackCounts() = 0;
  virtual bool PetPackWindowHolds(uint16_t /*item*/) = 0;
  virtual bool PetErrandWindowPresent() = 0;
  // --- end following pet and slots
  // --- child actors: the child manager made and freed with the scene's actor managers, and its frame
  // update from the scene tick.
  virtual void CreateChildActors() = 0;
  virtual void FreeChildActors() = 0;
  virtual void UpdateChildActors() = 0;
  // --- end child actors
};
extern TCompanionServices* CompanionServices;
