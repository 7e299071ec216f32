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
  virtual int32_t Stun() = 0;
  virtual bool Paralysed() = 0;
  virtual bool SealedPoints() = 0;
  virtual bool WaitingForAnswer() = 0;
  virtual bool RidesCart() = 0;
  virtual int32_t CartNumber() = 0;
  // The game-master byte of the own character record.
  virtual bool GmFlag() = 0;
  // The item number in equipment slot 1..9 (0 for none) and the internal-power value.
  virtual int32_t EquipmentItem(int32_t /*slot*/) = 0;
  virtual int32_t InternalPower() = 0;
  virtual bool Aboard() = 0;  // aboard a ship
  virtual int32_t WorkValue() = 0;
  virtual void ClearWorkValue() = 0;
  virtual int32_t ToolInHand() = 0;
  virtual bool EventFlag() = 0;
  virtual bool SecondEventFlag() = 0;
  virtual bool HorseFlag() = 0;
  virtual void RelinkQuickBarEntry(uint8_t /*index*/) = 0;
  virtual void ContinueAutoWork(bool /*flag*/) = 0;
  virtual void SendWorkState(int32_t /*state*/) = 0;
  // The pointer's targeted actions: the role's action value, the item in use, the hand items, the
  // quick bar and the work of advanced skills.
  virtual void ClearActionValue() = 0;
  virtual uint16_t ItemInUse() = 0;
  virtual void SetActionFromItem(uint16_t /*item*/) = 0;
  virtual void ReleaseHandItem() = 0;
  virtual void ReleaseSecondHandItem() = 0;
  // The second-hand tool fits the NPC under the mouse.
  virtual bool OffHandFitsHoveredNpc() = 0;
  virtual bool QuickBarItemPresent(uint8_t /*index*/) = 0;
  virtual int32_t QuickBarEntryPage(uint8_t /*index*/) = 0;
  // Clears the entry's item word, second word and its two bytes.
  virtual void ClearQuickBarEntry(uint8_t /*index*/) = 0;
  virtual void RemoveFromQuickBar(uint8_t /*index*/) = 0;
  // Removes one piece of the item from the bags (Tqo_Role.RemoveItem).
  virtual void RemoveItemPiece(uint16_t /*item*/, uint8_t /*grade*/) = 0;
  // The tool in hand suits the current work; `kind` and `value` receive the work values.
  virtual bool CheckWorkTool(uint8_t& /*kind*/, uint8_t& /*value*/) = 0;
  virtual void ClearRoleWorkFlag() = 0;
  // The own person (the first person record).
  virtual const TObject* OwnPerson() = 0;
  virtual int32_t OwnPersonId() = 0;
  // The own person's map position in pixels.
  virtual int32_t OwnX() = 0;
  virtual int32_t OwnY() = 0;
  virtual bool OwnPersonWalking() = 0;
  virtual void StopOwnPerson() = 0;
  virtual int32_t OwnProfession() = 0;
  virtual int32_t OwnMapNumber() = 0;
  // The own character's remaining points and its payment-kinds mask (bit values 2 and 4 open the two
  // payment services).
  virtual int32_t OwnPoints() = 0;
  virtual uint16_t PaymentKindsMask() = 0;
  // Both the own person's horse reference and its horse byte (the riding flag) are set.
  virtual bool OwnHorseReady() = 0;
  // Tqo_Role.TestItemCount: the own character's pieces of the item compared with the amount
  // (comparison 0: at least the amount).
  virtual bool TestItemCount(int32_t /*item*/, int32_t /*comparison*/, int32_t /*amount*/) = 0;
  // The person manager's move orders (map coordinates) and its leap flag.
  virtual bool LeapFlag() = 0;
  virtual void SetLeapFlag() = 0;
  virtual void WalkTo(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual void LeapTo(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual void WalkToByGrid(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual void WalkToInScene(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  virtual void WalkToInHall(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  // The map view: its origin in map pixels and its scroll direction (0 none).
  virtual int32_t ViewLeft() = 0;
  virtual int32_t ViewTop() = 0;
  virtual void SetScrollDirection(int32_t /*direction*/) = 0;
  // What is drawn over the finished map: the hover lists, the house overlays, the outline of the actor
  // under the pointer and the ammunition layer.
  virtual void DrawPointerLayers() = 0;
  // The map control's draw list of the frame (kind 0: a flying item), kept in order of y, then x.
  virtual void AddToDrawList(TObject* /*object*/, int32_t /*kind*/, int32_t /*sortY*/, int32_t /*sortX*/) = 0;
  // The ground items of the scene (Tqo_GdItemManager.AddItem): one more item at (x, y).
  virtual void AddGroundItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t /*y*/,
                             int32_t /*x*/) = 0;
  // The own character's bags (see kMainBag): the slots in use and one slot; a slot outside the count
  // reads as empty.
  virtual int32_t BagSlotCount(int32_t /*bag*/) = 0;
  virtual TBagSlotView BagSlotAt(int32_t /*bag*/, int32_t /*index*/) = 0;
  // Tqo_NPCManager.UpdateAll: every NPC refreshed.
  virtual void UpdateAllNpcs() = 0;
  // What the scene change asks of the own person, the person manager and the map view: the facing, the
  // ship aboard (0 none), a move to a point, the map's size, the view centred on the own person, the
  // scene's NPCs and roaming creatures dropped and reloaded.
  virtual uint8_t OwnFacing() = 0;
  virtual int32_t ShipNumber() = 0;
  // The own person's boat position (the camera follows it while the ship manager's boat flag is set).
  virtual void OwnBoatPosition(int32_t& /*x*/, int32_t& /*y*/) = 0;
  virtual void MoveOwnPersonTo(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void SetMapSize(int32_t /*width*/, int32_t /*height*/) = 0;
  virtual void CentreViewOnOwnPerson() = 0;
  virtual void ReloadSceneActors() = 0;
  // The own character's scene-bound flag; its aspect show (scene 6457) on or all three flags off.
  virtual void ClearSceneBoundFlag() = 0;
  virtual void SetAspectShow(bool /*on*/) = 0;
  // The command window's mark for the own person, given to it again.
  virtual void ApplyCommandMark() = 0;
  // After a battle: action 0 with parameter 0, frame value 8 and duration 100; no pointed person. The
  // horse mounted again when there is one.
  virtual void ResetOwnActionAfterBattle() = 0;
  virtual void TryMountHorse() = 0;
  // A battle starts: the own person's horse, when it has one, asks to dismount.
  virtual void DismountForBattle() = 0;
  // The own guild number and the guild that owns the headquarters of the directory's index.
  virtual int32_t OwnGuildNumber() = 0;
  virtual int32_t HeadquartersOwner(int32_t /*index*/) = 0;
  // When the own person leads a team, the members' scene change to the arrival point (message 47 after
  // 8, or after 93).
  virtual void SendTeamSceneChange(bool /*rechange*/, uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/,
                                   uint8_t /*facing*/) = 0;
  // The own character's work state (5 working an area, 2 working) and the own person's action state,
  // read from the person manager's own entry.
  virtual int32_t WorkState() = 0;
  virtual void SetWorkState(int32_t /*state*/) = 0;
  virtual int32_t OwnActionState() = 0;
  virtual void RestoreAutoWork(const TAutoWorkFields& /*fields*/) = 0;
  virtual void StartAutoWork(int32_t /*mode*/) = 0;
  virtual void PutOnQuickBar(int32_t /*bag*/, int32_t /*slot*/) = 0;
  virtual int32_t Money() = 0;
  virtual void SetPageBoyHired() = 0;
  // The own scene change (message 8): the ride remembered when the own person rides a horse into or out
  // of the horse-keeping scene; the role flag of the team-battle scenes; the old scene's actors cleared
  // (formation groups, every person after the own one's state is saved, public-transport vehicles,
  // children but the own child); the own person made again at the point with its facing and scene, and
  // its pregnancy mark shown again; the transformation of scene 3345; the automatic-work flag; the
  // groups rebuilt from the teams; the scene's rules for the role; the follower's place sent again.
  virtual void RememberRide() = 0;
  virtual void ClearTeamBattleFlag() = 0;
  virtual void ClearSceneActors() = 0;
  virtual void CreateOwnPerson(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/, uint16_t /*scene*/) = 0;
  virtual void TransformOwnPerson(int32_t /*figure*/) = 0;
  virtual void ClearAutoWorkFlag() = 0;
  virtual void RebuildGroupsFromTeams() = 0;
  virtual void ApplySceneRules() = 0;
  virtual bool OwnPersonFollows() = 0;
  // The persons' messages (2 to 24, 97, 98): the own character's equipment (Tqo_Role: a piece put on
  // from the bags, a special piece worn straight from the bags, the piece marked for return taken back,
  // a slot emptied, the group codes 10..12), the formation group of a person entering with its team
  // (Tqo_GroupManager, only while no scene loads), the group of a leader who leaves, and the map view's
  // camera target (Tqo_MapCtrl.SetCameraTarget).
  virtual void EquipItem(uint8_t /*slot*/, uint16_t /*item*/, uint8_t /*grade*/,
                         uint16_t /*secondValue*/) = 0;
  virtual void WearSpecialItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                               uint8_t /*slot*/) = 0;
  virtual void ReturnMarkedEquipment(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void UnequipSlot(uint8_t /*slot*/) = 0;
  virtual void UnequipGroup(uint8_t /*code*/) = 0;
  virtual void JoinTeamGroup(int32_t /*personId*/) = 0;
  virtual void RemoveGroupOfLeader(int32_t /*leaderId*/) = 0;
  virtual void SetCameraTarget(int32_t /*x*/, int32_t /*y*/) = 0;
  // The own character's school and the school directory's overall switch.
  virtual int32_t OwnSchoolId() = 0;
  virtual bool SchoolSwitchOn() = 0;
  // The game clock's news for the NPC manager: a new period (0..11), a new step (scenes with NPCs that
  // follow the clock).
  virtual void SetNpcPeriod(int32_t /*period*/) = 0;
  virtual void NpcClockStep() = 0;
  // The own character is in a team whose leader is someone else.
  // The own character is in a team that has members; the hunter manager's current hunter item.
  virtual bool OwnTeamHasMembers() = 0;
  virtual int32_t CurrentHunterItem() = 0;
  virtual bool FollowsOtherLeader() = 0;
  // --- map event objects
  // The own person plays the animation of a teleport (its travel byte): map objects of types 1-3 and
  // hunters ignore it meanwhile.
  virtual bool OwnPersonTravelling() = 0;
  // --- end map event objects
  // --- What the team-news message (47) sets in the school and guild directories: the top guild
  // (Tqo_OrgManager), the schools' overall switch and the switch of one listed school (1 on, 2 off),
  // and the school post lists read from the body after the sub-code (Tqo_FactionManager.ReadSchoolPosts).
  virtual void SetTopGuildId(uint16_t /*guildId*/) = 0;
  virtual void SetSchoolsSwitch(bool /*on*/) = 0;
  virtual void SetSchoolSwitch(uint16_t /*schoolId*/, bool /*on*/) = 0;
  virtual void ReadSchoolPosts(std::string_view /*posts*/) = 0;
};

// Set while the own character and the scene's actors exist; null otherwise.
extern TActorServices* ActorServices;

// The own character's school while the actors exist; 0 otherwise.
inline int32_t OwnSchoolOrNone() {
  return ActorServices != nullptr ? ActorServices->OwnSchoolId() : 0;
}
