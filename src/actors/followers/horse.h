// Tqo_Horse: a person's horse, led or ridden. So far what the person's walking asks of it: its kind and
// position, following the owner, stopping and the per-tick step.
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_object.h"

class Tqo_Man;

// Horse states: standing, following the owner, walking to the owner to be mounted, ridden.
enum : uint8_t { kHorseStanding = 0, kHorseFollowing = 1, kHorseComing = 2, kHorseRidden = 3 };

class Tqo_Horse : public TSceneObject {
 public:
  explicit Tqo_Horse(Tqo_Man& owner) : Owner(owner) {}
  ~Tqo_Horse() override;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Horse; }

  // Walks to its place behind the owner's target; stops where it stands; the per-tick step.
  void FollowOwnerTo(int32_t x, int32_t y);
  void Stop();
  void Tick();
  // Kind 0..5 of the horse kind table: name, stamina and figure from the table (another kind raises
  // ERangeError); the ridden state (horse_kinds.cpp).
  void SetKind(int32_t kind);
  void SetRidden();

  Tqo_Man& Owner;
  int32_t Kind = 0;
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Value32 = 0;
  uint16_t Value16 = 0;
  uint8_t OwnByte = 0;
  int32_t Figure = 0;
  int32_t Stamina = 0;
  int32_t MaxStamina = 0;
  uint8_t State = kHorseStanding;
};

// The figure a horse of the kind (0..5) is drawn with; 0 for another kind.
int32_t HorseFigureOfKind(int32_t kind);
