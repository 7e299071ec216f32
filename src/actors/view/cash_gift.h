// The coin shower: TDox_CashGift, one coin (or gift picture) that flies down onto the map, some kinds
// bouncing, and TDox_LetCashGift, the shower that steps and draws its coins and turns each landed coin
// into a ground item. Only one shower runs at once, held in qo_LetCashGift.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rect.h"

class TDirectDrawSurface;

class TDox_CashGift {
 public:
  enum : uint8_t { csFlying = 0, csLanded = 1, csBouncing = 2 };
  static constexpr int32_t kFrameCount = 5;
  static constexpr uint32_t kFrameInterval = 60;  // ms
  static constexpr int32_t kDropHeight = 600;     // pixels above the landing point a coin starts
  static constexpr double kLift = 0.05;
  static constexpr double kGravity = 0.00003;

  // Kind 1..7 (others are taken as 1); the coin starts at (startX, startY) and flies to its target; a
  // random flight speed of the kind and a random bounce direction.
  TDox_CashGift(int32_t index, int32_t kind, uint16_t itemId, int32_t startX, int32_t startY);

  // The picture of a kind: "rmo001", "rmo003", "rmo002", "wpa001", "wpa002", "wpa003", "ThreeF".
  static const char* PictureName(int32_t kind);

  // Sets the target where the flight ends; the final point is the target for kinds that do not bounce.
  void SetTarget(int32_t x, int32_t y);
  // For bouncing kinds: the final point, and the target that far back along the bounce that a bounce
  // of the full lift ends there.
  void SetBounceFinal(int32_t x, int32_t y);

  // One step on the frame tick: the flight, the bounce, the shrinking of large coins near the ground
  // and the next animation frame.
  void Step();
  void Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const;

  int32_t Index = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Tx = 0;
  int32_t Ty = 0;
  int32_t FinalX = 0;
  int32_t FinalY = 0;
  int32_t X0 = 0;
  int32_t Y0 = 0;
  int32_t PictureId = -1;
  int32_t Speed = 0;  // pixels per 2 seconds
  uint32_t StartTime = 0;
  uint32_t FrameTime = 0;
  uint32_t BounceStart = 0;
  int32_t Frame = 0;
  uint8_t State = csFlying;
  TRect Source{};
  uint8_t Kind = 1;
  uint16_t ItemId = 0;
  double Vx = 0;
  double Vy = 0;

 private:
  void Fly(uint32_t now);
  void Bounce(uint32_t now);
  void UsePicture(int32_t kind);
};

class TDox_LetCashGift {
 public:
  static constexpr size_t kRecordSize = 6;
  static constexpr size_t kMaxCoins = 60;

  // Builds the coins from the shower data: 6-byte records (item id, x, y; u16 each) until the data ends.
  // Records past the sixtieth and a short tail are left out; false (no coins) when no whole record is
  // there.
  bool Start(uint8_t style, const uint8_t* data, size_t size);
  // Steps every coin; a landed coin becomes a ground item and goes; with no coin left the shower is
  // finished.
  void Step();
  void Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const;
  void ClearAll();

  std::vector<std::unique_ptr<TDox_CashGift>> Coins;
  bool Finished = false;
};

extern TDox_LetCashGift* qo_LetCashGift;

// Entry points for the handlers and the map view.
// Starts a shower with the style byte and the records that follow it; ignored while one runs. True when
// a shower started.
bool StartCashGift(uint8_t style, const uint8_t* data, size_t size);
// Frees every coin of the running shower (leaving a scene); the shower then finishes at its next step.
void ClearCashGift();
// The map view's per-frame step and drawing; a finished shower is freed after it drew.
void StepAndDrawCashGift(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
