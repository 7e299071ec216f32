// Tqo_Horse: a person's horse, led or ridden. So far what the person's walking asks of it: its kind and
// position, following the owner, stopping and the per-tick step.
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_object.h"

class Tqo_Man;

class Tqo_Horse : public TSceneObject {
 public:
  explicit Tqo_Horse(Tqo_Man& owner) : Owner(owner) {}
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Horse; }

  // Walks to its place behind the owner's target; stops where it stands; the per-tick step.
  void FollowOwnerTo(int32_t x, int32_t y);
  void Stop();
  void Tick();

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
  uint8_t State = 0;  // 3: ridden
};
