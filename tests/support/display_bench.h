// The drawing bench of window and widget tests: an 800 x 600 display under the null backend, the glyph
// files of a scratch resource root, the text renderer, an interface picture store, the window manager
// and the fake clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/mrg_writer.h"
#include "ui/window_manager.h"

class ScratchDir;

class DisplayBench : public ::testing::Test {
 protected:
  // Points the resource root at `root` (whose font/ folder holds the simplified glyph files), starts the
  // fake clock and the frame tick, opens the display, loads the fonts, makes the text renderer and
  // installs the window manager. Called from SetUp; the interface pictures come after, by UsePictures.
  void OpenDisplay(const ScratchDir& root);
  // Frees what OpenDisplay and UsePictures made and puts back the resource root, the machine
  // facts and the clock.
  void CloseDisplay();
  // Writes pic/menu.mrg with these pictures into the root and makes the interface picture store anew over it.
  void UsePictures(std::vector<MrgFixtureEntry> pictures);
  uint16_t Pixel(int32_t x, int32_t y);

  FakeClock clock_;
  TDXDraw display_;
  Tqo_MenuHandler manager_;

 private:
  const ScratchDir* benchRoot_ = nullptr;
  std::string savedRoot_;
  MachineFacts savedMachine_;
};
