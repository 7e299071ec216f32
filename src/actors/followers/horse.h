// Tqo_Horse: a person's horse. An unridden horse walks after its owner to its place behind the owner's
// walk target; the own person's horse can be called to its owner and then asks the server to let the
// owner mount; a ridden horse moves with its rider. The map draws it on tile maps with an information
// plate (name, and for the own horse its attack, life and stamina).
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_object.h"

class Tqo_Man;

// Horse states: standing, following the owner, walking to the owner to be mounted, ridden.
enum : uint8_t { kHorseStanding = 0, kHorseFollowing = 1, kHorseComing = 2, kHorseRidden = 3 };

// Horse commands of message 159/2.
enum : uint8_t { kHorseMountRequest = 1, kHorseDismountRequest = 2 };

// The name of horse kind 0..5 (the race plates show the racers' mounts by it); empty for another kind.
std::string HorseKindNameOf(int32_t kind);
// Whether a kind names a horse of the kind table (0..5); any other kind means no horse.
bool IsHorseKind(int32_t kind);

class Tqo_Horse : public TSceneObject {
 public:
  explicit Tqo_Horse(Tqo_Man& owner) : Owner(owner) {}
  ~Tqo_Horse() override;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Horse; }
  // A left click asks to mount (or to dismount); a right click opens the horse command window.
  void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { TryMount(); }
  void RightClick(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { OpenNameWindow(); }

  // Kind 0..5 of the horse kind table: name, stamina and figure from the table (another kind raises
  // ERangeError; horse_kinds.cpp).
  void SetKind(int32_t kind);
  void SetName(const std::string& name) { Name = name; }
  const std::string& GetName() const { return Name; }

  // --- Following and mounting (horse.cpp).
  // Walks to its place behind the owner's new walk target (x, y).
  void FollowOwnerTo(int32_t x, int32_t y);
  void Stop();
  void SetRidden();
  // The own person's horse clicked: refused in a team and with a valuables escort, a dismount request
  // while ridden, else the horse comes to its owner.
  void TryMount();
  void WalkToOwner();
  void RequestDismount();
  void OpenNameWindow();
  void Tick();

  // --- Drawing (horse_plate.cpp).
  void Draw(int32_t viewX, int32_t viewY);
  void DrawInfoPlate(int32_t viewX, int32_t viewY);

  Tqo_Man& Owner;
  uint8_t MountRequested = 0;
  int32_t Kind = 0;
  int32_t Figure = 0;
  std::string Name;
  int32_t Stamina = 0;
  int32_t MaxStamina = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  uint32_t WalkClock = 0;
  uint32_t FrameClock = 0;
  int32_t SegmentStartX = 0;
  int32_t SegmentStartY = 0;
  uint8_t State = kHorseStanding;
  uint8_t Facing = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameTime = 120;
  // Values the horse messages and the scene change carry along with the horse (life value, a word and
  // the own-horse byte).
  int32_t Value32 = 0;
  uint16_t Value16 = 0;
  uint8_t OwnByte = 0;

 private:
  // The walking step toward the target from the segment start at the given speed.
  void WalkStep(int32_t speed);
  int32_t WalkSpeed();
};

// The figure a horse of the kind (0..5) is drawn with; 0 for another kind.
int32_t HorseFigureOfKind(int32_t kind);
// The full life value of a horse of the kind (0..5), the length of its life bar; 0 for another kind.
int32_t HorseLifeSpanOfKind(int32_t kind);
// The lengths (0..50 for values in range) of the information plate's life bar, by the own record's kind
// byte (kind + 1) and life value, and of its stamina bar.
int32_t HorseLifeBarLength(uint8_t kindByte, uint32_t life);
int32_t HorseStaminaBarLength(int32_t stamina, int32_t maxStamina);
// The map paint hooks of horses: their figures in the draw list, their plates in the name pass and
// under the pointer. Other kinds keep the hooks installed before.
void InstallHorsePaintHooks();
void RemoveHorsePaintHooks();
