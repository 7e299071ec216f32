// The flash-animation players a person carries (three each): what the person binds, removes and draws,
// and the maker through which the scene, which holds the animation table, supplies its players.
#pragma once

#include <cstdint>
#include <memory>

class TPersonFlashPlayer {
 public:
  virtual ~TPersonFlashPlayer() = default;
  // Binds the animation when idle, or keeps the one bound; false when it cannot (another id is bound,
  // or the animation cannot be loaded). `seconds` 0 runs without end.
  virtual bool Start(int32_t id, int32_t seconds) = 0;
  // Unbinds and stops.
  virtual void Reset() = 0;
  virtual bool IsRunning() const = 0;
  // The bound animation's id, 0 when idle.
  virtual int32_t AnimationId() const = 0;
  // Draws the current frame for a person at map (x, y) with the view origin (ox, oy), then advances.
  virtual void Draw(int32_t x, int32_t y, int32_t ox, int32_t oy) = 0;
};

// Filled by the scene while its animation table exists; empty: persons made meanwhile carry no players
// (they show no flash animations and take none).
using TPersonFlashPlayerMaker = std::unique_ptr<TPersonFlashPlayer> (*)();
extern TPersonFlashPlayerMaker MakePersonFlashPlayer;
