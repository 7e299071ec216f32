// Cursor files: every bit depth with its AND mask, hot spots, the choice among images, animated
// cursors with rates and sequences, and the refusal of broken data.
#include "platform/cursor_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/exceptions.h"
#include "support/cursor_file_writer.h"
#include "support/test_dirs.h"

namespace {

// Builds cursor files in memory from small pictures, decodes them and compares pixels, hot spots
// and step timing with values worked out by hand. Decode only views the bytes of the string it is
// given, so that string has to live until the call returns. Animated files come from TwoFrameAni,
// which wraps two single cursors and lets a test slip in further chunks. Broken files are mostly
// valid ones with a few bytes changed, and decoding them must end in EReadError, while loading by
// file name answers null instead.
TCursorFile Decode(const std::string& bytes) {
  return DecodeCursorFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Decoded pixels are RGB565, while the fixtures give their colours as 0xRRGGBB: 0xFF0000 comes out
// as 0xF800.
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kBlue = 0x001F;

TEST(CursorFiles, EveryBitDepthWithItsMask) {
  // Three pixels wide, so that every depth pads its rows; two rows, to see that rows run bottom-up.
  struct Case {
    const char* what;
    CursorFixtureImage image;
    // A 0 here is a transparent pixel, which is why visible black needs a value of its own,
    // kCursorBlack.
    std::vector<uint16_t> expected;  // rows from the top
  };
  // Masks the top left pixel. It is red in the 4-bit case and still expected as red: the mask bit
  // hides black pixels only.
  const std::vector<uint8_t> maskFirst{1, 0, 0, 0, 0, 0};
  // In the 32-bit case an alpha of 0x7F hides its pixel and 0x80 shows it, so the limit lies at
  // 128. Where every alpha is 0 the channel counts as unused and the mask is read instead. A
  // palette index past the end, 200 of 3, gives visible black and not an error.
  const std::vector<Case> cases = {
      {"1 bit: masked black is transparent, masked white shows, unmasked black is near-black",
       {3, 2, 1, {0x000000, 0xFFFFFF}, {0, 1, 0, 1, 0, 1}, {1, 1, 0, 0, 0, 0}},
       {0, kWhite, kCursorBlack, kWhite, kCursorBlack, kWhite}},
      {"4 bits",
       {3, 2, 4, {0, 0xFF0000, 0x00FF00, 0x0000FF}, {1, 2, 3, 3, 2, 1}, maskFirst},
       {kRed, kGreen, kBlue, kBlue, kGreen, kRed}},
      {"8 bits with an index beyond the palette",
       {3, 2, 8, {0, 0xFF0000, 0x00FF00}, {1, 2, 200, 2, 1, 0}, {1, 0, 0, 0, 0, 0}},
       {kRed, kGreen, kCursorBlack, kGreen, kRed, kCursorBlack}},
      {"24 bits",
       {3, 2, 24, {}, {0xFF0000, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0}, {0, 0, 0, 1, 0, 0}},
       {kRed, kGreen, kBlue, 0, kWhite, kCursorBlack}},
      {"32 bits: alpha decides, the mask is ignored",
       {3, 2, 32, {}, {0xFFFF0000, 0x7F00FF00, 0x800000FF, 0, 0xFFFFFFFF, 0xFF000000}, {1, 1, 1, 0, 0, 0}},
       {kRed, 0, kBlue, 0, kWhite, kCursorBlack}},
      {"32 bits without alpha: the mask decides",
       {3, 2, 32, {}, {0xFF0000, 0x00FF00, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}},
       {kRed, kGreen, 0, 0, kCursorBlack, kCursorBlack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TCursorFile cursor = Decode(MakeCursorFile({c.image}));
    ASSERT_EQ(cursor.frames.size(), 1u);
    // A still cursor also has one step, so callers can treat both kinds alike.
    ASSERT_EQ(cursor.steps.size(), 1u);
    EXPECT_FALSE(cursor.Animated());
    EXPECT_EQ(cursor.frames[0].width, 3);
    EXPECT_EQ(cursor.frames[0].height, 2);
    EXPECT_EQ(cursor.frames[0].pixels, c.expected);
  }
}

TEST(CursorFiles, HotSpotsAndTheChoiceAmongImages) {
  // A cursor keeps the hot spot of its entry; a point outside the picture is kept inside it.
  EXPECT_EQ(Decode(MakeCursorFile({SolidCursorImage(8, 6, 0xFF0000, 5, 2)})).frames[0].hotX, 5);
  EXPECT_EQ(Decode(MakeCursorFile({SolidCursorImage(8, 6, 0xFF0000, 5, 2)})).frames[0].hotY, 2);
  const TCursorImage clamped = Decode(MakeCursorFile({SolidCursorImage(8, 6, 0xFF0000, 40, 9)})).frames[0];
  // (40, 9) in an 8 x 6 picture becomes (7, 5), its last column and row.
  EXPECT_EQ(clamped.hotX, 7);
  EXPECT_EQ(clamped.hotY, 5);
  // An icon file has no hot spot: the centre is the point.
  const TCursorImage icon = Decode(MakeCursorFile({SolidCursorImage(8, 6, 0xFF0000)}, 1)).frames[0];
  EXPECT_EQ(icon.hotX, 4);
  EXPECT_EQ(icon.hotY, 3);
  // Of several images the one nearest 32 pixels is shown.
  const TCursorFile several =
      Decode(MakeCursorFile({SolidCursorImage(16, 16, 0xFF0000), SolidCursorImage(30, 30, 0x00FF00),
                             SolidCursorImage(48, 48, 0x0000FF)}));
  // 30 is 2 away from 32, while 16 and 48 are both 16 away. The chosen image is the middle one, so
  // neither the first nor the largest wins by default.
  EXPECT_EQ(several.frames[0].width, 30);
  EXPECT_EQ(several.frames[0].pixels[0], kGreen);
}

// Two 4 x 4 frames, red with hot spot (1, 1) and blue with (2, 3), six jiffies each unless a rate
// chunk says otherwise. The extra chunks go between the header and the frames. The step count goes
// only into the header, so more than 2 steps need a sequence chunk to be valid.
std::string TwoFrameAni(const std::vector<std::string>& extraChunks, uint32_t steps = 2) {
  std::vector<std::string> chunks{RiffChunk("anih", AniHeaderBody(2, steps, 6))};
  chunks.insert(chunks.end(), extraChunks.begin(), extraChunks.end());
  chunks.push_back(AniFrameList({MakeCursorFile({SolidCursorImage(4, 4, 0xFF0000, 1, 1)}),
                                 MakeCursorFile({SolidCursorImage(4, 4, 0x0000FF, 2, 3)})}));
  return MakeAniFile(chunks);
}

TEST(CursorFiles, AnimatedCursorsFollowTheirRatesAndSequence) {
  // The display rate (6 jiffies = 100 ms) for every step; an odd-sized list before the frames is
  // padded to an even length.
  const TCursorFile plain = Decode(TwoFrameAni({RiffChunk("LIST", "INFOabc")}));
  ASSERT_EQ(plain.frames.size(), 2u);
  ASSERT_EQ(plain.steps.size(), 2u);
  EXPECT_TRUE(plain.Animated());
  EXPECT_EQ(plain.steps[0].durationMs, 100u);
  EXPECT_EQ(plain.frames[1].hotY, 3);
  EXPECT_EQ(plain.FrameAt(0).pixels[0], kRed);
  EXPECT_EQ(plain.FrameAt(99).pixels[0], kRed);
  // A step ends just before its duration is up: 99 ms is still the first, 100 ms the second. One
  // round lasts 200 ms, so 250 falls 50 ms into the next.
  EXPECT_EQ(plain.FrameAt(100).pixels[0], kBlue);
  EXPECT_EQ(plain.FrameAt(250).pixels[0], kRed);  // the steps repeat

  // Per-step rates and a sequence that shows the second frame first and twice; a rate of 0 lasts
  // one jiffy.
  const TCursorFile sequenced = Decode(
      TwoFrameAni({RiffChunk("rate", AniTable({3, 0, 60})), RiffChunk("seq ", AniTable({1, 1, 0}))}, 3));
  ASSERT_EQ(sequenced.steps.size(), 3u);
  EXPECT_EQ(sequenced.steps[0].frame, 1u);
  EXPECT_EQ(sequenced.steps[0].durationMs, 50u);
  // A jiffy is a sixtieth of a second, cut to whole milliseconds: 1 gives 16, 3 give 50 and 60
  // give 1000.
  EXPECT_EQ(sequenced.steps[1].durationMs, 16u);
  EXPECT_EQ(sequenced.steps[2].durationMs, 1000u);
  // The steps start at 0, 50 and 66 ms. 60 lies in the second, which shows the blue frame again,
  // and 66 is the first moment of the red one.
  EXPECT_EQ(sequenced.FrameAt(60).pixels[0], kBlue);
  EXPECT_EQ(sequenced.FrameAt(66).pixels[0], kRed);
}

TEST(CursorFiles, BrokenDataIsRefused) {
  const std::string cur = MakeCursorFile({SolidCursorImage(4, 4, 0xFF0000)});
  // Takes the bytes by value, so the valid file stays intact for the next case. Numbers of several
  // bytes are written lowest byte first.
  const auto patched = [](std::string bytes, size_t offset, std::initializer_list<uint8_t> values) {
    for (uint8_t value : values) bytes[offset++] = static_cast<char>(value);
    return bytes;
  };
  // 6 bytes of directory header and one entry of 16 bytes.
  constexpr size_t kImage = 22;  // the image of a one-entry directory
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The entry starts at byte 6, with the image's size at 14 and its offset at 18. Inside the image
  // the width is at 4, the height at 8, the bit count at 14, the compression at 16 and the number
  // of palette colours at 32. The stored height covers picture and mask together, 8 for 4 rows,
  // which is why an odd 7 cannot be valid.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"no images", patched(cur, 4, {0, 0})},
      {"wrong type", patched(cur, 2, {3, 0})},
      {"entries past the end", patched(cur, 4, {200, 0})},
      {"image offset past the end", patched(cur, 18, {0xFF, 0xFF, 0, 0})},
      {"image size past the end", patched(cur, 14, {0xFF, 0xFF, 0, 0})},
      {"PNG image", patched(cur, kImage, {0x89, 'P', 'N', 'G'})},
      {"header size beyond the image", patched(cur, kImage, {0xFF, 0xFF, 0, 0})},
      {"width 0", patched(cur, kImage + 4, {0, 0, 0, 0})},
      {"width 257", patched(cur, kImage + 4, {1, 1, 0, 0})},
      {"odd height", patched(cur, kImage + 8, {7, 0, 0, 0})},
      {"negative height", patched(cur, kImage + 8, {0xF8, 0xFF, 0xFF, 0xFF})},
      {"bit count 16", patched(cur, kImage + 14, {16, 0})},
      {"compressed", patched(cur, kImage + 16, {1, 0, 0, 0})},
      {"rows past the image", cur.substr(0, cur.size() - 1)},
      {"palette larger than the bit count allows",
       patched(MakeCursorFile({{2, 2, 1, {0, 0xFFFFFF}, {0, 1, 1, 0}, {}}}), kImage + 32, {3, 0, 0, 0})},
      {"not an animated cursor", patched(TwoFrameAni({}), 8, {'A', 'V', 'I', ' '})},
      {"no animation header", MakeAniFile({AniFrameList({cur})})},
      {"frames are raw bitmaps",
       MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6, 0)), AniFrameList({cur})})},
      {"no frames", MakeAniFile({RiffChunk("anih", AniHeaderBody(0, 1, 6))})},
      {"fewer icons than frames",
       MakeAniFile({RiffChunk("anih", AniHeaderBody(2, 2, 6)), AniFrameList({cur})})},
      {"more steps than frames without a sequence", TwoFrameAni({}, 3)},
      {"short rate table", TwoFrameAni({RiffChunk("rate", AniTable({1}))})},
      {"sequence names a missing frame", TwoFrameAni({RiffChunk("seq ", AniTable({0, 2}))})},
      {"chunk longer than the file",
       MakeAniFile({std::string("anih\xFF\xFF\x00\x00", 8) + AniHeaderBody(1, 1, 6)})},
      {"broken frame",
       MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6)), AniFrameList({std::string("\0\0\2\0", 4)})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The type matters: any other exception fails the case too.
    EXPECT_THROW(Decode(c.bytes), EReadError);
  }
  // Every cut of a valid file either decodes or is refused; none reads past its bytes.
  for (const std::string& whole : {cur, TwoFrameAni({RiffChunk("rate", AniTable({1, 2}))})}) {
    for (size_t size = 0; size < whole.size(); ++size) {
      try {
        // The result is not looked at, since some cuts may still decode. Only EReadError is
        // caught, so another exception ends the test as a failure.
        Decode(whole.substr(0, size));
      } catch (const EReadError&) {
      }
    }
  }
}

TEST(CursorFiles, LoadingByGameName) {
  ScratchDir dir;
  dir.Write("Cursor/Cur10_01.cur", MakeCursorFile({SolidCursorImage(2, 2, 0x0000FF)}));
  dir.Write("Cursor/broken.ani", "RIFF");
  // Asked for in lower case and with a backslash, though the file was written as
  // Cursor/Cur10_01.cur: the loader has to find it regardless of case and separator.
  const auto loaded = LoadCursorFile(dir.Path() + "cursor\\cur10_01.cur");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->frames[0].pixels[0], kBlue);
  // A broken file and a missing one look the same to the caller: null and no exception.
  EXPECT_EQ(LoadCursorFile(dir.Path() + "cursor\\broken.ani"), nullptr);
  EXPECT_EQ(LoadCursorFile(dir.Path() + "cursor\\missing.ani"), nullptr);
}

}  // namespace
