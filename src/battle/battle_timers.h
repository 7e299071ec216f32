// The battle's clocks beside the interval timer KTime: the restartable stopwatch with a step counter
// (TGTime), the mock-duel countdown caption (TJumpTimeText) and the picture holder that loads an art
// picture by name (TKImage).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "common/k_time.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// A stopwatch that runs from creation; it is only ever restarted. Counter runs 0..2999 in Step
// increments and serves as a frame count for animation cycles.
class TGTime {
 public:
  TGTime();
  void Restart();
  // Milliseconds since Start on the monotonic clock (which never steps back).
  uint32_t ElapsedMs() const;
  // Begins a new interval and advances Counter; Counter wraps to 0 when it reaches exactly 3000.
  void NextStep();

  int32_t Counter = 0;
  int32_t Step = 1;
  uint64_t Start = 0;  // monotonic milliseconds at the beginning of the interval
  std::string Text;
};

// The one-second countdown caption of mock duels.
class TJumpTimeText {
 public:
  TJumpTimeText();
  void Start(uint8_t mode, int32_t seconds);
  void Stop();
  // True for the first 1000 ms after Start; the first call after that stops the caption.
  bool Running();
  // Mode 1 writes the closing caption into `text`; any other mode leaves it as it was.
  void Caption(std::string& text) const;

  uint8_t Active = 0;
  uint8_t Mode = 0;
  int32_t Seconds = 0;
  std::unique_ptr<TGTime> Timer;
};

// A picture found by name in the first of the given archives that holds it; Picture stays empty when
// none does (an archive that is not open is passed over as a null entry).
class TKImage {
 public:
  TKImage(const std::string& name, std::span<Tqo_MrgFile* const> archives);
  ~TKImage();

  struct TRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  TRect Rect;  // the part of the picture to draw, set by the presentation
  std::unique_ptr<Tqo_Mem8bit> Picture;
};

// The art-picture archives a TKImage searches, in their order.
inline constexpr const char* kArtPictureArchives[] = {
    "pic\\KongFu2.mrg", "pic\\KongFu7.mrg", "pic\\KongFu6.mrg", "pic\\KongFu5.mrg",
    "pic\\KongFu4.mrg", "pic\\KongFu3.mrg", "pic\\KongFu.mrg"};
