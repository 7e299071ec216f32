// What the window manager's routes need of the world's actors: the own character (Tqo_Role), the own
// person and the person manager (Tqo_ManManager), and the map view (Tqo_MapCtrl).
// Filled by TPersonServices (actors/persons/person_services.h), set by CreateSceneActors while the actors
// exist.
#pragma once

#include <cstdint>
#include <string_view>

class TObject;

// One slot of the own character's bags as the widgets read it (BagSlot and its state byte).
struct TBagSlotView {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};

// The bag numbers of BagSlotCount and BagSlotAt: 1 to 4 the four bags, 0 the main bag.
constexpr int32_t kMainBag = 0;

// The own character's saved automatic-work fields (written when automatic skill work starts, restored
// after a reconnection).
struct TAutoWorkFields {
  uint8_t mode = 0;
  uint16_t firstTarget = 0;
  uint16_t secondTarget = 0;
  uint8_t area = 0;
  int32_t value = 0;
  uint8_t actionKind = 0;  // 1 practice with automatic refill, 2 automatic skill work
  uint16_t toolCopy = 0;
  uint16_t tool = 0;
};

class TActorServices {
 public:
  virtual ~TActorServices() = default;
  // The own character.
  virtual int32_t Stun() { return 0; }
  virtual bool Paralysed() { return false; }
  virtual bool SealedPoints() { return false; }
  virtual bool WaitingForAnswer() { return false; }
  virtual bool RidesCart() { return false; }
  virtual int32_t CartNumber() { return 0; }
  // The game-master byte of the own character record.
  virtual bool GmFlag() { return false; }
  // The item number in equipment slot 1..9 (0 for none) and the internal-power value.
  virtual int32_t EquipmentItem(int32_t /*slot*/) { return 0; }
  virtual int32_t InternalPower() { return 0; }
  virtual bool Aboard() { return false; }  // aboard a ship
  virtual int32_t WorkValue() { return 0; }
  virtual void ClearWorkValue() {}
  virtual int32_t ToolInHand() { return 0; }
  virtual bool EventFlag() { return false; }
  virtual bool SecondEventFlag() { return false; }
  virtual bool HorseFlag() { return false; }
  virtual void RelinkQuickBarEntry(uint8_t /*index*/) {}
  virtual void ContinueAutoWork(bool /*flag*/) {}
  virtual void SendWorkState(int32_t /*state*/) {}
  // The pointer's targeted actions: the role's action value, the item in use, the hand items, the
  // quick bar and the work of advanced skills.
  virtual void ClearActionValue() {}
  virtual uint16_t ItemInUse() { return 0; }
  virtual void SetActionFromItem(uint16_t /*item*/) {}
  virtual void ReleaseHandItem() {}
  virtual void ReleaseSecondHandItem() {}
  // The second-hand tool fits the NPC under the mouse.
  virtual bool OffHandFitsHoveredNpc() { return false; }
  virtual bool QuickBarItemPresent(uint8_t /*index*/) { return false; }
  virtual int32_t QuickBarEntryPage(uint8_t /*index*/) { return -1; }
  // Clears the entry's item word, second word and its two bytes.
  virtual void ClearQuickBarEntry(uint8_t /*index*/) {}
  virtual void RemoveFromQuickBar(uint8_t /*index*/) {}
  // Removes one piece of the item from the bags (Tqo_Role.RemoveItem).
  virtual void RemoveItemPiece(uint16_t /*item*/, uint8_t /*grade*/) {}
  // The tool in hand suits the current work; `kind` and `value` receive the work values.
  virtual bool CheckWorkTool(uint8_t& /*kind*/, uint8_t& /*value*/) { return false; }
  virtual void ClearRoleWorkFlag() {}
  // The own person (the first person record).
  virtual const TObject* OwnPerson() { return nullptr; }
  virtual int32_t OwnPersonId() { return 0; }
  // The own person's map position in pixels.
  virtual int32_t OwnX() { return 0; }
  virtual int32_t OwnY() { return 0; }
  virtual bool OwnPersonWalking() { return false; }
  virtual void StopOwnPerson() {}
  virtual int32_t OwnProfession() { return 0; }
  virtual int32_t OwnMapNumber() { return 0; }
  // The own character's remaining points and its payment-kinds mask (bit values 2 and 4 open the two
  // payment services).
  virtual int32_t OwnPoints() { return 0; }
  virtual uint16_t PaymentKindsMask() { return 0; }
  // Both the own person's horse reference and its horse byte (the riding flag) are set.
  virtual bool OwnHorseReady() { return false; }
  // Tqo_Role.TestItemCount: the own character's pieces of the item compared with the amount
  // (comparison 0: at least the amount).
  virtual bool TestItemCount(int32_t /*item*/, int32_t /*comparison*/, int32_t /*amount*/) { return false; }
  // The person manager's move orders (map coordinates) and its leap flag.
  virtual bool LeapFlag() { return false; }
  virtual void SetLeapFlag() {}
  virtual void WalkTo(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void LeapTo(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToByGrid(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToInScene(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToInHall(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // The map view: its origin in map pixels and its scroll direction (0 none).
  virtual int32_t ViewLeft() { return 0; }
  virtual int32_t ViewTop() { return 0; }
  virtual void SetScrollDirection(int32_t /*direction*/) {}
  // What is drawn over the finished map: the hover lists, the house overlays, the outline of the actor
  // under the pointer and the ammunition layer.
  virtual void DrawPointerLayers() {}
  // The map control's draw list of the frame (kind 0: a flying item), kept in order of y, then x.
  virtual void AddToDrawList(TObject* /*object*/, int32_t /*kind*/, int32_t /*sortY*/, int32_t /*sortX*/) {}
  // The ground items of the scene (Tqo_GdItemManager.AddItem): one more item at (x, y).
  virtual void AddGroundItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*y*/,
                             int32_t /*x*/) {}
  // The own character's bags (see kMainBag): the slots in use and one slot; a slot outside the count
  // reads as empty.
  virtual int32_t BagSlotCount(int32_t /*bag*/) { return 0; }
  virtual TBagSlotView BagSlotAt(int32_t /*bag*/, int32_t /*index*/) { return {}; }
  // Tqo_NPCManager.UpdateAll: every NPC refreshed.
  virtual void UpdateAllNpcs() {}
  // What the scene change asks of the own person, the person manager and the map view: the facing, the
  // ship aboard (0 none), a move to a point, the map's size, the view centred on the own person, the
  // scene's NPCs and roaming creatures dropped and reloaded.
  virtual uint8_t OwnFacing() { return 0; }
  virtual int32_t ShipNumber() { return 0; }
  // The own person's boat position (the camera follows it while the ship manager's boat flag is set).
  virtual void OwnBoatPosition(int32_t& /*x*/, int32_t& /*y*/) {}
  virtual void MoveOwnPersonTo(int32_t /*x*/, int32_t /*y*/) {}
  virtual void SetMapSize(int32_t /*width*/, int32_t /*height*/) {}
  virtual void CentreViewOnOwnPerson() {}
  virtual void ReloadSceneActors() {}
  // The own character's scene-bound flag; its aspect show (scene 6457) on or all three flags off.
  virtual void ClearSceneBoundFlag() {}
  virtual void SetAspectShow(bool /*on*/) {}
  // The command window's mark for the own person, given to it again.
  virtual void ApplyCommandMark() {}
  // After a battle: action 0 with parameter 0, frame value 8 and duration 100; no pointed person. The
  // horse mounted again when there is one.
  virtual void ResetOwnActionAfterBattle() {}
  virtual void TryMountHorse() {}
  // A battle starts: the own person's horse, when it has one, asks to dismount.
  virtual void DismountForBattle() {}
  // The own guild number and the guild that owns the headquarters of the directory's index.
  virtual int32_t OwnGuildNumber() { return 0; }
  virtual int32_t HeadquartersOwner(int32_t /*index*/) { return 0; }
  // When the own person leads a team, the members' scene change to the arrival point (message 47 after
  // 8, or after 93).
  virtual void SendTeamSceneChange(bool /*rechange*/, uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/,
                                   uint8_t /*facing*/) {}
  // The own character's work state (5 working an area, 2 working) and the own person's action state,
  // read from the person manager's own entry.
  virtual int32_t WorkState() { return 0; }
  virtual void SetWorkState(int32_t /*state*/) {}
  virtual int32_t OwnActionState() { return 0; }
  virtual void RestoreAutoWork(const TAutoWorkFields& /*fields*/) {}
  virtual void StartAutoWork(int32_t /*mode*/) {}
  virtual void PutOnQuickBar(int32_t /*bag*/, int32_t /*slot*/) {}
  virtual int32_t Money() { return 0; }
  virtual void SetPageBoyHired() {}
  // The own scene change (message 8): the ride remembered when the own person rides a horse into or out
  // of the horse-keeping scene; the role flag of the team-battle scenes; the old scene's actors cleared
  // (formation groups, every person after the own one's state is saved, public-transport vehicles,
  // children but the own child); the own person made again at the point with its facing and scene, and
  // its pregnancy mark shown again; the transformation of scene 3345; the automatic-work flag; the
  // groups rebuilt from the teams; the scene's rules for the role; the follower's place sent again.
  virtual void RememberRide() {}
  virtual void ClearTeamBattleFlag() {}
  virtual void ClearSceneActors() {}
  virtual void CreateOwnPerson(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) {}
  virtual void TransformOwnPerson(int32_t /*figure*/) {}
  virtual void ClearAutoWorkFlag() {}
  virtual void RebuildGroupsFromTeams() {}
  virtual void ApplySceneRules() {}
  virtual bool OwnPersonFollows() { return false; }
  // The persons' messages (2 to 24, 97, 98): the own character's equipment (Tqo_Role: a piece put on
  // from the bags, a special piece worn straight from the bags, the piece marked for return taken back,
  // a slot emptied, the group codes 10..12), the formation group of a person entering with its team
  // (Tqo_GroupManager, only while no scene loads), the group of a leader who leaves, and the map view's
  // camera target (Tqo_MapCtrl.SetCameraTarget).
  virtual void EquipItem(uint8_t /*slot*/, uint16_t /*item*/, uint8_t /*grade*/, uint16_t /*secondValue*/) {}
  virtual void WearSpecialItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               uint8_t /*slot*/) {}
  virtual void ReturnMarkedEquipment(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) {}
  virtual void UnequipSlot(uint8_t /*slot*/) {}
  virtual void UnequipGroup(uint8_t /*code*/) {}
  virtual void JoinTeamGroup(int32_t /*personId*/) {}
  virtual void RemoveGroupOfLeader(int32_t /*leaderId*/) {}
  virtual void SetCameraTarget(int32_t /*x*/, int32_t /*y*/) {}
  // The own character's school and the school directory's overall switch.
  virtual int32_t OwnSchoolId() { return 0; }
  virtual bool SchoolSwitchOn() { return false; }
  // The game clock's news for the NPC manager: a new period (0..11), a new step (scenes with NPCs that
  // follow the clock).
  virtual void SetNpcPeriod(int32_t /*period*/) {}
  virtual void NpcClockStep() {}
  // The own character is in a team whose leader is someone else.
  // The own character is in a team that has members; the hunter manager's current hunter item.
  virtual bool OwnTeamHasMembers() { return false; }
  virtual int32_t CurrentHunterItem() { return 0; }
  virtual bool FollowsOtherLeader() { return false; }
  // --- map event objects
  // The own person plays the animation of a teleport (its travel byte): map objects of types 1-3 and
  // hunters ignore it meanwhile.
  virtual bool OwnPersonTravelling() { return false; }
  // --- end map event objects
  // --- What the team-news message (47) sets in the school and guild directories: the top guild
  // (Tqo_OrgManager), the schools' overall switch and the switch of one listed school (1 on, 2 off),
  // and the school post lists read from the body after the sub-code (Tqo_FactionManager.ReadSchoolPosts).
  virtual void SetTopGuildId(uint16_t /*guildId*/) {}
  virtual void SetSchoolsSwitch(bool /*on*/) {}
  virtual void SetSchoolSwitch(uint16_t /*schoolId*/, bool /*on*/) {}
  virtual void ReadSchoolPosts(std::string_view /*posts*/) {}
};

// Set while the own character and the scene's actors exist; null otherwise.
extern TActorServices* ActorServices;
