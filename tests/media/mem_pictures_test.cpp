// 16-bit memory pictures: clipping, key choice, the blend pastes' arguments, halves, pixel tests, hit
// tests, the shadow, loading from BGR bytes, buffers and their errors; the record of the light map's rows.
#include "media/mem_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "media/blitters.h"
#include "media/light_masks.h"
#include "media/mouse_hover.h"
#include "platform/exceptions.h"
#include "support/pictures.h"

namespace {

// None of the sources pasted over this background holds this value, so a pixel the paste left
// alone can be told from one it wrote.
constexpr uint16_t E = 0x00EE;  // the destination's background

// Both key settings are written each time, so a picture filled again does not keep the key of its
// earlier use. The flag and the colour are separate because some pastes look at the colour alone.
Tqo_PlainPic& Picture(Tqo_PlainPic& p, const PixelRows& rows, bool useKey = false, uint16_t key = 0) {
  FillPicture(p, rows);
  p.SetUseKey(useKey);
  p.SetKeyColor(key);
  return p;
}

PixelRows Background(int w, int h) {
  return PixelRows(h, std::vector<uint16_t>(w, E));
}

// A source of 5 by 2 goes onto a destination of 4 by 3, so even the paste at (0, 0) loses column
// 4. With x = -3, source column 3 lands on column 0 and only the pixels 4, 5 and 9, 10 remain. At
// the ends of the int32 range a sum such as x + 5 no longer fits in 32 bits, and the clipping must
// still find that nothing is visible.
TEST(PlainPic, WholePasteClipsAgainstTheDestination) {
  Tqo_PlainPic src;
  Picture(src, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
  struct Case {
    const char* what;
    int32_t x, y;
    PixelRows expected;
  } cases[] = {
      {"inside", 0, 0, {{1, 2, 3, 4}, {6, 7, 8, 9}, {E, E, E, E}}},
      {"x = -3 shows columns 3 on", -3, 1, {{E, E, E, E}, {4, 5, E, E}, {9, 10, E, E}}},
      {"x = w - 1 shows column 0", 3, 2, {{E, E, E, E}, {E, E, E, E}, {E, E, E, 1}}},
      {"y = -1 shows row 1", 0, -1, {{6, 7, 8, 9}, {E, E, E, E}, {E, E, E, E}}},
      {"right of it", 4, 0, Background(4, 3)},
      {"above it", 0, -2, Background(4, 3)},
      {"far left", -5, 0, Background(4, 3)},
      {"at the ends of the int32 range", INT32_MIN, INT32_MAX, Background(4, 3)},
      {"at the other ends", INT32_MAX, INT32_MIN, Background(4, 3)},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic dst;
    Picture(dst, Background(4, 3));
    dst.PastePicture(c.x, c.y, src, false);
    EXPECT_TRUE(PictureIs(dst, c.expected, std::string("whole paste ") + c.what));
  }
}

// (x, y) is where the part's own top-left corner goes, not the source's. With x = -1 and a part
// starting at column 1, column 1 (pixel 2) is cut off and column 2 (pixel 3) lands on column 0.
// When the part starts before the source, the destination shifts by what is cut: for {-2, -1, 1,
// 1} at (1, 0), source pixel (0, 0) lands on (1 + 2, 0 + 1) = (3, 1).
TEST(PlainPic, PartPastePlacesTheRectangleAndClips) {
  Tqo_PlainPic src;
  Picture(src, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
  struct Case {
    const char* what;
    int32_t x, y;
    TRect part;
    PixelRows expected;
  } cases[] = {
      {"inside", 1, 1, {1, 0, 4, 2}, {{E, E, E, E}, {E, 2, 3, 4}, {E, 7, 8, 9}}},
      {"clipped on the left", -1, 0, {1, 0, 4, 2}, {{3, 4, E, E}, {8, 9, E, E}, {E, E, E, E}}},
      {"clipped at the bottom", 0, 2, {0, 0, 2, 2}, {{E, E, E, E}, {E, E, E, E}, {1, 2, E, E}}},
      // A rectangle reaching beyond the source draws only what the source holds.
      {"beyond the source", 0, 0, {3, 1, 8, 5}, {{9, 10, E, E}, {E, E, E, E}, {E, E, E, E}}},
      {"before the source", 1, 0, {-2, -1, 1, 1}, {{E, E, E, E}, {E, E, E, 1}, {E, E, E, E}}},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic dst;
    Picture(dst, Background(4, 3));
    dst.PastePicturePart(c.x, c.y, src, c.part, false);
    EXPECT_TRUE(PictureIs(dst, c.expected, std::string("part paste ") + c.what));
  }
}

// A plain copy skips key pixels only if both the call and the source ask for it. Alpha and
// additive pastes told to use no key still skip 0, which the source key of 5 in those cases sets
// apart from the source's own key. The tinted paste has no such argument and follows the key
// colour even with the source's flag off.
TEST(PlainPic, KeyChoiceOfEachPasteKind) {
  // Source pixels 0 and 5 over a destination of 7s.
  struct Case {
    const char* what;
    bool sourceUsesKey;
    uint16_t sourceKey;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*paste)(Tqo_PlainPic& dst, const Tqo_PlainPic& src);
    std::vector<uint16_t> expected;
  } cases[] = {
      {"copy without key copies 0",
       true,
       0,
       [](auto& d, auto& s) { d.PastePicture(0, 0, s, false); },
       {0, 5}},
      {"copy asks, source does not",
       false,
       0,
       [](auto& d, auto& s) { d.PastePicture(0, 0, s, true); },
       {0, 5}},
      {"copy with key 0", true, 0, [](auto& d, auto& s) { d.PastePicture(0, 0, s, true); }, {7, 5}},
      {"copy with key 5", true, 5, [](auto& d, auto& s) { d.PastePicture(0, 0, s, true); }, {0, 7}},
      {"alpha without key still skips 0",
       true,
       5,
       [](auto& d, auto& s) { d.PasteAlpha(0, 0, s, 256, false); },
       {7, 5}},
      {"alpha with key 5", true, 5, [](auto& d, auto& s) { d.PasteAlpha(0, 0, s, 256, true); }, {0, 7}},
      {"additive without key skips 0",
       true,
       5,
       [](auto& d, auto& s) { d.PasteAdditive(0, 0, s, false); },
       {7, 0x000C}},
      {"bright with key 5", true, 5, [](auto& d, auto& s) { d.PasteBright(0, 0, s, 64, true); }, {0, 7}},
      {"tinted uses the key without the flag",
       false,
       5,
       [](auto& d, auto& s) { d.PasteTinted(0, 0, s, 0); },
       {0, 7}},
  };
  // At alpha 256 the source replaces the destination, so 5 over 7 gives 5. The additive paste
  // gives 7 + 5 = 12, which is 0x000C and stays within the blue channel.
  for (const Case& c : cases) {
    Tqo_PlainPic src, dst;
    Picture(src, {{0, 5}}, c.sourceUsesKey, c.sourceKey);
    Picture(dst, {{7, 7}});
    c.paste(dst, src);
    EXPECT_TRUE(PictureIs(dst, {c.expected}, c.what));
  }
}

// The expected values follow from the channels. Alpha 128 halves red 31 to 15, giving 0x7800.
// Bright 128 doubles (8, 16, 8) to (16, 32, 16), or 0x8410. The tint 0x0841 adds (1, 2, 1) to (15,
// 31, 15), giving (16, 33, 16), or 0x8430. The additive paste of 0x8410 onto itself would exceed
// each channel's maximum and stops there, at 0xFFFF.
TEST(PlainPic, BlendPastesPassTheirArguments) {
  // One source pixel pasted at (1, 0) of a 3-pixel row.
  struct Case {
    const char* what;
    uint16_t s, d;
    void (*paste)(Tqo_PlainPic& dst, const Tqo_PlainPic& src);
    uint16_t expected;
  } cases[] = {
      {"alpha 128", 0xF800, 0, [](auto& d, auto& s) { d.PasteAlpha(1, 0, s, 128, true); }, 0x7800},
      {"alpha part", 0xF800, 0,
       [](auto& d, auto& s) {
         d.PasteAlphaPart(1, 0, s, 128, {0, 0, 1, 1}, true);
       },
       0x7800},
      {"bright 128", 0x4208, 0, [](auto& d, auto& s) { d.PasteBright(1, 0, s, 128, true); }, 0x8410},
      {"bright part", 0x4208, 0,
       [](auto& d, auto& s) {
         d.PasteBrightPart(1, 0, s, 128, {0, 0, 1, 1}, true);
       },
       0x8410},
      {"tinted", 0x7BEF, 0, [](auto& d, auto& s) { d.PasteTinted(1, 0, s, 0x0841); }, 0x8430},
      {"tinted part", 0x7BEF, 0,
       [](auto& d, auto& s) {
         d.PasteTintedPart(1, 0, s, {0, 0, 1, 1}, 0x0841);
       },
       0x8430},
      {"additive", 0x8410, 0x8410, [](auto& d, auto& s) { d.PasteAdditive(1, 0, s, true); }, 0xFFFF},
      {"additive part", 0x8410, 0x8410,
       [](auto& d, auto& s) {
         d.PasteAdditivePart(1, 0, s, {0, 0, 1, 1}, true);
       },
       0xFFFF},
      // (1, 0) has an odd x + y: the half kinds leave it.
      {"half tinted at an odd place", 0x1234, 0x5555,
       [](auto& d, auto& s) { d.PasteHalfTinted(1, 0, s, 0x0841); }, 0x5555},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic src, dst;
    // The key 0x0001 matches none of the source pixels, so no case is skipped on account of its
    // key.
    Picture(src, {{c.s}}, true, 0x0001);
    Picture(dst, {{c.d, c.d, c.d}});
    c.paste(dst, src);
    // The neighbours on both sides must keep their value, which shows that x and the width of 1
    // arrive as given.
    EXPECT_TRUE(PictureIs(dst, {{c.d, c.expected, c.d}}, c.what));
  }
  Tqo_PlainPic src, dst;
  Picture(src, {{0x1234}});
  Picture(dst, {{0x5555, 0x5555}, {0x5555, 0x5555}});
  // (1, 1) has an even sum and is written: (2, 17, 20) plus (1, 2, 1) is (3, 19, 21), or 0x1A75.
  dst.PasteHalfTinted(1, 1, src, 0x0841);
  EXPECT_TRUE(PictureIs(dst, {{0x5555, 0x5555}, {0x5555, 0x1A75}}, "half tinted at (1, 1)"));
}

// The parity is that of the destination place, not of the source pixel. At x = 1, source pixel 1
// would land on (1, 0), which is odd, and is dropped, while 2 lands on (2, 0) and 3 on (1, 1). At
// x = -1 only source column 1 is visible, and its pixel 4 falls on the odd place (0, 1).
TEST(PlainPic, HalfPasteWritesEvenDestinationPlaces) {
  Tqo_PlainPic src;
  Picture(src, {{1, 2}, {3, 4}});
  struct Case {
    int32_t x, y;
    PixelRows expected;
  } cases[] = {
      {0, 0, {{1, E, E, E}, {E, 4, E, E}}},
      {1, 0, {{E, E, 2, E}, {E, 3, E, E}}},
      {-1, 0, {{2, E, E, E}, {E, E, E, E}}},
      {-1, -1, {{4, E, E, E}, {E, E, E, E}}},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic dst;
    Picture(dst, Background(4, 2));
    dst.PasteHalf(c.x, c.y, src);
    EXPECT_TRUE(PictureIs(dst, c.expected, "half at " + std::to_string(c.x) + "," + std::to_string(c.y)));
  }
  // Key 0 always: a 0 on a written place leaves the destination.
  Tqo_PlainPic zero, dst;
  // Both 0s fall on the even places and 2 and 3 on the odd ones, so nothing at all is written.
  Picture(zero, {{0, 2}, {3, 0}});
  Picture(dst, Background(2, 2));
  dst.PasteHalf(0, 0, zero);
  EXPECT_TRUE(PictureIs(dst, Background(2, 2), "half of key pixels"));
}

// A place outside the picture equals any colour, so a caller testing for the key sees it as
// transparent. The half form also answers true wherever x + y is even and compares only at odd
// places: (1, 1) holds 7, yet it half-equals 0, while (0, 1) holds 0 and does not half-equal 3.
TEST(MemSur, PixelTests) {
  Tqo_PlainPic p;
  Picture(p, {{5, 0}, {0, 7}});
  struct Case {
    int32_t x, y;
    uint16_t colour;
    bool equals, halfEquals;
  } cases[] = {
      {-1, 0, 5, true, true}, {2, 0, 5, true, true},  {0, -1, 5, true, true}, {0, 2, 5, true, true},
      {0, 0, 5, true, true},  {0, 0, 0, false, true}, {1, 0, 0, true, true},  {1, 0, 5, false, false},
      {1, 1, 7, true, true},  {1, 1, 0, false, true}, {0, 1, 0, true, true},  {0, 1, 3, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.PixelEquals(c.x, c.y, c.colour), c.equals) << c.x << "," << c.y << " colour " << c.colour;
    EXPECT_EQ(p.HalfPixelEquals(c.x, c.y, c.colour), c.halfEquals)
        << c.x << "," << c.y << " colour " << c.colour;
  }
}

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hover record is global, so each test starts from an empty one.
    MouseHover = TMouseHover{};
    // Only pixel (0, 0) has the key colour; the other three are opaque.
    Picture(src_, {{0, 9}, {9, 9}}, true, 0);
    Picture(dst_, Background(4, 4));
  }
  const void* Hovered() const { return MouseHover.widgetUnderMouse; }
  Tqo_PlainPic src_, dst_;
  // Only the addresses of these two matter: they stand for the widgets that own the pictures.
  int owner_ = 0, other_ = 0;
};

// The tested source pixel is the mouse position minus the paste position: mouse (2, 1) with the
// picture at (1, 1) is pixel (1, 0), an opaque 9. Being inside the picture is not enough, since
// the place must also lie on the 4 by 4 destination: mouse (-1, 1) is over the picture at (-1, 0)
// but on a column that was cut off.
TEST_F(HitTest, WholePictureWithAndWithoutKey) {
  struct Case {
    const char* what;
    int32_t mouseX, mouseY, x, y;
    bool useKey, stored;
  } cases[] = {
      {"on the key pixel", 1, 1, 1, 1, true, false},
      {"on an opaque pixel", 2, 1, 1, 1, true, true},
      {"beside the picture", 3, 3, 1, 1, true, false},
      {"no key: on a 0 pixel", 1, 1, 1, 1, false, true},
      {"no key: beside the picture", 3, 3, 1, 1, false, false},
      {"no key: on a clipped-off pixel", -1, 1, -1, 0, false, false},
      {"no key: on a shown pixel of a clipped picture", 0, 1, -1, 0, false, true},
      {"picture entirely outside", 10, 11, 10, 10, false, false},
      {"picture entirely outside, key", 11, 10, 10, 10, true, false},
  };
  for (const Case& c : cases) {
    // A miss leaves the record as it is, so a hit from the previous case would otherwise still be
    // there.
    MouseHover.widgetUnderMouse = nullptr;
    dst_.PastePictureHitTest(&owner_, c.mouseX, c.mouseY, c.x, c.y, src_, c.useKey);
    EXPECT_EQ(Hovered(), c.stored ? &owner_ : nullptr) << c.what;
  }
}

TEST_F(HitTest, PartAndHalfForms) {
  // The part's top-left corner is at (0, 0): the mouse at (0, 0) lies on source pixel (1, 0).
  dst_.PastePicturePartHitTest(&owner_, 0, 0, 0, 0, src_, TRect{1, 0, 2, 2}, true);
  EXPECT_EQ(Hovered(), &owner_);
  MouseHover.widgetUnderMouse = nullptr;
  // This part begins at source pixel (0, 0), which has the key colour, so the mouse goes through
  // it.
  dst_.PastePicturePartHitTest(&owner_, 0, 0, 0, 0, src_, TRect{0, 0, 1, 1}, true);
  EXPECT_EQ(Hovered(), nullptr);

  // No pixel here is 0, so the parity of the place alone decides between the next two calls.
  Tqo_PlainPic opaque;
  Picture(opaque, {{9, 9}, {9, 9}});
  dst_.PasteHalfHitTest(&owner_, 0, 0, 0, 0, opaque);  // (0, 0): x + y even, cannot be hit
  EXPECT_EQ(Hovered(), nullptr);
  dst_.PasteHalfHitTest(&owner_, 1, 0, 0, 0, opaque);
  EXPECT_EQ(Hovered(), &owner_);
  MouseHover.widgetUnderMouse = nullptr;
  dst_.PasteHalfHitTest(&owner_, 1, 0, 4, 0, opaque);  // drawn nowhere
  EXPECT_EQ(Hovered(), nullptr);
}

TEST_F(HitTest, LastPictureDrawnWinsAndFramesStartAnew) {
  dst_.PastePictureHitTest(&owner_, 2, 1, 1, 1, src_, true);
  // Both pictures are opaque under the mouse, and the later call overwrites the earlier one. The
  // calls therefore have to come in drawing order for the topmost picture to win.
  dst_.PastePictureHitTest(&other_, 2, 1, 1, 1, src_, true);
  EXPECT_EQ(Hovered(), &other_);
  dst_.PastePictureHitTest(&owner_, 2, 1, 3, 3, src_, true);  // elsewhere: leaves the record
  EXPECT_EQ(Hovered(), &other_);
  // StartFrame moves the current record to the last-frame field and clears the current one, so the
  // finished frame's result stays readable while the new frame is drawn.
  MouseHover.StartFrame();
  EXPECT_EQ(MouseHover.widgetUnderMouseLastFrame, &other_);
  EXPECT_EQ(Hovered(), nullptr);
}

TEST(PlainPic, PastesFromAViewUseItsPitch) {
  // A view onto rows of 3 pixels of which 2 belong to the picture.
  std::vector<uint16_t> rows = {1, 2, 99, 3, 4, 99};
  Tqo_MemSur view;
  // The pitch is in bytes: 6 for three 16-bit pixels, while the two visible ones take 4. Stepping
  // by the width instead would bring the 99s into the result. The view only points into rows,
  // which must outlive it.
  view.width = 2, view.height = 2, view.pitch = 6, view.pixels = rows.data();
  Tqo_PlainPic dst;
  Picture(dst, Background(3, 2));
  dst.PastePicture(1, 0, view, false);
  EXPECT_TRUE(PictureIs(dst, {{E, 1, 2}, {E, 3, 4}}, "paste of a view"));
}

TEST(PlainPic, PastedOntoItselfMovesEachRowWhole) {
  // Rows wider than any vector: each row moves as one, its pixels read before any is written.
  Tqo_PlainPic p;
  p.SetSize(70, 2);
  // Each pixel holds its own index, counted on through both rows, so its value tells where it came
  // from. After the move by 3, column x of row y holds y * 70 + x - 3, columns 0 to 2 keep their
  // values and the last three source pixels are clipped. Reading pixels already overwritten would
  // repeat the first three along the row.
  for (int32_t i = 0; i < 140; ++i) p.pixels[i] = static_cast<uint16_t>(i);
  p.PastePicture(3, 0, p, false);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 70; ++x)
      ASSERT_EQ(p.Row(y)[x], y * 70 + (x < 3 ? x : x - 3)) << "(" << x << ", " << y << ")";
  }
}

// The shadow holds 0x0841 where x + y is even and the source pixel is not the key, and 0
// elsewhere. With key 5 the pixel at (0, 0) drops out, which leaves only (1, 1).
TEST(PlainPic, HalfShadow) {
  Tqo_PlainPic src, target;
  Picture(src, {{5, 9}, {9, 9}}, false, 5);  // the key counts whatever the flag
  Picture(target, Background(2, 2));
  EXPECT_TRUE(Tqo_PlainPic::MakeHalfShadow(src, target));
  EXPECT_TRUE(PictureIs(target, {{0, 0}, {0, 0x0841}}, "shadow with a key pixel"));

  src.SetKeyColor(0);
  // The four results 0x0841, 0, 0, 0x0841 are laid down without regard to the target's width of 3,
  // so the fourth starts the second row and the last two pixels keep the background.
  Picture(target, Background(3, 2));  // larger: written as one contiguous run
  EXPECT_TRUE(Tqo_PlainPic::MakeHalfShadow(src, target));
  EXPECT_TRUE(PictureIs(target, {{0x0841, 0, 0}, {0x0841, E, E}}, "shadow into a larger target"));

  // The source has 4 pixels and this target room for 2: the call returns false before it writes
  // anything.
  Picture(target, Background(1, 2));
  EXPECT_FALSE(Tqo_PlainPic::MakeHalfShadow(src, target));
  EXPECT_TRUE(PictureIs(target, Background(1, 2), "shadow into a smaller target"));
  Tqo_PlainPic empty;
  EXPECT_FALSE(Tqo_PlainPic::MakeHalfShadow(src, empty));
}

TEST(PlainPic, LoadsFromBgrBytes) {
  Tqo_PlainPic p;
  p.SetSize(2, 1);
  const uint8_t bgr[] = {255, 255, 255, 8, 4, 8};
  p.LoadFromBgr24(bgr, sizeof bgr);
  EXPECT_TRUE(PictureIs(p, {{0xFFFF, 0x0821}}, "bgr"));
  // Five bytes hold one whole pixel and two bytes of the next. The incomplete pixel becomes 0 as a
  // whole; keeping its blue and green would have given 0x0021.
  p.LoadFromBgr24(bgr, 5);  // short: what is not given becomes 0
  EXPECT_TRUE(PictureIs(p, {{0xFFFF, 0}}, "short bgr"));
  Tqo_PlainPic unsized;
  // Loading fills a buffer that exists and does not make one, so SetSize has to come first.
  unsized.LoadFromBgr24(bgr, sizeof bgr);
  EXPECT_EQ(unsized.pixels, nullptr);
}

TEST(PlainPic, BuffersAndTheirErrors) {
  Tqo_PlainPic p, src;
  Picture(src, {{1}});
  // A picture that never had its size set has no buffer, and each kind of paste tried here throws
  // instead of drawing. FAIL is reached only if the first one does not.
  try {
    p.PastePicture(0, 0, src, false);
    FAIL() << "pasting onto an unsized picture";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "memory not load");
  }
  EXPECT_THROW(p.PasteHalf(0, 0, src), Exception);
  EXPECT_THROW(p.PasteAlphaPart(0, 0, src, 1, {0, 0, 1, 1}, true), Exception);

  p.SetSize(5, 3);
  // The pitch is in bytes, 5 pixels of 2 bytes each.
  EXPECT_EQ(p.pitch, 10);
  EXPECT_TRUE(p.ownsPixels);
  p.pixels[5 * 3 + 3] = 1;  // the spare bytes behind the last row exist (ASan would object)
  p.SetSize(0, 0);          // an empty picture with its own buffer takes pastes and draws nothing
  p.PastePicture(0, 0, src, false);

  EXPECT_THROW(p.SetSize(-1, 4), ERangeError);
  // 40000 * 40000 is 1600000000 and still fits in an int32, but at 2 bytes per pixel the buffer
  // size does not.
  EXPECT_THROW(p.SetSize(40000, 40000), EIntOverflow);
  // Twice this width is 2459079314, above the int32 maximum of 2147483647, so a height of 0 does
  // not spare it the check.
  EXPECT_THROW(p.SetSize(1229539657, 0), EIntOverflow);  // no pixels, but the pitch overflows
  // The SetSize(0, 0) above had left a buffer; after the failed calls the picture has none and is
  // back in its unsized state.
  EXPECT_EQ(p.pixels, nullptr);
  EXPECT_EQ(p.width, 0);
}

TEST(FramePictures, ExistFromStartUp) {
  for (Tqo_PlainPic* p : {FrameCanvas, LightMap}) {
    // The test makes neither picture itself. The assertion ends the test on a null pointer, before
    // the lines below read through it.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 800);
    EXPECT_EQ(p->height, 600);
    EXPECT_TRUE(p->ownsPixels);
  }
}

// The light map through its writers in turn, as frames use them: after each, the map holds exactly what
// the writer's rule gives, and the frame lit with the record of its rows (with and without the spans the
// masks wrote) equals the frame lit by reading every row. A record left stale (a mask merged after a fill,
// masks over each other's rows or cut by the map's edge, a resize, a fill at another level or of single
// rows, another picture) shows as a row that a fill skips or the apply lights at a wrong level.
TEST(LightMapRows, EveryWriterKeepsTheRecordTrue) {
  TLightMasks masks;
  // Every pixel of the mask is 100, above the 48 of the first fill, so each place the mask reaches
  // shows up in the map.
  masks.pictures[0].SetSize(100, 80);
  std::fill_n(masks.pictures[0].pixels, 100 * 80, uint16_t{100});
  // The global mask set is replaced by this local one and must be put back before masks goes out
  // of scope.
  TLightMasks* savedMasks = LightMasks;
  LightMasks = &masks;
  Tqo_PlainPic& map = *LightMap;
  // A plain model of the map, brought up to date by each step beside the real writer and without
  // use of the row record.
  std::vector<uint16_t> expected(800 * 600);
  const auto fillExpected = [&](uint16_t v, int32_t top, int32_t rows) {
    std::fill_n(expected.begin() + top * 800, rows * 800, v);
  };
  // The steps share one map and one model, so their order matters: each starts from the rows and
  // the record that the one before it left. The last fill, for instance, finds rows 590 to 599
  // already at 64 and the others at 30 or 15.
  struct Step {
    const char* what;
    std::function<void()> write;
    bool recorded = true;  // whether the record describes the map's buffer afterwards
  } steps[] = {
      {"a fill", [&] { LightMapRows.Fill(map, 48, 0, 600), fillExpected(48, 0, 600); }},
      {"a mask merged after it",
       [&] {
         // The mask is centred on the given point: 100 by 80 pixels around (400, 300) cover
         // columns 350 to 449 and rows 260 to 339.
         AddLightSpot(1, false, 400, 300);
         for (int32_t y = 260; y < 340; ++y)
           std::fill_n(expected.begin() + y * 800 + 350, 100, uint16_t{100});
       }},
      {"masks over part of its rows, one cut by the map's edge",
       [&] {
         // Around (483, 330) the mask covers columns 433 to 532 and rows 290 to 369. It overlaps
         // the first one in columns 433 to 449, where the level stays 100 and the two do not add
         // up.
         AddLightSpot(1, false, 483, 330);
         AddLightSpot(1, false, 20, 290);
         for (int32_t y = 290; y < 370; ++y)
           std::fill_n(expected.begin() + y * 800 + 433, 100, uint16_t{100});
         // Centred on x = 20 the mask would begin at column -30, so 30 of its 100 columns are cut
         // off and 70 remain from column 0 on.
         for (int32_t y = 250; y < 330; ++y) std::fill_n(expected.begin() + y * 800, 70, uint16_t{100});
       }},
      {"the same fill again", [&] { LightMapRows.Fill(map, 48, 0, 600), fillExpected(48, 0, 600); }},
      {"a fill at another level", [&] { LightMapRows.Fill(map, 30, 0, 600), fillExpected(30, 0, 600); }},
      {"a resize", [&] { map.SetSize(800, 600), fillExpected(0, 0, 600); }, false},
      {"the fill before the resize", [&] { LightMapRows.Fill(map, 30, 0, 600), fillExpected(30, 0, 600); }},
      {"single rows at two levels",
       [&] {
         // All rows hold 30 at this point, so the even ones already have their level and the odd
         // ones change to 15. The record has to keep a level for each row, not one for the whole
         // map.
         for (int32_t row = 0; row < 600; ++row) {
           LightMapRows.Fill(map, row % 2 == 0 ? 30 : 15, row, 1);
           fillExpected(row % 2 == 0 ? 30 : 15, row, 1);
         }
       }},
      {"a part of the rows, clipped",
       [&] { LightMapRows.Fill(map, 64, 590, 20), fillExpected(64, 590, 10); }},
      {"the level the rows hold", [&] { LightMapRows.Fill(map, 64, 0, 600), fillExpected(64, 0, 600); }},
  };
  Tqo_PlainPic other;
  other.SetSize(800, 600);
  std::vector<uint16_t> canvas(800 * 600);
  uint32_t seed = 3;
  // The fixed seed gives the same canvas on each run; the 32-bit product wraps and the low 16 bits
  // become the pixel.
  for (uint16_t& p : canvas) p = static_cast<uint16_t>(seed = seed * 1103515245 + 12345);
  for (const Step& step : steps) {
    step.write();
    // The map itself is checked first, so a difference found further down comes from the record or
    // the apply, not from the writer.
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), map.pixels)) << step.what;
    // The resize gives the map a buffer the record knows nothing of, so the answer must be null
    // until the next fill.
    const int32_t* known = LightMapRows.LevelsOf(map);
    ASSERT_EQ(known != nullptr, step.recorded) << step.what;
    for (uint16_t offset : {uint16_t{0}, uint16_t{0x0841}}) {
      const TLightRowSpan* spans = LightMapRows.SpansOf(map);
      ASSERT_EQ(spans != nullptr, step.recorded) << step.what;
      // lit and lit555 are the references, made without the record; the Known buffers take the
      // results made with it. After the resize both known and spans are null, and the calls must
      // still give the same frames.
      std::vector<uint16_t> lit(800 * 600), litKnown(800 * 600), lit555(800 * 600), lit555Known(800 * 600);
      // 600 is the number of rows and 1600 the bytes in each, 800 pixels of 2 bytes.
      MmxApplyLightMap(canvas.data(), lit.data(), map.pixels, offset, 600, 1600);
      MmxApplyLightMap555(canvas.data(), lit555.data(), map.pixels, offset, 600, 1600);
      MmxApplyLightMap(canvas.data(), litKnown.data(), map.pixels, offset, 600, 1600, known);
      MmxApplyLightMap555(canvas.data(), lit555Known.data(), map.pixels, offset, 600, 1600, known);
      ASSERT_EQ(lit, litKnown) << step.what << ", offset " << offset;
      ASSERT_EQ(lit555, lit555Known) << step.what << ", offset " << offset << " (555)";
      MmxApplyLightMap(canvas.data(), litKnown.data(), map.pixels, offset, 600, 1600, known, spans);
      MmxApplyLightMap555(canvas.data(), lit555Known.data(), map.pixels, offset, 600, 1600, known, spans);
      ASSERT_EQ(lit, litKnown) << step.what << ", offset " << offset << " (spans)";
      ASSERT_EQ(lit555, lit555Known) << step.what << ", offset " << offset << " (555, spans)";
    }
  }
  // Another picture at the level the record knows the first one at: filled all the same.
  LightMapRows.Fill(other, 64, 0, 600);
  EXPECT_TRUE(std::all_of(other.pixels, other.pixels + 800 * 600, [](uint16_t v) { return v == 64; }));
  // Filling the other picture has moved the record there, so nothing is known about the map any
  // more.
  EXPECT_EQ(LightMapRows.LevelsOf(map), nullptr) << "the record describes one buffer";
  Tqo_MemSur view;
  // The view has the pixels, size and pitch of the picture just filled, so being a view is all
  // that sets it apart.
  view.pixels = other.pixels;
  view.width = 800;
  view.height = 600;
  view.pitch = 1600;
  EXPECT_EQ(LightMapRows.LevelsOf(view), nullptr) << "and no view onto it";
  LightMasks = savedMasks;
}

}  // namespace
