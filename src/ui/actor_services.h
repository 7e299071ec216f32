// What the window manager's routes need of the world's actors: the own character (Tqo_Role), the own
// person and the person manager (Tqo_ManManager), and the map view (Tqo_MapCtrl).
#pragma once

#include <cstdint>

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
  // Both the own person's horse reference and its horse byte are set.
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
};

// Set while the own character and the scene's actors exist; null otherwise.
extern TActorServices* ActorServices;
