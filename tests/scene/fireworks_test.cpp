// Firework bursts and character fireworks: shell placement and order, the shell and spark lifetimes,
// the particle cap, the rounding of the tilted view, frames painted on the fake clock, and the layout
// of texts of any bytes into glyph-pixel sparks.
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/glyph_files.h"
#include "media/mem_pictures.h"
#include "scene/char_fireworks.h"
#include "scene/firework_services.h"
#include "scene/particle_system.h"
#include "support/glyph_file_writer.h"
#include "support/pictures.h"

namespace {

// Paints every drawn part into a memory picture: picture id p, source pixel (sx, sy) gets a colour made
// of all three, so that a wrong sheet, cell or place changes the checksum.
class FireworkPaintCanvas : public TFireworkCanvas {
 public:
  FireworkPaintCanvas() {
    frame.SetSize(400, 300);
    Clear();
  }
  // An id is the name's place in the list plus 10: "cfb001" is 10, "cfr001" is 16 and "cfr002" is
  // 17. The spark tests expect the last two by number. An unknown name gives -1.
  int32_t FindPicture(std::string_view name) override {
    static constexpr std::string_view kNames[] = {"cfb001", "cfb002", "cfb003", "cfb004",
                                                  "cfb005", "cfb006", "cfr001", "cfr002"};
    for (int32_t i = 0; i < 8; ++i) {
      if (kNames[i] == name) return 10 + i;
    }
    return -1;
  }
  void DrawPart(int32_t id, int32_t x, int32_t y, const TRect& source) override {
    // The throw comes before the count and the pixels change, so a failed part leaves nothing on
    // the frame.
    if (fail) throw std::runtime_error("surface lost");
    ++parts;
    for (int32_t sy = source.Top; sy < source.Bottom; ++sy) {
      for (int32_t sx = source.Left; sx < source.Right; ++sx) {
        const int32_t px = x + sx - source.Left, py = y + sy - source.Top;
        // A part may hang over an edge of the frame, so single pixels are dropped and not the
        // whole part.
        if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) continue;
        // The last bit is set so that a painted pixel differs from the cleared 0. For id 16 at
        // source (2, 1): 16 * 0x0841 = 0x8410 and 2 * 33 + 5 = 0x47, together 0x8457. Later parts
        // overwrite earlier ones, so the drawing order changes the checksum too.
        frame.Row(py)[px] = static_cast<uint16_t>(((id * 0x0841) ^ (sx * 33 + sy * 5)) | 1);
      }
    }
  }
  void Clear() {
    for (int32_t y = 0; y < frame.height; ++y)
      std::fill(frame.Row(y), frame.Row(y) + frame.width, uint16_t{0});
  }
  Tqo_PlainPic frame;
  int32_t parts = 0;
  bool fail = false;
};

class FireworksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random series and the clock are global. Both start from fixed values, because the
    // expected checksums hold only for this series and these times.
    RandSeed = 12345;
    FrameTick = 100000;
    ClearCharFireworks();
  }
  void TearDown() override {
    // The firework table and the fonts are global and would carry over into the next test.
    ClearCharFireworks();
    FreeGlyphFiles();
  }
  // Steps the bursts by `ticks` ticks of 20 ms.
  void Run(TParticleSystem& ps, int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) {
      // The clock moves before the step, so a step sees the new time. One tick is 2 units of
      // Now(), which counts in 10 ms.
      FrameTick += 20;
      ps.Step();
    }
  }
  static int32_t CountState(const TParticleSystem& ps, uint16_t state) {
    int32_t n = 0;
    for (const TParticle& p : ps.Particles()) n += p.State == state ? 1 : 0;
    return n;
  }
  // Fonts where 中 and 文 have a few lit pixels and 'A' one, everything else blank.
  static void LoadFireworkFonts(bool noise = false) {
    GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
    if (noise) {
      small.FillWithNoise(7);
      large.FillWithNoise(8);
    } else {
      // The strings are pixel rows from the top, '#' being a lit pixel. Here 中 lights columns 0
      // and 15 of row 0 and column 0 of row 2, 文 has one pixel and 'A' two, in rows 0 and 14. The
      // large 中 has two and the large 'A' one. The spark counts in the tests follow from these
      // numbers.
      small.SetMain(GlyphIndexOfGb(GB("中")), {"#..............#", "", "#"});
      small.SetMain(GlyphIndexOfGb(GB("文")), {".#"});
      small.SetHalf('A', {"#.......", "", "", "", "", "", "", "", "", "", "", "", "", "", "#"});
      large.SetMain(GlyphIndexOfGb(GB("中")), {"#......................#"});
      large.SetHalf('A', {"...............#"});
    }
    const std::string s = small.FileBytes(), l = large.FileBytes();
    LoadGlyphFonts(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()),
                   std::span(reinterpret_cast<const uint8_t*>(l.data()), l.size()));
  }
  FireworkPaintCanvas canvas;
};

TEST_F(FireworksTest, TheTiltedViewRoundsHalvesToEven) {
  struct Case {
    double x, y, z;
    int32_t seenX, seenY;
  };
  // The expected values fit y / 2 + z * 0.866, rounded once after the sum: z = -250 gives -216.5
  // and so -216, and with y = 1000 it is 283.5 and so 284. The full sqrt(3) / 2 would give
  // -216.506 and so -217.
  const Case cases[] = {
      {6.5, 0, 0, 6, 0},     {7.5, 0, 0, 8, 0},       {0, 1, 0, 0, 0},      {0, 3, 0, 0, 2},
      {0, 0, -250, 0, -216}, {0, 1000, -250, 0, 284}, {0, 0, -100, 0, -87}, {-0.5, 2, -50, 0, -42},
  };
  for (const Case& c : cases) {
    const auto [x, y] = TParticleSystem::SeenOnMap(c.x, c.y, c.z);
    EXPECT_EQ(x, c.seenX) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(y, c.seenY) << c.x << "," << c.y << "," << c.z;
  }
}

TEST_F(FireworksTest, AGroupPlacesItsShellsInTheBoxTwoSecondsApartWithCyclingColours) {
  TParticleSystem ps(&canvas);
  // The view halves y, so a burst asked for at seen y 500 lies around ground y 1000. That is why
  // the box below runs from 925 to 1075.
  ps.LaunchBurstGroup(1000, 500, 0, 8);
  ASSERT_EQ(ps.ParticleCount(), 8);
  const double base = TParticleSystem::Now();
  int32_t i = 0;
  for (const TParticle& p : ps.Particles()) {
    EXPECT_EQ(p.State, kParticleWaiting);
    // Both cycles start at 2. Shell 4 gets colour 5 % 5 + 1 = 1 and speed class 5 % 4 + 1 = 2.
    EXPECT_EQ(p.ColourOrRow, (i + 1) % 5 + 1) << i;
    EXPECT_EQ(p.SpeedClass, (i + 1) % 4 + 1) << i;
    EXPECT_GE(p.X, 800.0);
    EXPECT_LT(p.X, 1200.0 - 400.0 / 6 + 10);
    EXPECT_GE(p.Y, 925.0);
    EXPECT_LT(p.Y, 1075.0 - 50 + 10);
    EXPECT_EQ(p.Z, 0.0);
    EXPECT_EQ(p.VZ, -10.0);
    EXPECT_EQ(p.Top, -250.0);
    // 200 units of 10 ms are the 2 s between launches. The list keeps the launch order, so i is
    // the shell's number.
    EXPECT_DOUBLE_EQ(p.T0, base + 200.0 * i);
    ++i;
  }
  EXPECT_DOUBLE_EQ(ps.Particles().back().T0 - ps.Particles().front().T0, 1400.0) << "14 s";

  TParticleSystem big(&canvas);
  // Kind 1 scatters its shells over a wider box than kind 0, and 40 shells sample more of it.
  big.LaunchBurstGroup(1000, 500, 1, 40);
  for (const TParticle& p : big.Particles()) {
    EXPECT_GE(p.X, 600.0);
    EXPECT_LT(p.X, 1410.0);
    EXPECT_GE(p.Y, 800.0);
    EXPECT_LT(p.Y, 1210.0);
  }
  TParticleSystem none(&canvas);
  none.LaunchBurstGroup(1000, 500, 0, 0);
  none.LaunchBurstGroup(1000, 500, 0, -3);
  EXPECT_EQ(none.ParticleCount(), 0);
}

TEST_F(FireworksTest, AShellRisesExplodesSparksForFourSecondsAndEverythingVanishes) {
  TParticleSystem ps(&canvas);
  ps.AddShell(2, 1, 100, 200, 0, TParticleSystem::Now(), -250);
  // The first tick only turns the waiting shell into a rising one. Height comes from the ticks
  // after it, 2 units of time at speed 10, so 12 more ticks make 240 and not 260.
  Run(ps, 1);
  EXPECT_EQ(CountState(ps, kParticleRising), 1);
  Run(ps, 12);  // 240 ms of rising: z = -240
  EXPECT_EQ(CountState(ps, kParticleRising), 1);
  EXPECT_DOUBLE_EQ(ps.Particles().front().Z, -240.0);
  Run(ps, 1);  // -260 passes the top
  ASSERT_EQ(CountState(ps, kParticleExploded), 1);
  EXPECT_EQ(ps.ParticleCount(), 51);
  const TParticle& shell = ps.Particles().front();
  // The height is held at the top and does not keep the -260 of the step that passed it.
  EXPECT_EQ(shell.Z, -250.0);
  // The time is copied because the loop below runs until the shell is gone, and the reference with
  // it. It is also the T0 of the first sparks.
  const double explosion = shell.AgeOrExplosion;
  for (const TParticle& p : ps.Particles()) {
    if (&p == &shell) continue;
    EXPECT_EQ(p.State, 1);
    EXPECT_EQ(p.Sheet, 2);
    // The sparks fly out in the plane at speed 0.5 whatever their direction, and 0.5 * 0.5 = 0.25.
    // The tolerance takes up the rounding of doubles.
    EXPECT_NEAR(p.VX * p.VX + p.VY * p.VY, 0.25, 1e-9);
    EXPECT_EQ(p.VZ, -0.5);
    EXPECT_EQ(p.Z0, -250.0);
  }
  // The first group's sparks of speed class 1 stay up for their whole 2 seconds and go by age.
  while (CountState(ps, kParticleExploded) == 1) {
    Run(ps, 1);
    int32_t firstGroup = 0;
    for (const TParticle& p : ps.Particles()) {
      // Sparks sent out later carry a later T0, so this picks the first group alone.
      if (p.State == 1 && p.T0 == explosion) {
        ++firstGroup;
        EXPECT_LT(p.Z, TParticleSystem::kGroundLevel);
      }
    }
    // At an age of exactly 200 units the whole group is still there; one tick later it is gone.
    EXPECT_EQ(firstGroup, TParticleSystem::Now() - explosion <= 200.0 ? 50 : 0)
        << TParticleSystem::Now() - explosion;
  }
  EXPECT_GT(TParticleSystem::Now() - explosion, 400.0);
  EXPECT_LT(TParticleSystem::Now() - explosion, 430.0);
  // 110 ticks are 2.2 s, longer than the 2 s that the last sparks can live.
  Run(ps, 110);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_TRUE(ps.Particles().empty());
}

TEST_F(FireworksTest, TheCapStopsLaunchesAndCutsASparkGroupShort) {
  TParticleSystem ps(&canvas);
  ps.AddShell(1, 4, 0, 0, 0, TParticleSystem::Now(), -250);
  // The loop adds kParticleCap - 10 shells, which with the first one leaves 9 free places. A T0 of
  // 1e9 keeps them waiting, so only the first shell bursts.
  for (int32_t i = 1; i < TParticleSystem::kParticleCap - 9; ++i) ps.AddShell(1, 1, 0, 0, 0, 1e9, -250);
  Run(ps, 15);
  EXPECT_EQ(CountState(ps, kParticleExploded), 1);
  EXPECT_EQ(ps.ParticleCount(), TParticleSystem::kParticleCap) << "9 sparks of 50";
  // Both ways of launching meet a full table here, and neither may add a particle.
  ps.LaunchBurstGroup(100, 100, 0, 5);
  ps.AddShell(1, 1, 0, 0, 0, 0, -250);
  EXPECT_EQ(ps.ParticleCount(), TParticleSystem::kParticleCap);
  ps.ClearAll();
  EXPECT_EQ(ps.ParticleCount(), 0);
  ps.LaunchBurstGroup(100, 100, 0, 2'000'000'000);
  EXPECT_EQ(ps.ParticleCount(), TParticleSystem::kParticleCap) << "a huge count stops at the cap";
}

TEST_F(FireworksTest, BurstFramesOnTheFakeClock) {
  TParticleSystem ps(&canvas);
  ps.LaunchBurstGroup(200, 150, 0, 3);
  struct Shot {
    int32_t ticks;
    uint64_t checksum;
    const char* name;
  };
  const Shot shots[] = {
      {10, 0xe01f618c1473a125, "fireworks_rising"},  // blank: shells are drawn from their burst on
      {20, 0x64afdf4c7a3a68b9, "fireworks_first_burst"},
      {60, 0x6f6ee4bbcda5bd2b, "fireworks_sparks_falling"},
      {150, 0x20446b4e6a4a9fed, "fireworks_three_bursts"},
  };
  // The ticks add up from shot to shot: 0.2, 0.6, 1.8 and 4.8 s. The shells start at 0, 2 and 4 s
  // and burst about 0.28 s later, so the last shot has all three.
  for (const Shot& s : shots) {
    Run(ps, s.ticks);
    canvas.Clear();
    // A burst 250 up is seen about 216 higher, near 150 - 216 = -66 and above the frame. The
    // view's -150 brings it down to about 84.
    ps.Draw(0, -150);
    EXPECT_TRUE(PictureChecksumIs(canvas.frame, s.checksum, s.name));
  }
}

TEST_F(FireworksTest, AFailureWhileDrawingClearsEveryParticle) {
  TParticleSystem ps(&canvas);
  ps.LaunchBurstGroup(200, 150, 0, 2);
  // After 0.6 s the first shell has burst. A rising shell is not drawn, so with fewer ticks the
  // failing DrawPart would not be reached.
  Run(ps, 30);
  ASSERT_GT(ps.ParticleCount(), 0);
  canvas.fail = true;
  // The exception must not leave Draw: it is caught inside, and the particles are given up.
  ps.Draw(0, 0);
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(FireworksTest, TextsAreLaidOutInRowsOfEightBytes) {
  LoadFireworkFonts();
  struct Case {
    std::string text;
    uint8_t style;
    std::vector<int16_t> widths;
    size_t sparks;
    size_t firstRowSparks;
  };
  // A two-byte character is not split between rows. "A" and four characters are 9 bytes: the first
  // row takes "A" and three of them, 7 bytes and 10 + 3 * 18 = 64 columns, with 2 + 3 + 1 + 3 = 9
  // sparks. The last character gets a row of 18 columns and 1 spark. An empty text still has one
  // row, of width 0.
  const Case cases[] = {
      {GB("中文中文"), 1, {72}, 8, 8},
      {"A" + GB("中文中文"), 1, {64, 18}, 10, 9},
      {"AAAAAAAA", 1, {80}, 16, 16},
      {GB("中") + "A", 2, {40}, 3, 3},
      {"", 1, {0}, 0, 0},
  };
  for (const Case& c : cases) {
    TDox_LetCharFire fire;
    fire.Prepare(c.style, 1000, 1000);
    fire.SetText(3, c.style, c.text, canvas);
    EXPECT_EQ(fire.RowWidths, c.widths) << c.text;
    EXPECT_EQ(fire.Rows, static_cast<int32_t>(c.widths.size())) << c.text;
    EXPECT_EQ(fire.Sparks.size(), c.sparks) << c.text;
    // Only the first row is queued for launch at this point, while the removal order already holds
    // the sparks of all rows.
    EXPECT_EQ(fire.LaunchOrder.size(), c.firstRowSparks) << c.text;
    EXPECT_EQ(fire.RemovalOrder.size(), c.sparks) << c.text;
  }
}

TEST_F(FireworksTest, SparksSitOnTheFivePixelGridAndTheFirstRowStartsAtTheLaunchPoint) {
  LoadFireworkFonts();
  TDox_LetCharFire fire;
  fire.Prepare(1, 1000, 1000);
  fire.SetText(3, 1, "A" + GB("中"), canvas);
  // For style 1 the text starts 185 left of the given point and 260 above it.
  EXPECT_EQ(fire.OriginX, 815);
  EXPECT_EQ(fire.OriginY, 740);
  // 'A': (0, 0) and (0, 14); 中 from column 10: (10, 0), (25, 0), (10, 2).
  const std::vector<std::pair<int32_t, int32_t>> targets = {
      {815, 740}, {815, 810}, {865, 740}, {865, 750}, {940, 740}};
  ASSERT_EQ(fire.Sparks.size(), targets.size());
  // Sparks are made column by column: for 中 the pixel (10, 2) comes before (25, 0). A target is
  // the origin plus 5 per pixel, so (25, 0) is 815 + 125 = 940.
  for (size_t i = 0; i < targets.size(); ++i) {
    const TDox_CharFire& s = *fire.Sparks[i];
    EXPECT_EQ(std::make_pair(s.TargetX, s.TargetY), targets[i]) << i;
    EXPECT_EQ(std::make_pair(s.X, s.Y), std::make_pair(985, 720)) << i;
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Speed, 120);
    // The variant picks both the sheet and the block of six rows in it, and the colour is the row
    // in the block. With colour 3, variant 2 is picture 16 row 9 and variant 3 is picture 17 row
    // 3.
    EXPECT_EQ(s.PictureId, s.Variant <= 2 ? 16 : 17);
    EXPECT_EQ(s.SheetRow, 6 * ((s.Variant - 1) % 2) + 3);
  }
  // The value is an index into Sparks, so 4 closes a row of five.
  EXPECT_EQ(fire.RowLastSpark, std::vector<int32_t>{4});
}

TEST_F(FireworksTest, StyleTwoIsColourFiveAroundTheCharacterAndKeepsSmallCoordinates) {
  LoadFireworkFonts();
  struct Case {
    uint8_t style;
    int32_t x, y, originX, originY;
  };
  // The style's offset is taken off only when the coordinate is larger than it, and each axis
  // decides for itself. Style 2 takes off 250 and 300: x = 251 becomes 1, while x = 250 and y =
  // 300 stay as they are.
  const Case cases[] = {
      {2, 1000, 1000, 750, 700}, {2, 250, 1000, 250, 700}, {2, 251, 300, 1, 300},
      {1, 185, 261, 185, 1},     {1, 186, 260, 1, 260},
  };
  for (const Case& c : cases) {
    TDox_LetCharFire fire;
    fire.Prepare(c.style, c.x, c.y);
    EXPECT_EQ(fire.OriginX, c.originX) << c.x;
    EXPECT_EQ(fire.OriginY, c.originY) << c.y;
  }
  TDox_LetCharFire fire;
  fire.Prepare(2, 1000, 1000);
  fire.SetText(1, 2, GB("中"), canvas);
  // SetText was asked for colour 1, but style 2 sets 5 whatever the caller gives.
  EXPECT_EQ(fire.Colour, 5);
  ASSERT_EQ(fire.Sparks.size(), 2u);
  EXPECT_EQ(fire.Sparks[0]->Speed, 250);
  EXPECT_EQ(fire.Sparks[0]->X, 960);
  EXPECT_EQ(fire.Sparks[0]->SheetRow % 6, 5);
}

TEST_F(FireworksTest, TextsOfAnyBytesStayInsideTheText) {
  LoadFireworkFonts(true);
  // The texts hold half characters, bytes outside the character set, zero bytes and more than
  // twelve rows: 97 letters at 8 a row would need 13.
  std::vector<std::string> texts = {
      "\xB0", "A\xD6", "\xFF\xFF\xFF", std::string(3, '\0'), std::string(200, '\xA1'), std::string(97, 'A')};
  std::string noise;
  for (int i = 0; i < 120; ++i) noise.push_back(static_cast<char>(Random(256)));
  texts.push_back(noise);
  for (const std::string& text : texts) {
    // Styles 0 and 9 are outside the two known ones, and the colour 200 below is outside 1..6;
    // both must still give a usable layout.
    for (uint8_t style : {1, 2, 0, 9}) {
      TDox_LetCharFire fire;
      fire.Prepare(style, 500, 500);
      // A heap copy of exactly the text's bytes, so that a read past its end is caught.
      const std::vector<char> bytes(text.begin(), text.end());
      // A std::string keeps a zero byte after its text, which would hide a read one byte too far;
      // the vector has no such byte.
      fire.SetText(200, style, std::string_view(bytes.data(), bytes.size()), canvas);
      EXPECT_LE(fire.Rows, 12);
      EXPECT_GE(fire.Colour, 1);
      EXPECT_LE(fire.Colour, 6);
      size_t columns = 0;
      for (int16_t w : fire.RowWidths) columns += static_cast<size_t>(w);
      // The text rows lie side by side in one strip, so a strip row is as long as all row widths
      // together.
      for (const auto& row : fire.Strip) EXPECT_EQ(row.size(), columns);
    }
  }
}

TEST_F(FireworksTest, ASparkFliesOnEvenSumsAndStopsAtItsTarget) {
  struct Case {
    int32_t targetX, targetY;
    uint32_t elapsed;
    int32_t x, y;
    uint8_t state;
  };
  // The cases fly at 60 pixels a second. Positions are cut towards zero, and an odd sum adds 1 to
  // x. For (100, 50) after 1 s, 53.67 and 26.83 become 53 and 26, sum 79, so x is 54; for (-100,
  // -50) the same rule turns -53 into -52.
  const Case cases[] = {
      {100, 0, 1000, 60, 0, TDox_CharFire::kFlying},     {100, 0, 1010, 60, 0, TDox_CharFire::kFlying},
      {0, 100, 525, 0, 31, TDox_CharFire::kFlying},  // odd sum: x + 1 held at its target
      {100, 50, 1000, 54, 26, TDox_CharFire::kFlying},   {-100, -50, 1000, -52, -26, TDox_CharFire::kFlying},
      {100, 50, 10000, 100, 50, TDox_CharFire::kAtRest}, {0, 0, 5, 0, 0, TDox_CharFire::kAtRest},
  };
  for (const Case& c : cases) {
    TDox_CharFire s;
    s.TargetX = c.targetX;
    s.TargetY = c.targetY;
    s.State = TDox_CharFire::kFlying;
    s.StartTime = 1000;
    // Move takes the clock's time and not the time elapsed, so the start time is added.
    s.Move(1000 + c.elapsed);
    EXPECT_EQ(s.X, c.x) << c.targetX << "," << c.targetY << " after " << c.elapsed;
    EXPECT_EQ(s.Y, c.y) << c.targetX << "," << c.targetY << " after " << c.elapsed;
    EXPECT_EQ(s.State, c.state) << c.targetX << "," << c.targetY << " after " << c.elapsed;
  }
}

TEST_F(FireworksTest, TenFireworksFillTheTableAndAnEleventhShowsNothing) {
  LoadFireworkFonts();
  for (int i = 0; i < TCharFireworkTable::kSlots; ++i) {
    ASSERT_TRUE(StartCharFirework(1, 2, 500, 500, GB("中文"), &canvas)) << i;
    // Slots are numbered from 1 while the array starts at 0. The length is in bytes, 4 for two
    // characters.
    EXPECT_EQ(CharFireworks.Slots[static_cast<size_t>(i)]->Slot, i + 1);
    EXPECT_EQ(CharFireworks.Lengths[static_cast<size_t>(i)], 4);
  }
  EXPECT_FALSE(StartCharFirework(1, 2, 500, 500, GB("中文"), &canvas));
  // Active is a flag and not a count: it is 1 with all ten slots taken.
  EXPECT_EQ(CharFireworks.Active, 1);
}

TEST_F(FireworksTest, TheFireworksMessagesServicesFillTheSlotTheyWereGiven) {
  LoadFireworkFonts();
  TFireworkServices& services = SceneFireworks();
  EXPECT_EQ(services.FreeTextFireworkSlot(), 1);
  ASSERT_TRUE(StartCharFirework(1, 2, 500, 500, GB("中文"), &canvas));
  EXPECT_EQ(services.FreeTextFireworkSlot(), 2);
  services.StartTextFirework(4, 1, 500, 500, GB("中文字"), 2, 1);
  // The firework goes into slot 4, array place 3, although slot 2 is the first free one and stays
  // empty.
  ASSERT_NE(CharFireworks.Slots[3], nullptr);
  EXPECT_EQ(CharFireworks.Slots[3]->Slot, 4);
  EXPECT_EQ(CharFireworks.Lengths[3], 6);
  EXPECT_EQ(CharFireworks.Slots[1], nullptr);
  // A taken slot or one outside 1..10 starts nothing.
  EXPECT_FALSE(StartCharFireworkInSlot(4, 1, 1, 2, 500, 500, GB("中"), &canvas));
  EXPECT_FALSE(StartCharFireworkInSlot(11, 1, 1, 2, 500, 500, GB("中"), &canvas));
  EXPECT_FALSE(StartCharFireworkInSlot(0, 1, 1, 2, 500, 500, GB("中"), &canvas));
}

TEST_F(FireworksTest, CharacterFireworksRunToTheirEndAndEmptyTheirSlots) {
  LoadFireworkFonts();
  TParticleSystem ps(&canvas);
  ASSERT_TRUE(StartCharFirework(1, 2, 300, 400, "A" + GB("中文中文"), &canvas));
  ASSERT_TRUE(StartCharFirework(2, 4, 300, 400, "   ", &canvas)) << "no lit pixel at all";
  // The 14 blanks fill the first row with 6 and the second with 8, so the last character stands
  // alone in a third row. The blank row has no spark whose landing could move the firework on.
  ASSERT_TRUE(StartCharFirework(1, 4, 300, 400, GB("中") + std::string(14, ' ') + GB("中"), &canvas))
      << "a blank middle row";
  int32_t frames = 0;
  bool assembledSeen = false;
  // The limit of 5000 frames, 100 s on the fake clock, ends the loop if a firework hangs.
  while (CharFireworks.Active != 0 && frames < 5000) {
    FrameTick += 20;
    // Draw alone moves the character fireworks on; no Step is needed for them.
    ps.Draw(0, 0);
    if (CharFireworks.Slots[0] != nullptr && CharFireworks.Slots[0]->Assembled) assembledSeen = true;
    ++frames;
  }
  EXPECT_TRUE(assembledSeen);
  EXPECT_EQ(CharFireworks.Active, 0) << "after " << frames << " frames";
  for (const auto& slot : CharFireworks.Slots) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(CharFireworks.Lengths, (std::array<int32_t, 10>{}));
}

TEST_F(FireworksTest, CharacterFireworkFramesOnTheFakeClock) {
  LoadFireworkFonts(true);
  TParticleSystem ps(&canvas);
  ASSERT_TRUE(StartCharFirework(1, 3, 300, 400, GB("中文") + "AB", &canvas));
  ASSERT_TRUE(StartCharFirework(2, 1, 500, 450, GB("烟火"), &canvas));
  struct Shot {
    int32_t frames;
    uint64_t checksum;
    const char* name;
  };
  const Shot shots[] = {
      {50, 0xe01f618c1473a125, "char_fireworks_waiting"},  // blank for the first 2 s
      {60, 0x9722a71057d4c469, "char_fireworks_launching"},
      {200, 0x2b96c9cc0fc70b76, "char_fireworks_assembled"},
      {100, 0x4f62e4d714499c1c, "char_fireworks_next_row"},
  };
  for (const Shot& s : shots) {
    // Each frame is drawn and not just the last, because the fireworks advance in Draw. The shots
    // fall at 1, 2.2, 6.2 and 8.2 s.
    for (int32_t i = 0; i < s.frames; ++i) {
      FrameTick += 20;
      canvas.Clear();
      ps.Draw(150, 100);
    }
    EXPECT_TRUE(PictureChecksumIs(canvas.frame, s.checksum, s.name));
  }
}

}  // namespace
