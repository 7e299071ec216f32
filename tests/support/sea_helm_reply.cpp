// The scripted server's helm of one player ship.
#include "support/sea_helm_reply.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/message_fields.h"
#include "platform/clock.h"
#include "support/scripted_server.h"

namespace {

// The client's ship advances by speed × 0.1259 pixels (rounded) every 100 ms.
constexpr double kHelmStepFactor = 0.1259;
constexpr uint64_t kHelmStepMs = 100;
// The sea map's size in pixels.
constexpr int32_t kHelmMapWidth = 12800, kHelmMapHeight = 9600;
// 156/16: the type byte, the sub-code, the heading, the target and the direction.
constexpr size_t kCourseBytes = 9;

// The speed whose step the client rounds to `pixels`.
int32_t SpeedOfStep(int32_t pixels) {
  return static_cast<int32_t>(std::lround(pixels / kHelmStepFactor));
}

bool OnSeaMap(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < kHelmMapWidth && y < kHelmMapHeight;
}

}  // namespace

std::pair<int32_t, int32_t> SeaHelm::PositionAt(uint64_t nowMs) const {
  const uint64_t taken = nowMs > startMs_ ? (nowMs - startMs_) / kHelmStepMs : 0;
  const auto steps = static_cast<int32_t>(std::min<uint64_t>(taken, static_cast<uint64_t>(steps_)));
  return {startX_ + steps * stepX_, startY_ + steps * stepY_};
}

std::vector<std::pair<uint8_t, std::string>> SeaHelm::Answer(const std::string& message, uint64_t nowMs) {
  if (message.size() < kCourseBytes) return {};
  // The target's words after the type, the sub-code and the heading (positions count from 1).
  const int32_t toX = ByteStringToWordAt(message, 5);
  const int32_t toY = ByteStringToWordAt(message, 7);
  const auto direction = static_cast<uint8_t>(message[8]);
  const auto [x, y] = PositionAt(nowMs);
  const double dx = toX - x, dy = toY - y;
  const double length = std::sqrt(dx * dx + dy * dy);
  startX_ = x;
  startY_ = y;
  startMs_ = nowMs;
  stepX_ = stepY_ = steps_ = 0;
  if (length >= kSeaHelmStep) {
    stepX_ = static_cast<int32_t>(std::lround(dx * kSeaHelmStep / length));
    stepY_ = static_cast<int32_t>(std::lround(dy * kSeaHelmStep / length));
    steps_ = static_cast<int32_t>(std::lround(length / kSeaHelmStep));
    while (steps_ > 0 && !OnSeaMap(x + steps_ * stepX_, y + steps_ * stepY_)) --steps_;
  }
  const int32_t targetX = x + steps_ * stepX_, targetY = y + steps_ * stepY_;
  // A course shorter than a step: the ship stays where it is (its target is where it stands).
  // 186/27: the ship, its speeds + 30000, an unused word, where it is, its target and its direction.
  const auto word = [](int32_t value) { return Int16ToLeBytes(static_cast<uint16_t>(value)); };
  const std::string body = std::string(1, '\x1B') + Int32ToLeBytes(shipId_) +
                           word(SpeedOfStep(stepX_) + 30000) + word(SpeedOfStep(stepY_) + 30000) + word(0) +
                           word(x) + word(y) + word(targetX) + word(targetY) +
                           std::string(1, static_cast<char>(direction));
  return {{186, body}};
}

std::shared_ptr<SeaHelm> AddSeaHelmReply(ScriptedServer& server, int32_t shipId, int32_t x, int32_t y) {
  auto helm = std::make_shared<SeaHelm>(shipId, x, y);
  server.ReplyWith(std::string("\x9C\x10", 2), [helm](const std::string& message) {
    return helm->Answer(message, Clock().MonotonicMs());
  });
  return helm;
}
