// Tfy_Pet: the Q-pet that follows a person on the map. The companions service makes, draws and frees it
// (TCompanionServices::AttachPetToMan, DetachPetFromMan) and the person keeps a pointer to it
// (Tqo_Man::Pet). Message 183's errand messages keep the pet's errand state here; the pet's drawing reads
// it (the errand value against the scene controller's PetErrandTick decides when an errand is over).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

class Tfy_Pet {
 public:
  // --- shared: what the pet windows read of the pet that follows the own person
  int32_t Kind = 0;
  int32_t Money = 0;
  std::string Name;
  int32_t Figure = 0;           // the figure drawn; 0 (after a reset) draws nothing
  uint8_t Wandering = 0;        // the pet went out to play
  int32_t ErrandTimeSpent = 0;  // ms the running errand had lasted when the server started it
  int32_t SkillExp = 0;
  int32_t SellSkill = 0;
  int32_t BuySkill = 0;
  int32_t DepositSkill = 0;
  int32_t RepairSkill = 0;
  int32_t DeliverSkill = 0;
  int32_t FindSkill = 0;
  uint8_t Backpack = 0;  // the pet carries the pet backpack (item 58205)
  // --- end shared

  // --- pets: the errand state the server gives (bytes used as flags, 0 or 1)
  static constexpr int32_t kErrandKinds = 6;
  static constexpr int32_t kPlayKind = 99;
  static constexpr int32_t kFirstTrainingKind = 100;

  // One flag per errand kind 1 selling, 2 buying, 3 depositing, 4 taking to repair, 5 delivering,
  // 6 searching for a person (index kind - 1).
  std::array<uint8_t, kErrandKinds> Errands{};
  uint8_t Playing = 0;     // errand kind 99
  uint8_t OutPlaying = 0;  // the pet has actually left to play
  uint8_t Away = 0;        // away from its owner
  uint8_t Returning = 0;   // walks back to its owner from off-screen
  uint8_t OutOfSight = 0;
  uint8_t Training = 0;     // trains in seclusion and is not drawn
  int32_t ErrandValue = 0;  // the server's value the drawing compares with the time since the errand began

  // The flag of an errand kind: 1..6 their own, 99 playing with out-playing, 100 and above training.
  // False (nothing set) for any other kind.
  bool StartErrand(int32_t kind) {
    if (kind >= 1 && kind <= kErrandKinds) {
      Errands[static_cast<size_t>(kind - 1)] = 1;
    } else if (kind == kPlayKind) {
      Playing = 1;
      OutPlaying = 1;
    } else if (kind >= kFirstTrainingKind) {
      Training = 1;
    } else {
      return false;
    }
    return true;
  }
  // One of the six errands (not playing, not training) is running.
  bool OnErrand() const {
    return std::any_of(Errands.begin(), Errands.end(), [](uint8_t flag) { return flag != 0; });
  }
  // --- end pets
};

// The pet that follows the own person; null without one (companion_live.cpp).
Tfy_Pet* OwnFollowingPet();
