// The scripted server's helm of one player ship: it keeps where the ship sails and answers each course
// the captain steers (156/16: heading, target x, target y, direction) with the ship's movement (186/27)
// from where it is toward the target, at one fixed speed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ScriptedServer;

// Pixels the helm's ships sail per step of 100 ms.
constexpr int32_t kSeaHelmStep = 15;

class SeaHelm {
 public:
  SeaHelm(int32_t shipId, int32_t x, int32_t y) : shipId_(shipId), startX_(x), startY_(y) {}

  // Where the ship is at `nowMs` on the server's clock.
  std::pair<int32_t, int32_t> PositionAt(uint64_t nowMs) const;
  // The answer to a course message (type byte first) at `nowMs`: one 186/27 body, none for a message
  // too short to hold a course. The ship sails from where it is in whole steps that the client's ship
  // takes exactly (its speeds give whole pixels per step), so that it stops on the target it is sent: the
  // point of those steps nearest the one steered to, on the sea map.
  std::vector<std::pair<uint8_t, std::string>> Answer(const std::string& message, uint64_t nowMs);

 private:
  int32_t shipId_;
  int32_t startX_, startY_;        // where the last movement began
  int32_t stepX_ = 0, stepY_ = 0;  // pixels of each of its steps
  int32_t steps_ = 0;              // how many it takes
  uint64_t startMs_ = 0;
};

// The standing reply of a helm on the server: every course message of the own ship (156/16) is answered
// by a helm of ship `shipId` that starts at (x, y), on the server's clock. The helm is returned, so that
// the server can aim at where it has the ship.
std::shared_ptr<SeaHelm> AddSeaHelmReply(ScriptedServer& server, int32_t shipId, int32_t x, int32_t y);
