// The message catalogue's fixture with a battle state under a fake clock: the client battle messages
// the state sends are collected by the fixture's link.
#pragma once

#include <memory>

#include "battle/fight_state.h"
#include "platform/clock.h"
#include "support/catalogue_test.h"

class FightCatalogueTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
  }
  void TearDown() override {
    fight_.reset();
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }

  FakeClock clock_;
  std::unique_ptr<TQM_Fight> fight_;
};
