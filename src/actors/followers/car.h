// Tqo_Car: a cart or escort that follows a person. So far what the person's walking asks of it: its
// kind, name and position, and the walk, stop and tick that follow the owner.
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_object.h"

class Tqo_Man;

class Tqo_Car : public TSceneObject {
 public:
  explicit Tqo_Car(Tqo_Man& owner) : Owner(owner) {}
  ~Tqo_Car() override;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Cart; }

  // Walks after the owner toward (x, y); stops where it stands; the per-tick step.
  void WalkTo(int32_t x, int32_t y);
  void Stop();
  void Tick();

  Tqo_Man& Owner;
  int32_t Kind = 0;
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
};
