// Two small animated objects of the sea scene that the ship manager places: a fire burning on the deck
// of the damaged own ship, with its glow on the light map (TDox_BoatFire), and one tile of the rain over
// the sea view (TDox_SeaRain). Both paint additively onto the frame canvas from the first ship archive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;
class Tqo_MemSur;

// Merges the part of a light picture that lies on the light map (top-left at screen x, y) by the
// per-pixel maximum; nothing when no part lies on it.
void MergeLight(const Tqo_MemSur& light, int32_t screenX, int32_t screenY);

class TDox_BoatFire {
 public:
  // Kind 1 ("Ammu02", 230 x 210, loop 4..12) or 2 ("Ammu03", 250 x 210, loop 8..16); the picture comes
  // from the archive when one is given.
  TDox_BoatFire(uint8_t fireKind, Tqo_MrgFile* archive);
  ~TDox_BoatFire();
  TDox_BoatFire(const TDox_BoatFire&) = delete;
  TDox_BoatFire& operator=(const TDox_BoatFire&) = delete;

  // Unless stopped: animates, pastes the frame's cell and draws the glow.
  void Draw(int32_t viewX, int32_t viewY);
  void Animate();
  void DrawGlow(int32_t viewX, int32_t viewY);
  uint8_t FirstLoopedFrame() const;

  int32_t id = 0;
  uint8_t kind = 1;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t frameTime = 0;
  uint32_t glowTime = 0;
  uint16_t frameWidth = 0;
  uint16_t frameHeight = 0;
  uint8_t frame = 0;
  uint8_t glowFrame = 0;
  uint8_t loopEnd = 0;
  std::unique_ptr<Tqo_Mem8bit> picture;
  uint8_t stopped = 0;
};

class TDox_SeaRain {
 public:
  static constexpr uint8_t kLastIndex = 4;
  // Loads "rain01".."rain05" from the archive when one is given.
  explicit TDox_SeaRain(Tqo_MrgFile* archive);
  ~TDox_SeaRain();
  TDox_SeaRain(const TDox_SeaRain&) = delete;
  TDox_SeaRain& operator=(const TDox_SeaRain&) = delete;

  void Draw();
  void Animate();

  int32_t x = 0;  // screen point
  int32_t y = 0;
  uint32_t frameTime = 0;
  uint8_t index = 0;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 5> pictures;
};
