// A test of first-level handlers in the world: the stage harness in its login stage (the message
// sender exists), the scene controller with the own character (id 4321) standing in the scene, and the
// dispatch of one message as the pump hands it over; and a heads-up display that keeps ticker notices.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/hud_services.h"
#include "support/stage_harness.h"

class Tqo_Man;

class WorldHandlerTest : public ::testing::Test {
 public:
  static constexpr int32_t kWorldOwnId = 4321;

 protected:
  void SetUp() override;
  void TearDown() override;
  // A body the handler cannot read ends it, what it changed before stays: true when it read to its end.
  bool Send(uint8_t type, const std::string& body);

  StageHarness h;
  Tqo_Man* own = nullptr;
};

// Ticker notices kept in order (with their colour when `withColour`).
class NoticeRecordingHud : public THudServices {
 public:
  explicit NoticeRecordingHud(bool withColour = false) : withColour_(withColour) {}
  void PostTickerNotice(const std::string& text, int32_t colour) override;
  // The notices so far, each followed by "|"; the list is emptied.
  std::string TakeNotices();
  std::vector<std::string> notices;

 private:
  bool withColour_;
};
