// Remains of the dead: Tqo_Body, a named pile of a person's belongings lying in the scene, which the
// player drags onto the own person to ask for it, and Tqo_BodyManager, which holds the scene's remains in
// 2,800 slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/scene_object.h"

class Tqo_BodyManager;
struct TGroundPaintView;

class Tqo_Body final : public TSceneObject {
 public:
  // Every pile is drawn with this item's picture and dragged with its icon.
  static constexpr uint16_t kPileItem = 40937;

  explicit Tqo_Body(Tqo_BodyManager& owner) : owner_(owner) {}

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Body; }
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  void Drop(TObject* target, TShiftState shift, int32_t x, int32_t y) override;

  // Stores the keys and names the pile after its owner (from the player directory).
  void Init(int32_t ownerId, uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y);
  void BeginCarry();
  void EndCarry(TObject* hovered);
  void DropOn(TObject* target);
  // The draw-list callback: the pile's picture with its hit test.
  void DrawAndHitTest(int32_t viewX, int32_t viewY);
  void DrawAndHitTest(const TGroundPaintView& view);
  // The label of the pile under the pointer, on the back surface.
  void DrawName(int32_t viewX, int32_t viewY);

  int32_t ownerId = 0;
  std::string name;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t itemNumber = 0;
  uint16_t valueWord = 0;
  uint8_t pending = 0;
  uint8_t carried = 0;

 private:
  Tqo_BodyManager& owner_;
};

class Tqo_BodyManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  Tqo_BodyManager() = default;
  ~Tqo_BodyManager();
  Tqo_BodyManager(const Tqo_BodyManager&) = delete;
  Tqo_BodyManager& operator=(const Tqo_BodyManager&) = delete;

  // Frees every pile (and every reference the pointer, the map view and the hover hold to one).
  void Clear();
  // The slot of the new pile; -1 when the manager is full (the pile is not added).
  int32_t Add(int32_t ownerId, uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y);
  // The first matching pile that is not pending, else the first matching pending one.
  void Remove(uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y);
  int32_t Find(uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y, uint8_t pending) const;
  int32_t IndexOf(const Tqo_Body* body) const;
  void Delete(int32_t slot);
  void MarkPending(Tqo_Body* body);
  void PickUpRefused(uint16_t itemNumber, uint16_t valueWord);
  void AddVisibleToDrawList(int32_t viewX, int32_t viewY);

  Tqo_Body* BodyAt(int32_t slot) const;
  int32_t Count() const { return count_; }
  int32_t HighWaterMark() const { return mark_; }

 private:
  int32_t count_ = 0;
  std::array<std::unique_ptr<Tqo_Body>, kCapacity> slots_;
  int32_t mark_ = 0;
};

// The remains of the world stage; made and freed with the scene's actors, null otherwise.
extern Tqo_BodyManager* qo_BodyManager;
