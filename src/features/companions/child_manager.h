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
