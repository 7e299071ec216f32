// Drawing of the text-entry widgets on the back surface: background picture and caret strips of the
// editor in both alignments, the hit test on the background picture, and the memo carets.
#include <gtest/gtest.h>

#include "common/timers.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/test_dirs.h"
#include "text_entry_fixtures.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kCaret3 = 0xF81F;  // "crt003", the editor's caret
constexpr uint16_t kCaret2 = 0x001F;  // "crt002", the memos' caret
constexpr uint16_t kBack = 0x07E0;    // "edt001", a background with one transparent pixel
const PixelRows kBackground = {{kBack, 0, kBack}, {kBack, kBack, kBack}};

std::string Entry(const PixelRows& rows) {
  std::vector<uint16_t> pixels;
  for (const auto& row : rows) pixels.insert(pixels.end(), row.begin(), row.end());
  return MakePicture16Entry(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), pixels);
}

PixelRows Filled(int32_t w, int32_t h, uint16_t v) {
  return PixelRows(static_cast<size_t>(h), std::vector<uint16_t>(static_cast<size_t>(w), v));
}

class TextEntryDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    savedMachine_ = Machine();
    savedTick_ = FrameTick;
    Machine().headless = true;
    Machine().rgb555Display = false;
    Machine().freeVideoMemoryKb = 65536;
    ResourceRoot = dir_.Path();
    dir_.Write("pic/menu.mrg", MakeMrgArchive({{"crt003", Entry(Filled(2, 15, kCaret3))},
                                               {"crt002", Entry(Filled(2, 18, kCaret2))},
                                               {"edt001", Entry(kBackground)}}));
    display_.Initialize(800, 600);
    DXDraw = &display_;
    MakeInterfacePictureStore(display_.DDraw(), 0, 2);
    MouseHover = {};
  }
  void TearDown() override {
    FreeInterfacePictureStore();
    DXDraw = nullptr;
    display_.Finalize();
    ResourceRoot = savedRoot_;
    Machine() = savedMachine_;
    FrameTick = savedTick_;
    MouseHover = {};
  }

  void Clear() { display_.Surface().Fill(0); }
  uint16_t Pixel(int32_t x, int32_t y) { return display_.Surface().Row(y)[x]; }
  // The rectangle of the back surface compared pixel by pixel (a BMP is written on a mismatch).
  ::testing::AssertionResult RegionIs(int32_t x, int32_t y, const PixelRows& expected,
                                      const std::string& name) {
    Tqo_MemSur view;
    view.width = static_cast<int32_t>(expected[0].size());
    view.height = static_cast<int32_t>(expected.size());
    view.pitch = display_.Surface().Pitch();
    view.pixels = display_.Surface().Row(y) + x;
    return PictureIs(view, expected, name);
  }
  // A one-pixel-wide strip of `color`, `height` tall, at (x, y), in a region of `expected`.
  static void Strip(PixelRows& rows, int32_t x, int32_t y, int32_t height, uint16_t color) {
    for (int32_t i = 0; i < height; ++i) rows[static_cast<size_t>(y + i)][static_cast<size_t>(x)] = color;
  }

  ScratchDir dir_;
  std::string savedRoot_;
  MachineFacts savedMachine_;
  uint32_t savedTick_ = 0;
  TDXDraw display_;
  Tqo_MenuHandler manager_;
};

TEST_F(TextEntryDrawingTest, EditorDrawsItsBackgroundTenPixelsLeftAndTheCaretAfterTheText) {
  LocaleScope simplified;
  Tqo_Form window;
  window.SetBounds(100, 50, 200, 100);
  auto* editor = new Tqo_Editor(&window);
  editor->pictureId = FindInterfacePictureId("edt001");
  editor->SetBounds(20, 10, 86, 20);
  PlayKeys(*editor, "ab");
  editor->focused = true;
  Clear();
  FrameTick = 1000;
  editor->Paint();
  // Region from (108, 58): the background at (110, 60), the caret at text x 24 + 2 glyphs, text y 12.
  PixelRows expected = Filled(40, 30, 0);
  for (size_t y = 0; y < kBackground.size(); ++y) {
    for (size_t x = 0; x < kBackground[y].size(); ++x) expected[y + 2][x + 2] = kBackground[y][x];
  }
  Strip(expected, 140 - 108, 62 - 58, 15, kCaret3);
  EXPECT_TRUE(RegionIs(108, 58, expected, "editor_caret"));
  // The next phase hides the caret.
  Clear();
  FrameTick = 1300;
  editor->Paint();
  Strip(expected, 140 - 108, 62 - 58, 15, 0);
  EXPECT_TRUE(RegionIs(108, 58, expected, "editor_caret_hidden"));
}

TEST_F(TextEntryDrawingTest, RightAlignedCaretCountsFromTheRightEdge) {
  Tqo_Editor editor(nullptr);
  editor.SetAlignment(2);
  editor.SetBounds(0, 0, 86, 20);  // right edge 84, 10 bytes
  PlayKeys(editor, "12<HOME>");
  editor.focused = true;
  Clear();
  FrameTick = 1000;
  editor.Paint();
  // Home leaves 8 free columns: the caret stands 2 glyphs left of the right edge.
  PixelRows expected = Filled(30, 1, 0);
  expected[0][68 - 60] = kCaret3;
  EXPECT_TRUE(RegionIs(60, 2, expected, "right_aligned_caret"));
}

TEST_F(TextEntryDrawingTest, EditorWithABackgroundIsUnderTheMouseOnlyOverItsOpaquePixels) {
  Tqo_Editor editor(nullptr);
  editor.SetBounds(20, 10, 86, 20);
  editor.SetVisible(true);
  struct Case {
    bool picture;
    int32_t x;
    int32_t y;
    bool hit;
  };
  // The picture lies at (10, 10): its pixel (1, 0) is transparent.
  for (const Case& c : {Case{true, 10, 10, true}, Case{true, 11, 10, false}, Case{true, 12, 11, true},
                        Case{true, 30, 15, false}, Case{false, 30, 15, true}, Case{false, 10, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    editor.pictureId = c.picture ? FindInterfacePictureId("edt001") : -1;
    MouseHover = {};
    manager_.TrackMouse(c.x, c.y);
    editor.PaintAndHitTest(manager_);
    EXPECT_EQ(manager_.Hover() == &editor, c.hit);
  }
  editor.SetVisible(false);
  MouseHover = {};
  manager_.TrackMouse(30, 15);
  editor.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), nullptr);
}

TEST_F(TextEntryDrawingTest, MemoCaretsStandAtTheirColumnAndRow) {
  LocaleScope simplified;
  TLir_Memo lir(nullptr);
  lir.SetBounds(0, 0, 88, 68);
  PlayKeys(lir, "ab<ENTER>c");
  Clear();
  lir.Paint();  // without the focus: steady
  // Column 1 of row 1: x = 4 + 8, y = 8 + 20 - 1.
  PixelRows expected = Filled(20, 20, 0);
  Strip(expected, 12 - 4, 0, 18, kCaret2);
  EXPECT_TRUE(RegionIs(4, 27, expected, "lir_memo_caret"));

  TDox_Memo dox(nullptr);
  dox.SetBounds(0, 100, 240, 85);
  PlayKeys(dox, "abc<ENTER>d");
  dox.focused = true;
  Clear();
  for (int i = 0; i < 3; ++i) dox.Paint();  // the third paint shows it
  // Column 1 of line 1: x = 4 + 8, y = 102 + 17.
  PixelRows doxExpected = Filled(20, 17, 0);
  Strip(doxExpected, 12 - 4, 0, 15, kCaret2);
  EXPECT_TRUE(RegionIs(4, 119, doxExpected, "dox_memo_caret"));
}

}  // namespace
