// The mini-games the scene controller hosts in scene mode 3: the result a game writes before it ends,
// the gap between two reported results, and what each of the 64 kinds is.
#pragma once

#include <cstdint>

// The outcome the game object writes before it ends the game.
extern int32_t MiniGameResult;

// A result of a "late only" kind is applied only when at least this long has passed since the previous
// game ended.
constexpr uint32_t kMiniGameGapMs = 10000;

// What the controller knows of a game kind (1..64); every other kind has nothing.
struct TMiniGameKind {
  bool hasObject = false;   // a game object is made, drawn and freed
  bool stepped = false;     // the tick steps it
  bool lateOnly = false;    // its result waits for the gap
  bool tableStart = false;  // no 138/15 at its start
  bool tableEnd = false;    // no 138/19 at its end
  bool mouseDown = false, mouseMove = false, mouseUp = false, keyDown = false, keyUp = false;
};
TMiniGameKind MiniGameKindOf(int32_t kind);
