// TMox_GameUnit, the sprite of the shark games: a strip of equal frames from pic\MoxGame.mrg animated at
// a fixed interval and moved each tick by its motion kind inside its owner's field rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/rect.h"
#include "ui/object.h"

class Tqo_Mem8bit;

// The game that owns a sprite and its field rectangle (left, top, right, bottom).
enum class TSharkGameOwner : uint8_t { Training, Catching, Race };
TRect SharkGameField(TSharkGameOwner owner);
// Whether a corner of the rectangle (x, y, w, h) lies inside `rect`: how the shark games tell that two
// sprites meet.
bool CornerInside(const TRect& rect, int32_t x, int32_t y, int32_t w, int32_t h);

class TMox_GameUnit : public TObject {
 public:
  // Motion kinds.
  static constexpr uint8_t kStill = 0;
  static constexpr uint8_t kWrapScroll = 1;
  static constexpr uint8_t kSlideRight = 2;
  static constexpr uint8_t kSteered = 3;
  static constexpr uint8_t kSlideDown = 4;
  static constexpr uint8_t kSteeredAlongX = 5;
  static constexpr uint8_t kRaceSwimmer = 6;
  static constexpr uint8_t kOneShot = 7;
  static constexpr uint8_t kTargetJump = 8;

  // The picture of the entry (none for an empty name); 300 ms frames from now; still; moving.
  TMox_GameUnit(const std::string& entryName, int32_t frames, TSharkGameOwner owner);
  ~TMox_GameUnit() override;

  void Setup(int32_t x, int32_t y, uint8_t kind, int32_t newStep, int32_t height, int32_t width);
  // A new picture and size at (x, y), the position being the leading edge; the target at the field's far
  // edge; visible and moving; the motion kind stays.
  void Place(int32_t x, int32_t y, const std::string& entryName, int32_t newStep, int32_t height,
             int32_t width);
  void Launch(int32_t x, int32_t y, int32_t newStep);
  // Frame advance and movement (once per tick).
  void Update();
  // The frame on the work picture when visible.
  void Paint();

  std::unique_ptr<Tqo_Mem8bit> picture;
  const Tqo_Mem8bit* wrapPicture = nullptr;  // the same picture again for the wrap scroll
  int32_t drawX = 0;
  int32_t drawY = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t step = 0;
  int32_t speedFactor = 0;
  double speedValue = 0;
  int32_t wrapX = 0;
  uint8_t motion = kStill;
  bool visible = false;
  bool stopped = false;
  TRect mainSource;
  TRect wrapSource;
  TSharkGameOwner owner;
  uint8_t frameCount = 1;
  uint8_t currentFrame = 0;
  uint32_t lastFrameTick = 0;
  uint32_t frameInterval = 300;
  uint32_t lastMoveTick = 0;
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  uint8_t kindTag = 0;
  // The edge slides: set once the target has wrapped, from when the sprite is drawn whole.
  bool slideWrapped = false;

 private:
  void MoveSteered(bool alongX);
  void MoveRaceSwimmer();
  void MoveTargetJump();
  void SlideRight();
  void SlideDown();
  void ScrollWrap();
  // The draw position from the centre; a centre less than half the width plus `margin` right of the
  // field's left edge draws at that edge with the columns outside cut off (swimmer 12, buoys 0).
  void PlaceClippedAtLeft(const TRect& field, int32_t margin);
};

// The sprite's rectangle at its draw position.
TRect UnitRect(const TMox_GameUnit& unit);
