// The step clock of the battle scene's frame counters (the counters that animated battle pictures read
// are driven by elapsed milliseconds, so that stepping twice in one tick does not speed them up), and
// the effect pictures' counters: the falling snakes' step and frame and the "twelve_9" counter.
#pragma once

#include <cstdint>
#include <functional>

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

// The scene's own frame counters that the animated battle pictures and overlays read, and the timed
// show of the team battle (its flag and start, in milliseconds).
struct TSceneFrameCounters {
  int32_t Slow = 0;           // every 300 ms, 0..5
  int32_t Glow = 0;           // every 80 ms, 0..10
  int32_t SecondGlow = 0;     // every 80 ms, 0..28
  int32_t Battle1713200 = 5;  // every 200 ms in kind 14, battle 1713200: 5..12
  int32_t Battle1713300 = 0;  // every 200 ms in kind 14, battle 1713300: 0..5
  uint8_t TimedShow = 0;
  uint64_t TimedShowStart = 0;
};
// The frame counter of a named battle picture ("Status9", "nBArt1", "Twelve1", "Twelve13", "Twelve14");
// null while the picture is not made.
using TPictureFrameCounter = std::function<uint16_t*(const char* name)>;
// The team-battle counters in the director's slots: A, B, C, D, G, E and F.
inline constexpr int32_t kTeamCounterA = 68;
inline constexpr int32_t kTeamCounterB = 69;
inline constexpr int32_t kTeamCounterC = 70;
inline constexpr int32_t kTeamCounterD = 71;
inline constexpr int32_t kTeamCounterG = 72;
inline constexpr int32_t kTeamCounterE = 73;
inline constexpr int32_t kTeamCounterF = 83;
// The counters of the due blocks: the slow counter every 300 ms; every 80 ms the glow counters, the
// frames of "Status9", "nBArt1" and "Twelve1", "Twelve13" and "Twelve14" while the battle's first and
// second effect byte run them (the second byte ends at frame 5), the team-battle counters A to F in
// kind 19 and the end of a timed show after 20 s; every 200 ms counter G in kind 19 and the counters of
// battles 1713200 and 1713300 of kind 14.
void StepSceneFrameCounters(TSceneFrameCounters& counters, TDirectorSlots& slots, TQM_Fight& fight,
                            const TSceneCounterBlocks& due, uint64_t now,
                            const TPictureFrameCounter& frameOf);
