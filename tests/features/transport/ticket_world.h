// The world of the ticket, destination and timetable window tests: the own character (4321) standing in
// a scene, the window manager, the ticker notices, and an item table that prices the six line tickets
// (line n at 100 × n per stop unless a test prices it otherwise).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class TicketWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // The item table again with the ticket of `line` at `price` per stop.
  void PriceTicket(int32_t line, int32_t price);
  // The messages sent since the last call, each in hex, separated by " | ".
  std::string Sent();
  // The ticker notices since the last call, each followed by "|".
  std::string Notices() { return hud.TakeNotices(); }
  // The window manager's deferred queues applied (a closed window is freed here).
  void Flush() { manager.FlushQueues(); }
  // A press at the screen point as the window manager routes it: the hit tests of the point, then the
  // press and the release.
  void ClickAt(int32_t x, int32_t y);

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;

 private:
  void LoadTickets();

  std::vector<int32_t> prices_ = {100, 200, 300, 400, 500, 600};
  std::optional<ScopedGlobal<Tqo_MenuHandler>> managerScope_;
  std::string keptRoot_;
};
