// The map decorations of scene events: Tmav_MovingArrow, eight arrows of pic\ItemNpc5.mrg crossing the
// map view in four directions (event effect 46), and Tmav_MovinGjiguan, a four-frame trap animation
// shown in place of a trap NPC, which stays hidden while it runs (event effect 47). Each is one global
// object that the scene's drawing draws every frame and frees once its alive flag is 0.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "platform/rect.h"

class Tqo_Mem8bit;

class Tmav_MovingArrow {
 public:
  static constexpr int32_t kArrows = 8;
  // Tmav_MovingArrow.Create: the arrows at their start points around the map view's origin.
  Tmav_MovingArrow(int32_t viewX, int32_t viewY);
  ~Tmav_MovingArrow();
  Tmav_MovingArrow(const Tmav_MovingArrow&) = delete;
  Tmav_MovingArrow& operator=(const Tmav_MovingArrow&) = delete;

  // Once 10 ms of the timer's period have passed every arrow takes its step; the flight ends (alive 0)
  // as soon as one arrow is left of x -100 or above y -80 (map coordinates).
  void Tick();
  // Tick, then each arrow pasted with its key colour skipped at its map point minus the view origin.
  void Draw(int32_t viewX, int32_t viewY);

  struct TArrow {
    std::unique_ptr<Tqo_Mem8bit> Picture;
    int32_t X = 0, Y = 0;
  };
  std::array<TArrow, kArrows> Arrows;
  uint8_t Alive = 1;
  TvoTime Timer;
};

class Tmav_MovinGjiguan {
 public:
  static constexpr uint32_t kStepMs = 560;
  static constexpr int32_t kFrameWidth = 38;
  // The picture entry of trap type 1..10; null for any other type.
  static const char* PictureName(int32_t trapType);
  // The frame height of a type: 46 for types 5 and 6, else 50.
  static int32_t FrameHeight(int32_t trapType);

  // Tmav_MovinGjiguan.Create at the map point (x, y); `npcObject` is the object number of the hidden
  // NPC that the end shows again. The caller makes no trap for a type outside 1..10.
  Tmav_MovinGjiguan(int32_t trapType, int32_t y, int32_t x, int32_t npcObject);
  ~Tmav_MovinGjiguan();
  Tmav_MovinGjiguan(const Tmav_MovinGjiguan&) = delete;
  Tmav_MovinGjiguan& operator=(const Tmav_MovinGjiguan&) = delete;

  // More than 560 ms after the last step the next frame; after frame 3 the trap ends on frame 3 (alive
  // 0) and its NPC, looked up again by its object number, is shown.
  void Tick();
  // Tick, then the current frame pasted at the map point minus the view origin.
  void Draw(int32_t viewX, int32_t viewY);

  std::unique_ptr<Tqo_Mem8bit> Picture;
  uint8_t Frame = 0;
  uint8_t TrapType = 1;
  TRect Source;
  int32_t X = 0, Y = 0;
  int32_t NpcObject = -1;
  uint32_t LastStep = 0;
  uint8_t Alive = 1;

 private:
  void UpdateSource();
};

// The objects while they exist; null otherwise.
extern Tmav_MovingArrow* mav_MovingArrow;
extern Tmav_MovinGjiguan* mav_MovinGjiguan;

// Event effect 46: the arrows around the view's origin unless arrows fly already.
void StartMovingArrows(int32_t viewX, int32_t viewY);
// Event effect 47: a trap of the type at the NPC's map point unless one runs; the NPC (found by its
// object number, -1 none) is hidden. A type outside 1..10 makes no trap and leaves the NPC shown.
void StartMovingTrap(int32_t trapType, int32_t x, int32_t y, int32_t npcObject);
// The scene's per-frame drawing of both; each is freed (its global cleared) after a Draw that ended it.
void DrawSceneDecorations(int32_t viewX, int32_t viewY);
// Frees both (the world stage ends).
void FreeSceneDecorations();
