// The step clock of the battle scene's frame counters (the counters that animated battle pictures read
// are driven by elapsed milliseconds, so that stepping twice in one tick does not speed them up), and
// the effect pictures' counters: the falling snakes' step and frame and the "twelve_9" counter.
#pragma once

#include <cstdint>

class TDirectorSlots;
class TQM_Fight;

// The stamps of the three step blocks: every 300, 80 and 200 ms.
struct TSceneCounterClock {
  uint64_t SlowStamp = 0;
  uint64_t FastStamp = 0;
  uint64_t MediumStamp = 0;
};
// The blocks that run in one step.
struct TSceneCounterBlocks {
  bool Slow = false;    // 300 ms
  bool Fast = false;    // 80 ms
  bool Medium = false;  // 200 ms
};
// The blocks due at `now`, taken in the order 300, 80, 200 ms: a block runs when more than its period
// has passed since its stamp, and its stamp becomes `now`; a stamp later than `now` stops that block
// and the blocks after it.
TSceneCounterBlocks DueCounterBlocks(TSceneCounterClock& clock, uint64_t now);

// The effect pictures' counters for the due blocks. While the snake flag is set the snake step (slot 6)
// moves on in the 80 and in the 200 ms block, held at the effect's last step until the drawing ends
// the effect, and the snake frame (slot 5) every 200 ms, 0..3 then 0. In battle kind 21 the "twelve_9"
// counter (slot 0), once its picture set it to 1, moves every 80 ms up to 39, then to 0, where it stays.
void StepEffectPictureCounters(TDirectorSlots& slots, TQM_Fight& fight, const TSceneCounterBlocks& due);
