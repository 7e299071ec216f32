// Ground items: Tqo_GroundItem, one item lying on the ground of the current scene (dropped items, coins,
// landed loot, stall goods), and Tqo_GdItemManager, which holds them in 10,000 slots, lists the visible
// ones for the frame, and follows the own pick-ups and drops until the server answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/scene_object.h"

class Tqo_GdItemManager;

// What an item's drawing needs of the frame: the view origin, the scene mode, whether Ctrl is held, and
// the pointer on the screen.
struct TGroundPaintView {
  int32_t viewX = 0;
  int32_t viewY = 0;
  int32_t sceneMode = 0;
  bool ctrlHeld = false;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  uint16_t ownSceneId = 0;  // the scene the own person stands in
};

// The frame's view as the globals tell it (the map view, the scene, the HUD's Ctrl flag, the pointer).
TGroundPaintView CurrentGroundPaintView(int32_t viewX, int32_t viewY);

class Tqo_GroundItem final : public TSceneObject {
 public:
  // States: lying, own pick-up asked for, own drop waiting for the server; 21 and above a stall good
  // (stall slot = state - 20).
  static constexpr uint8_t kLying = 0;
  static constexpr uint8_t kPickUpPending = 1;
  static constexpr uint8_t kOwnDropPending = 16;
  static constexpr uint8_t kStallGoodBase = 20;
  // The scene in which every ground item shows as item 40941, and the item that opens the large frame.
  static constexpr uint16_t kDisguiseScene = 6461;
  static constexpr uint16_t kDisguiseItem = 40941;
  static constexpr uint16_t kLargeFrameItem = 40943;

  explicit Tqo_GroundItem(Tqo_GdItemManager& owner) : owner_(owner) {}

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::GroundItem; }
  // The window manager's press and release while the item is carried.
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  void Drop(TObject* target, TShiftState shift, int32_t x, int32_t y) override;

  void BeginCarry();
  void EndCarry(TObject* hovered);
  void DropOn(TObject* target);
  // Draws the item in the map's paint pass (also from the Ctrl pass, which adds the name).
  void Draw(int32_t viewX, int32_t viewY);
  void Draw(const TGroundPaintView& view);
  // The label of the item under the pointer, on the back surface.
  void DrawName(int32_t viewX, int32_t viewY);
  bool IsStallGood() const { return state > kStallGoodBase; }

  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t uses = 0;
  uint8_t state = kLying;
  uint8_t carried = 0;
  uint32_t ownerKey = 0;
  uint16_t itemId = 0;
  uint16_t valueWord = 0;

 private:
  // The item this one shows as (item 40941 in the disguise scene on scene maps).
  uint16_t ShownItem(const TGroundPaintView& view) const;
  Tqo_GdItemManager& owner_;
};

class Tqo_GdItemManager {
 public:
  static constexpr int32_t kCapacity = 10000;

  Tqo_GdItemManager() = default;
  // Frees every item; nothing outside keeps a reference to them.
  ~Tqo_GdItemManager();
  Tqo_GdItemManager(const Tqo_GdItemManager&) = delete;
  Tqo_GdItemManager& operator=(const Tqo_GdItemManager&) = delete;

  // A lying item; null when the manager is full.
  Tqo_GroundItem* AddItem(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);
  // Key -1: the own drop's placeholder (state 16); otherwise an item of that state and owner key.
  Tqo_GroundItem* AddItemWithKey(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses,
                                 int32_t key, uint8_t state);
  // The own drop's placeholder turns into the real item; anyone else's drop is a new lying item.
  Tqo_GroundItem* AddDroppedItem(int32_t ownerId, uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                 uint8_t uses);
  // Empties the manager before a new scene list (stall goods stay while the stall display shows them);
  // the own pending pick-ups and drops are told that they failed.
  void ReplaceAll();
  // One stall good (slot) or every good of the stall (slot -1).
  void RemoveItems(uint32_t key, int32_t slot);
  void EndPendingDrop(uint16_t itemId, uint16_t valueWord, uint8_t uses);
  void RemoveAt(int32_t slot);
  void RemoveGone(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);
  void RemoveTaken(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);
  void ConfirmPickUp(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);
  void RefusePickUp(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);
  void RequestPickUp(Tqo_GroundItem* item);
  void RequestStallGood(uint32_t key, int32_t slot);
  void AddToDrawList(int32_t viewX, int32_t viewY);

  int32_t FindItem(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses,
                   uint8_t state) const;
  int32_t FindStallGood(uint32_t key, int32_t slot) const;
  int32_t IndexOf(const Tqo_GroundItem* item) const;
  Tqo_GroundItem* ItemAt(int32_t slot) const;

  int32_t Count() const { return count_; }
  int32_t HighWaterMark() const { return mark_; }

 private:
  // The slot a new item takes; -1 when the manager is full.
  int32_t FreeSlot();
  // Frees the item of the slot after every reference to it is dropped.
  void FreeSlotItem(int32_t slot);
  void LowerMark();
  // The (item id, value word, uses, x, y) search of RemoveGone and RemoveTaken: a lying item, else one
  // waiting for the own pick-up, which then failed; -1 when neither.
  int32_t FindForRemoval(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses);

  // The slots up to the high-water mark (every slot above it is empty): a scene seldom holds more than a
  // few items, and the manager is made and freed with every scene.
  std::vector<std::unique_ptr<Tqo_GroundItem>> slots_;
  int32_t count_ = 0;
  int32_t mark_ = 0;  // the size of slots_
};

// The ground items of the world stage; made and freed with the scene's actors, null otherwise.
extern Tqo_GdItemManager* qo_GdItemManager;

// The pointer carries a ground item or remains (its drag icon is the caller's), and lets go of it again
// (nothing when it carries something else).
void CarryOnPointer(TObject* object);
void ReleaseFromPointer(const TObject* object);
// Drops every reference the pointer, the map view and the window manager hold to an object of the scene
// that is about to be freed (a carried or hovered ground item or remains).
void ForgetSceneObject(const TObject* object);
// The same, and when the pointer was carrying the object the player reads that someone else took it.
void ForgetTakenSceneObject(const TObject* object);
