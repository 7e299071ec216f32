// TDox_ChildManager: every child actor of the current scene (TDox_ChildMan) and what the client knows of
// the player's own child: its 1777-byte record, carried items, equipment and common skills, its walk
// order and its armed work. It creates and removes actors on the server's word, advances them once a
// frame, lists them in the frame's draw list, places children beside their owners (on foot, in carriages
// and on ships) and starts the turn-and-fade effect of a child setting off or coming back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/companions/child_actor.h"
#include "services/companion_services.h"

class Tqo_Mem8bit;

#pragma pack(push, 1)
// An equipment slot of the own child: item id (0 empty), second value, grade.
struct TChildEquipSlot {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t grade = 0;
};
// A common skill of the own child: a spare byte, the level and the proficiency.
struct TChildCommonSkill {
  uint8_t spare = 0;
  uint8_t level = 0;
  uint32_t proficiency = 0;
};
#pragma pack(pop)
static_assert(sizeof(TChildEquipSlot) == 5 && sizeof(TChildCommonSkill) == 6);

// The fields of the own child's record (message 191 sub-code 68) that the manager keeps for the child
// windows; the actor takes its id, model, sex, byte 30, position, scene and name.
struct TOwnChildRecord {
  static constexpr size_t kSize = 1777;
  static constexpr size_t kCarriedEntries = 308;
  uint16_t WordA = 0;
  uint32_t ValueB = 0;
  uint32_t ValueC = 0;
  int32_t ChildId = 0;
  uint32_t MotherId = 0;
  uint32_t FatherId = 0;
  uint32_t GuardianId = 0;
  uint8_t ByteD = 0;
  uint8_t Model = 0;
  uint8_t Sex = 0;
  uint8_t ActorByte = 0;
  std::array<uint8_t, 7> BlockE{};
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t SceneId = 0;
  ShortString<16> Name{};
  ShortString<16> FatherName{};
  ShortString<16> MotherName{};
  uint32_t Birthday = 0;
  std::array<uint16_t, 10> FirstSettings{};
  std::array<uint16_t, 10> SecondSettings{};
  // The owner's qi and internal force at or below which the child gives medicine.
  uint32_t MedicineQi = 0;
  uint32_t MedicineInnerForce = 0;
};
// The record's offsets the manager reads.
namespace own_child_record {
inline constexpr size_t kChildId = 11;
inline constexpr size_t kModel = 28;
inline constexpr size_t kX = 38;
inline constexpr size_t kScene = 42;
inline constexpr size_t kName = 44;
inline constexpr size_t kEquipment = 99;
inline constexpr size_t kCarried = 144;
inline constexpr size_t kCommonSkills = 1684;
inline constexpr size_t kFirstSettings = 1708;
inline constexpr size_t kSecondSettings = 1728;
inline constexpr size_t kKeepResources = 1748;
inline constexpr size_t kMedicineQi = 1750;
}  // namespace own_child_record

// What the manager asks of the child directory and of the own child's item pages; their owners fill
// the hooks when they are made (an empty hook does nothing).
struct TChildManagerHooks {
  // The directory: route walkers forgotten after their time, a scene record stored, the child of an
  // owner shown beside it (person slot or -1).
  std::function<void()> expireTravellers;
  std::function<void(const TChildSceneRecord& record)> storeSceneRecord;
  std::function<void(int32_t ownerId, int32_t personSlot)> showKidOfOwner;
  // The own child's carried items loaded from the record's 5-byte entries (item, second value, grade).
  std::function<void(const uint8_t* entries, int32_t count)> loadCarriedItems;
  // The next leg of the own child's walk order (the frame update, while it stands with PathStep > 0).
  std::function<void()> nextWalkLeg;
};

class TDox_ChildManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  static constexpr int32_t kEquipmentSlots = 9;
  static constexpr int32_t kCommonSkillCount = 4;
  static constexpr int32_t kLegCount = 3;

  // Create: the six interface picture ids looked up; everything else empty.
  TDox_ChildManager();
  // Destroy: every actor freed.
  ~TDox_ChildManager();
  TDox_ChildManager(const TDox_ChildManager&) = delete;
  TDox_ChildManager& operator=(const TDox_ChildManager&) = delete;

  // --- Actors.
  // The slot below HighIndex of the child's actor, -1 when absent or marked for removal.
  int32_t IndexOfChild(int32_t id) const;
  // The actor of a slot; null for a slot out of 0..HighIndex-1 or a free one.
  TDox_ChildMan* ChildAt(int32_t slot) const;
  TDox_ChildMan* FindChild(int32_t id) const { return ChildAt(IndexOfChild(id)); }
  // The lowest free slot, -1 when all are taken.
  int32_t FindFreeSlot() const;
  // The new actor's slot; -1 when the id already has an actor or every slot is taken.
  int32_t CreateChild(int32_t id);
  // Frees the child's actor (the own child's also empties the carried pages). During the frame update
  // the actor is only marked and freed after the loop; an actor that removes itself (vanishing, or
  // ending its route in a city) is marked the same way and freed by the next frame loop's end.
  void RemoveChild(int32_t id);
  // A scene record: a new actor from the record, or an existing one takes only state, model and sex.
  void AddOrUpdateChild(const TChildSceneRecord& record);
  // Message 191 sub-code 82 after its count: whole 39-byte records until the body or the slots end.
  void LoadSceneChildren(const std::string& body);
  // Message 191 sub-code 68: the 1777-byte own child record; a shorter body is ignored.
  void LoadOwnChild(const std::string& body);
  // Every actor but the own child's is freed.
  void ClearForSceneChange();
  // The map-entry handler's placing of an idle own child beside the own character in the new scene.
  void PlaceOwnChildInScene(int32_t x, int32_t y, uint8_t facing, uint16_t scene, int32_t speed);

  // --- Frame.
  void UpdateFrame();
  // The visible children of the current scene in the view's rectangle go into the map's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // The owner's child sitting with it in a carriage, at its ship/seat position.
  void AddSeatedChildToDrawList(int32_t ownerId);

  // --- Children and their owners.
  void SetChildName(int32_t id, const std::string& name);
  void SetChildSpeed(int32_t ownerId, int32_t speed);
  void StartFade(int32_t slot, uint8_t kind);
  // The child back with its owner: its slot, or -1.
  int32_t ReturnChildToOwner(int32_t id, int32_t slot);
  // The scene controller's child home scene by the current scene.
  void ChooseHomeScene();
  void SeatChildWithOwner(int32_t personSlot, int32_t carriage);
  void SetChildSailing(int32_t ownerId, int32_t value);
  void PlaceChildOnShip(int32_t ownerId, int32_t x, int32_t y);
  void MoveChildOnShip(int32_t mode, int32_t ownerId, uint8_t facing, int32_t y, int32_t x);
  void WalkChildNear(int32_t childId, int32_t x, uint8_t facing, int32_t y);
  void JumpChild(int32_t ownerId, uint8_t facing, int32_t y, int32_t x);
  // The wind and whirl pictures of the effect, loaded on first use.
  void LoadFadePictures();
  bool InFrameUpdate() const { return updating_; }

  // --- Fields.
  int32_t PathStep = -1;
  int32_t GoalX = 0;
  int32_t GoalY = 0;
  int32_t PathOriginCol = 0;
  int32_t PathOriginRow = 0;
  int32_t ActorCount = 0;
  // "fgt001", "anm001", "anm014", "anm008", "anm012", "anm021".
  std::array<int32_t, 6> PictureIds{};
  std::unique_ptr<Tqo_Mem8bit> WindPicture;
  std::unique_ptr<Tqo_Mem8bit> WhirlPicture;
  std::array<std::unique_ptr<TDox_ChildMan>, kCapacity> Actors;
  TDox_ChildMan* OwnChild = nullptr;
  int32_t HighIndex = 0;
  uint8_t WorkKind = 0;
  std::array<std::array<TChildItemEntry, kChildItemPageEntries>, kChildItemPages> CarriedPages{};
  std::array<uint16_t, kLegCount> LegCodes{};
  uint8_t LegIndex = 0;
  TOwnChildRecord OwnRecord;
  std::array<TChildEquipSlot, kEquipmentSlots> Equipment{};  // slots 1-9
  std::array<TChildCommonSkill, kCommonSkillCount> CommonSkills{};
  uint8_t KeepResourcesSet = 0;
  uint8_t PickupListSet = 0;
  TChildManagerHooks Hooks;

  // --- own child's items, walk orders, work and the directory's calls (child_items.cpp,
  // child_walk_orders.cpp, child_work.cpp)
  // The page (0..3) of an item by its kind as the own character's bags choose it; -1: no page.
  static int32_t CarriedPageOf(uint16_t item);
  // The tools and seeds of the children's work: removed by their lowest grade.
  static bool IsToolOrSeed(uint16_t item);
  void ClearCarriedItems();
  // `count` 5-byte entries (item, second value, grade); those with an item are added.
  void LoadCarriedItems(const uint8_t* entries, int32_t count);
  // Into the first empty slot of the item's page (state 0); a full page keeps the item out (false).
  bool AddCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  // Empties one slot of the item: a tool or seed its lowest grade; others the first that matches in the
  // mode (1 item, value and grade; 2 item in state 16; 3 item, value and grade in state 18).
  void FindCarriedItemSlot(int32_t mode, uint16_t item, uint8_t grade, uint16_t secondValue);
  // Message 191/74: each item `count` times with second value 0 and its default grade, until its page is
  // full.
  void AddCarriedItemCounts(const std::vector<std::pair<uint16_t, uint16_t>>& itemsAndCounts);
  // Message 191/75: each item taken along on an errand removed (mode 2).
  void RemoveErrandItems(const std::vector<TChildItemEntry>& items);
  void SetCarriedItemState(uint16_t item, uint16_t secondValue, uint8_t state, uint8_t grade);
  void ChangeCarriedItemGrade(uint16_t item, uint16_t secondValue, uint8_t newGrade, uint8_t oldGrade);
  // Slots of all pages holding the item with the grade.
  int32_t CountCarriedItem(uint16_t item, uint8_t grade) const;
  // Mode 1: slots of the item's page holding the item; mode 2: with that value and grade; others 0.
  int32_t CountCarriedItemOf(int32_t mode, uint16_t item, uint8_t grade, uint16_t secondValue) const;
  // Occupied slots of all pages and equipment slots 1-8.
  int32_t CountCarriedItems() const;
  // The weight bytes of the items of all occupied slots.
  int32_t CarriedWeight() const;
  // The page's slot holding the item with the lowest grade, ties to the lowest slot; -1 none.
  int32_t FirstSlotOfItem(int32_t page, uint16_t item) const;
  // Every page's items moved to its front, in order.
  void CompactCarriedItems();
  // Equipment slots 1, 3 and 6 show on the child's body as its looks 1, 2 and 3.
  void SetChildLook(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade, uint16_t secondValue);
  void EquipOwnChild(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade, uint16_t secondValue);
  void UnequipOwnChild(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade, uint16_t secondValue);
  // The medicines of page 3 for the attribute, used until the value is lifted above the threshold and
  // sent to the server one by one; true when any was used.
  bool UseMedicine(int32_t code, int32_t current, int32_t threshold);

  // Walk orders (child_walk_orders.cpp): the own character set off towards (x, y) in the facing.
  void OrderOwnChildWalk(int32_t x, int32_t y, uint8_t facing);
  void OrderWalkDirect(int32_t x, int32_t y, uint8_t facing);
  void OrderWalkTileMap(int32_t x, int32_t y, uint8_t facing);
  void OrderWalkHeadquarters(int32_t x, int32_t y, uint8_t facing);
  void OrderWalkOnDeck(int32_t x, int32_t y, uint8_t facing);
  void WalkOwnChildOnTileMap(int32_t x, int32_t y);
  void WalkOwnChildOnDeck(int32_t x, int32_t y);
  void WalkOwnChildInHeadquarters(int32_t x, int32_t y);
  // The frame update's next leg while the own child stands with an order.
  void NextWalkOrderLeg();
  // A placed map object takes the 16-pixel cell.
  static bool IsBlockedByMapObject(int32_t column, int32_t row);
  // The order's walk points (grid turn points' cell centres, or the headquarters' walk points), copied
  // when the order is made; whether its legs are walked in ship coordinates.
  struct TChildLegPoint {
    int32_t x = 0;
    int32_t y = 0;
  };
  std::vector<TChildLegPoint> WalkLegPoints;
  bool WalkLegsOnDeck = false;

  // Work in work areas (child_work.cpp): the squared reach of a tool or seed (-1 none), the carried tool
  // of the armed kind (-1 none, -2 seeds without the field tool), the reach test, and the armed click.
  static int32_t ToolReach(uint16_t item);
  int32_t FindWorkTool() const;
  bool IsWithinToolReach(int32_t pointerX, int32_t pointerY, uint16_t item) const;
  void StartWorkAtPointer(int32_t pointerX, int32_t pointerY);
  // The pointer's armed click: StartWorkAtPointer at the pointer's position.
  void WorkSpotClicked();
  // The own child exists and stands idle (state 0): it takes walk orders.
  bool OwnChildCanTakeOrder() const;
  // --- end own child's items

 private:
  // Frees the actor of the slot and lowers HighIndex past the free slots below it.
  void FreeSlot(int32_t slot);
  bool updating_ = false;
};

// The one manager while the world's actors exist; null otherwise.
extern TDox_ChildManager* Dox_ChildManager;
// Made with the scene controller's actor managers and freed with them.
void CreateChildManager();
void FreeChildManager();
