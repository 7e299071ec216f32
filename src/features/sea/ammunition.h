// TDox_Ammunition: one ball in flight (a ship's cannon ball, a sea-zone facility's ball, a snowball or a
// festive cracker thrown by a person): its launch by flight tables, its ballistic or lobbed flight, its
// landing and its drawing with its shadow. The ship manager and the ball manager keep balls in their
// slots; a ball never frees itself: once it has ended it asks its owner to remove it (RemovalDue), and the
// owner sweeps after its frame loop.
#pragma once

#include <cstdint>
#include <string>

// Flight modes.
enum : uint8_t { kBallEnded = 0, kBallBallistic = 1, kBallLobbed = 4 };

// The lobbed flight type of the sea-zone balls and the thrown balls' flight type.
constexpr uint8_t kLobFlightType = 5;
constexpr uint8_t kThrowFlightType = 4;

class TDox_Ammunition {
 public:
  // Kind, flight type, target, start and angle in degrees (Algorithms of the flight tables). Flight type
  // 4 moves the start to the thrower's hand and takes the 12-sector of the shot when `ballManagerPresent`;
  // its angle must lie in 15..45 and its sector in 0..11, else ERangeError (no ball).
  TDox_Ammunition(uint8_t ballKind, uint8_t flightType, int32_t aimX, int32_t aimY, int32_t fromX,
                  int32_t fromY, int32_t angle, bool ballManagerPresent);

  // One frame of flight at the frame tick. True when the ball landed in this step (the owner then sends
  // its report, LandingReport).
  bool Step();
  // Draws ball and shadow on the back surface for the view origin.
  void Draw(int32_t viewX, int32_t viewY) const;
  // The ball has ended and its owner should take it out of its slots (by id for the kinds that remove
  // themselves, by slot for the others).
  bool RemovalDue() const { return removalDue; }
  // Kinds 1..6 and 11, 12 leave with every ball of their id; the others alone.
  bool RemovesById() const;

  // The side of a point relative to the aim line: 1, -1, or 7 on the line or when the product leaves
  // 32 bits.
  int8_t SideOf(int32_t px, int32_t py) const;

  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t height = 0;
  int32_t startX = 0;
  int32_t startY = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t groundStartX = 0;
  int32_t groundStartY = 0;
  int32_t groundTargetX = 0;
  int32_t groundTargetY = 0;
  uint32_t launchTime = 0;
  int32_t speed = 0;
  uint32_t frameTime = 0;
  uint8_t mode = kBallBallistic;
  uint8_t direction = 0;
  uint8_t frame = 0;
  uint8_t frameCount = 4;
  uint16_t frameInterval = 100;
  uint8_t kind = 0;
  int32_t picture = -1;
  int32_t secondPicture = -1;
  double horizontalSpeed = 0;
  double verticalSpeed = 0;
  double launchSpeed = 0;
  float currentHeight = 0;
  float gravity = 0;
  int32_t landingLine = 0;
  uint8_t descending = 0;
  int8_t startSide = 0;
  int32_t sideLine[4] = {0, 0, 0, 0};  // start x, target x, start y, target y
  uint8_t reported = 0;
  int32_t shadowX = 0;
  int32_t shadowY = 0;
  uint16_t spriteTop = 0;
  uint16_t spriteBottom = 0;
  uint8_t report = 0;
  uint8_t firedByNpc = 0;
  uint8_t personReport = 0;
  float distance = 0;
  uint16_t arc = 0;
  bool removalDue = false;

 private:
  void SetKindPictures();
  void ChooseFlight(int32_t angle, uint8_t flightType);
  void StepBallistic(uint32_t t);
  void StepLobbed(uint32_t t);
  bool StraightShotEnds() const;
};

// The 7-byte body of a landing report: ball id, x + k, y + k, k (16, 16, 16, 8 bits); empty when x + k or
// y + k lies outside 0..65535, since such a point cannot be sent.
std::string LandingReportBody(const TDox_Ammunition& ball, uint8_t key);

// The key k of the landing reports: (own id + the own character's walked distance) mod 256.
uint8_t LandingReportKey();

// The speed of flight type 4 for a 12-sector (0..11) and an angle (15..45); ERangeError outside.
uint16_t ThrowFlightSpeed(int32_t sector, int32_t angle);
