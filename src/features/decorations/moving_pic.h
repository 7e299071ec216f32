// Tmav_MovingPic, the battle fog: four fog pictures of pic\ItemNpc3.mrg drifting slowly to the upper
// left over the one battle that has fog; made by the battle start's handler, drawn last by the battle
// screen and freed with the battle (the director owns it).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/presentation/battle_screen_steps.h"
#include "common/timers.h"

class Tqo_Mem8bit;

class Tmav_MovingPic final : public TBattleScreenCover {
 public:
  // Tmav_MovingPic.Create: the pieces "BFog1", "BFog2", "SFog1" and "SFog2" (an entry the archive lacks
  // draws nothing), each at a random place around the battle's view offset (vx, vy): x from vx - 200
  // to vx + 999, y from vy - 200 to vy + 599.
  Tmav_MovingPic(int32_t viewX, int32_t viewY);
  ~Tmav_MovingPic() override;
  Tmav_MovingPic(const Tmav_MovingPic&) = delete;
  Tmav_MovingPic& operator=(const Tmav_MovingPic&) = delete;

  // Once 100 ms of the timer's period have passed every piece moves by (-5, -2); then a piece left of
  // -400 or above -300 starts again below and right of the screen (x 700..1499, y 350..749).
  void Tick();
  // Tick, then every piece pasted with its key colour skipped at its place plus the battle's scroll.
  void Draw(int32_t scrollX, int32_t scrollY) override;

  struct TFogPiece {
    std::unique_ptr<Tqo_Mem8bit> Picture;
    int32_t X = 0, Y = 0;
  };
  std::array<TFogPiece, 4> Pieces;
  TvoTime Timer;
};

// The fog of a battle that starts, around the new battle's view offset.
std::unique_ptr<TBattleScreenCover> MakeBattleFog(int32_t viewX, int32_t viewY);
