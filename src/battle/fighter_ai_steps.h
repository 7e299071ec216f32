// Small rules the AI's move step and action choice share: ranges of numbers, open fighters, the die of
// the AI's random source and the NPC definition of a fighter.
#pragma once

#include <cstdint>

#include "battle/combatant.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "scene/npc_data.h"

namespace fighter_ai_steps {

// A fighter that can be seen and met: in use, standing and not hidden.
inline bool IsOpen(const Human& f) {
  return f.InUse == 1 && f.Down == 0 && f.Hidden == 0;
}

// A uniform number 0..n-1 (0 for n below 1).
inline int32_t Draw(int32_t n) {
  return n > 0 ? static_cast<int32_t>(AiRandom(static_cast<uint32_t>(n))) : 0;
}

// The NPC definition of a source index; an index outside the table has an empty one.
inline const NpcRecord& DefinitionOf(int32_t sourceIndex) {
  static const NpcRecord kNone{};
  if (sourceIndex < 0 || sourceIndex >= kNpcTableRecords) return kNone;
  return NpcMainTable.Records[static_cast<size_t>(sourceIndex)];
}

}  // namespace fighter_ai_steps
