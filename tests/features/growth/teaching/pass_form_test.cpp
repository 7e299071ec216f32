// The verification prompt: the challenge's glyph cells (single bytes at columns 6-21, double-byte glyphs
// read where the table says, the symbol rows' shifted numbers, the slash of the digit 0), the wave, the
// attempts with the last-attempt flag, Cancel, the drawing mode and the ageing hook's life.
#include "features/growth/teaching/pass_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/language.h"
#include "common/random_numbers.h"
#include "features/growth/growth_live.h"
#include "media/glyph_files.h"
#include "media/picture_store.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/glyph_file_writer.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// Opens the verification prompt over fonts written to a scratch directory and checks the glyph
// cells, the counted attempts and the window's life. The test font has a single pixel in each of
// its few glyphs, so a test can tell from one position which glyph was read and how far it was
// moved. Answers arrive through a callback that records them in `calls` and returns the verdict
// the test chose. The last fixture swaps in readable letters and compares a whole painted frame by
// checksum.
struct PassCall {
  bool ok;
  bool last;
  std::string text;
};

class PassFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = {ResourceRoot, ClientRoot};
    // Both roots must point at the scratch directory before the fonts are loaded, and TearDown
    // puts the saved ones back.
    ResourceRoot = ClientRoot = dir.Path();
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    // "A" has its pixel at column 0, main glyph 0 at column 2 and main glyph 1 at column 3, all in
    // the top row. Other characters have no ink, which lets the slash test count the slash alone.
    large.SetHalf('A', {"#"}).SetMain(0, {"..#"}).SetMain(1, {"...#"});
    WriteGlyphFiles(dir, 0, small, large);
    SetChineseTypeAndReloadFonts(0);
  }
  void TearDown() override {
    if (Mox_PassForm != nullptr) Mox_PassForm->CloseForm();
    manager.FlushQueues();
    FreeGlyphFiles();
    ResourceRoot = saved.resourceRoot;
    ClientRoot = saved.clientRoot;
  }
  // Shows the prompt with a callback that gives the same verdict for every answer: refused unless
  // `accept` is set. When a form already exists it is filled again instead of a second one being
  // made.
  TMox_PassForm& Show(const std::string& challenge, int32_t mode = 1, bool accept = false,
                      int32_t limit = 3) {
    OpenPassForm("prompt", challenge, limit, mode,
                 [this, accept](bool ok, bool last, const std::string& text) {
                   calls.push_back({ok, last, text});
                   return accept;
                 });
    EXPECT_NE(Mox_PassForm, nullptr);
    return *Mox_PassForm;
  }
  // The inked pixels of a cell row.
  static int InkInRow(const TMox_PassForm::TGlyphCell& cell, int32_t row) {
    int ink = 0;
    for (int32_t x = 0; x < TMox_PassForm::kCellSize; ++x)
      if (cell.pixels[static_cast<size_t>(row * TMox_PassForm::kCellSize + x)] != 0) ++ink;
    return ink;
  }
  static uint16_t Pixel(const TMox_PassForm::TGlyphCell& cell, int32_t row, int32_t x) {
    return cell.pixels[static_cast<size_t>(row * TMox_PassForm::kCellSize + x)];
  }

  ScratchDir dir;
  ResourceRoots saved;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  std::vector<PassCall> calls;
};

TEST_F(PassFormTest, FourLettersFillFourCellsInTheirColumnsShiftedByTheWave) {
  TMox_PassForm& form = Show("AAAA");
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible);
  EXPECT_TRUE(manager.modal && manager.modalWindow == &form);
  EXPECT_EQ(manager.focused, form.input);
  // The prompt is centred in a width of 194 at 8 pixels a character: 97 less half of 6 * 8 gives
  // 73.
  EXPECT_EQ(form.promptX, 194 / 2 - 4 * 6);
  // A cell may get any of these colours, so the test asks for membership and not for a fixed
  // value.
  const std::vector<uint16_t> colours = {0xF800, 0x07E0, 0x001F, 0xF81F, 0xFD55,
                                         0xFFE0, 0xFE04, 0x07FF, 0x8410, 0xFC00};
  for (int32_t k = 1; k <= 4; ++k) {
    const auto& cell = form.cells[static_cast<size_t>(k - 1)];
    // inUse holds the cell's place counted from 1, and 0 marks an unused cell.
    EXPECT_EQ(cell.inUse, k);
    // The glyph's one pixel at column 6, moved one to the right: the wave's first row is 1.
    EXPECT_NE(std::find(colours.begin(), colours.end(), Pixel(cell, 0, 7)), colours.end()) << k;
    EXPECT_EQ(InkInRow(cell, 0), 1);
    EXPECT_EQ(InkInRow(cell, 1), 0);
  }
  // The wave: each value v on v rows, rising to a peak of 2..5 and falling again.
  EXPECT_EQ(form.rowOffsets[0], 1);
  EXPECT_EQ(form.rowOffsets[1], 2);
  EXPECT_EQ(form.rowOffsets[2], 2);
  for (int32_t offset : form.rowOffsets) {
    EXPECT_GE(offset, 1);
    EXPECT_LE(offset, 5);
  }
}

TEST_F(PassFormTest, TheDigitZeroCarriesASlashAndTheLetterONone) {
  // The slash leans to the left on its way down, from column 14 in row 8 to column 10 in row 15.
  const std::pair<int32_t, int32_t> slash[] = {{8, 14},  {9, 13},  {10, 13}, {11, 12},
                                               {12, 12}, {13, 11}, {14, 10}, {15, 10}};
  for (const auto& [row, column] : slash) EXPECT_EQ(TMox_PassForm::SlashColumn(row), column) << row;
  TMox_PassForm& form = Show("0O");
  for (int32_t row = 0; row < 24; ++row) {
    // The font has no ink for either character, so the two pixels a row in cell 0 are the slash
    // itself.
    EXPECT_EQ(InkInRow(form.cells[0], row), row >= 8 && row <= 15 ? 2 : 0) << row;
    EXPECT_EQ(InkInRow(form.cells[1], row), 0) << row;
  }
}

TEST_F(PassFormTest, DoubleBytePairsTakeOneCellAndTheSymbolRowsReadTheMainTable) {
  // A4 40 is glyph 0, A4 41 glyph 1; A1 40 (the symbol rows) is 13094, drawn from 13094 - 13094 = 0.
  TMox_PassForm& form = Show(
      "\xA4\x41"
      "A\xA1\x40");
  // Five bytes make three cells: a pair, a single "A" and another pair. The fourth cell stays
  // unused.
  EXPECT_EQ(form.cells[0].inUse, 1);
  EXPECT_EQ(form.cells[1].inUse, 2);
  EXPECT_EQ(form.cells[2].inUse, 3);
  EXPECT_EQ(form.cells[3].inUse, 0);
  // Columns -2..21: glyph 1's pixel at its column 3 lands at 1, plus the first row's shift of 1.
  EXPECT_NE(Pixel(form.cells[0], 0, 2), 0);
  // Glyph 0 has its pixel at column 2, which lands at 0 and moves to 1 with the first row's shift.
  EXPECT_NE(Pixel(form.cells[2], 0, 1), 0);
  EXPECT_EQ(InkInRow(form.cells[2], 0), 1);
  // A lead byte as the last byte is a single byte of its own.
  TMox_PassForm& again = Show("AB\xA4");
  EXPECT_EQ(again.cells[2].inUse, 3);
  EXPECT_EQ(again.cells[3].inUse, 0);
}

TEST_F(PassFormTest, AnotherDrawingModeLeavesTheCellsEmpty) {
  TMox_PassForm& form = Show("AA", 0);
  EXPECT_EQ(form.cells[0].inUse, 1);
  // The cell still counts as in use although nothing is drawn into it. In mode 1 the same "A"
  // leaves a pixel in row 0.
  for (int32_t row = 0; row < 24; ++row) EXPECT_EQ(InkInRow(form.cells[0], row), 0);
}

TEST_F(PassFormTest, TheLastAttemptClosesWhateverTheAnswerSaysAndCancelAnswersNo) {
  TMox_PassForm& form = Show("AB");
  form.input->SetText("ab");
  form.Confirm();
  form.Confirm();
  EXPECT_EQ(Mox_PassForm, &form) << "two wrong answers keep it open";
  // The third answer reaches the limit of 3, so the form closes although the callback refuses this
  // one as well.
  form.Confirm();
  EXPECT_EQ(Mox_PassForm, nullptr);
  // The form is closed by now, so it serves as an address to look up and is not read.
  EXPECT_FALSE(manager.IsRegistered(&form));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].last);
  EXPECT_FALSE(calls[1].last);
  EXPECT_TRUE(calls[2].last);
  EXPECT_EQ(calls[2].text, "ab");
  manager.FlushQueues();

  calls.clear();
  TMox_PassForm& accepting = Show("AB", 1, true);
  accepting.Confirm();
  EXPECT_EQ(Mox_PassForm, nullptr) << "an accepted answer closes at once";
  manager.FlushQueues();

  calls.clear();
  TMox_PassForm& cancelled = Show("AB");
  // Cancel reports a final refusal with an empty text even though no attempt was used. It also
  // ends the modal state, and the form is hidden rather than closed.
  cancelled.cancelButton->MouseDown({}, 0, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].ok);
  EXPECT_TRUE(calls[0].last);
  EXPECT_EQ(calls[0].text, "");
  EXPECT_EQ(Mox_PassForm, &cancelled) << "hidden, kept for the next challenge";
  EXPECT_FALSE(manager.modal);
  // The hidden form is used again for the new challenge, with its attempts back at 0.
  Show("AA");
  EXPECT_EQ(Mox_PassForm, &cancelled);
  EXPECT_EQ(cancelled.count, 0);
}

TEST_F(PassFormTest, TheGrowthServiceOpensOnePromptAndReArmsIt) {
  GrowthLive().OpenPassPrompt("title", "AB", 2, 1, [this](bool ok, bool last, const std::string& text) {
    calls.push_back({ok, last, text});
    return false;
  });
  ASSERT_NE(Mox_PassForm, nullptr);
  TMox_PassForm& form = *Mox_PassForm;
  EXPECT_EQ(form.prompt, "title");
  EXPECT_EQ(form.challenge, "AB");
  EXPECT_EQ(form.limit, 2);
  form.Confirm();
  GrowthLive().OpenPassPrompt("again", "CD", 3, 1, nullptr);
  EXPECT_EQ(Mox_PassForm, &form);
  EXPECT_EQ(form.count, 0) << "the attempts start again";
  // This is the first of three attempts, so the form closes because the answer is accepted and not
  // because the limit is reached.
  form.Confirm();
  EXPECT_EQ(Mox_PassForm, nullptr) << "no answer method: the text counts as accepted";
}

TEST_F(PassFormTest, TheAgeingHookLivesWithThePromptAndFreesIdleSurfaces) {
  EXPECT_EQ(PassFormGlyphAgeing, nullptr);
  TMox_PassForm& form = Show("A");
  EXPECT_NE(PassFormGlyphAgeing, nullptr);
  // The age falls by one with each call of the hook and stops at -1: 1, 0, -1, -1.
  form.cells[0].age = 1;
  PassFormGlyphAgeing();
  EXPECT_EQ(form.cells[0].age, 0);
  PassFormGlyphAgeing();
  EXPECT_EQ(form.cells[0].age, -1);
  PassFormGlyphAgeing();
  EXPECT_EQ(form.cells[0].age, -1) << "nothing below -1";
  form.CloseForm();
  manager.FlushQueues();
  EXPECT_EQ(PassFormGlyphAgeing, nullptr);
}

// The prompt drawn on a display: two letters of a readable font in their distorted cells under a seeded
// wave, as checked by eye once.
class PassFormOnScreenTest : public PassFormTest {
 protected:
  void SetUp() override {
    PassFormTest::SetUp();
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    large.SetHalf('A', {"", "", "", "", "......####", ".....#....#", "....#......#", "....#......#",
                        "....########", "....#......#", "....#......#", "....#......#"});
    large.SetHalf('B', {"", "", "", "", "....#######", "....#......#", "....#......#", "....#######",
                        "....#......#", "....#......#", "....#......#", "....#######"});
    // Replaces the one-pixel font of the base fixture in the same directory, so the fonts have to
    // be loaded a second time.
    WriteGlyphFiles(dir, 0, small, large);
    SetChineseTypeAndReloadFonts(0);
    Machine().headless = true;
    display_.Initialize(800, 600);
    DXDraw = &display_;
    // The renderer is built on the display's DDraw, so the display has to be initialized first.
    MakeTextRenderer(display_.DDraw(), 0);
  }
  // Takes things down in reverse: the form goes while renderer and display still exist, then the
  // renderer, then the display it was built on, and last the base fixture's fonts and roots.
  void TearDown() override {
    if (Mox_PassForm != nullptr) Mox_PassForm->CloseForm();
    manager.FlushQueues();
    FreeTextRenderer();
    DXDraw = nullptr;
    display_.Finalize();
    PassFormTest::TearDown();
  }
  TDXDraw display_;
};

TEST_F(PassFormOnScreenTest, ThePromptFrame) {
  const uint32_t savedSeed = RandSeed;
  // The wave and the colours are drawn at random while the form opens, so the seed is set just
  // before Show and can be given back before the painting.
  RandSeed = 77;
  TMox_PassForm& form = Show("AB");
  RandSeed = savedSeed;
  // Gives the pixels the form leaves alone a known value, since the checksum covers the surface.
  display_.Surface().Fill(0);
  form.Paint();
  // A deliberate change to the layout, the colours or the order of the random draws alters this
  // checksum. Look at the new picture before replacing the number.
  EXPECT_TRUE(SurfaceChecksumIs(display_.Surface(), 0x92c33ffd1f4e7409, "pass_prompt"));
}

}  // namespace
