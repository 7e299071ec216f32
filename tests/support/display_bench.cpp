// The drawing bench of window and widget tests.
#include "support/display_bench.h"

#include "common/timers.h"
#include "media/glyph_files.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "support/test_dirs.h"
#include "ui/display_target.h"
#include "ui/markup_text.h"

// Lends the fixture's own objects to the client's globals for one test: OpenDisplay saves the
// resource root and the machine facts, then points the clock source, DXDraw and qo_MenuHandler at
// members of the bench. UsePictures needs the root and display opened here. CloseDisplay must run
// before the fixture is destroyed, or those globals would keep pointers into it.
void DisplayBench::OpenDisplay(const ScratchDir& root) {
  benchRoot_ = &root;
  savedRoot_ = ResourceRoot;
  savedMachine_ = Machine();
  ResourceRoot = root.Path();
  Machine().headless = true;
  Machine().rgb555Display = false;
  SetClockSource(&clock_);
  StartMillisecondClock();
  FrameTick = MillisecondsSinceStart();
  display_.Initialize(800, 600);
  DXDraw = &display_;
  GlyphChineseType = 0;
  LoadGlyphFiles();
  MakeTextRenderer(display_.DDraw(), 0);
  qo_MenuHandler = &manager_;
  MouseHover = {};
}

void DisplayBench::CloseDisplay() {
  qo_MenuHandler = nullptr;
  MouseHover = {};
  FreeInterfacePictureStore();
  FreeTextRenderer();
  FreeGlyphFiles();
  DXDraw = nullptr;
  display_.Finalize();
  SetClockSource(nullptr);
  ResourceRoot = savedRoot_;
  Machine() = savedMachine_;
  benchRoot_ = nullptr;
}

void DisplayBench::UsePictures(std::vector<MrgFixtureEntry> pictures) {
  // On a bench that is not open the assertion fails the test and returns, before the null root is
  // used.
  ASSERT_NE(benchRoot_, nullptr) << "the display is not open";
  benchRoot_->Write("pic/menu.mrg", MakeMrgArchive(std::move(pictures)));
  MakeInterfacePictureStore(display_.DDraw(), 0, 2);
}

uint16_t DisplayBench::Pixel(int32_t x, int32_t y) {
  return display_.Surface().Row(y)[x];
}
