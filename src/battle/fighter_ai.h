// FighterAI: the 32-byte AI record of a camp-2 fighter (one per camp-2 slot in the battle state, and a
// copy in the fighter's own record), and Grade, which turns a skill value into a reach of 1..8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FighterAI {
  uint8_t SightRange = 0;       // largest grid distance at which targets are looked for
  uint8_t MayWander = 0;        // 0: an idle fighter never wanders
  uint8_t AttackReach = 0;      // acts on a target at most this far; above 2 prefers arts when farther
  uint8_t PreferredAction = 0;  // action kind the action choice starts from (0: random 2 or 3)
  uint8_t Rooted = 0;           // never moves
  uint8_t Passive = 0;          // never starts an action
  std::array<uint8_t, 2> Reserved6{};
  uint8_t TargetingOn = 0;  // 0: chooses no target
  uint8_t HurtOnly = 0;     // acts only while it has just been hit
  uint8_t ChaseRange = 0;   // a chosen target farther than this is dropped
  uint8_t Anchored = 0;     // second never-move flag
  uint8_t AiSpare12 = 0;
  std::array<uint8_t, 19> Reserved13{};
};
#pragma pack(pop)
static_assert(sizeof(FighterAI) == 32);
static_assert(offsetof(FighterAI, TargetingOn) == 8 && offsetof(FighterAI, AiSpare12) == 12);

// The reach grade 1..8 of a value. Wide: 0, 1-69, 70-99, 100-129, 130-159, 160-169, 170-179, the rest
// (180 and above, or negative). Narrow: 0-2, 3-4, 5-8, 9-16, 17-32, 33-64, 65-128, the rest.
uint8_t Grade(int32_t value, bool wide);

class TQM_Fight;

// A camp-2 slot's AI record from its class and definition (AiClass and SourceIndex set before).
void InitFighterAI(TQM_Fight& fight, int32_t slot);

// AiCopy of a camp-2 slot := its AI record; InitAndCopyFighterAI fills the record first.
void CopyFighterAI(TQM_Fight& fight, int32_t slot);
void InitAndCopyFighterAI(TQM_Fight& fight, int32_t slot);
