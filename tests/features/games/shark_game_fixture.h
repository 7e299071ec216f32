// The fixture of the shark games' tests: the message catalogue's sender as the games' sender and a fake
// clock the test moves (the countdowns count on FrameTick, which the tests move with it).
#pragma once

#include "platform/clock.h"
#include "support/catalogue_test.h"

class SharkGameTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock);
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    qo_MsgSender = nullptr;
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }

  FakeClock clock;
};
